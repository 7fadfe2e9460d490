/*
 * Derives the browser's display names from its bundle file name once, on first call, and keeps
 * each in a function-local static.
 */
#include "engine/product_constants.h"

namespace lumora::constants {
namespace {

std::string replacingAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

}  // namespace

const std::string& browserName() {
  static const std::string name = replacingAll(kBrowserApplicationFileName, ".app", "");
  return name;
}

const std::string& browserNameWithoutSpaces() {
  static const std::string name = replacingAll(browserName(), " ", "");
  return name;
}

}  // namespace lumora::constants

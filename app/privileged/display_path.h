#pragma once

#include <string>

#include "platform/url/url.h"

namespace lumora {

// A file URL's path as the installation log lines show it: without the slash that ends a
// folder's URL.
inline std::string displayPath(const Url& url) {
  std::string path = url.path();
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace lumora

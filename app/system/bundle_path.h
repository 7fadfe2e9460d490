#pragma once

#include <string>

#include "platform/url/url.h"

namespace lumora {

// The file-system path of a bundle's URL as the system prints it: decoded, without the
// trailing "/" of a directory URL.
inline std::string bundlePath(const Url& url) {
  std::string path = url.path();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace lumora

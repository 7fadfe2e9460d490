#pragma once

#include <optional>
#include <string>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// Resource values of a URL, as the file system gives them.

// The canonical path: absolute, with every symbolic link and "." or ".." resolved. Nothing for
// a URL that is not a file URL; fails when the file cannot be reached.
Result<std::optional<std::string>> canonicalPath(const Url& url);

}  // namespace lumora

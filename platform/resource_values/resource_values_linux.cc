/*
 * Resolves a file URL's path with std::filesystem::canonical, giving nothing for other URLs and a
 * POSIX error when resolution fails.
 */
#include "platform/resource_values/resource_values.h"

#include <filesystem>

namespace lumora {

Result<std::optional<std::string>> canonicalPath(const Url& url) {
  if (!url.isFileURL()) return std::optional<std::string>();
  std::error_code error;
  auto path = std::filesystem::canonical(url.filePath(), error);
  if (error) return std::unexpected(posixError(error));
  return std::optional<std::string>(path.string());
}

}  // namespace lumora

#include <cerrno>

#include <fmt/format.h>

#include "platform/bundle/bundle.h"
#include "platform/environment/environment.h"
#include "platform/process/subprocess.h"
#include "platform/workspace/workspace.h"

namespace lumora {
namespace {

Error cannotOpen(const std::filesystem::path& bundle, int errnum, std::string_view reason) {
  return PlatformError(
      error_domain::kPosix, errnum,
      fmt::format("The application at {} could not be opened: {}.", bundle.string(), reason));
}

}  // namespace

std::filesystem::path resolvedApplicationPath(const std::filesystem::path& bundle) {
  auto components = bundle.lexically_normal();
  auto it = components.begin();
  if (bundle.is_absolute() && ++it != components.end()) {
    for (const char* folder : {"Applications", "Library", "System"}) {
      if (*it == folder) return system_root::resolve(bundle);
    }
  }
  return bundle;
}

SystemWorkspace::SystemWorkspace(std::filesystem::path urlOpener)
    : urlOpener_(std::move(urlOpener)) {}

Result<void> SystemWorkspace::openApplication(const std::filesystem::path& bundle) {
  std::filesystem::path location = resolvedApplicationPath(bundle);
  auto opened = Bundle::open(Url::fileURL(location, true));
  if (!opened) return std::unexpected(cannotOpen(location, ENOENT, "there is no bundle"));
  auto executable = opened->executablePath();
  if (!executable) {
    return std::unexpected(cannotOpen(location, ENOEXEC, "its Info.plist names no executable"));
  }
  auto started = spawnDetached(*executable, {});
  if (!started) return std::unexpected(started.error());
  return {};
}

Result<void> SystemWorkspace::openURL(const Url& url) {
  auto started = spawnDetached(urlOpener_, {url.absoluteString()});
  if (!started) return std::unexpected(started.error());
  return {};
}

}  // namespace lumora

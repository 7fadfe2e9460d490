/*
 * Opens application bundles and web pages on Linux by starting programs detached. A bundle path is
 * first mapped under the system root; its Info.plist must then name an executable that exists and,
 * with links resolved, sits directly in the bundle's own Contents/MacOS. Each refusal becomes a
 * POSIX-domain error whose code tells the cases apart. Web pages go to the configured opener as
 * its only argument.
 */
#include <cerrno>

#include <fmt/format.h>

#include "platform/bundle/bundle.h"
#include "platform/process/subprocess.h"
#include "platform/workspace/workspace.h"

namespace lumora {
namespace {

// Callers pick ENOENT for a missing bundle or executable, ENOEXEC for no executable name, and
// EACCES for an executable outside the bundle.
Error cannotOpen(const std::filesystem::path& bundle, int errnum, std::string_view reason) {
  return PlatformError(
      error_domain::kPosix, errnum,
      fmt::format("The application at {} could not be opened: {}.", bundle.string(), reason));
}

// Whether `executable`, links resolved, is a regular file right inside the bundle's own
// Contents/MacOS: a bundle's Info.plist must not make opening it start a program elsewhere.
bool liesInContentsMacOS(const std::filesystem::path& bundle,
                         const std::filesystem::path& executable) {
  std::error_code error;
  auto root = std::filesystem::canonical(bundle, error);
  if (error) return false;
  // Contents and MacOS themselves must be no links either.
  auto folder = std::filesystem::canonical(bundle / "Contents" / "MacOS", error);
  // Comparing with the canonical root plus the two names catches a link at either level: a MacOS
  // link to another bundle's folder canonicalizes elsewhere.
  if (error || folder != root / "Contents" / "MacOS") return false;
  auto file = std::filesystem::canonical(executable, error);
  if (error) return false;
  return file.parent_path() == folder && std::filesystem::is_regular_file(file, error);
}

}  // namespace

std::filesystem::path resolvedApplicationPath(const std::filesystem::path& bundle,
                                              const std::filesystem::path& systemRoot) {
  auto components = bundle.lexically_normal();
  auto it = components.begin();
  // Iteration yields the root first, so ++it lands on the first folder: "/Applications/A.app"
  // gives systemRoot/Applications/A.app, while "/ApplicationsOld/A.app" matches none.
  if (bundle.is_absolute() && ++it != components.end()) {
    for (const char* folder : {"Applications", "Library", "System"}) {
      if (*it == folder) return systemRoot / bundle.relative_path();
    }
  }
  return bundle;
}

SystemWorkspace::SystemWorkspace(std::filesystem::path systemRoot, std::filesystem::path urlOpener)
    : systemRoot_(std::move(systemRoot)), urlOpener_(std::move(urlOpener)) {}

Result<void> SystemWorkspace::openApplication(const std::filesystem::path& bundle) {
  std::filesystem::path location = resolvedApplicationPath(bundle, systemRoot_);
  auto opened = Bundle::open(Url::fileURL(location, true));
  if (!opened) return std::unexpected(cannotOpen(location, ENOENT, "there is no bundle"));
  auto executable = opened->executablePath();
  if (!executable) {
    return std::unexpected(cannotOpen(location, ENOEXEC, "its Info.plist names no executable"));
  }
  std::error_code error;
  // symlink_status follows no links, so a dangling link counts as present and is refused below
  // with EACCES, not reported missing.
  if (std::filesystem::symlink_status(*executable, error).type() ==
      std::filesystem::file_type::not_found) {
    return std::unexpected(cannotOpen(location, ENOENT, "its executable is missing"));
  }
  if (!liesInContentsMacOS(location, *executable)) {
    return std::unexpected(
        cannotOpen(location, EACCES, "its executable lies outside Contents/MacOS"));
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

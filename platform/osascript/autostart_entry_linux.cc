/*
 * Writes an XDG autostart desktop entry that runs an application bundle's executable at login. It
 * resolves the bundle path under the system root, opens the bundle to find its executable, and
 * refuses when no regular file is there. The entry file is named after the bundle identifier, or
 * after the given name when there is none.
 */
#include "platform/osascript/autostart_entry.h"

#include <cerrno>

#include <fmt/format.h>

#include "platform/bundle/bundle.h"
#include "platform/desktop_entry/desktop_entry.h"
#include "platform/workspace/workspace.h"

namespace lumora {

std::filesystem::path autostartFolder(const Locations& locations) {
  return locations.configHome / "autostart";
}

Result<std::filesystem::path> addAutostartEntry(const std::string& name,
                                                const std::filesystem::path& bundlePath,
                                                const Locations& locations) {
  auto location = resolvedApplicationPath(bundlePath, locations.systemRoot);
  auto bundle = Bundle::open(Url::fileURL(location, true));
  auto executable = bundle ? bundle->executablePath() : std::nullopt;
  std::error_code error;
  // A bundle that cannot be opened, a bundle without an executable, or a path that is not a
  // regular file all give the same ENOENT error. If is_regular_file fails, it also counts as
  // false.
  if (!executable || !std::filesystem::is_regular_file(*executable, error)) {
    return std::unexpected(PlatformError(
        error_domain::kPosix, ENOENT,
        fmt::format("There is no application with an executable at {}.", location.string())));
  }
  auto file =
      autostartFolder(locations) / desktopFileName(bundle->bundleIdentifier().value_or(name));
  auto written = writeDesktopEntry(file, {
                                             {"Type", "Application"},
                                             {"Name", name},
                                             {"Exec", desktopExecArgument(executable->string())},
                                             {"X-GNOME-Autostart-enabled", "true"},
                                         });
  // A failed write passes its error through unchanged, and no path is returned.
  if (!written) return std::unexpected(written.error());
  return file;
}

}  // namespace lumora

#include "platform/osascript/autostart_entry.h"

#include <cerrno>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/bundle/bundle.h"
#include "platform/desktop_entry/desktop_entry.h"
#include "platform/environment/environment.h"
#include "platform/workspace/workspace.h"

namespace lumora {

std::filesystem::path autostartFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // The base directory rules ignore a relative value.
  if (config && *config == '/') return std::filesystem::path(config) / "autostart";
  return environment::homeDirectory() / ".config" / "autostart";
}

Result<std::filesystem::path> addAutostartEntry(const std::string& name,
                                                const std::filesystem::path& bundlePath) {
  auto location = resolvedApplicationPath(bundlePath);
  auto bundle = Bundle::open(Url::fileURL(location, true));
  auto executable = bundle ? bundle->executablePath() : std::nullopt;
  std::error_code error;
  if (!executable || !std::filesystem::is_regular_file(*executable, error)) {
    return std::unexpected(PlatformError(
        error_domain::kPosix, ENOENT,
        fmt::format("There is no application with an executable at {}.", location.string())));
  }
  auto file = autostartFolder() / desktopFileName(bundle->bundleIdentifier().value_or(name));
  auto written = writeDesktopEntry(file, {
                                             {"Type", "Application"},
                                             {"Name", name},
                                             {"Exec", desktopExecArgument(executable->string())},
                                             {"X-GNOME-Autostart-enabled", "true"},
                                         });
  if (!written) return std::unexpected(written.error());
  return file;
}

}  // namespace lumora

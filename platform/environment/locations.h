#pragma once

#include <filesystem>
#include <functional>

namespace lumora {

// The folders a run works with: the user's (home, temporary, the desktop's configuration and data
// folders) and the system's (the root under which "/Applications" and "/Library" resolve, and the
// folder of the privileged tools). A program's main resolves them once, from the environment and
// the build, and hands them down; nothing below it reads the environment for a folder.
struct Locations {
  std::filesystem::path home = "/";
  std::filesystem::path temporaryFolder = "/tmp";
  std::filesystem::path systemRoot = "/";
  // The desktop's base folders (XDG_CONFIG_HOME, XDG_DATA_HOME).
  std::filesystem::path configHome = "/.config";
  std::filesystem::path dataHome = "/.local/share";
  // Where the privileged agent and the helper tool are; empty where a program has none.
  std::filesystem::path privilegedToolsFolder;

  // The real location of an absolute system path, e.g. "/Applications/Lumora Browser.app".
  std::filesystem::path resolve(const std::filesystem::path& systemPath) const;
  std::filesystem::path applicationsFolder() const { return resolve("/Applications"); }

  // HOME ("/" when unset), TMPDIR (else /tmp), LUMORA_SYSTEM_ROOT (else "/"; made absolute, as
  // programs started by others run in folders of their own), XDG_CONFIG_HOME and XDG_DATA_HOME
  // (a relative value is ignored, as the desktop's rules say). Read through `getenv`, the process
  // environment by default.
  static Locations fromEnvironment(const std::function<const char*(const char*)>& getenv = nullptr);

  // Every folder inside `base`: base/home, base/tmp, base/root and the desktop folders in the
  // home. For tests and tools that play a whole machine in one folder.
  static Locations inside(const std::filesystem::path& base);
};

}  // namespace lumora

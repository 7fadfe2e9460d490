#pragma once

#include <memory>
#include <string>

#include "app/shared/process_runner.h"
#include "app/system/system_integration.h"

namespace lumora {

// Makes the installed browser open at login: asks System Events, through osascript, for a
// login item named after the browser.
class OpenAtStartupManager final : public LoginItemSetter {
 public:
  explicit OpenAtStartupManager(std::shared_ptr<ProcessRunner> processRunner);

  // Runs the script and waits for it; a failure is logged by the runner and dropped.
  void addLoginItem(const Url& appFileURL) override;

 private:
  std::shared_ptr<ProcessRunner> processRunner_;
};

// The System Events command that adds the login item. The name and the path are AppleScript
// string literals, with backslash and double quote escaped, so that no path can end the literal
// and add commands of its own.
std::string loginItemScript(const std::string& name, const std::string& path);

}  // namespace lumora

/*
 * Builds an AppleScript command that asks System Events for a login item named after the browser
 * and pointing at the bundle path. It runs the command through the injected ProcessRunner as
 * "osascript -e". The runner's result is discarded, so addLoginItem cannot fail.
 */
#include "app/system/open_at_startup_manager.h"

#include "engine/product_constants.h"
#include "platform/log/logger.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("OpenAtStartup");
  return *logger;
}

// Puts a backslash before each backslash and double quote: a"b\c becomes a\"b\\c.
std::string appleScriptStringContent(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\\' || c == '"') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

std::string loginItemScript(const std::string& name, const std::string& path) {
  return "tell application \"System Events\" to make login item at end with properties {name: \"" +
         appleScriptStringContent(name) + "\",path:\"" + appleScriptStringContent(path) +
         "\", hidden:false}";
}

OpenAtStartupManager::OpenAtStartupManager(std::shared_ptr<ProcessRunner> processRunner)
    : processRunner_(std::move(processRunner)) {}

void OpenAtStartupManager::addLoginItem(const Url& appFileURL) {
  log().info("Adding app to open at startup");
  // The path comes from itemPath, not the URL text, so it is a plain file path.
  auto script = loginItemScript(constants::browserName(), appFileURL.itemPath().string());
  (void)processRunner_->runProcess("/usr/bin/osascript", {"-e", script});
  log().info("Finished adding app to open at startup");
}

}  // namespace lumora

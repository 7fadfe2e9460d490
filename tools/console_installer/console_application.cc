#include "tools/console_installer/console_application.h"

#include <fmt/format.h>

#include <cmath>

namespace lumora::console {
namespace {

// Applies the format arguments of a localized text, whose base language is the key itself.
std::string text(const LocalizedText& localized) {
  std::string result = localized.key;
  for (const auto& argument : localized.arguments) {
    auto at = result.find("%@");
    if (at == std::string::npos) break;
    result.replace(at, 2, argument);
  }
  return result;
}

std::string progressLine(const WebInstallerState& state) {
  using C = WebInstallerState::Case;
  auto percent = [&](const char* phase) {
    return fmt::format("{:<26} {:3}%", phase, static_cast<int>(std::floor(state.ratio() * 100)));
  };
  switch (state.kind()) {
    case C::downloading:
      return percent("Downloading");
    case C::waitingForTessera:
      return percent("Waiting for attribution");
    case C::unzippingMainZip:
      return percent("Unzipping package");
    case C::unarchivingBrowserVia7Z:
      return percent("Extracting browser");
    case C::installing:
      return percent("Installing");
    case C::finished:
      return state.didReinstall() ? "Finished: the installed browser was replaced"
                                  : "Finished: the browser was installed";
    case C::notStarted:
      return "Not started";
    case C::readyToInstall:
      return "Ready to install";
  }
  return "";
}

}  // namespace

int ConsoleApplication::runCriticalAlert(const CriticalAlert& alert) {
  // The last button is the one that goes on ("Quit Browser & Continue Reinstall", or the only
  // button of the failure alert).
  size_t chosen = alert.buttons.empty() ? 0 : alert.buttons.size() - 1;
  fmt::print("\n*** {}\n", text(alert.message));
  for (size_t i = 0; i < alert.buttons.size(); ++i) {
    fmt::print("    [{}] {}{}\n", i + 1, text(alert.buttons[i]), i == chosen ? "  <- chosen" : "");
  }
  std::fflush(stdout);
  return kAlertFirstButtonReturn + static_cast<int>(chosen);
}

void ConsoleApplication::openURL(const Url& url) {
  fmt::print("Full installer: {}\n", url.absoluteString());
  std::fflush(stdout);
}

void ConsoleApplication::stateDidChange() {
  auto lifecycle = lifecycle_.lock();
  if (!lifecycle) return;
  const auto& manager = lifecycle->manager();
  auto state = manager->state();
  if (state.kind() == WebInstallerState::Case::readyToInstall) sawReady_ = true;
  auto line = progressLine(state);
  if (line == lastLine_) return;  // many transfer callbacks fall on the same percentage
  lastLine_ = line;
  if (state.kind() == WebInstallerState::Case::downloading && state.ratio() == 0) {
    if (auto metadata = manager->latestMetadataResponse()) {
      fmt::print("Lumora Browser {} (build {})\n", metadata->Version, metadata->BuildId);
    }
  }
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

void ConsoleApplication::terminate() {
  if (auto lifecycle = lifecycle_.lock()) lifecycle->requestTermination();
}

}  // namespace lumora::console

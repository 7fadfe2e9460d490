/*
 * Implements the console shell and delegate. Alerts are printed with their buttons and answered
 * with the last one, and URLs are printed. Each state change the manager reports becomes at most
 * one printed line. stateDidChange reads the manager through the weakly held lifecycle, notes
 * whether copy progress or the ready state was seen, and prints a line only when it differs from
 * the previous one. A waiting-for-attribution line starts reminders on the main queue, which stop
 * once another line is printed. finishedLine uses the copy-progress note and the latest metadata
 * to say what a reinstall did.
 */
#include "tools/console_installer/console_application.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "platform/queue/main_queue.h"

namespace lumora::console {
namespace {

// Applies the format arguments of a localized text, whose base language is the key itself.
std::string text(const LocalizedText& localized) {
  std::string result = localized.key;
  // Each argument fills the first "%@" still left, in order; arguments beyond the placeholders are
  // dropped. For example, "Install %@ now" with ["2.0.0"] gives "Install 2.0.0 now".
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
    // The phase is padded to 26 columns and the percentage is floored. A ratio of 0.997 prints "
    // 99%", so 100% appears only at a ratio of exactly 1.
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
      return "Finished";
    case C::notStarted:
      return "Not started";
    case C::readyToInstall:
      return "Ready to install";
  }
  // Reached only for a kind value outside the cases listed above.
  return "";
}

}  // namespace

int ConsoleApplication::runCriticalAlert(const CriticalAlert& alert) {
  // The last button is the one that goes on ("Quit Browser & Continue Reinstall", or the only
  // button of the failure alert).
  size_t chosen = alert.buttons.empty() ? 0 : alert.buttons.size() - 1;
  fmt::print("\n*** {}\n", text(alert.message));
  for (size_t i = 0; i < alert.buttons.size(); ++i) {
    // Buttons are numbered from 1 for the reader. The chosen mark shows which answer is taken
    // without input.
    fmt::print("    [{}] {}{}\n", i + 1, text(alert.buttons[i]), i == chosen ? "  <- chosen" : "");
  }
  std::fflush(stdout);
  // Button returns are consecutive from the first. With three buttons, chosen is 2 and the result
  // is kAlertFirstButtonReturn + 2. With no buttons, the first button's return is used.
  return kAlertFirstButtonReturn + static_cast<int>(chosen);
}

void ConsoleApplication::openURL(const Url& url) {
  fmt::print("Full installer: {}\n", url.absoluteString());
  std::fflush(stdout);
}

std::string ConsoleApplication::finishedLine(const WebInstallerManager& manager) const {
  auto state = manager.state();
  // Not a reinstall means a fresh installation.
  if (!state.didReinstall()) return "Finished: the browser was installed";
  // Copy progress was seen during installing, so files were really replaced.
  if (sawCopyProgress_) return "Finished: the installed browser was replaced";
  // A reinstallation that copied nothing kept the installed copy of the same version.
  auto metadata = manager.latestMetadataResponse();
  if (!metadata) return "Finished: the browser is already installed; nothing was replaced";
  return fmt::format("Finished: Lumora Browser {} is already installed; nothing was replaced",
                     metadata->Version);
}

void ConsoleApplication::noticeWaitingForAttribution(int generation) {
  // Held weakly so a pending reminder does not keep the application alive; once it is gone, the
  // block does nothing.
  std::weak_ptr<ConsoleApplication> weak = weak_from_this();
  mainQueue()->asyncAfter(std::chrono::seconds(3), [weak, generation] {
    auto self = weak.lock();
    // Only while nothing else has been printed since.
    if (!self || self->lineCount_ != generation || self->quit_) return;
    fmt::print("Still waiting for the attribution server (it is tried again after 30 s)\n");
    std::fflush(stdout);
    // Schedules the next reminder with the same generation, so one line appears every 3 s until a
    // new line or quit.
    self->noticeWaitingForAttribution(generation);
  });
}

void ConsoleApplication::stateDidChange() {
  auto lifecycle = lifecycle_.lock();
  // Without an attached, living lifecycle, no state is read or printed.
  if (!lifecycle) return;
  const auto& manager = lifecycle->manager();
  auto state = manager->state();
  // This flag is read by finishedLine to tell a replacing reinstall from one that kept the
  // installed copy.
  if (state.kind() == WebInstallerState::Case::installing && state.ratio() > 0) {
    sawCopyProgress_ = true;
  }
  if (state.kind() == WebInstallerState::Case::readyToInstall && !sawReady_) {
    // Set before the callback so onReady_ runs once even if readyToInstall is reported again.
    sawReady_ = true;
    if (onReady_) onReady_();
  }
  auto line = state.kind() == WebInstallerState::Case::finished ? finishedLine(*manager)
                                                                : progressLine(state);
  if (line == lastLine_) return;  // many transfer callbacks fall on the same percentage
  lastLine_ = line;
  // The count of printed lines serves as the generation that cancels older attribution reminders.
  ++lineCount_;
  if (state.kind() == WebInstallerState::Case::waitingForTessera) {
    noticeWaitingForAttribution(lineCount_);
  }
  // Deduplication means the version header is printed with the first "Downloading 0%" line, not on
  // each repeated callback.
  if (state.kind() == WebInstallerState::Case::downloading && state.ratio() == 0) {
    if (auto metadata = manager->latestMetadataResponse()) {
      fmt::print("Lumora Browser {} (build {})\n", metadata->Version, metadata->BuildId);
    }
  }
  fmt::print("{}\n", line);
  // Flushed so each line appears at once even when stdout is a pipe, as the tests read it.
  std::fflush(stdout);
}

void ConsoleApplication::terminate() {
  // If the lifecycle is already gone, the request is dropped.
  if (auto lifecycle = lifecycle_.lock()) lifecycle->requestTermination();
}

}  // namespace lumora::console

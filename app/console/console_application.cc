/*
 * Runs the console front end. It answers critical alerts on standard error, either from a preset
 * answer or from a choice read from the input, and turns each installer state change into progress
 * lines, notes and a final line. Its timers on the main queue hold only weak references, so they
 * stop once the application is gone, and quit_ stops them from drawing anything more. lineCount_
 * counts distinct progress lines, which lets a delayed waiting notice tell whether anything new
 * has been printed since it was scheduled.
 */
#include "app/console/console_application.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/console/first_letter.h"
#include "engine/product_constants.h"
#include "platform/log/log_escape.h"
#include "platform/queue/main_queue.h"
#include "platform/queue/repeating_timer.h"

namespace lumora::console {

int ConsoleApplication::runCriticalAlert(const CriticalAlert& alert) {
  // The first button is the safe one ("Abort Reinstall"), the last the one that goes on ("Quit
  // Browser & Continue Reinstall"); a failure alert has one.
  const size_t safe = 0;
  // With three buttons goesOn is 2; with one button or none it is 0.
  const size_t goesOn = alert.buttons.empty() ? 0 : alert.buttons.size() - 1;
  std::optional<size_t> chosen;
  if (answering_.answer == AlertAnswer::yes) chosen = goesOn;
  if (answering_.answer == AlertAnswer::no) chosen = safe;
  bool nobodyToAsk = answering_.answer == AlertAnswer::ask && !answering_.terminal;
  // With nobody to ask, or with at most one button, the choice falls back to the safe button
  // unless a preset answer has already chosen one.
  if (nobodyToAsk || alert.buttons.size() <= 1) chosen = chosen.value_or(safe);
  display_.clear();
  // Quiet, an alert answered in advance is no outcome; one that asks, or ends the run, is.
  bool answeredInAdvance = answering_.answer != AlertAnswer::ask && alert.buttons.size() > 1;
  // The result is kAlertFirstButtonReturn plus the index (the third button gives
  // kAlertFirstButtonReturn + 2), returned here without printing anything.
  if (display_.output() == ProgressOutput::quiet && answeredInAdvance) {
    return kAlertFirstButtonReturn + static_cast<int>(*chosen);
  }
  fmt::print(stderr, "\n*** {}\n", texts_.text(alert.message));
  if (alert.informativeText) fmt::print(stderr, "    {}\n", texts_.text(*alert.informativeText));
  for (size_t i = 0; i < alert.buttons.size(); ++i) {
    fmt::print(stderr, "    [{}] {}{}\n", i + 1, texts_.text(alert.buttons[i]),
               chosen && i == *chosen ? "  " + texts_.text("<- chosen") : "");
  }
  // When no terminal can answer, this line says which button was taken and how to choose the other
  // way.
  if (nobodyToAsk && alert.buttons.size() > 1) {
    fmt::print(stderr, "{}\n",
               texts_.text("answered [%1] %2: no terminal; use --yes to continue without asking",
                           {std::to_string(safe + 1), texts_.text(alert.buttons[safe])}));
  }
  std::fflush(stderr);
  // chosen is still empty only when the answer is ask, a terminal exists and there are at least
  // two buttons.
  if (!chosen) chosen = ask(alert, safe);
  return kAlertFirstButtonReturn + static_cast<int>(*chosen);
}

size_t ConsoleApplication::ask(const CriticalAlert& alert, size_t defaultButton) {
  const size_t count = alert.buttons.size();
  while (true) {
    fmt::print(stderr, "{}",
               texts_.text("Choose 1-%1 or a button's first letter [%2]: ",
                           {std::to_string(count), std::to_string(defaultButton + 1)}));
    std::fflush(stderr);
    char* raw = nullptr;
    size_t capacity = 0;
    // getline allocates raw itself; it is freed on every path, including the end of input, where
    // got is -1.
    ssize_t got = ::getline(&raw, &capacity, answering_.input);
    std::string line = got > 0 ? std::string(raw, static_cast<size_t>(got)) : std::string();
    std::free(raw);
    if (got < 0) {
      fmt::print(stderr, "\n");
      return defaultButton;  // the end of the input
    }
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
      line.erase(0, 1);
    if (line.empty()) return defaultButton;
    // Up to three digits are read as a button number, so "2" picks the second button; a longer run
    // of digits, like any other text, is matched against the first letters of the translated
    // labels.
    if (std::all_of(line.begin(), line.end(), [](char c) { return std::isdigit(c); }) &&
        line.size() < 4) {
      size_t number = std::stoul(line);
      // Out-of-range numbers, such as 0 or 9 with three buttons, fall through to the reminder, and
      // the prompt is repeated.
      if (number >= 1 && number <= count) return number - 1;
    } else {
      std::vector<std::string> labels;
      for (const auto& button : alert.buttons) labels.push_back(texts_.text(button));
      if (auto button = buttonOfFirstLetter(line, labels)) return *button;
    }
    fmt::print(stderr, "{}\n",
               texts_.text("Please answer with a number from 1 to %1, or press Enter for [%2]",
                           {std::to_string(count), std::to_string(defaultButton + 1)}));
  }
}

void ConsoleApplication::openURL(const Url& url) {
  display_.clear();
  fmt::print(stderr, "{}\n",
             texts_.text("Full installer: %1", {escapedForLog(url.absoluteString())}));
}

std::string ConsoleApplication::finishedLine(const WebInstallerManager& manager) const {
  auto state = manager.state();
  if (!state.didReinstall()) return texts_.text("Finished: the browser was installed");
  // A reinstallation that reported copy progress replaced the installed browser; one that never
  // did is described with the metadata's version when there is one.
  if (sawCopyProgress_) return texts_.text("Finished: the installed browser was replaced");
  // A reinstallation that copied nothing kept the installed copy of the same version.
  auto metadata = manager.latestMetadataResponse();
  if (!metadata) {
    return texts_.text("Finished: the browser is already installed; nothing was replaced");
  }
  return texts_.text("Finished: %1 Browser %2 is already installed; nothing was replaced",
                     {constants::kProductWord, metadata->Version});
}

void ConsoleApplication::noticeWaitingForAttribution(int generation) {
  // The weak pointer lets the application be destroyed while the three-second check is still
  // pending.
  std::weak_ptr<ConsoleApplication> weak = weak_from_this();
  mainQueue()->asyncAfter(std::chrono::seconds(3), [weak, generation] {
    auto self = weak.lock();
    // Only while nothing else has been printed since.
    if (!self || self->lineCount_ != generation || self->quit_) return;
    self->display_.note(self->texts_.text(
        "Still waiting for the attribution server (it is tried again after 30 s)"));
    // The check re-arms itself, so the note repeats every three seconds for as long as the same
    // waiting line is the latest.
    self->noticeWaitingForAttribution(generation);
  });
}

void ConsoleApplication::stateDidChange() {
  auto lifecycle = lifecycle_.lock();
  if (!lifecycle) return;
  const auto& manager = lifecycle->manager();
  auto state = manager->state();
  // sawCopyProgress_ is set at the first installing state with a positive ratio and is never
  // cleared; finishedLine reads it.
  if (state.kind() == WebInstallerState::Case::installing && state.ratio() > 0) {
    sawCopyProgress_ = true;
  }
  // The finished state ends the display with finishedLine and skips the progress line, the version
  // note and the ready callback.
  if (state.kind() == WebInstallerState::Case::finished) {
    display_.finish(finishedLine(*manager));
    return;
  }
  // A new step: the waiting notice counts from here.
  auto line = plainProgressLine(progressLineFor(state));
  // Only a changed line counts as a new step; an identical line shown again leaves lineCount_, and
  // so any pending notice, as they are.
  if (line != lastLine_) {
    lastLine_ = line;
    ++lineCount_;
    if (state.kind() == WebInstallerState::Case::waitingForTessera) {
      noticeWaitingForAttribution(lineCount_);
    }
  }
  // The build being installed, once the update server has named it.
  if (!namedVersion_ && state.kind() != WebInstallerState::Case::notStarted) {
    if (auto metadata = manager->latestMetadataResponse()) {
      namedVersion_ = true;
      display_.note(texts_.text(
          "%1 Browser %2 (build %3)",
          {constants::kProductWord, metadata->Version, fmt::format("{}", metadata->BuildId)}));
      if (manager->packageCheckedByMd5Alone()) {
        display_.note(
            texts_.text("The update answer is not signed: the package is checked by MD5 alone"));
      }
    }
  }
  display_.show(state, ProgressDisplay::Clock::now(), manager->downloadProgress());
  animateSpinner();
  // sawReady_ limits onReady_ to a single call, even if readyToInstall is reported again.
  if (state.kind() == WebInstallerState::Case::readyToInstall && !sawReady_) {
    sawReady_ = true;
    if (onReady_) onReady_();
  }
}

void ConsoleApplication::animateSpinner() {
  // There is at most one spinner, and only on terminal output; it ticks every 125 ms until quit.
  if (spinner_ || display_.output() != ProgressOutput::terminal) return;
  std::weak_ptr<ConsoleApplication> weak = weak_from_this();
  spinner_ = std::make_unique<RepeatingTimer>(*mainQueue(), std::chrono::milliseconds(125), [weak] {
    auto self = weak.lock();
    if (self && !self->quit_) self->display_.tick();
  });
}

void ConsoleApplication::quit() {
  display_.end();
  // quit_ also silences timer callbacks that are already queued; invalidate stops any further
  // ticks.
  quit_ = true;
  if (spinner_) spinner_->invalidate();
}

void ConsoleApplication::terminate() {
  // Nothing happens if the lifecycle is already gone.
  if (auto lifecycle = lifecycle_.lock()) lifecycle->requestTermination();
}

}  // namespace lumora::console

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "app/console/console_options.h"
#include "app/console/progress_display.h"
#include "app/flow/web_installer_manager.h"
#include "app/installer/application_lifecycle.h"
#include "app/shared/application_shell.h"
#include "app/shared/localizer.h"
#include "platform/queue/repeating_timer.h"

namespace lumora::console {

// Where the answers to alerts come from.
struct AlertAnswering {
  AlertAnswer answer = AlertAnswer::ask;
  bool terminal = false;  // standard input and output are a terminal: someone can be asked
  std::FILE* input = stdin;
};

// The console stands in for the window system: alerts are printed and asked at the terminal (or
// answered as the options say), web pages are named rather than opened, each state goes to the
// progress display, and every request to quit goes to the lifecycle, which defers it as the
// windowed installer does.
class ConsoleApplication final : public ApplicationShell,
                                 public WebInstallerDelegate,
                                 public std::enable_shared_from_this<ConsoleApplication> {
 public:
  // `texts` speaks the user's language: alerts, questions and outcomes are said in it.
  ConsoleApplication(AlertAnswering answering, ProgressDisplay display,
                     Localizer texts = Localizer())
      : answering_(answering), texts_(std::move(texts)), display_(display) {}

  void attach(std::weak_ptr<ApplicationLifecycle> lifecycle) { lifecycle_ = std::move(lifecycle); }

  int runCriticalAlert(const CriticalAlert& alert) override;
  void openURL(const Url& url) override;
  void terminate() override;
  void stateDidChange() override;

  // The lifecycle's quit: the main loop ends then.
  void quit();
  // The run's outcome on a line of its own (also with --quiet).
  void finish(std::string_view text) { display_.finish(text); }
  bool shouldQuit() const { return quit_.load(); }
  bool sawReadyToInstall() const { return sawReady_; }
  // Called once, on the main queue, when the package is first ready to install.
  void onReadyToInstall(std::function<void()> action) { onReady_ = std::move(action); }

 private:
  std::string finishedLine(const WebInstallerManager& manager) const;
  // Asks at the terminal until the answer names a button; Enter or the end of the input takes
  // the default. Blocks the main queue as a modal alert does.
  size_t ask(const CriticalAlert& alert, size_t defaultButton);

  const AlertAnswering answering_;
  const Localizer texts_;
  // While attribution is awaited nothing else moves (its retry waits half a minute): say so.
  void noticeWaitingForAttribution(int generation);
  // Turns the terminal's spinner until the run quits.
  void animateSpinner();

  std::weak_ptr<ApplicationLifecycle> lifecycle_;
  // Main queue only.
  bool sawReady_ = false;
  bool sawCopyProgress_ = false;
  bool namedVersion_ = false;
  ProgressDisplay display_;
  int lineCount_ = 0;
  std::string lastLine_;
  std::function<void()> onReady_;
  std::atomic<bool> quit_{false};
  std::unique_ptr<RepeatingTimer> spinner_;  // main queue; on a terminal, from the first state
};

}  // namespace lumora::console

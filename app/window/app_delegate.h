#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "app/installer/application_lifecycle.h"
#include "app/installer/installer_run.h"
#include "app/shared/application_shell.h"
#include "app/ui/main_view_controller.h"
#include "platform/workspace/workspace.h"

class QMenuBar;

namespace lumora::ui {

class InstallerWindow;

// The windowed installer's application: builds the run, the one window with its first screen
// and the menu, and routes every way of quitting (the close button, Quit, alerts, the finish
// step, the running-browser dialog, a termination signal) through the run's lifecycle, which
// defers the quit until the final analytics event has gone or one second has passed. GUI thread
// only; the QApplication and the Qt main queue must exist first.
class AppDelegate final {
 public:
  // Builds the run from the shell the delegate provides and what the lifecycle asks of it; the
  // real one is makeInstallerRun with the installer's configuration.
  using RunMaker = std::function<InstallerRun(std::shared_ptr<ApplicationShell>,
                                              ApplicationLifecycle::FrontEnd)>;
  // Ends the event loop with the process's exit status.
  using Quit = std::function<void(int exitStatus)>;

  struct Settings {
    std::shared_ptr<Workspace> workspace;
    std::string legalHost;
    std::string installerVersion;
  };

  AppDelegate(RunMaker makeRun, Settings settings, Quit quit);
  ~AppDelegate();
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  // The manager, the window and its first screen, the menu; then the window's display event
  // and the start of the background preparation, queued on the main queue.
  void applicationDidFinishLaunching();
  // The Quit menu item and termination signals come here.
  void terminate();

  InstallerWindow* mainWindow() const { return mainWindow_.get(); }
  MainViewController* viewController() const { return viewController_; }
  QMenuBar* menuBar() const { return menuBar_.get(); }
  const InstallerRun& run() const { return run_; }

  static constexpr const char* kApplicationName = "Lumora Installer";

 private:
  void buildMenu();
  void showAbout();

  const RunMaker makeRun_;
  const Settings settings_;
  const Quit quit_;
  InstallerRun run_;
  std::unique_ptr<InstallerWindow> mainWindow_;
  QPointer<MainViewController> viewController_;
  std::unique_ptr<QMenuBar> menuBar_;
};

// Replaces every "@@TO_REPLACE@@" in the titles of the items of every top-level menu's submenu
// with `applicationName`; the top-level titles stay as they are.
void replaceMenuPlaceholders(QMenuBar& menuBar, const QString& applicationName);

}  // namespace lumora::ui

// lumora-installer: the windowed installer. One window with the install button and the options;
// the run prepares the package in the background, installs on the press, applies the options,
// opens the browser and quits.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <string>
#include <string_view>
#include <vector>

#include "app/installer/command_line.h"
#include "app/installer/installer_configuration.h"
#include "app/installer/installer_run.h"
#include "app/installer/server_options.h"
#include "app/ui/localization.h"
#include "app/ui/named_assets.h"
#include "app/ui/qt_main_queue.h"
#include "app/window/app_delegate.h"
#include "app/window/termination_signals.h"
#include "engine/product_constants.h"
#include "platform/crash_reporting/crash_folder.h"
#include "platform/crash_reporting/crash_reporter.h"
#include "platform/log/logger.h"
#include "platform/url/url.h"
#include "platform/url_session/url_session.h"
#include "platform/workspace/workspace.h"

namespace {

using namespace lumora;

constexpr const char* kDescription =
    "Opens the Lumora Installer window. The installer prepares the current browser\n"
    "build in the background; Install puts it into the Applications folder, applies\n"
    "the chosen options, opens the browser and quits. The server hosts are the build's\n"
    "(LUMORA_*_SERVER) unless given here. System locations resolve under\n"
    "LUMORA_SYSTEM_ROOT; the flags DOWNLOADER_SKIP_ON_DISK_CACHE,\n"
    "INSTALLER_FORCE_NON_ADMIN and INSTALLER_SKIP_VERSION_CHECK apply. Needs a display\n"
    "(DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM).\n";

constexpr const char* kExitStatus =
    "Exit status: 0 when the browser was installed, 1 when the installation failed, 2\n"
    "for a usage or configuration error, 3 when the user chose to stop (an alert\n"
    "answered with Abort, or the window closed before the installation finished).";

int usageError(const std::string& message, const CLI::App& commandLine) {
  fmt::print(stderr, "lumora-installer: {}\n\n{}", message, commandLine.help());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  auto configuration = InstallerConfiguration::fromBuildAndEnvironment();
  setStandardErrorLogging(configuration.logToStandardError);
  CommonFlags flags;
  ServerOptions serverOptions;
  auto commandLine = makeCommandLine("lumora-installer", kDescription, kExitStatus, flags);
  addServerOptions(*commandLine, serverOptions);
  auto problem =
      parseCommandLine(*commandLine, std::vector<std::string_view>(argv + 1, argv + argc));
  if (problem) return usageError(*problem, *commandLine);
  if (flags.help) {
    fmt::print("{}", commandLine->help());
    return 0;
  }
  if (flags.version) {
    fmt::print("{}\n", versionText("lumora-installer", configuration));
    return 0;
  }
  serverOptions.applyTo(configuration.servers);
  if (auto problem = serverConfigurationProblem(configuration.servers)) {
    return usageError(*problem, *commandLine);
  }

  setDefaultLogSubsystem(constants::kInstallerBundleIdentifier);
  int qtArgc = 1;  // our options are not Qt's
  QApplication application(qtArgc, argv);
  QApplication::setApplicationName(ui::AppDelegate::kApplicationName);
  // Quitting is the lifecycle's decision, not the last window's.
  QApplication::setQuitOnLastWindowClosed(false);
  ui::loadUiResources();
  // The desktop matches the window to its installed entry (name, icon) by this identifier.
  QGuiApplication::setDesktopFileName(constants::kInstallerBundleIdentifier);
  QApplication::setWindowIcon(
      QPixmap::fromImage(ui::NamedImage::named("app_icon").image({128, 128}, 2.0)));
  ui::installTranslations(configuration.language);
  bindMainQueue(std::make_shared<ui::QtMainQueue>());

  ui::AppDelegate delegate(
      [&configuration](std::shared_ptr<ApplicationShell> shell,
                       ApplicationLifecycle::FrontEnd frontEnd) {
        return makeInstallerRun(configuration, std::move(shell), std::move(frontEnd));
      },
      {.workspace = std::make_shared<SystemWorkspace>(configuration.locations.systemRoot),
       .legalHost = configuration.servers.legalHost,
       .installerVersion = configuration.installerVersion},
      [](int exitStatus) { QCoreApplication::exit(exitStatus); });
  ui::TerminationSignals terminationSignals([&delegate] { delegate.terminate(); });

  QTimer::singleShot(0, [&delegate, &configuration] {
    delegate.applicationDidFinishLaunching();
    // Crash reporting starts once the window and the run exist; an empty DSN logs "Not starting
    // Sentry SDK" and starts nothing.
    startCrashReporting({.dsn = configuration.servers.crashDsn,
                         .installerVersion = configuration.installerVersion,
                         .mainQueue = mainQueue(),
                         .crashFolder = defaultCrashFolder(configuration.locations.home),
                         .session = makeUrlSession({.network = configuration.network})});
  });
  int status = QApplication::exec();
  // The run ended cleanly: hang tracking stops before the teardown, which may take a while.
  closeCrashReporting();
  return status;
}

// lumora-console-installer: runs the installer's real pipeline without a window, showing its
// progress. Used by the demo, the benchmarks and scripts.

#include <fmt/format.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/console/console_application.h"
#include "app/console/console_options.h"
#include "app/console/failure_reason.h"
#include "app/console/termination_signals.h"
#include "app/flow/failure_explanation.h"
#include "app/installer/installer_configuration.h"
#include "app/installer/installer_run.h"
#include "app/installer/run_outcome.h"
#include "app/shared/localizer.h"
#include "engine/product_constants.h"
#include "platform/log/file_log_sink.h"
#include "platform/log/logger.h"
#include "platform/queue/run_loop.h"

namespace {

using namespace lumora;

constexpr const char* kProgram = "lumora-console-installer";

// As command-line tools do: the error, and where the whole usage is.
int usageError(const std::string& message) {
  fmt::print(stderr, "{}: {}\nTry '{} --help' for more information.\n", kProgram, message,
             kProgram);
  return exit_status::kUsage;
}

// Standard output belongs to the user: the log goes to its file (and the journal), and to
// standard error only when asked for.
std::filesystem::path startLogging(bool verbose, const std::filesystem::path& home) {
  setStandardErrorLogging(verbose);
  auto file = home / "Library/Logs/Lumora Installer" / (std::string(kProgram) + ".log");
  auto sink = openFileLogSink(file);
  if (!sink) {
    fmt::print(stderr, "{}: cannot write the log to {}: {}\n", kProgram, file.string(),
               sink.error().localizedDescription());
    return {};
  }
  addLogSink(*sink);
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = console::parseConsoleOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  if (!options) return usageError(options.error());
  if (options->common.help) {
    fmt::print("{}", console::consoleUsage());
    return 0;
  }
  auto configuration = InstallerConfiguration::fromBuildAndEnvironment();
  if (options->common.version) {
    fmt::print("{}\n", versionText(kProgram, configuration));
    return 0;
  }
  options->servers.applyTo(configuration.servers);
  if (auto problem = serverConfigurationProblem(configuration.servers)) {
    return usageError(*problem);
  }

  setDefaultLogSubsystem(constants::kInstallerBundleIdentifier);
  auto logFile = startLogging(options->verbose, configuration.locations.home);
  auto loop = std::make_shared<RunLoop>();
  bindMainQueue(loop);

  // The user's language, for everything said to the user; the log stays English.
  const Localizer texts(configuration.language);
  auto console = std::make_shared<console::ConsoleApplication>(
      console::AlertAnswering{
          .answer = options->alerts, .terminal = ::isatty(0) && ::isatty(1), .input = stdin},
      console::standardOutputDisplay(options->quiet, texts), texts);
  auto run = makeInstallerRun(configuration, console,
                              {.closeMainWindow = nullptr, .quit = [console] { console->quit(); }});
  console->attach(run.lifecycle);
  run.manager->setDelegate(console);
  console::routeTerminationSignals(
      [weakLoop = std::weak_ptr(loop), weakLifecycle = std::weak_ptr(run.lifecycle)] {
        auto loop = weakLoop.lock();
        if (!loop) return;
        loop->async([weakLifecycle] {
          if (auto lifecycle = weakLifecycle.lock()) lifecycle->requestTermination();
        });
      });

  run.lifecycle->launch();
  if (options->prepareOnly) {
    // Stopping once the package is ready is a quit like any other: it sends the final event.
    console->onReadyToInstall([weak = std::weak_ptr(console), lifecycle = run.lifecycle, texts] {
      if (auto self = weak.lock()) self->finish(texts.text("Ready to install"));
      lifecycle->requestTermination();
    });
  } else {
    // The console presses install at once; the manager installs as soon as the package is ready.
    loop->async([manager = run.manager, choices = options->choices] {
      manager->userTappedInstall(choices);
    });
  }

  // Quitting is a block of the loop's own (the lifecycle's termination): nothing to poll for.
  loop->run([&] { return console->shouldQuit(); });
  auto outcome = run.lifecycle->outcome();
  if (options->prepareOnly && console->sawReadyToInstall()) return exit_status::kInstalled;
  int status = exitStatus(outcome);
  // What went wrong goes where errors go; a run the user stopped says so, so that a stop is
  // not taken for a crash.
  if (status == exit_status::kFailed) {
    if (outcome.error) {
      fmt::print(stderr, "{}", console::failureReason(*outcome.error, texts));
      fmt::print(stderr, "{}\n", texts.text(failureExplanation(*outcome.error)));
    }
    if (!logFile.empty())
      fmt::print(stderr, "{}\n", texts.text("The log is at %1", {logFile.string()}));
  } else if (status == exit_status::kStoppedByUser) {
    fmt::print(stderr, "{}\n", texts.text("Stopped: nothing was changed."));
  }
  return status;
}

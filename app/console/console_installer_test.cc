// The whole job through the console front end, as the demo runs it: the real program against
// the vendor server simulator on loopback, with every option on, in a scratch home whose desktop
// (XDG folders) and Dock preferences are the user's.

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/installer/run_outcome.h"
#include "platform/desktop_entry/desktop_entry.h"
#include "platform/desktop_entry/desktop_entry_doubles.h"
#include "platform/process/subprocess.h"
#include "platform/running_applications/running_applications.h"
#include "platform/user_defaults/user_defaults.h"
#include "testing/scratch_dir.h"
#include "testing/vendor_simulator_fixture.h"
#include "tools/package_builder/package_builder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

PropertyList dockTile(const std::string& identifier) {
  auto tileData = PropertyList::dictionary();
  tileData.setItem("bundle-identifier", PropertyList::string(identifier));
  auto tile = PropertyList::dictionary();
  tile.setItem("tile-data", std::move(tileData));
  return tile;
}

std::string defaultFor(const std::string& type) {
  GAppInfo* info = g_app_info_get_default_for_type(type.c_str(), FALSE);
  if (!info) return "(none)";
  std::string id = g_app_info_get_id(info);
  g_object_unref(info);
  return id;
}

class ConsoleInstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GIO reads these once per process, so they are set before its first use. Each test runs
    // in a process of its own.
    setenv("HOME", (scratch / "home").c_str(), 1);
    setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (scratch / "system-config").c_str(), 1);
    setenv("XDG_DATA_DIRS", (scratch / "system-data").c_str(), 1);
    setenv("LUMORA_SYSTEM_ROOT", (scratch / "root").c_str(), 1);
    // English, whatever the machine's locale; a test of another language sets its own.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
    for (const char* folder : {"tmp", "packages", "root/Applications", "config"}) {
      fs::create_directories(scratch / folder);
    }
    // The user's mail program, which must stay the mail program.
    ASSERT_TRUE(writeDesktopEntry(scratch / "data/applications/mail.desktop",
                                  {{"Type", "Application"},
                                   {"Name", "Mail"},
                                   {"Exec", "/bin/true %u"},
                                   {"MimeType", "x-scheme-handler/mailto;"}}));
    std::ofstream(scratch / "config/mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n";

    package_builder::PackageOptions options;
    options.version = "2.0.0";
    options.fillerBytes = 1024 * 1024;
    ASSERT_TRUE(package_builder::buildPackage(scratch / "packages/package.zip", options));
    std::ofstream(scratch / "packages/LumoraBrowser.dmg") << "disk image";
    server =
        testing::startSimulator({.packagesDirectory = scratch / "packages", .version = "2.0.0"});
    ASSERT_TRUE(server);
  }

  void TearDown() override {
    // The installer opens the browser at the end: stop what it started.
    for (const auto& process : runningApplications("org.lumora.browser")) {
      if (process.bundlePath.string().starts_with(scratch.path().string())) {
        terminateProcess(process.pid);
      }
    }
    if (server) {
      EXPECT_TRUE(server->unexpectedRequests().empty());
    }
  }

  // Runs the console installer to its end; gives its exit status and keeps its output.
  int runConsoleInstaller(std::vector<std::string> options, bool withServers = true) {
    if (withServers) options.insert(options.begin(), {"--servers", server->baseUrl()});
    ProcessLaunch launch;
    launch.executable = LUMORA_CONSOLE_INSTALLER;
    launch.arguments = options;
    output.clear();
    out.clear();
    err.clear();
    launch.standardOutput = [this](std::string_view chunk) {
      std::lock_guard lock(outputMutex);
      output += chunk;
      out += chunk;
    };
    launch.standardError = [this](std::string_view chunk) {
      std::lock_guard lock(outputMutex);
      output += chunk;
      err += chunk;
    };
    auto status = runToExit(std::move(launch));
    EXPECT_TRUE(status);
    return status ? *status : -1;
  }

  // The analytics events the simulator received, as "object/action/value".
  std::vector<std::string> analyticsEvents() const {
    std::vector<std::string> events;
    for (const auto& request : server->requestsTo("/v2/core")) {
      auto document = nlohmann::json::parse(request.body, nullptr, false);
      if (document.is_discarded()) continue;
      events.push_back(document.value("Object", "") + "/" + document.value("Action", "") + "/" +
                       document.value("Value", ""));
    }
    return events;
  }

  fs::path logFile() const {
    return scratch / "home/Library/Logs/Lumora Installer/lumora-console-installer.log";
  }

  testing::ScratchDir scratch;
  std::unique_ptr<simulator::VendorSimulator> server;
  std::mutex outputMutex;
  std::string output;  // both streams
  std::string out;     // standard output only
  std::string err;     // standard error only
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(ConsoleInstallerTest, WithEveryOptionOnTheBrowserIsInTheDockTheDefaultAndALoginItem) {
  auto dock = UserDefaults::open("com.apple.dock", Locations::inside(scratch.path()));
  ASSERT_TRUE(dock);
  dock->setObject(PropertyList::array({dockTile("com.example.mail"), dockTile("com.apple.Safari"),
                                       dockTile("com.example.music")}),
                  "persistent-apps");
  ASSERT_TRUE(dock->synchronize());

  ASSERT_EQ(runConsoleInstaller({"--open-at-login", "--add-to-dock", "--set-default-browser"}), 0)
      << output;

  const fs::path app = scratch / "root/Applications/Lumora Browser.app";
  const std::string executable = (app / "Contents/MacOS/Lumora Browser").string();
  // The Dock: the tile right after Safari's.
  auto tiles = UserDefaults::open("com.apple.dock", Locations::inside(scratch.path()))
                   ->arrayForKey("persistent-apps");
  ASSERT_TRUE(tiles);
  ASSERT_EQ(tiles->size(), 4u);
  auto fileData = (*tiles)[2].item("tile-data")->item("file-data");
  ASSERT_TRUE(fileData);
  EXPECT_EQ(fileData->item("_CFURLString")->stringValue(), app.string());
  EXPECT_EQ((*tiles)[3].item("tile-data")->item("bundle-identifier")->stringValue(),
            "com.example.music");
  // The default web browser, as the desktop sees it; the mail program unchanged.
  EXPECT_EQ(defaultFor("x-scheme-handler/http"), "org.lumora.browser.desktop");
  EXPECT_EQ(defaultFor("x-scheme-handler/https"), "org.lumora.browser.desktop");
  EXPECT_EQ(testing::desktopExecProgramOf(scratch / "data/applications/org.lumora.browser.desktop"),
            executable);
  EXPECT_EQ(defaultFor("x-scheme-handler/mailto"), "mail.desktop");
  // The login item.
  EXPECT_EQ(testing::desktopExecProgramOf(scratch / "config/autostart/org.lumora.browser.desktop"),
            executable);

  // The choices, the default-browser outcome and the end of the run reached the vendor.
  const std::vector<std::string> expected = {"addToDock/click/1", "setDefault/click/1",
                                             "browser/setAsDefault/1", "browser/installed/"};
  auto received = [&] {
    auto events = analyticsEvents();
    return std::all_of(expected.begin(), expected.end(), [&](const std::string& event) {
      return std::find(events.begin(), events.end(), event) != events.end();
    });
  };
  for (int i = 0; i < 100 && !received(); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(received()) << ::testing::PrintToString(analyticsEvents());
}

TEST_F(ConsoleInstallerTest, SaysWhatEachRunDidAndKeepsTheLogOffTheTerminal) {
  ASSERT_EQ(runConsoleInstaller({}), 0) << output;
  EXPECT_TRUE(contains(out, "Finished: the browser was installed\n")) << out;
  EXPECT_EQ(err, "") << "log lines belong in the log file";
  std::ifstream log(logFile());
  std::stringstream logged;
  logged << log.rdbuf();
  EXPECT_TRUE(contains(logged.str(), "Setting state readyToInstall")) << logFile();

  // The browser the first run opened is running: --yes quits it and goes on.
  ASSERT_EQ(runConsoleInstaller({"--yes"}), 0) << output;
  EXPECT_TRUE(
      contains(out, "Finished: Lumora Browser 2.0.0 is already installed; nothing was replaced"))
      << out;

  EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](char c) {
    return std::iscntrl(static_cast<unsigned char>(c)) && c != '\n';
  })) << "output that is no terminal holds no control characters";

  setenv("INSTALLER_SKIP_VERSION_CHECK", "true", 1);
  ASSERT_EQ(runConsoleInstaller({"--yes", "--quiet"}), 0) << output;
  EXPECT_EQ(out, "Finished: the installed browser was replaced\n");
}

TEST_F(ConsoleInstallerTest, AFailureNamesItsReasonAndWhereTheLogIs) {
  server->setFault(simulator::Endpoint::latest,
                   simulator::Fault::of(simulator::Fault::Kind::wrongDigest));
  EXPECT_EQ(runConsoleInstaller({}), 1);
  EXPECT_TRUE(contains(err, "*** Lumora Browser could not be installed")) << err;
  EXPECT_TRUE(contains(err, "Reason: DownloadError: MD5 does not match")) << err;
  // Under the reason, in plain words, what went wrong and what to try.
  EXPECT_TRUE(contains(err, "The download was damaged on its way. Try again to download it anew."))
      << err;
  EXPECT_TRUE(contains(err, "The log is at " + logFile().string())) << err;
  EXPECT_TRUE(fs::exists(logFile()));
}

// The package is the vendor's: an answer whose manifest is missing, expired or signed by a key the
// build does not trust stops the run before the package is asked for; a second key the build
// trusted would do as well as the first (see the signed-manifest tests).
TEST_F(ConsoleInstallerTest, AnUpdateAnswerNotSignedByTheVendorInstallsNothing) {
  server.reset();
  struct Case {
    const char* name;
    std::function<void(simulator::VendorSimulatorConfig&)> change;
    std::string reason;
  } cases[] = {
      {"unsigned", [](auto& config) { config.signingKey.reset(); }, "the answer has no manifest"},
      {"expired", [](auto& config) { config.manifestLifetime = -std::chrono::hours(1); },
       "the manifest expired at "},
      {"another key",
       [](auto& config) {
         config.signingKey = config.testSigningKey().parent_path() / "untrusted-ed25519.pem";
       },
       "the signature is not the manifest's under any trusted vendor key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    simulator::VendorSimulatorConfig config{.packagesDirectory = scratch / "packages",
                                            .version = "2.0.0"};
    c.change(config);
    server = testing::startSimulator(config);
    ASSERT_TRUE(server);
    EXPECT_EQ(runConsoleInstaller({"--yes"}), 1) << out;
    EXPECT_TRUE(contains(err, "Reason: LatestMetadataError: manifest not trusted: " + c.reason))
        << out;
    EXPECT_TRUE(contains(err, "What was downloaded is not the vendor's browser.")) << err;
    EXPECT_TRUE(server->requestsTo("/packages/").empty());
    EXPECT_FALSE(fs::exists(scratch / "root/Applications/Lumora Browser.app"));
    EXPECT_TRUE(server->unexpectedRequests().empty());
  }
}

// A transport failure hides behind "cant get metadata": the console and the log name it under
// the error's own text, and analytics still reports the error's code.
TEST_F(ConsoleInstallerTest, ATransportFailureIsNamedUnderTheReason) {
  server->setFault(simulator::Endpoint::latest, simulator::Fault::dropAfter(10));
  EXPECT_EQ(runConsoleInstaller({}), 1);
  EXPECT_TRUE(contains(err,
                       "Reason: LatestMetadataError: cant get metadata\n"
                       "  Cause: The network connection was lost. ("))
      << err;
  std::ifstream log(logFile());
  std::stringstream logged;
  logged << log.rdbuf();
  EXPECT_TRUE(contains(logged.str(), "Cause: The network connection was lost. (")) << logFile();
  auto events = analyticsEvents();
  EXPECT_TRUE(std::find(events.begin(), events.end(), "networkRequest/getProductVersion/105") !=
              events.end())
      << ::testing::PrintToString(events);
}

// Ctrl+C and SIGTERM are quits like any other: the final event goes out, and the partial
// package with its validator stays for the next run to resume.
TEST_F(ConsoleInstallerTest, ASignalQuitsThroughTheLifecycleAndKeepsThePartialPackage) {
  for (int signal : {SIGINT, SIGTERM}) {
    server->clearRequests();
    server->setFault(simulator::Endpoint::package, simulator::Fault::stallAfter(1000));
    ProcessLaunch launch;
    launch.executable = LUMORA_CONSOLE_INSTALLER;
    launch.arguments = {"--servers", server->baseUrl()};
    auto child = Subprocess::start(std::move(launch));
    ASSERT_TRUE(child);
    // The validator is written once the package's head has arrived: the transfer is under way.
    auto findValidator = [this]() -> std::optional<fs::path> {
      for (const auto& entry : fs::recursive_directory_iterator(scratch / "tmp")) {
        if (entry.path().filename() == "package.zip.part.validator") return entry.path();
      }
      return std::nullopt;
    };
    std::optional<fs::path> found;
    for (int i = 0; i < 300 && !(found = findValidator()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    auto validator = found.value_or(scratch / "none");
    auto partial = validator.parent_path() / "package.zip.part";
    if (!fs::exists(validator)) ::kill((*child)->pid(), SIGKILL);
    ASSERT_TRUE(fs::exists(validator)) << "the download never got under way";
    ::kill((*child)->pid(), signal);
    EXPECT_EQ((*child)->wait(), exit_status::kStoppedByUser) << signal;
    auto events = analyticsEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "browser/closed/") << signal;
    EXPECT_TRUE(fs::exists(partial)) << signal;
    EXPECT_TRUE(fs::exists(validator)) << signal;
    fs::remove_all(validator.parent_path());
  }
}

TEST_F(ConsoleInstallerTest, PrepareOnlyEndsWithTheFinalEventAndVerboseShowsTheLog) {
  ASSERT_EQ(runConsoleInstaller({"--prepare-only", "--verbose"}), 0) << output;
  EXPECT_TRUE(contains(out, "Ready to install")) << out;
  EXPECT_TRUE(contains(err, "Setting state readyToInstall")) << "--verbose logs to stderr";
  auto sent = analyticsEvents();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "browser/closed/") << "the final event of a run that quits early";
  EXPECT_FALSE(fs::exists(scratch / "root/Applications/Lumora Browser.app"));
}

// The browser the installer opened at the end of a first run, still running.
std::optional<pid_t> runningBrowserUnder(const fs::path& folder) {
  for (const auto& process : runningApplications("org.lumora.browser")) {
    if (process.bundlePath.string().starts_with(folder.string())) return process.pid;
  }
  return std::nullopt;
}

// The browser a run opened at its end; it takes a moment to show among the processes.
std::optional<pid_t> waitForBrowserUnder(const fs::path& folder) {
  for (int i = 0; i < 100; ++i) {
    if (auto browser = runningBrowserUnder(folder)) return browser;
    std::this_thread::sleep_for(50ms);
  }
  return std::nullopt;
}

// Whether that browser process still runs (one that ended and waits to be reaped does not).
bool browserRuns(pid_t pid) {
  auto running = runningApplications("org.lumora.browser");
  return std::any_of(running.begin(), running.end(),
                     [&](const RunningProcess& process) { return process.pid == pid; });
}

// Runs the console installer on a pseudo-terminal, typing `answer` once it asks; gives its exit
// status and everything the terminal showed.
std::pair<int, std::string> runOnTerminal(const std::vector<std::string>& arguments,
                                          const std::string& answer) {
  int terminal = -1;
  pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(LUMORA_CONSOLE_INSTALLER)};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  std::string shown;
  bool answered = false;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(terminal, buffer, sizeof(buffer))) > 0) {
    shown.append(buffer, static_cast<size_t>(n));
    if (!answered && shown.find("Choose 1-2") != std::string::npos) {
      answered = true;
      // Ctrl+D at the start of a line is the end of the input.
      std::string typed = answer == "<end of input>" ? std::string("\x04") : answer + "\n";
      EXPECT_EQ(::write(terminal, typed.data(), typed.size()), ssize_t(typed.size()));
    }
  }
  ::close(terminal);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, shown};
}

// Splits what a terminal showed into its lines (the terminal ends each with "\r\n").
std::vector<std::string> terminalLines(const std::string& shown) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = shown.find("\r\n", from)) != std::string::npos; from = at + 2) {
    lines.push_back(shown.substr(from, at - from));
  }
  if (from < shown.size()) lines.push_back(shown.substr(from));
  return lines;
}

// On a terminal the progress is one line drawn again and again; the outcome replaces it on a
// line of its own. NO_COLOR takes the colour away, and nothing else.
TEST_F(ConsoleInstallerTest, OnATerminalProgressIsOneLineDrawnInPlace) {
  const std::string redraw = "\r\x1b[K";
  auto [status, shown] = runOnTerminal({"--servers", server->baseUrl()}, "");
  ASSERT_EQ(status, 0) << shown;
  auto lines = terminalLines(shown);
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  // The build named on a line of its own, above the status line.
  EXPECT_TRUE(lines[0].ends_with(redraw + "Lumora Browser 2.0.0 (build 4242)")) << lines[0];
  // Every phase drew on the same line; the outcome cleared it last.
  const std::string& statusLine = lines[1];
  EXPECT_GT(std::count(statusLine.begin(), statusLine.end(), '\r'), 3) << statusLine;
  for (const char* phase : {"Downloading", "Installing"}) {
    EXPECT_TRUE(contains(statusLine, redraw + phase)) << phase;
  }
  EXPECT_TRUE(contains(statusLine, "] 100%")) << statusLine;
  EXPECT_TRUE(contains(statusLine, "\x1b[32m#")) << "the bar is coloured";
  EXPECT_TRUE(statusLine.ends_with(redraw + "Finished: the browser was installed")) << statusLine;

  setenv("INSTALLER_SKIP_VERSION_CHECK", "true", 1);
  setenv("NO_COLOR", "1", 1);
  auto [again, plain] = runOnTerminal({"--servers", server->baseUrl(), "--yes"}, "");
  unsetenv("NO_COLOR");
  ASSERT_EQ(again, 0) << plain;
  EXPECT_FALSE(contains(plain, "\x1b[3")) << plain;
  EXPECT_TRUE(contains(plain, redraw + "Installing")) << plain;
  EXPECT_TRUE(plain.ends_with(redraw + "Finished: the installed browser was replaced\r\n"))
      << plain;
}

// With the browser running, the alert waits for the person at the terminal; its default is the
// safe choice.
TEST_F(ConsoleInstallerTest, AtATerminalTheRunningBrowserAlertWaitsForAnAnswer) {
  struct Case {
    const char* answer;
    int status;
    bool browserQuits;
  } cases[] = {
      {"1", 3, false}, {"", 3, false}, {"<end of input>", 3, false},
      {"a", 3, false}, {"2", 0, true},
  };
  const fs::path app = scratch / "root/Applications/Lumora Browser.app";
  // So that going on replaces the installed copy of the same version.
  setenv("INSTALLER_SKIP_VERSION_CHECK", "true", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("answer: ") + c.answer);
    if (!runningBrowserUnder(scratch.path())) {
      ASSERT_EQ(runConsoleInstaller({}), 0) << output;
    }
    auto browser = waitForBrowserUnder(scratch.path());
    ASSERT_TRUE(browser) << "the first run opened no browser";
    std::ofstream(app / "Contents/Resources/marker") << "installed before";

    auto [status, shown] = runOnTerminal({"--servers", server->baseUrl()}, c.answer);

    EXPECT_EQ(status, c.status) << shown;
    EXPECT_TRUE(contains(shown,
                         "*** Lumora Browser is already installed and running. Quit Lumora "
                         "Browser to reinstall it?"))
        << shown;
    EXPECT_TRUE(contains(shown, "[1] Abort Reinstall")) << shown;
    EXPECT_TRUE(contains(shown, "Choose 1-2 or a button's first letter [1]: ")) << shown;
    EXPECT_EQ(browserRuns(*browser), !c.browserQuits);
    // Aborted: the installed copy is the one from before; continued: it was replaced.
    EXPECT_EQ(fs::exists(app / "Contents/Resources/marker"), !c.browserQuits);
  }
}

TEST_F(ConsoleInstallerTest, WithoutATerminalAnAlertTakesTheSafeButtonUnlessTold) {
  ASSERT_EQ(runConsoleInstaller({}), 0) << output;
  auto browser = waitForBrowserUnder(scratch.path());
  ASSERT_TRUE(browser) << "the first run opened no browser";
  // So that going on would replace the installed copy: only then is the browser asked to quit.
  setenv("INSTALLER_SKIP_VERSION_CHECK", "true", 1);

  EXPECT_EQ(runConsoleInstaller({}), 3) << output;
  EXPECT_TRUE(contains(err,
                       "answered [1] Abort Reinstall: no terminal; use --yes to continue "
                       "without asking"))
      << err;
  EXPECT_TRUE(contains(err, "Stopped: nothing was changed.\n")) << err;
  EXPECT_TRUE(browserRuns(*browser)) << "the user's browser was quit unasked";
  EXPECT_EQ(runConsoleInstaller({"--no"}), 3) << output;
  EXPECT_TRUE(browserRuns(*browser));

  EXPECT_EQ(runConsoleInstaller({"--yes"}), 0) << output;
  EXPECT_TRUE(contains(err, "[2] Quit Lumora Browser & Continue Reinstall  <- chosen")) << err;
}

TEST_F(ConsoleInstallerTest, UsageAndConfigurationErrorsEndWithStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--prepare-only", "--bogus"}, "unknown option --bogus"},
      {{"--servers"}, "--servers needs a value"},
      {{"--yes", "--no"}, "--yes and --no exclude each other"},
      {{"--servers", "file:///tmp"},
       "The update server \"file:///tmp\" is not an http or https URL"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runConsoleInstaller(c.arguments, /*withServers=*/false), 2) << c.message;
    // The error, and where the usage is: not the whole help.
    EXPECT_EQ(err, "lumora-console-installer: " + c.message +
                       "\nTry 'lumora-console-installer --help' for more information.\n");
    EXPECT_EQ(out, "");
  }
  EXPECT_TRUE(server->requests().empty());
}

TEST_F(ConsoleInstallerTest, VersionAndHelpEndTheirLastLine) {
  for (const char* option : {"--version", "--help"}) {
    EXPECT_EQ(runConsoleInstaller({option}, /*withServers=*/false), 0);
    ASSERT_FALSE(out.empty()) << option;
    EXPECT_EQ(out.back(), '\n') << option << ": " << out;
    EXPECT_EQ(err, "") << option;
  }
  EXPECT_TRUE(contains(out, "Usage: lumora-console-installer [OPTIONS]")) << out;
}

// The user's language from LANG, as any command takes it, whether or not the C library has the
// locale: the progress, the outcome, the alerts and their question; the error descriptions and
// the exit statuses are the same as in English.
TEST_F(ConsoleInstallerTest, SpeaksTheLanguageOfLang) {
  struct Case {
    const char* lang;
    const char* downloading;
    const char* installed;
    const char* alert;
    const char* abort;
    const char* stopped;
    const char* failed;
    const char* reason;
  } cases[] = {
      {"de_DE.UTF-8", "Herunterladen", "Fertig: Der Browser wurde installiert",
       "*** Lumora Browser ist bereits installiert und geöffnet. Lumora Browser beenden und neu "
       "installieren?",
       "[1] Neuinstallation abbrechen", "Abgebrochen: Es wurde nichts geändert.",
       "*** Lumora Browser konnte nicht installiert werden",
       "Grund: DownloadError: MD5 does not match"},
      {"ar_EG.UTF-8", "جارٍ التنزيل", "اكتمل: تم تثبيت المتصفح",
       "*** إن Lumora Browser مثبّت بالفعل وقيد التشغيل. هل تريد إنهاء Lumora Browser لإعادة "
       "تثبيته؟",
       "[1] إلغاء إعادة التثبيت", "تم الإيقاف: لم يتغير أي شيء.", "*** تعذّر تثبيت Lumora Browser",
       "السبب: DownloadError: MD5 does not match"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    setenv("LANG", c.lang, 1);
    unsetenv("INSTALLER_SKIP_VERSION_CHECK");
    ASSERT_EQ(runConsoleInstaller({}), 0) << output;
    EXPECT_TRUE(contains(out, c.downloading)) << out;
    EXPECT_TRUE(contains(out, std::string(c.installed) + "\n")) << out;
    auto browser = waitForBrowserUnder(scratch.path());
    ASSERT_TRUE(browser) << "the run opened no browser";

    // The running browser's alert, answered with its safe button for want of a terminal.
    setenv("INSTALLER_SKIP_VERSION_CHECK", "true", 1);
    EXPECT_EQ(runConsoleInstaller({}), 3) << output;
    EXPECT_TRUE(contains(err, c.alert)) << err;
    EXPECT_TRUE(contains(err, c.abort)) << err;
    EXPECT_TRUE(contains(err, std::string(c.stopped) + "\n")) << err;
    EXPECT_TRUE(contains(err, "--yes")) << err;
    terminateProcess(*browser);

    // A failure: its alert and headings in the language, its description in English.
    server->setFault(simulator::Endpoint::latest,
                     simulator::Fault::of(simulator::Fault::Kind::wrongDigest));
    setenv("DOWNLOADER_SKIP_ON_DISK_CACHE", "true", 1);
    EXPECT_EQ(runConsoleInstaller({}), 1) << output;
    EXPECT_TRUE(contains(err, c.failed)) << err;
    EXPECT_TRUE(contains(err, c.reason)) << err;
    EXPECT_TRUE(contains(err, logFile().string())) << err;
    server->clearFaults();
    unsetenv("DOWNLOADER_SKIP_ON_DISK_CACHE");
    fs::remove_all(scratch / "root/Applications/Lumora Browser.app");
  }
}

}  // namespace
}  // namespace lumora

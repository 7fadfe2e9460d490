// The console installer as a user meets it: the real program against the vendor server
// simulator, with home, temporary folder and system root in a scratch folder.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/process/subprocess.h"
#include "platform/running_applications/running_applications.h"
#include "testing/scratch_dir.h"
#include "testing/vendor_simulator_fixture.h"
#include "tools/package_builder/package_builder.h"
#include "tools/vendor_simulator/vendor_simulator.h"

namespace lumora {
namespace {

struct ConsoleRun {
  // This stays -1 when the program could not be started.
  int status = -1;
  std::string out;
  std::string err;
};

class ConsoleInstallerTest : public ::testing::Test {
 protected:
  // The package and the simulator both carry version 2.0.0. A second run therefore finds the same
  // version already installed.
  void SetUp() override {
    // Each test runs in a process of its own: the program inherits this environment.
    setenv("HOME", (scratch / "home").c_str(), 1);
    setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
    setenv("LUMORA_SYSTEM_ROOT", (scratch / "root").c_str(), 1);
    // Cleared so a value in the test's own environment cannot change the version check; one test
    // sets it itself.
    unsetenv("INSTALLER_SKIP_VERSION_CHECK");
    std::filesystem::create_directories(scratch / "tmp");
    std::filesystem::create_directories(scratch / "packages");
    package_builder::PackageOptions options;
    options.version = "2.0.0";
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
  }

  // By default "--servers" and the simulator's URL come first. The usage tests pass false to
  // control every argument.
  ConsoleRun run(std::vector<std::string> arguments, bool withServers = true) {
    if (withServers) {
      arguments.insert(arguments.begin(), {"--servers", server->baseUrl()});
    }
    ConsoleRun result;
    // Guards result, since the output and error callbacks both append to it.
    std::mutex mutex;
    auto started = Subprocess::start({
        .executable = CONSOLE_INSTALLER,
        .arguments = arguments,
        .standardOutput =
            [&](std::string_view chunk) {
              std::lock_guard lock(mutex);
              result.out += chunk;
            },
        .standardError =
            [&](std::string_view chunk) {
              std::lock_guard lock(mutex);
              result.err += chunk;
            },
    });
    EXPECT_TRUE(started);
    if (!started) return result;
    // Blocks until the program exits, so out and err are complete on return.
    result.status = (*started)->wait();
    return result;
  }

  std::filesystem::path logFile() const {
    // This is under the HOME set in SetUp, so each test has a log of its own.
    return scratch / "home/Library/Logs/Lumora Installer/lumora-console-installer.log";
  }

  // The analytics events the simulator received, as "object/action/value".
  std::vector<std::string> events() const {
    std::vector<std::string> found;
    for (const auto& request : server->requestsTo("/v2/core")) {
      // Bodies that are not JSON are skipped. Missing fields become empty strings, so an event
      // without a value ends in "/".
      auto document = nlohmann::json::parse(request.body, nullptr, false);
      if (document.is_discarded()) continue;
      found.push_back(document.value("Object", "") + "/" + document.value("Action", "") + "/" +
                      document.value("Value", ""));
    }
    return found;
  }

  testing::ScratchDir scratch;
  std::unique_ptr<simulator::VendorSimulator> server;
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(ConsoleInstallerTest, SaysWhatEachRunDidAndKeepsTheLogOffTheTerminal) {
  // Three runs share the scratch folder: the first installs, the second finds 2.0.0 already there,
  // and the third reinstalls.
  auto first = run({});
  EXPECT_EQ(first.status, 0) << first.out;
  EXPECT_TRUE(contains(first.out, "Finished: the browser was installed\n")) << first.out;
  EXPECT_EQ(first.err, "") << "log lines belong in the log file";
  std::ifstream log(logFile());
  std::stringstream logged;
  logged << log.rdbuf();
  EXPECT_TRUE(contains(logged.str(), "Setting state readyToInstall")) << logFile();

  auto second = run({});
  EXPECT_EQ(second.status, 0) << second.out;
  EXPECT_TRUE(contains(second.out,
                       "Finished: Lumora Browser 2.0.0 is already installed; nothing was replaced"))
      << second.out;

  // Set in this process so the third run inherits it and skips the version check.
  setenv("INSTALLER_SKIP_VERSION_CHECK", "true", 1);
  auto third = run({});
  EXPECT_EQ(third.status, 0) << third.out;
  EXPECT_TRUE(contains(third.out, "Finished: the installed browser was replaced")) << third.out;
}

TEST_F(ConsoleInstallerTest, AFailureNamesItsReasonAndWhereTheLogIs) {
  // A wrong digest on the latest-version answer makes the downloaded package fail its MD5 check.
  server->setFault(simulator::Endpoint::latest,
                   simulator::Fault::of(simulator::Fault::Kind::wrongDigest));
  auto result = run({});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.out, "Browser could not be installed")) << result.out;
  EXPECT_TRUE(contains(result.out, "Reason: DownloadError: MD5 does not match")) << result.out;
  EXPECT_TRUE(contains(result.out, "The log is at " + logFile().string())) << result.out;
  EXPECT_TRUE(std::filesystem::exists(logFile()));
}

TEST_F(ConsoleInstallerTest, PrepareOnlyEndsWithTheFinalEventAndVerboseShowsTheLog) {
  auto result = run({"--prepare-only", "--verbose"});
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_TRUE(contains(result.out, "Ready to install")) << result.out;
  EXPECT_TRUE(contains(result.err, "Setting state readyToInstall")) << "--verbose logs to stderr";
  auto sent = events();
  ASSERT_FALSE(sent.empty());
  // The value part is empty, hence the trailing slash.
  EXPECT_EQ(sent.back(), "browser/closed/") << "the final event of a run that quits early";
  // Stopping at readyToInstall leaves the Applications folder empty.
  EXPECT_FALSE(std::filesystem::exists(scratch / "root/Applications/Lumora Browser.app"));
}

TEST_F(ConsoleInstallerTest, UsageAndConfigurationErrorsEndWithStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--prepare-only", "--bogus"}, "unknown option --bogus"},
      {{"--servers"}, "--servers needs a value"},
      {{"--servers", "file:///tmp"},
       "The update server \"file:///tmp\" is not an http or https URL"},
  };
  for (const auto& c : cases) {
    // Run without servers so each error comes only from the given arguments.
    auto result = run(c.arguments, /*withServers=*/false);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_TRUE(contains(result.err, "lumora-console-installer: " + c.message)) << result.err;
  }
  // No request reached the simulator: every error is reported before any network use.
  EXPECT_TRUE(server->requests().empty());
}

}  // namespace
}  // namespace lumora

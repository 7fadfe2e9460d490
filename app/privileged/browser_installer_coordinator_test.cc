/*
 * Tests the coordinator on both roads. The fixture builds sealed offered bundles in a scratch
 * folder and provides a counting administrator test. The direct-road tests run the engine in
 * process, one test drives the privileged road through a fake road that records its steps, and a
 * derived fixture runs the real agent and helper under a scratch system root. Those tests check
 * results, analytics events, log lines, and that no helper file remains after install() returns. A
 * scripted helper, whose one-line script is written under the system root, provokes protocol
 * answers and interruptions, and one test kills the helper during a long copy.
 */
#include "app/privileged/browser_installer_coordinator.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "app/privileged/agent_privileged_road.h"
#include "app/privileged/authorization.h"
#include "app/privileged/browser_installer_client_via_main_installer.h"
#include "app/privileged/privileged_doubles.h"
#include "app/shared/shared_doubles.h"
#include "engine/browser_bundle_errors.h"
#include "engine/browser_install_errors.h"
#include "platform/log/log_capture.h"
#include "platform/service_management/service_locations.h"
#include "testing/agent_folder.h"
#include "testing/bundle_fixture.h"
#include "testing/file_tree.h"
#include "testing/processes.h"
#include "testing/scratch_dir.h"
#include "testing/sealed_bundle.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::treeDifference;
using testing::writeBrowserTree;

class BrowserInstallerCoordinatorTest : public ::testing::Test {
 protected:
  // This is the privileged road's installed path for a system root of scratch/root: the
  // Applications folder under it.
  fs::path destination() const { return scratch / "root/Applications/Lumora Browser.app"; }
  Url destinationURL() const { return Url::fileURL(destination(), true); }
  // Each seed gives its own folder, offer-<seed>, so no two cases share a source; the bundle is
  // sealed with the test key.
  Url offer(const std::string& version, unsigned seed) {
    fs::path bundle = scratch / ("offer-" + std::to_string(seed)) / "Lumora Browser.app";
    writeBrowserTree(bundle, version, seed);
    testing::sealWithTestKey(bundle);
    return Url::fileURL(bundle, true);
  }
  // The direct road needs only the system root.
  PrivilegedRoadSettings directRoad() const {
    PrivilegedRoadSettings settings;
    settings.locations.systemRoot = scratch / "root";
    return settings;
  }
  // Every call is counted in adminTests and returns the fixed answer.
  BrowserInstallerCoordinator::AdminTest admin(bool answer) {
    return [this, answer] {
      ++adminTests;
      return answer;
    };
  }

  testing::ScratchDir scratch;
  LogCapture capture;
  std::atomic<int> adminTests{0};
};

TEST_F(BrowserInstallerCoordinatorTest, AnAdministratorInstallsDirectlyWithProgress) {
  struct Case {
    const char* name;
    const char* installedVersion;  // nothing installed when null
    bool skip;
    SuccessfulInstallationType::Case kind;
    bool installs;
  } cases[] = {
      {"nothing installed", nullptr, false, SuccessfulInstallationType::Case::newInstall, true},
      {"same version", "2.0", false, SuccessfulInstallationType::Case::reinstall, false},
      {"same version, check skipped", "2.0", true, SuccessfulInstallationType::Case::reinstall,
       true},
  };
  // The seed advances for each tree written, so every tree written in one test differs from the
  // others.
  unsigned seed = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This shadows the fixture's capture, so each case reads only its own lines.
    LogCapture capture;
    fs::remove_all(destination());
    if (c.installedVersion) writeBrowserTree(destination(), c.installedVersion, seed++);
    Url source = offer("2.0", seed++);
    // The snapshot is taken first because a successful direct installation moves the source away.
    auto offered = testing::snapshotTree(source.filePath());
    std::vector<double> progress;
    BrowserInstallerCoordinator coordinator(false, c.skip, admin(true), directRoad());

    auto result =
        coordinator.install(source, std::nullopt, [&](double value) { progress.push_back(value); });

    ASSERT_TRUE(result) << result.error().localizedDescription();
    EXPECT_EQ(result->kind, c.kind);
    EXPECT_EQ(result->appFileURL, destinationURL());
    auto lines = capture.messages("BrowserInstallerCoordinator");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "User is admin, installing directly");
    // The finishing log line comes after every progress line, so it is the last one.
    EXPECT_EQ(lines.back(), (c.kind == SuccessfulInstallationType::Case::newInstall
                                 ? "Installation did finish with new install to "
                                 : "Installation did finish with reinstall to ") +
                                destination().string());
    if (c.installs) {
      ASSERT_FALSE(progress.empty());
      EXPECT_EQ(progress.back(), 1.0);
      // Full completion must be logged exactly once.
      EXPECT_EQ(
          capture.count("BrowserInstallerCoordinator", "Installation progress completion 1.000000"),
          1u);
      EXPECT_EQ(treeDifference(offered, testing::snapshotTree(destination())), std::nullopt);
      // The pipeline's scratch copy lies on the same file system: moved, not copied.
      EXPECT_FALSE(fs::exists(source.filePath()));
    } else {
      // The same version without the skip is reported as a reinstall without copying, so there is
      // no progress and the source stays.
      EXPECT_TRUE(progress.empty());
      EXPECT_TRUE(fs::exists(source.filePath()));
    }
  }
}

// The coordinator's own part of the privileged road, whatever the road is made of: the prompt
// names the product, a refusal or a failed blessing connects to nothing, and a blessed helper's
// job is removed and the authorization released before install() returns, however the
// connection ended.
TEST_F(BrowserInstallerCoordinatorTest, ThePrivilegedRoadCleansUpAfterEveryOutcome) {
  // The fake road records "authorize " followed by the prompt with "%1" filled with "Lumora".
  const std::string authorize =
      "authorize The installer needs your permission to install Lumora Browser for all users";
  using C = BrowserInstallErrors::Case;
  // steps is the fake road's record. A refusal stops after authorize. A failed blessing releases
  // the authorization but never connects or removes. Only a connected helper is removed before
  // release.
  struct Case {
    const char* name;
    bool granted;
    Result<bool> blessing;
    C kind;
    std::vector<std::string> steps;
  } cases[] = {
      {"refused", false, true, C::authorizationNotGiven, {authorize}},
      {"blessing failed",
       true,
       std::unexpected(PlatformError(error_domain::kPosix, EPERM, "no")),
       C::blessError,
       {authorize, "bless", "release"}},
      {"blessing without a helper", true, false, C::blessError, {authorize, "bless", "release"}},
      {"no helper listening",
       true,
       true,
       C::xpcInvalidated,
       {authorize, "bless", "connect", "remove", "release"}},
  };
  Url source = offer("2.0", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto road = std::make_shared<testing::FakePrivilegedRoad>();
    if (!c.granted) {
      // An authorization failing with kDenied stands for the refused case.
      road->authorization =
          std::unexpected(AuthorizationError::fromStatus(authorization_status::kDenied));
    }
    road->blessing = c.blessing;
    PrivilegedRoadSettings settings = directRoad();
    settings.road = road;
    // Only the prompt key has a translation; any other key comes back unchanged.
    settings.localizedString = [](const std::string& key) {
      return key == BrowserInstallerCoordinator::kPromptKey
                 ? "The installer needs your permission to install %1 Browser for all users"
                 : key;
    };
    // forceNonAdmin sends an administrator down the privileged road too.
    BrowserInstallerCoordinator coordinator(true, false, admin(true), settings);

    auto result = coordinator.install(source, std::nullopt, [](double) {});

    ASSERT_FALSE(result);
    ASSERT_NE(result.error().as<BrowserInstallErrors>(), nullptr);
    EXPECT_EQ(result.error().as<BrowserInstallErrors>()->kind(), c.kind);
    EXPECT_EQ(road->steps(), c.steps);
    // No outcome in this table leaves anything at the destination.
    EXPECT_FALSE(fs::exists(destination()));
  }
}

// The road the front ends build asks in the user's language, "Lumora" in its place holder: never
// with the string table's key.
TEST_F(BrowserInstallerCoordinatorTest, TheAgentsRoadAsksWithThePromptInTheUsersLanguage) {
  struct Case {
    const char* language;
    const char* prompt;
  } cases[] = {
      {"en", "The installer needs your permission to install Lumora Browser for all users"},
      {"de",
       "Das Installationsprogramm benötigt Ihre Erlaubnis, um Lumora Browser für alle Benutzer "
       "zu installieren"},
      {"ja",
       "インストーラは、すべてのユーザに Lumora Browser "
       "をインストールするための許可を必要としています"},
  };
  Url source = offer("2.0", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // from gives settings whose strings come from the Localizer for that language. The fake road
    // cancels authorization, so only the prompt it was given is observed.
    auto settings = PrivilegedRoadSettings::from(
        Locations::inside(scratch.path()), std::make_shared<testing::RecordingAnalyticsSender>(),
        Localizer(c.language));
    auto road = std::make_shared<testing::FakePrivilegedRoad>();
    road->authorization =
        std::unexpected(AuthorizationError::fromStatus(authorization_status::kCanceled));
    settings.road = road;
    BrowserInstallerCoordinator coordinator(true, false, admin(true), settings);

    ASSERT_FALSE(coordinator.install(source, std::nullopt, [](double) {}));
    // A canceled authorization ends the road before bless, leaving this single step.
    EXPECT_EQ(road->steps(), std::vector<std::string>{std::string("authorize ") + c.prompt});
  }
}

TEST_F(BrowserInstallerCoordinatorTest, TheEnginesErrorSurfacesWithItsDescription) {
  // Version 1.0 is already installed, and the offer lacks a short version string, so the engine
  // fails while reading it.
  writeBrowserTree(destination(), "1.0", 1);
  fs::path bundle = scratch / "offer/Lumora Browser.app";
  auto info = testing::browserInfo("unused");
  info.erase("CFBundleShortVersionString");
  testing::writeBundle(bundle, info);
  Url source = Url::fileURL(bundle, true);
  BrowserInstallerCoordinator coordinator(false, false, admin(true), directRoad());

  auto result = coordinator.install(source, std::nullopt, [](double) {});

  ASSERT_FALSE(result);
  // The expected error is built the same way, so the two descriptions can be compared.
  auto expected = BrowserBundleErrors::noShortVersionStringInInfoDictionary(source);
  EXPECT_EQ(result.error().localizedDescription(), expected.localizedDescription());
  // In process the error keeps its own type, so the flow can report its analytics code (505).
  const auto* bundleError = result.error().as<BrowserBundleErrors>();
  ASSERT_NE(bundleError, nullptr);
  EXPECT_EQ(bundleError->fullErrorCode(), 505);
  EXPECT_TRUE(
      capture.contains("BrowserInstallerCoordinator", LogLevel::info,
                       "Installation did finish with error " + expected.localizedDescription()));
}

// The privileged road for real: the agent (started directly, as the tests run as root, or through
// a stand-in for pkexec), the helper tool blessed under the scratch system root, the connection,
// the engine run by the helper, and the removal.
class PrivilegedRoadTest : public BrowserInstallerCoordinatorTest {
 protected:
  // The real helper is copied beside the agent under its label, where the agent looks for it.
  PrivilegedRoadTest() {
    placeAgent(tools());
    fs::copy_file(LUMORA_HELPER_PATH, tools() / kLabel);
  }

  // The agent blesses the helper that lies beside it, under the scratch system root.
  void placeAgent(const fs::path& folder) const {
    testing::placeAgent(LUMORA_AGENT_PATH, folder, scratch / "root");
  }
  fs::path tools() const { return scratch / "tools"; }
  ServiceLocations locations() const { return {scratch / "root"}; }
  // The agent of the tests, already privileged (the tests may run as root or not).
  AuthorizationAgentSettings agent() const {
    // Executable, no elevation command, already privileged, and scratch/root as system root.
    return {tools() / "lumora-privileged-agent", {}, true, scratch / "root"};
  }
  Locations rootLocations() const {
    Locations locations;
    locations.systemRoot = scratch / "root";
    return locations;
  }
  PrivilegedRoadSettings settings(std::shared_ptr<AnalyticsSender> sender,
                                  std::optional<AuthorizationAgentSettings> agentSettings = {}) {
    // A case may pass its own agent settings; otherwise agent() is used.
    return {
        .road = std::make_shared<AgentPrivilegedRoad>(agentSettings.value_or(agent())),
        .locations = rootLocations(),
        .analytics = std::move(sender),
        .localizedString =
            [](const std::string& key) {
              return key == "The installer needs your permission to install Browser for all users"
                         ? "The installer needs your permission to install %1 Browser for all "
                           "users"
                         : key;
            },
    };
  }
  // Any one of the three helper artifacts counts, so false means all of them are gone.
  bool helperInstalled() const {
    return fs::exists(locations().helperTool(kLabel)) ||
           fs::exists(locations().jobDefinition(kLabel)) ||
           fs::is_socket(locations().serviceSocket(kLabel));
  }
  std::vector<std::string> coordinatorLines() const {
    return capture.messages("BrowserInstallerCoordinator");
  }
  bool logged(const std::string& prefix) const {
    auto lines = coordinatorLines();
    // rfind(prefix, 0) == 0 is a prefix test.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  }

  static constexpr const char* kLabel = "org.lumora.webinstaller.helper";
};

AnalyticsEvent passwordWindow(AnalyticsAction action, std::optional<std::string> value = {}) {
  return {AnalyticsCategory::webInstaller, AnalyticsObject::adminPasswordWindow, action, value};
}

// Looks at the blessed files when the password window closes: between blessing and connection.
class BlessingObserver : public testing::RecordingAnalyticsSender {
 public:
  explicit BlessingObserver(ServiceLocations locations) : locations_(std::move(locations)) {}
  // The close event is sent after a successful blessing and before connecting, so the files are
  // seen blessed but not yet removed.
  void log(const AnalyticsEvent& event, std::function<void(bool)> completion) override {
    if (event.action == AnalyticsAction::close) {
      auto state = [](const fs::path& path) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) return std::string("missing");
        // Owner uid and permission bits in octal, for example "0 544" for a root-owned file with
        // mode 0544.
        return fmt::format("{} {:o}", st.st_uid, st.st_mode & 0777);
      };
      blessed = {state(locations_.helperTool(kLabel)), state(locations_.jobDefinition(kLabel)),
                 state(locations_.serviceSocket(kLabel))};
    }
    RecordingAnalyticsSender::log(event, std::move(completion));
  }
  std::vector<std::string> blessed;

 private:
  static constexpr const char* kLabel = "org.lumora.webinstaller.helper";
  ServiceLocations locations_;
};

TEST_F(PrivilegedRoadTest, TheHelperInstallsAsRootAndIsGoneBeforeInstallReturns) {
  struct Case {
    const char* name;
    bool forceNonAdmin;
    bool admin;
    const char* installedVersion;
    SuccessfulInstallationType::Case kind;
  } cases[] = {
      {"forced, administrator", true, true, nullptr, SuccessfulInstallationType::Case::newInstall},
      {"not an administrator", false, false, nullptr, SuccessfulInstallationType::Case::newInstall},
      {"an older version installed", false, false, "1.0",
       SuccessfulInstallationType::Case::reinstall},
  };
  unsigned seed = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    fs::remove_all(destination());
    if (c.installedVersion) writeBrowserTree(destination(), c.installedVersion, seed++);
    Url source = offer("2.0", seed++);
    auto analytics = std::make_shared<BlessingObserver>(locations());
    std::vector<double> progress;
    BrowserInstallerCoordinator coordinator(c.forceNonAdmin, false, admin(c.admin),
                                            settings(analytics));

    // The release evidence names the offered bundle's version, which the helper requires.
    auto result = coordinator.install(source, testing::releaseEvidenceFor(source.filePath()),
                                      [&](double value) { progress.push_back(value); });

    ASSERT_TRUE(result) << result.error().localizedDescription();
    EXPECT_EQ(result->kind, c.kind);
    EXPECT_EQ(result->appFileURL, destinationURL());
    EXPECT_EQ(treeDifference(source.filePath(), destination()), std::nullopt);
    // The helper's copy progress crosses the connection, as the direct road's reaches its caller.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(analytics->events(),
              (std::vector<AnalyticsEvent>{passwordWindow(AnalyticsAction::show),
                                           passwordWindow(AnalyticsAction::close, "1")}));
    // The helper tool is root-owned with mode 0544 and the job definition root-owned with 0644;
    // the socket belongs to the test's user with mode 0600.
    EXPECT_EQ(analytics->blessed,
              (std::vector<std::string>{"0 544", "0 644", std::to_string(::getuid()) + " 600"}));
    EXPECT_FALSE(helperInstalled());
    auto lines = capture.messages("BrowserInstallerCoordinator");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "User is not admin, requesting authorization");
    // Our own invalidation, which sets the flag first, is the last thing the coordinator logs.
    EXPECT_EQ(lines.back(), "XPC connection invalidated by us 1");
    EXPECT_EQ(
        capture.count("BrowserInstallerCoordinator", "Installation progress completion 1.000000"),
        1u);
    // The string table's text, with the product word in its place holder.
    EXPECT_TRUE(capture.contains("Authorization", LogLevel::info,
                                 "Authorization prompt: The installer needs your permission to "
                                 "install Lumora Browser for all users"));
  }
}

TEST_F(PrivilegedRoadTest, WithoutAuthorizationOrBlessingNothingIsInstalledOrConnected) {
  fs::path wrongList = scratch / "wrong.plist";
  // This job list carries a label other than the helper's.
  std::ofstream(wrongList) << "<plist version=\"1.0\"><dict><key>Label</key><string>"
                              "org.lumora.other</string></dict></plist>";
  placeAgent(scratch / "wrong-label");
  // Replaces the helper's embedded __launchd_plist section in a copy beside a second agent, so
  // that copy declares the other label.
  std::string objcopy = "objcopy --update-section __launchd_plist=" + wrongList.string() + " " +
                        (tools() / kLabel).string() + " " +
                        (scratch / "wrong-label" / kLabel).string();
  ASSERT_EQ(std::system(objcopy.c_str()), 0);
  // This agent has no helper beside it.
  placeAgent(scratch / "nowhere");
  fs::path denying = scratch / "deny";
  // This elevation command refuses: it prints a message and exits with 127.
  std::ofstream(denying) << "#!/bin/sh\necho 'Not authorized' >&2\nexit 127\n";
  fs::permissions(denying, fs::perms::owner_all);
  // An agent that says every blessing went well and installs nothing.
  // An agent whose root leaves too little room for the socket's path.
  const fs::path longRoot = scratch / std::string(100, 'r');
  // A 100-character folder name pushes the socket path past what a Unix socket address can hold.
  testing::placeAgent(LUMORA_AGENT_PATH, scratch / "long-root", longRoot);
  fs::copy_file(tools() / kLabel, scratch / "long-root" / kLabel);
  fs::path boasting = scratch / "boast";
  std::ofstream(boasting) << "#!/bin/sh\necho ready\nwhile read line; do echo ok; done\n";
  fs::permissions(boasting, fs::perms::owner_all);

  using C = BrowserInstallErrors::Case;
  // reason is the prefix of an error-level coordinator log line expected in each case.
  struct Case {
    const char* name;
    std::function<void(AuthorizationAgentSettings&)> change;
    C kind;
    const char* reason;
  } cases[] = {
      {"authorization denied",
       [&](AuthorizationAgentSettings& s) {
         // Not privileged, with an elevation that refuses, the case maps to denied (-60005) and so
         // to authorizationNotGiven.
         s.alreadyPrivileged = false;
         s.elevationCommand = {denying.string()};
       },
       C::authorizationNotGiven, "Not granted authorization Authorization failed: denied (-60005)"},
      {"no helper to bless",
       [&](AuthorizationAgentSettings& s) {
         s.agentExecutable = scratch / "nowhere/lumora-privileged-agent";
       },
       C::blessError, "Not granted authorization Bless error"},
      {"a helper the agent does not trust",
       [&](AuthorizationAgentSettings& s) {
         s.agentExecutable = scratch / "wrong-label/lumora-privileged-agent";
       },
       C::blessError, "Error when blessing The helper tool "},
      {"a blessing that says it worked and did not",
       [&](AuthorizationAgentSettings& s) { s.agentExecutable = boasting; }, C::blessError,
       "Error got false result when blessing"},
      {"a client that expects another system root than the agent serves",
       [&](AuthorizationAgentSettings& s) { s.systemRoot = "/etc/lumora"; },
       C::authorizationNotGiven, "Not granted authorization"},
      {"a socket path too long for a Unix socket",
       [&](AuthorizationAgentSettings& s) {
         s.agentExecutable = scratch / "long-root/lumora-privileged-agent";
         s.systemRoot = longRoot;
       },
       C::blessError, "Error when blessing The service socket path "},
  };
  Url source = offer("2.0", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    auto analytics = std::make_shared<testing::RecordingAnalyticsSender>();
    auto agentSettings = agent();
    c.change(agentSettings);
    BrowserInstallerCoordinator coordinator(false, false, admin(false),
                                            settings(analytics, agentSettings));

    auto result =
        coordinator.install(source, testing::releaseEvidenceFor(source.filePath()), [](double) {});

    ASSERT_FALSE(result);
    const auto* error = result.error().as<BrowserInstallErrors>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind(), c.kind);
    EXPECT_EQ(analytics->events(),
              (std::vector<AnalyticsEvent>{passwordWindow(AnalyticsAction::show),
                                           passwordWindow(AnalyticsAction::close, "0")}));
    auto records = capture.records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const LogRecord& r) {
      return r.category == "BrowserInstallerCoordinator" && r.level == LogLevel::error &&
             r.message.starts_with(c.reason);
    })) << c.reason;
    // No case gets as far as a connection, so neither connection handler logs anything.
    EXPECT_EQ(capture.count("BrowserInstallerCoordinator", "XPC connection invalidated by us 0") +
                  capture.count("BrowserInstallerCoordinator", "XPC connection interrupted"),
              0u);
    EXPECT_FALSE(helperInstalled());
    EXPECT_FALSE(fs::exists(destination()));
  }
}

// A helper lost after its swap (here: it installs, then exits without a word) has installed
// the offered version: that is reported as an installation, not as an interrupted one. One lost
// before it installed anything is still an interruption.
TEST_F(PrivilegedRoadTest, AHelperLostAfterItsSwapHasInstalled) {
  // The scripted helper takes the real one's place under the same label.
  fs::remove(tools() / kLabel);
  fs::copy_file(LUMORA_SCRIPTED_HELPER_PATH, tools() / kLabel);
  using K = SuccessfulInstallationType::Case;
  struct Case {
    const char* script;
    const char* installedBefore;  // nothing when null
    std::optional<K> kind;        // nothing: the installation failed as interrupted
  } cases[] = {
      {"install-then-close", nullptr, K::newInstall},
      {"install-then-close", "1.0", K::reinstall},
      {"close", "1.0", std::nullopt},
  };
  unsigned seed = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.script) + (c.installedBefore ? " over 1.0" : ""));
    LogCapture capture;
    fs::remove_all(destination());
    if (c.installedBefore) writeBrowserTree(destination(), c.installedBefore, seed++);
    Url source = offer("2.0", seed++);
    auto offered = testing::snapshotTree(source.filePath());
    // The script file is rewritten for each case before install.
    fs::create_directories(scratch / "root");
    std::ofstream(scratch / "root/scripted-helper") << c.script << "\n";
    BrowserInstallerCoordinator coordinator(false, false, admin(false), settings(nullptr));

    auto result =
        coordinator.install(source, testing::releaseEvidenceFor(source.filePath()), [](double) {});

    // Every case is interrupted; only the installed bundle's version decides the outcome.
    EXPECT_TRUE(capture.contains("BrowserInstallerCoordinator", LogLevel::info,
                                 "XPC connection interrupted"));
    if (c.kind) {
      ASSERT_TRUE(result) << result.error().localizedDescription();
      EXPECT_EQ(result->kind, *c.kind);
      EXPECT_EQ(result->appFileURL, destinationURL());
      EXPECT_EQ(treeDifference(offered, testing::snapshotTree(destination())), std::nullopt);
      EXPECT_TRUE(capture.contains("BrowserInstallerCoordinator", LogLevel::info,
                                   "XPC connection interrupted, but " + destination().string() +
                                       " holds version 2.0: "
                                       "installed"));
    } else {
      ASSERT_FALSE(result);
      ASSERT_NE(result.error().as<BrowserInstallErrors>(), nullptr);
      EXPECT_EQ(result.error().as<BrowserInstallErrors>()->kind(),
                BrowserInstallErrors::Case::xpcInterrupted);
    }
    EXPECT_FALSE(helperInstalled());
  }
}

// A failure of the helper's own reads as the helper saw it, not as "Wrong Error" alone: here
// its Applications folder is not a folder at all.
TEST_F(PrivilegedRoadTest, TheHelpersOwnErrorReachesTheReason) {
  fs::create_directories(scratch / "root");
  // A file in place of the Applications folder makes the helper fail with ENOTDIR.
  std::ofstream(scratch / "root/Applications") << "not a folder";
  BrowserInstallerCoordinator coordinator(false, false, admin(false), settings(nullptr));

  auto result = coordinator.install(offer("2.0", 1), std::nullopt, [](double) {});

  ASSERT_FALSE(result);
  const auto* error = result.error().as<BrowserInstallErrors>();
  ASSERT_NE(error, nullptr) << result.error().localizedDescription();
  EXPECT_EQ(error->kind(), BrowserInstallErrors::Case::wrongError);
  auto cause = error->cause();
  ASSERT_TRUE(cause);
  ASSERT_NE(cause->as<PlatformError>(), nullptr);
  EXPECT_EQ(cause->as<PlatformError>()->code(), ENOTDIR);
  EXPECT_NE(cause->localizedDescription().find("Not a directory"), std::string::npos)
      << cause->localizedDescription();
  EXPECT_FALSE(helperInstalled());
}

TEST_F(PrivilegedRoadTest, WhatTheHelperAnswersIsDecoded) {
  fs::remove(tools() / kLabel);
  fs::copy_file(LUMORA_SCRIPTED_HELPER_PATH, tools() / kLabel);
  using C = BrowserInstallErrors::Case;
  // Codes of the installation domain come back wrapped as authorizedScriptFailed; any other domain
  // becomes wrongError with a cause. "goodbye" ends with the helper invalidating the connection,
  // and "close" ends with an interruption that installed nothing.
  struct Case {
    const char* script;
    C kind;
    std::optional<C> wrapped;
    const char* cause;  // what the user reads under "Wrong Error"
  } cases[] = {
      {"error org.lumora.browserInstallErrors 30", C::authorizedScriptFailed, C::noVersionsFound,
       nullptr},
      {"error org.lumora.browserInstallErrors 70", C::authorizedScriptFailed, C::xpcInterrupted,
       nullptr},
      {"error org.lumora.browserInstallErrors 50", C::authorizedScriptFailed, C::cantDeserialize,
       nullptr},
      {"error org.lumora.browserInstallErrors 1030", C::authorizedScriptFailed, C::cantDeserialize,
       nullptr},
      // The helper's own error: the case stays for what is reported, its cause says why.
      {"error NSPOSIXErrorDomain 28 No space left on device", C::wrongError, std::nullopt,
       "No space left on device (NSPOSIXErrorDomain 28)"},
      {"error NSCocoaErrorDomain 30", C::wrongError, std::nullopt, "NSCocoaErrorDomain error 30"},
      {"goodbye", C::xpcInvalidated, std::nullopt, nullptr},
      {"close", C::xpcInterrupted, std::nullopt, nullptr},
  };
  Url source = offer("2.0", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    fs::create_directories(scratch / "root");
    std::ofstream(scratch / "root/scripted-helper") << c.script << "\n";
    BrowserInstallerCoordinator coordinator(false, false, admin(false), settings(nullptr));

    auto result =
        coordinator.install(source, testing::releaseEvidenceFor(source.filePath()), [](double) {});

    ASSERT_FALSE(result);
    const auto* error = result.error().as<BrowserInstallErrors>();
    ASSERT_NE(error, nullptr) << result.error().localizedDescription();
    EXPECT_EQ(error->kind(), c.kind);
    if (c.cause) {
      EXPECT_EQ(error->localizedDescription(), "Wrong Error");
      ASSERT_TRUE(error->cause());
      EXPECT_EQ(error->cause()->localizedDescription(), c.cause);
    }
    if (c.wrapped) {
      // wrappedError gives a base pointer; the cast checks that it is an installation error.
      const auto* wrapped = dynamic_cast<const BrowserInstallErrors*>(error->wrappedError());
      ASSERT_NE(wrapped, nullptr);
      EXPECT_EQ(wrapped->kind(), *c.wrapped);
    }
    EXPECT_FALSE(helperInstalled());
  }
}

// The process whose executable is the file, or nothing.
std::optional<pid_t> processRunning(const fs::path& executable) {
  auto running = testing::processesRunning(executable);
  if (running.empty()) return std::nullopt;
  // The key of the first entry, taken as the pid.
  return running.begin()->first;
}

TEST_F(PrivilegedRoadTest, AHelperKilledInTheMiddleOfTheCopyLeavesTheInstalledCopyIntact) {
  writeBrowserTree(destination(), "1.0", 1);
  auto before = testing::snapshotTree(destination());
  fs::path bundle = scratch / "offer/Lumora Browser.app";
  writeBrowserTree(bundle, "2.0", 2);
  // 1 GiB more, so that the copy lasts.
  std::string chunk(size_t{1} << 20, 'x');
  for (int file = 0; file < 8; ++file) {
    std::ofstream out(bundle / ("Contents/Resources/large-" + std::to_string(file)),
                      std::ios::binary);
    for (int mib = 0; mib < 128; ++mib) out.write(chunk.data(), std::streamsize(chunk.size()));
  }
  testing::sealWithTestKey(bundle);
  BrowserInstallerCoordinator coordinator(false, false, admin(false), settings(nullptr));

  std::optional<Result<SuccessfulInstallationType>> result;
  // Runs install on another thread, so this thread can watch the progress and kill the helper.
  std::thread installing([&] {
    result = coordinator.install(Url::fileURL(bundle, true), testing::releaseEvidenceFor(bundle),
                                 [](double) {});
  });
  // Progress below 1 means the helper is copying.
  bool copying = false;
  // Polls for up to 3000 × 2 ms, about 6 seconds.
  for (int i = 0; i < 3000 && !copying; ++i) {
    for (const auto& line : capture.messages("BrowserInstallerCoordinator")) {
      // A fraction below 1 logs as "0." followed by six digits.
      if (line.rfind("Installation progress completion 0.", 0) == 0) copying = true;
    }
    if (!copying) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  auto helper = processRunning(locations().helperTool(kLabel));
  ASSERT_TRUE(copying && helper) << "the helper was not seen copying";
  ::kill(*helper, SIGKILL);
  installing.join();

  ASSERT_TRUE(result && !*result);
  const auto* error = result->error().as<BrowserInstallErrors>();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind(), BrowserInstallErrors::Case::xpcInterrupted);
  // The installed 1.0 is unchanged, because the helper swaps in the new copy only after copying it
  // whole.
  EXPECT_EQ(testing::treeDifference(before, testing::snapshotTree(destination())), std::nullopt);
  EXPECT_FALSE(helperInstalled());
}

}  // namespace
}  // namespace lumora

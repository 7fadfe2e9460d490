/*
 * Tests WebInstallerManager end to end on FakeInstallerServices, with no network, disk image or
 * real installer. Most tests build a manager through makeManager, call startDownloadInBackground
 * and userTappedInstall, then let the main queue run until the fake shell has been told to
 * terminate or has shown an alert. Assertions read the fakes' counters and records, the manager's
 * getters, its captured "Setting state" log lines and the analytics events. Gates set on the fakes
 * hold one service, such as the download or the fallback look-up, so that a test can fix the order
 * of events that otherwise race on background queues.
 */
#include "app/flow/web_installer_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/flow/flow_doubles.h"
#include "app/network/browser_download_errors.h"
#include "app/network/browser_latest_metadata_errors.h"
#include "app/package/browser_unarchiver_errors.h"
#include "engine/browser_bundle_errors.h"
#include "engine/browser_install_errors.h"
#include "engine/process_errors.h"
#include "platform/log/log_capture.h"
#include "testing/bundle_fixture.h"
#include "testing/main_queue_test_base.h"
#include "testing/scratch_dir.h"

namespace lumora {

// gtest prints a value through a PrintTo overload in its namespace when an assertion fails, so a
// mismatched EXPECT_EQ on states shows their text and not raw bytes.
void PrintTo(const WebInstallerState& state, std::ostream* out) {
  *out << state.text();
}

namespace {

using namespace std::chrono_literals;
using testing::FakeInstallerServices;
using testing::Gate;
using State = WebInstallerState;

// The same name the manager gives its Logger, so log look-ups match only the manager's own
// messages.
constexpr const char* kCategory = "WebInstallerManager";

// Records what the delegate saw, and whether it was called on the main queue.
class RecordingDelegate : public WebInstallerDelegate {
 public:
  // Both this delegate and the manager are fixture members, so the manager the raw pointer names
  // is kept alive as long as the delegate is.
  explicit RecordingDelegate(WebInstallerManager* manager) : manager_(manager) {}
  void stateDidChange() override {
    if (!mainQueue()->isCurrent()) calledOffMainQueue = true;
    // Reads the state current at delivery, not the one assigned when the notification was queued,
    // so a burst of assignments can show one later state several times; the order check below
    // allows for that.
    seen.push_back(manager_->state());
  }
  std::vector<State> seen;
  bool calledOffMainQueue = false;

 private:
  WebInstallerManager* manager_;
};

// Each test gets its own scratch home, log capture and fakes; runUntil and runFor let the main
// queue run, and runUntil returns false if its condition never comes true.
class WebInstallerManagerTest : public testing::MainQueueTestBase {
 protected:
  // The manager on the fakes; `adjust` may change its services first.
  std::shared_ptr<WebInstallerManager> makeManager(
      const std::function<void(InstallerServices&)>& adjust = {}) {
    // The fakes answer the metadata request, so the server address only ends up inside the URL the
    // fake metadata service records.
    ServerConfig servers;
    servers.updateServer = "http://127.0.0.1:9";
    auto services = fakes.services();
    // Kept under the scratch home so the QA marker test can place its file there, and no marker
    // outside the test is ever looked at.
    services.browserDataFolder = home.path() / "LumoraBrowser";
    // Applied before create because the manager keeps its services const once constructed.
    if (adjust) adjust(services);
    manager = WebInstallerManager::create(std::move(services), servers);
    delegate = std::make_shared<RecordingDelegate>(manager.get());
    // Set before any test starts the pipeline, so the delegate is present for the first setState.
    manager->setDelegate(delegate);
    return manager;
  }

  // Every ending counts here: finish, the Ok alert and the Download DMG button each call the
  // shell's terminate.
  bool waitForTermination() {
    return runUntil([&] { return fakes.shell->terminateCount > 0; });
  }
  bool waitForAlert() {
    return runUntil([&] { return !fakes.shell->alerts.empty(); });
  }

  // Rebuilds the sequence from setState's log line, which is written under the mutex at each
  // assignment, so unlike the delegate's view it holds every state exactly once and in order.
  std::vector<std::string> publishedStates() const {
    std::vector<std::string> states;
    const std::string prefix = "Setting state ";
    for (const auto& message : logs.messages(kCategory)) {
      if (message.starts_with(prefix)) states.push_back(message.substr(prefix.size()));
    }
    return states;
  }

  testing::ScratchDir home;
  LogCapture logs;
  FakeInstallerServices fakes;
  std::shared_ptr<WebInstallerManager> manager;
  std::shared_ptr<RecordingDelegate> delegate;
};

// The press comes first: applyChoices' tryInstall finds no appToInstall_ and logs, and only the
// pipeline's own task on serialQueue_, after the gate opens, installs.
TEST_F(WebInstallerManagerTest, InstallPressedBeforeThePackageIsReadyInstallsWhenPreparationEnds) {
  Gate download;
  fakes.downloader->gate = &download;
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall(InstallerChoices::of({InstallerOption::addToDock}));

  ASSERT_TRUE(
      logs.waitFor(kCategory, "Can't install yet, because the file hasn't been downloaded"));
  EXPECT_EQ(fakes.installer->installCount, 0);
  // Lets the held download return, so the rest of the pipeline runs.
  download.open();

  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(fakes.installer->installCount, 1);
  EXPECT_EQ(manager->state(), State::finished(false));
  auto calls = fakes.runner->calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].launchPath, "/usr/bin/open");
  // The single argument is kInstalledApplicationPath as the fake locations resolve it.
  EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"/Applications/Lumora Browser.app"});
  EXPECT_TRUE(logs.contains(kCategory, LogLevel::info, "Finished. Opening app"));
  EXPECT_EQ(fakes.dock->count, 1);
  EXPECT_EQ(fakes.loginItems->count, 0);
  EXPECT_EQ(fakes.defaultBrowser->count, 0);
  // finish posts terminate to the main queue; the fake shell notes any call made elsewhere.
  EXPECT_FALSE(fakes.shell->calledOffMainQueue);
  // Installed: what unpacking left goes, the downloaded package stays.
  EXPECT_EQ(fakes.unarchiver->removedPackages(),
            std::vector<std::filesystem::path>{*fakes.downloader->result});
}

// The other order: the pipeline's tryInstall finds allowedToInstall_ false and returns, and the
// press alone starts installation.
TEST_F(WebInstallerManagerTest, ReadyBeforeThePressWaitsForIt) {
  makeManager()->startDownloadInBackground();
  ASSERT_TRUE(logs.waitFor(kCategory, "Can't install yet, because user hasn't tapped install yet"));
  EXPECT_TRUE(logs.contains(kCategory, LogLevel::error,
                            "Can't install yet, because user hasn't tapped install yet"));
  // Gives a stray install time to show; none may happen before the press.
  runFor(50ms);
  EXPECT_EQ(manager->state(), State::readyToInstall());
  EXPECT_EQ(fakes.installer->installCount, 0);

  manager->userTappedInstall(InstallerChoices::of({InstallerOption::openAtLogin}));
  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(fakes.installer->installCount, 1);
  EXPECT_EQ(fakes.loginItems->count, 1);
  EXPECT_EQ(fakes.dock->count, 0);
}

// Both triggers of tryInstall run on serialQueue_, so whichever comes first lacks the other's flag
// and returns; exactly one install must follow. Every third round sleeps round×10 µs before the
// press, e.g. round 100 waits 1 ms, to shift the press against the pipeline.
TEST_F(WebInstallerManagerTest, InstallationRunsExactlyOnceWhenPressAndPreparationRace) {
  for (int round = 0; round < 150; ++round) {
    // A fresh set of fakes and a fresh manager per round, with no delegate, so no round sees
    // another's state.
    FakeInstallerServices roundFakes;
    ServerConfig servers;
    servers.updateServer = "http://127.0.0.1:9";
    auto roundManager = WebInstallerManager::create(roundFakes.services(), servers);
    roundManager->startDownloadInBackground();
    if (round % 3 == 1) std::this_thread::sleep_for(std::chrono::microseconds(round * 10));
    roundManager->userTappedInstall({});
    ASSERT_TRUE(runUntil([&] { return roundFakes.shell->terminateCount > 0; }))
        << "round " << round;
    // A second install, if the race let one through, would show within this pause.
    runFor(1ms);
    ASSERT_EQ(roundFakes.installer->installCount, 1) << "round " << round;
  }
}

// The fakes report fixed ratios, so the whole sequence of assignments is known in advance, from
// downloading(0) to finished.
TEST_F(WebInstallerManagerTest, PublishesEveryStateInOrderOnTheMainQueue) {
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall({});
  ASSERT_TRUE(waitForTermination());
  // Lets notifications queued before termination reach the delegate before it is checked.
  runFor(20ms);

  std::vector<std::string> expected = {"downloading(ratio: 0.0)",
                                       "downloading(ratio: 0.5)",
                                       "downloading(ratio: 1.0)",
                                       "waitingForTessera(ratio: 1.0)",
                                       "unzippingMainZip(ratio: 0.0)",
                                       "unzippingMainZip(ratio: 0.1)",
                                       "unzippingMainZip(ratio: 1.0)",
                                       "unarchivingBrowserVia7Z(ratio: 0.42)",
                                       "unarchivingBrowserVia7Z(ratio: 0.99)",
                                       "readyToInstall",
                                       "installing(ratio: 0.0)",
                                       "installing(ratio: 0.5)",
                                       "installing(ratio: 1.0)",
                                       "finished(didReinstall: false)"};
  EXPECT_EQ(publishedStates(), expected);
  // The transfer's bytes beside its ratio: the last report, 1000 of the double's 1000.
  EXPECT_EQ(manager->downloadProgress(), (DownloadProgress{.bytes = 1000, .totalBytes = 1000}));

  // One notification per assignment, each on the main queue, never going backwards.
  EXPECT_FALSE(delegate->calledOffMainQueue);
  // setState queues one notification per call, so the counts match even where the delegate read a
  // later state.
  ASSERT_EQ(delegate->seen.size(), expected.size());
  // The delegate reads the current state, so it may skip ahead, but never goes back.
  size_t position = 0;
  for (const auto& seen : delegate->seen) {
    auto at = std::find(expected.begin() + position, expected.end(), seen.text());
    ASSERT_NE(at, expected.end()) << seen.text() << " seen out of order";
    position = at - expected.begin();
  }
  EXPECT_EQ(delegate->seen.back(), State::finished(false));
  // Attribution is started with the analytics instance UUID, as startDownloadInBackground passes
  // it.
  EXPECT_EQ(fakes.tessera->startedWith(), fakes.analytics->appInstanceUUID());
  // The version the metadata fake answers, recorded by setBrowserVersionInstalling before the
  // download.
  EXPECT_EQ(fakes.analytics->browserVersion(), "1.2.3");
}

// Without tessera no waitingForTessera state is set, and the pipeline's own unzippingMainZip(0)
// follows the last download ratio directly.
TEST_F(WebInstallerManagerTest, WithoutTesseraThePipelineGoesStraightToUnzipping) {
  fakes.withTessera = false;
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall({});
  ASSERT_TRUE(waitForTermination());
  auto states = publishedStates();
  auto at = std::find(states.begin(), states.end(), "downloading(ratio: 1.0)");
  ASSERT_NE(at, states.end());
  EXPECT_EQ(*(at + 1), "unzippingMainZip(ratio: 0.0)");
}

// The detected processor picks the build asked for in the metadata request.
TEST_F(WebInstallerManagerTest, ArmProcessorAsksForTheArmBuild) {
  fakes.processor->type = ProcessorType::appleArm;
  makeManager()->startDownloadInBackground();
  ASSERT_TRUE(logs.waitFor(kCategory, "Setting state readyToInstall"));
  auto urls = fakes.metadata->requestedURLs();
  ASSERT_EQ(urls.size(), 1u);
  // Only the metadata request is made, and its URL carries the arm64 architecture.
  EXPECT_TRUE(urls[0].absoluteString().ends_with("arch=arm64"));
}

// Only kInstallerOptions entries with an analytics object report, in the table's order:
// openAtLogin is chosen yet reports nothing, addToDock is not chosen and reports "0",
// setAsDefaultBrowser reports "1". No error event may join them.
TEST_F(WebInstallerManagerTest, ChoicesAreReportedInOrderWhenInstallIsPressed) {
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall(
      InstallerChoices::of({InstallerOption::openAtLogin, InstallerOption::setAsDefaultBrowser}));
  ASSERT_TRUE(waitForTermination());
  auto events = fakes.analytics->events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], (AnalyticsEvent{AnalyticsCategory::webInstaller, AnalyticsObject::addToDock,
                                       AnalyticsAction::click, "0"}));
  EXPECT_EQ(events[1], (AnalyticsEvent{AnalyticsCategory::webInstaller, AnalyticsObject::setDefault,
                                       AnalyticsAction::click, "1"}));
}

// One pipeline failure: breakIt makes one fake fail, errorEvent is the event expected from
// errorAnalyticsEvent (none for the process error), and loggedError is handleError's line, empty
// to skip that check.
struct FailureCase {
  const char* name;
  std::function<void(FakeInstallerServices&)> breakIt;
  std::optional<AnalyticsEvent> errorEvent;
  std::string loggedError;
};

TEST_F(WebInstallerManagerTest, PipelineFailureWithoutFallbackShowsOkAndQuits) {
  using O = AnalyticsObject;
  using A = AnalyticsAction;
  auto errorEvent = [](O object, A action, const char* value) {
    return AnalyticsEvent{AnalyticsCategory::webInstallerError, object, action, value};
  };
  std::vector<FailureCase> cases = {
      {"metadata",
       [](auto& f) {
         // Fails at the first step, so nothing is downloaded or unpacked.
         f.metadata->response =
             std::unexpected(Error(BrowserLatestMetadataErrors::noResponseData(404)));
       },
       errorEvent(O::networkRequest, A::getProductVersion, "102"),
       "Got error LatestMetadataError: no response data, got status code: 404"},
      {"download",
       [](auto& f) {
         f.downloader->result = std::unexpected(Error(BrowserDownloadErrors::cantCalculateMD5()));
       },
       errorEvent(O::networkRequest, A::downloadFullInstaller, "204"),
       "Got error DownloadError: can't calculate MD5"},
      {"unzip",
       [](auto& f) {
         f.unarchiver->zipResult = std::unexpected(
             Error(BrowserUnarchiverErrors(BrowserUnarchiverErrors::Case::noExpectedZIP)));
       },
       errorEvent(O::fullInstaller, A::install, "301"),
       "Got error UnarchiveError: no expected .zip found"},
      {"7z",
       [](auto& f) {
         f.unarchiver->appResult = std::unexpected(
             Error(BrowserBundleErrors::wrongBundleID("a.b", "org.lumora.browser")));
       },
       errorEvent(O::fullInstaller, A::install, "503"),
       "Got error BundleError: Wrong bundle ID. Got 'a.b', expected 'org.lumora.browser'"},
      {"tool",
       [](auto& f) {
         // A tool exiting non-zero produces no error event; only the alert and the quit follow.
         f.unarchiver->zipResult =
             std::unexpected(Error(ProcessErrors::terminatedNon0("/usr/bin/unzip", 9)));
       },
       std::nullopt, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the fixture's fakes, so makeManager below builds the case's manager on the broken
    // set.
    fakes = FakeInstallerServices();
    c.breakIt(fakes);
    LogCapture caseLogs;
    makeManager()->startDownloadInBackground();
    manager->userTappedInstall({});
    ASSERT_TRUE(waitForTermination());
    // The fallback fake has no URL here, so handleError's alert offers only Ok and terminates
    // after it.
    ASSERT_EQ(fakes.shell->alerts.size(), 1u);
    EXPECT_EQ(fakes.shell->alerts[0].message,
              (LocalizedText{"Browser could not be installed", {"Lumora"}}));
    EXPECT_EQ(fakes.shell->alerts[0].buttons, (std::vector<LocalizedText>{{"Ok", {}}}));
    // Beside the message, the sentence of the failure's family.
    ASSERT_TRUE(fakes.shell->alerts[0].informativeText);
    // failureExplanation gives each of these failures a sentence beside the fixed message.
    EXPECT_FALSE(fakes.shell->alerts[0].informativeText->key.empty());
    EXPECT_EQ(fakes.installer->installCount, 0);
    // No process runs: the browser is opened only by finish, which a failure never reaches.
    EXPECT_TRUE(fakes.runner->calls().empty());
    if (!c.loggedError.empty()) {
      EXPECT_TRUE(caseLogs.contains(kCategory, LogLevel::error, c.loggedError));
    }
    auto events = fakes.analytics->events();
    auto errors = std::count_if(events.begin(), events.end(), [](const AnalyticsEvent& e) {
      return e.category == AnalyticsCategory::webInstallerError;
    });
    if (c.errorEvent) {
      EXPECT_EQ(errors, 1);
      EXPECT_NE(std::find(events.begin(), events.end(), *c.errorEvent), events.end());
    } else {
      EXPECT_EQ(errors, 0);
    }
  }
}

// The gate holds the download until the look-up has stored the fallback, so the alert is sure to
// find it; the fake shell's default answer is the first button, as the opened URL shows.
TEST_F(WebInstallerManagerTest, FailureWithKnownFallbackOffersTheDiskImage) {
  Gate download;
  fakes.downloader->gate = &download;
  fakes.downloader->result =
      std::unexpected(Error(BrowserDownloadErrors::downloadFailed(posixError(104))));
  fakes.metadata->fallback = *Url::parse("https://update.example.org/full/Lumora.dmg");
  makeManager()->startDownloadInBackground();
  ASSERT_TRUE(runUntil([&] { return manager->fallbackDMGURL().has_value(); }));
  download.open();

  ASSERT_TRUE(waitForTermination());
  ASSERT_EQ(fakes.shell->alerts.size(), 1u);
  EXPECT_EQ(fakes.shell->alerts[0].buttons, (std::vector<LocalizedText>{{"Download DMG", {}}}));
  ASSERT_EQ(fakes.shell->openedURLs.size(), 1u);
  EXPECT_EQ(fakes.shell->openedURLs[0], *fakes.metadata->fallback);
  EXPECT_TRUE(logs.contains(kCategory, LogLevel::info, "Users clicked download full installer"));
  auto events = fakes.analytics->events();
  // The download error leads to its own error event; the connection reset inside it reaches the
  // analytics value.
  EXPECT_NE(std::find(events.begin(), events.end(),
                      AnalyticsEvent{AnalyticsCategory::webInstallerError,
                                     AnalyticsObject::networkRequest,
                                     AnalyticsAction::downloadFullInstaller, "202"}),
            events.end());
}

TEST_F(WebInstallerManagerTest, DismissingTheDiskImageAlertOtherwiseDoesNothingFurther) {
  Gate download;
  fakes.downloader->gate = &download;
  fakes.downloader->result = std::unexpected(Error(BrowserDownloadErrors::genericError()));
  fakes.metadata->fallback = *Url::parse("https://update.example.org/full/Lumora.dmg");
  // Any answer other than the first button's leaves the alert without opening a URL or
  // terminating.
  fakes.shell->alertResponse = 1001;
  makeManager()->startDownloadInBackground();
  ASSERT_TRUE(runUntil([&] { return manager->fallbackDMGURL().has_value(); }));
  download.open();
  ASSERT_TRUE(waitForAlert());
  runFor(30ms);
  EXPECT_TRUE(fakes.shell->openedURLs.empty());
  // With a fallback, only the Download DMG button quits; dismissing leaves the installer running.
  EXPECT_EQ(fakes.shell->terminateCount, 0);
}

// The metadata fails at once while the look-up is held, so showInstallFailedAlert finds no
// fallback and shows Ok.
TEST_F(WebInstallerManagerTest, ErrorBeforeTheFallbackLookUpEndsShowsOk) {
  Gate fallback;
  fakes.metadata->fallbackGate = &fallback;
  fakes.metadata->fallback = *Url::parse("https://update.example.org/full/Lumora.dmg");
  fakes.metadata->response = std::unexpected(Error(BrowserLatestMetadataErrors::cantGetMetadata()));
  makeManager()->startDownloadInBackground();
  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(fakes.shell->alerts.at(0).buttons, (std::vector<LocalizedText>{{"Ok", {}}}));
  fallback.open();
  // The look-up still ends and stores its answer; the gate must outlive it.
  EXPECT_TRUE(runUntil([&] { return manager->fallbackDMGURL().has_value(); }));
}

// An update answer that is not the vendor's stops the run before anything is downloaded: the
// trust is asked for the processor's architecture, and its error is the run's.
TEST_F(WebInstallerManagerTest, AnAnswerNotTrustedStopsTheRunBeforeTheDownload) {
  // Records the architecture it was asked about and refuses every answer.
  struct RefusingTrust : ReleaseTrust {
    Result<std::optional<ReleaseManifest>> trust(const GetLatestResponse&,
                                                 std::string_view arch) override {
      asked = arch;
      return std::unexpected(
          Error(BrowserLatestMetadataErrors::manifestNotTrusted("the answer has no signature")));
    }
    std::string asked;
  };
  auto refusing = std::make_shared<RefusingTrust>();
  Gate download;
  // Nothing should reach the download: the refusal returns from runPreparationPipeline before
  // downloadBrowser is called.
  fakes.downloader->gate = &download;  // a download would wait here for ever
  fakes.processor->type = ProcessorType::appleArm;
  makeManager([&](InstallerServices& services) { services.releaseTrust = refusing; });
  manager->startDownloadInBackground();
  manager->userTappedInstall({});
  ASSERT_TRUE(waitForTermination());
  // constants::archName of the ARM processor is what the trust is asked for.
  EXPECT_EQ(refusing->asked, "arm64");
  ASSERT_TRUE(manager->failure());
  // failure() keeps the first error handleError saw.
  EXPECT_EQ(manager->failure()->localizedDescription(),
            "LatestMetadataError: manifest not trusted: the answer has no signature");
  EXPECT_EQ(fakes.installer->installCount, 0);
  // The error is reported like every other; the install press's own events may come after it.
  auto events = fakes.analytics->events();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const AnalyticsEvent& event) {
    return event.category == AnalyticsCategory::webInstallerError && event.value == "106";
  }));
}

// The signed size and SHA-256 go to the download with the answer's MD5, and the unpacking hears
// that the package is vouched for; a build that accepts an unsigned answer downloads by the MD5
// alone and says so.
class WebInstallerManagerTrustTest : public WebInstallerManagerTest {
 protected:
  // Answers with the given manifest; nullopt stands for an unsigned answer the build accepts.
  struct AnsweringTrust : ReleaseTrust {
    Result<std::optional<ReleaseManifest>> trust(const GetLatestResponse&,
                                                 std::string_view) override {
      return manifest;
    }
    std::optional<ReleaseManifest> manifest;
  };

  // Runs the job with the trust answering `manifest`; what the download was asked to check.
  ExpectedPackage downloadedWith(std::optional<ReleaseManifest> manifest) {
    auto trust = std::make_shared<AnsweringTrust>();
    trust->manifest = std::move(manifest);
    makeManager([&](InstallerServices& services) { services.releaseTrust = trust; });
    manager->startDownloadInBackground();
    manager->userTappedInstall({});
    EXPECT_TRUE(waitForTermination());
    return fakes.downloader->expected().value();
  }
};

TEST_F(WebInstallerManagerTrustTest, ASignedManifestAddsItsSizeAndSha256) {
  // A SHA-256 written in hex is 64 characters.
  const std::string sha256(64, 'a');
  ReleaseManifest manifest;
  manifest.Size = 4096;
  manifest.SHA256 = sha256;
  auto expected = downloadedWith(manifest);
  EXPECT_EQ(expected.md5, fakes.metadata->response->MD5);
  EXPECT_EQ(expected.size, std::optional<uint64_t>(4096));
  EXPECT_EQ(expected.sha256, sha256);
  // With a SHA-256 present, checkedByMd5Alone_ is false.
  EXPECT_FALSE(manager->packageCheckedByMd5Alone());
  // The bytes unpacked from it are the vendor's: the seal's check need not hash them again.
  EXPECT_EQ(fakes.unarchiver->packagesVouchedFor(), std::vector<bool>{true});
}

TEST_F(WebInstallerManagerTrustTest, AnAcceptedUnsignedAnswerIsCheckedByTheMd5Alone) {
  // Without a manifest, expected keeps only the answer's MD5.
  auto expected = downloadedWith(std::nullopt);
  EXPECT_EQ(expected.md5, fakes.metadata->response->MD5);
  EXPECT_FALSE(expected.size);
  EXPECT_FALSE(expected.sha256);
  EXPECT_TRUE(manager->packageCheckedByMd5Alone());
  EXPECT_EQ(fakes.unarchiver->packagesVouchedFor(), std::vector<bool>{false});
}

// The installer's reinstall result sets finished(true), the last state published.
TEST_F(WebInstallerManagerTest, ReinstallEndsInFinishedWithReinstall) {
  fakes.installer->result =
      SuccessfulInstallationType::reinstall(Url::fileURL("/Applications/Lumora Browser.app", true));
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall({});
  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(manager->state(), State::finished(true));
  EXPECT_EQ(publishedStates().back(), "finished(didReinstall: true)");
}

// handleError sets no state, so the state stays at the last installing ratio. The options and the
// opening are never reached, while removeUnpacked runs before the result is checked.
TEST_F(WebInstallerManagerTest, InstallationFailureShowsTheAlertAndKeepsTheState) {
  fakes.installer->result = std::unexpected(
      Error(BrowserInstallErrors(BrowserInstallErrors::Case::authorizationNotGiven)));
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall(
      InstallerChoices::of({InstallerOption::addToDock, InstallerOption::setAsDefaultBrowser}));
  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(manager->state(), State::installing(1.0));  // the last reported progress stays
  EXPECT_EQ(fakes.dock->count, 0);
  EXPECT_TRUE(fakes.runner->calls().empty());
  // Not installed, and the run ends: what unpacking left goes (a next run unpacks afresh), the
  // downloaded package stays.
  EXPECT_EQ(fakes.unarchiver->removedPackages(),
            std::vector<std::filesystem::path>{*fakes.downloader->result});
  auto events = fakes.analytics->events();
  // handleError logs its event after the choices' click events, so it is the last one.
  EXPECT_EQ(events.back(),
            (AnalyticsEvent{AnalyticsCategory::webInstallerError, AnalyticsObject::fullInstaller,
                            AnalyticsAction::install, "460"}));
}

// applyOption's Dock error goes to handleError and ends tryInstall, so the default browser is
// never asked and finish never opens the browser; the Ok alert is what terminates.
TEST_F(WebInstallerManagerTest, DockFailureAfterInstallationShowsTheAlertWithStateFinished) {
  fakes.dock->result = std::unexpected(Error(posixError(13)));
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall(
      InstallerChoices::of({InstallerOption::addToDock, InstallerOption::setAsDefaultBrowser}));
  ASSERT_TRUE(waitForAlert());
  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(manager->state(), State::finished(false));
  EXPECT_EQ(fakes.installer->installCount, 1);
  EXPECT_EQ(fakes.defaultBrowser->count, 0);
  EXPECT_TRUE(fakes.runner->calls().empty());  // the browser is not opened
  EXPECT_TRUE(logs.contains(kCategory, LogLevel::error, "Got error Permission denied"));
}

// The completion runs on another thread and reaches finish through the weak pointer.
TEST_F(WebInstallerManagerTest, DefaultBrowserCompletionFinishesLater) {
  fakes.defaultBrowser->completesLaterOnAnotherThread = true;
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall(InstallerChoices::of({InstallerOption::setAsDefaultBrowser}));
  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(fakes.defaultBrowser->count, 1);
  EXPECT_EQ(fakes.runner->calls().size(), 1u);
}

// Without the completion nothing calls finish, so the run stays finished and open: no quit and no
// browser launch.
TEST_F(WebInstallerManagerTest, DefaultBrowserWithoutCompletionStaysFinishedAndOpen) {
  fakes.defaultBrowser->callsCompletion = false;
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall(InstallerChoices::of({InstallerOption::setAsDefaultBrowser}));
  ASSERT_TRUE(logs.waitFor(kCategory, "Setting state finished(didReinstall: false)"));
  runFor(50ms);
  EXPECT_EQ(fakes.shell->terminateCount, 0);
  EXPECT_TRUE(fakes.runner->calls().empty());
  EXPECT_EQ(manager->state(), State::finished(false));
}

// The request's own error goes to the alert instead of finish.
TEST_F(WebInstallerManagerTest, DefaultBrowserCheckFailureGoesToTheAlert) {
  fakes.defaultBrowser->result =
      std::unexpected(Error(BrowserBundleErrors::noBundle(Url::fileURL("/x.app"))));
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall(InstallerChoices::of({InstallerOption::setAsDefaultBrowser}));
  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(fakes.shell->alerts.size(), 1u);
  EXPECT_TRUE(fakes.runner->calls().empty());
}

// A copy of the fakes' services with three of them removed, and no delegate: each chosen option is
// skipped, and with no default-browser service tryInstall finishes at once.
TEST_F(WebInstallerManagerTest, OptionsWithoutAServiceAreSkippedAndTheRunFinishes) {
  auto services = fakes.services();
  services.loginItems = nullptr;
  services.dock = nullptr;
  services.defaultBrowser = nullptr;
  ServerConfig servers;
  servers.updateServer = "http://127.0.0.1:9";
  manager = WebInstallerManager::create(services, servers);
  manager->startDownloadInBackground();
  manager->userTappedInstall(
      InstallerChoices::of({InstallerOption::openAtLogin, InstallerOption::addToDock,
                            InstallerOption::setAsDefaultBrowser}));
  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(manager->state(), State::finished(false));
  EXPECT_EQ(fakes.runner->calls().size(), 1u);
  EXPECT_TRUE(fakes.shell->alerts.empty());
}

// The detector reports a running browser, and tryInstall waits on its semaphore after asking; the
// fake holds that wait until the gate opens, so no install starts before.
TEST_F(WebInstallerManagerTest, RunningBrowserIsWaitedForBeforeInstalling) {
  Gate quit;
  fakes.detector->running =
      RunningApplication{1234, Url::fileURL("/Applications/Lumora Browser.app", true)};
  fakes.detector->quitGate = &quit;
  makeManager()->startDownloadInBackground();
  manager->userTappedInstall({});
  ASSERT_TRUE(runUntil([&] { return fakes.detector->asked.load(); }));
  runFor(30ms);
  EXPECT_EQ(fakes.installer->installCount, 0);
  quit.open();
  ASSERT_TRUE(waitForTermination());
  EXPECT_EQ(fakes.installer->installCount, 1);
  EXPECT_FALSE(fakes.installer->browserWasRunningDuringInstall);
}

// A running browser is asked to quit only when its installation will change: with the offered
// version installed already the user's browser is left running and the engine keeps the copy;
// with another version, or when the version check is skipped, the question comes as before.
TEST_F(WebInstallerManagerTest, TheBrowserIsAskedToQuitOnlyWhenItsInstallationWillChange) {
  // installedVersionIfUnchanged compares the versions read from both bundles: only equal versions
  // with the check enabled skip the question.
  const struct {
    const char* name;
    const char* installed;
    bool skipVersionCheck;
    bool asked;
  } cases[] = {
      {"the offered version installed", "2.0", false, false},
      {"another version installed", "1.0", false, true},
      {"the same version, the check skipped", "2.0", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fakes = testing::FakeInstallerServices();
    // Each case writes its own bundles under a folder named after it, so cases do not read each
    // other's.
    testing::writeBundle(home / c.name / "offered/Lumora Browser.app", testing::browserInfo("2.0"));
    testing::writeBundle(home / c.name / "installed/Lumora Browser.app",
                         testing::browserInfo(c.installed));
    fakes.unarchiver->appResult = home / c.name / "offered/Lumora Browser.app";
    fakes.detector->running =
        RunningApplication{1234, Url::fileURL("/Applications/Lumora Browser.app", true)};
    Gate quit;
    // Opened in advance so the cases that do ask are not held.
    quit.open();
    fakes.detector->quitGate = &quit;
    makeManager([&](InstallerServices& services) {
      services.installedApplication = home / c.name / "installed/Lumora Browser.app";
      services.skipExistingVersionCheck = c.skipVersionCheck;
    })->startDownloadInBackground();
    manager->userTappedInstall({});
    ASSERT_TRUE(waitForTermination());
    EXPECT_EQ(fakes.detector->asked.load(), c.asked);
    EXPECT_EQ(fakes.installer->installCount, 1);
  }
}

// userTappedInstall looks for the marker in browserDataFolder before queueing anything, logs and
// traps; the death is matched by that log line.
TEST_F(WebInstallerManagerTest, QaMarkerCrashesTheInstallPress) {
  std::filesystem::create_directories(home.path() / "LumoraBrowser");
  std::ofstream(home.path() / "LumoraBrowser/qa_crash_on_install") << "";
  // "fast": the child is forked here and shares this test's scratch folders, which the parent
  // removes; no other thread runs yet.
  GTEST_FLAG_SET(death_test_style, "fast");
  // The child writes its log to standard error whatever the test run's log settings, so that the
  // death is matched by its reason and not by any crash.
  struct StderrSink : LogSink {
    // Writes every record to standard error, where the death test matches its output.
    void write(const LogRecord& record) override {
      std::fprintf(stderr, "%s\n", record.message.c_str());
    }
  };
  // The dot is escaped because the expected text is a regular expression.
  EXPECT_DEATH(
      {
        addLogSink(std::make_shared<StderrSink>());
        makeManager()->userTappedInstall({});
      },
      "Purposely crashing because of QA file\\.");
}

}  // namespace
}  // namespace lumora

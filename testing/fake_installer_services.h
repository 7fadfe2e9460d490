/*
 * Declares a double for each service in InstallerServices, along with the Gate those doubles can
 * wait at. Each double answers its interface from public fields that a test sets before the run,
 * and keeps counters, flags or recorded lists that the test reads afterwards. Most counters are
 * atomics, and the recorded lists sit behind a mutex with accessors that return copies.
 * FakeInstallerServices owns one of each double through shared pointers, links the app installer
 * to the running-browser checker, and builds the InstallerServices bundle from them.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/flow/installer_services.h"
#include "platform/queue/semaphore.h"

namespace lumora::testing {

// A gate that a fake waits at until the test opens it.
class Gate {
 public:
  void wait() { semaphore_.acquire(); }
  // Releases 1000 permits rather than one, so the gate stays open for up to that many later waits,
  // not just the first.
  void open() { semaphore_.release(1000); }

 private:
  // Starts at zero permits, so every wait blocks until open() is called.
  Semaphore semaphore_{0};
};

class FakeProcessorDetector : public ProcessorDetector {
 public:
  ProcessorType detectCurrentProcessor() override { return type; }
  ProcessorType type = ProcessorType::intel;
};

class FakeLatestMetadataSource : public LatestMetadataSource {
 public:
  Result<GetLatestResponse> fetchLatestMetadata(const Url& url) override;
  std::optional<Url> fetchFallbackDMGURL() override;
  std::vector<Url> requestedURLs() const;

  // A successful default answer, so a test only sets this to change the package or to make the
  // fetch fail.
  Result<GetLatestResponse> response = GetLatestResponse{
      42, *Url::parse("http://127.0.0.1/package.zip"), "0123456789abcdef0123456789abcdef", "1.2.3"};
  std::optional<Url> fallback;
  // Not owned; while set, it must outlive every call to fetchFallbackDMGURL.
  Gate* fallbackGate = nullptr;

 private:
  mutable std::mutex mutex_;
  // Every URL passed to fetchLatestMetadata, in call order.
  std::vector<Url> requested_;
};

class FakePackageDownloader : public PackageDownloader {
 public:
  Result<Url> downloadBrowser(const Url& from, const std::string& md5,
                              ProgressCallback progress) override;

  // Each value is passed to the progress callback in order; an empty list sends no progress at
  // all.
  std::vector<double> progressSteps = {0.5, 1.0};
  // Succeeds by default with a file URL; setting an error here makes the download fail.
  Result<Url> result = Url::fileURL("/tmp/LumoraWebInstaller/package.zip");
  Gate* gate = nullptr;  // waited at before the result is given
};

class FakeAttributionFetcher : public AttributionFetcher {
 public:
  void start(const std::string& appInstanceUid) override;
  void waitUntilFinished(std::function<void(double)> progress) override { progress(1.0); }
  std::string startedWith() const;

 private:
  mutable std::mutex mutex_;
  std::string startedWith_;
};

class FakePackageUnarchiver : public PackageUnarchiver {
 public:
  Result<UnarchivedPackage> unarchiveMainZip(const Url& zip,
                                             std::function<void(double)> progress) override;
  Result<Url> unarchiveBrowserVia7Z(const Url& sevenZa, const Url& archive,
                                    std::function<void(double)> progress) override;

  Result<UnarchivedPackage> zipResult = UnarchivedPackage{
      Url::fileURL("/tmp/out/package/7za"), Url::fileURL("/tmp/out/package/browser.7z")};
  Result<Url> appResult = Url::fileURL("/tmp/out/package/app/Lumora Browser.app", true);
};

class FakeRunningBrowserChecker : public RunningBrowserChecker {
 public:
  // Reports whatever running holds: the test sets it, and the quit thread clears it.
  std::optional<RunningApplication> findRunningBrowser() override { return running; }
  void askUserToQuitBrowser(const RunningApplication& app) override;
  // Released once per quit, after running has been cleared.
  Semaphore& semaphore() override { return semaphore_; }

  // Empty means no browser is running.
  std::optional<RunningApplication> running;
  std::atomic<bool> asked{false};
  // Not owned; with no gate, the quit happens straight away on its own thread.
  Gate* quitGate = nullptr;  // the "browser" quits once the test opens it

 private:
  Semaphore semaphore_{0};
  std::vector<std::thread> threads_;
  friend class FakeRunningBrowserCheckerJoiner;

 public:
  // Joins every quit thread, except that a thread running this destructor is detached.
  ~FakeRunningBrowserChecker() override;
};

class FakeAppInstaller : public AppInstaller {
 public:
  Result<SuccessfulInstallationType> install(const Url& appFileURL,
                                             std::function<void(double)> progress) override;

  Result<SuccessfulInstallationType> result = SuccessfulInstallationType::newInstall(
      Url::fileURL("/Applications/Lumora Browser.app", true));
  // Counts calls to install() atomically, since install may run off the test's thread.
  std::atomic<int> installCount{0};
  std::atomic<bool> browserWasRunningDuringInstall{false};
  // Set by FakeInstallerServices; when null, install() skips the running-browser check.
  FakeRunningBrowserChecker* detector = nullptr;
};

class FakeLoginItemSetter : public LoginItemSetter {
 public:
  void addLoginItem(const Url&) override { ++count; }
  std::atomic<int> count{0};
};

class FakeDockSetter : public DockSetter {
 public:
  Result<void> addBrowserToDock(const Url&) override {
    ++count;
    return result;
  }
  // Returned from every addBrowserToDock call.
  Result<void> result;
  std::atomic<int> count{0};
};

class FakeDefaultBrowserSetter : public DefaultBrowserSetter {
 public:
  Result<void> setBrowserAsDefault(const Url& appFileURL,
                                   std::function<void()> completion) override;
  ~FakeDefaultBrowserSetter() override;

  // When false, setBrowserAsDefault returns success without ever calling the completion.
  bool callsCompletion = true;
  // When true, the completion runs on a new thread and may run after setBrowserAsDefault has
  // returned; otherwise it runs before the call returns.
  bool completesLaterOnAnotherThread = false;
  // A failure here is returned at once and the completion is skipped.
  Result<void> result;
  std::atomic<int> count{0};

 private:
  std::vector<std::thread> threads_;
};

class RecordingAnalyticsSender : public AnalyticsSender {
 public:
  void log(const AnalyticsEvent& event, std::function<void(bool)> completion) override;
  // A fixed id, so every run reports the same instance in its events.
  std::string appInstanceUUID() const override { return "00000000-0000-4000-8000-000000000001"; }
  bool didFindExistingUUID() const override { return foundExistingUUID; }
  void setBrowserVersionInstalling(std::string version) override;
  // Every event completes within log(), so the sender is always idle.
  void whenIdle(std::function<void()> idle) override { idle(); }

  std::vector<AnalyticsEvent> events() const;
  std::optional<std::string> browserVersion() const;

  // The answer that didFindExistingUUID() gives.
  bool foundExistingUUID = false;

 private:
  mutable std::mutex mutex_;
  std::vector<AnalyticsEvent> events_;
  // Empty until setBrowserVersionInstalling is called.
  std::optional<std::string> browserVersion_;
};

class RecordingProcessRunner : public ProcessRunner {
 public:
  struct Call {
    std::string launchPath;
    std::vector<std::string> arguments;
  };
  // Only records the path and arguments: nothing is started, the output handlers are never called,
  // and the call returns an empty Result.
  Result<void> runProcess(const std::string& launchPath, const std::vector<std::string>& arguments,
                          OutputHandler, OutputHandler, KeepRunning) override;
  std::vector<Call> calls() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

// Records the alerts, opened URLs and terminations; every call must come on the main queue.
class FakeApplicationShell : public ApplicationShell {
 public:
  int runCriticalAlert(const CriticalAlert& alert) override;
  void openURL(const Url& url) override;
  void terminate() override;

  // The button that every alert answers with.
  int alertResponse = kAlertFirstButtonReturn;
  std::vector<CriticalAlert> alerts;
  std::vector<Url> openedURLs;
  int terminateCount = 0;
  // Once any call comes off the main queue this becomes true and stays true.
  bool calledOffMainQueue = false;
};

// A complete set of doubles, wired into InstallerServices.
struct FakeInstallerServices {
  FakeInstallerServices();
  InstallerServices services() const;

  // Each double is shared with the InstallerServices that services() builds, so the test can see
  // what the code under test did with it.
  std::shared_ptr<FakeAttributionFetcher> tessera = std::make_shared<FakeAttributionFetcher>();
  std::shared_ptr<FakeProcessorDetector> processor = std::make_shared<FakeProcessorDetector>();
  std::shared_ptr<FakeLatestMetadataSource> metadata = std::make_shared<FakeLatestMetadataSource>();
  std::shared_ptr<FakePackageDownloader> downloader = std::make_shared<FakePackageDownloader>();
  std::shared_ptr<FakePackageUnarchiver> unarchiver = std::make_shared<FakePackageUnarchiver>();
  std::shared_ptr<FakeRunningBrowserChecker> detector =
      std::make_shared<FakeRunningBrowserChecker>();
  std::shared_ptr<FakeAppInstaller> installer = std::make_shared<FakeAppInstaller>();
  std::shared_ptr<FakeLoginItemSetter> loginItems = std::make_shared<FakeLoginItemSetter>();
  std::shared_ptr<FakeDockSetter> dock = std::make_shared<FakeDockSetter>();
  std::shared_ptr<FakeDefaultBrowserSetter> defaultBrowser =
      std::make_shared<FakeDefaultBrowserSetter>();
  std::shared_ptr<RecordingAnalyticsSender> analytics =
      std::make_shared<RecordingAnalyticsSender>();
  std::shared_ptr<RecordingProcessRunner> runner = std::make_shared<RecordingProcessRunner>();
  std::shared_ptr<FakeApplicationShell> shell = std::make_shared<FakeApplicationShell>();
  // When false, the code under test gets no attribution fetcher.
  bool withTessera = true;
};

}  // namespace lumora::testing

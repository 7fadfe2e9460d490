/*
 * Implements the test doubles for the installer's services. Most of them record what they are
 * asked into fields or mutex-guarded lists that tests read back, and return a result the test set
 * beforehand. Some stop at a Gate until the test opens it, so a test can hold a step in flight.
 * The running-browser checker and the default-browser setter run work on threads of their own, and
 * their destructors join those threads. FakeInstallerServices builds one of each double and hands
 * them out as InstallerServices with shared ownership, so the test keeps its own handles to
 * inspect afterwards.
 */
#include "testing/fake_installer_services.h"

#include "platform/queue/main_queue.h"

namespace lumora::testing {

Result<GetLatestResponse> FakeLatestMetadataSource::fetchLatestMetadata(const Url& url) {
  {
    std::lock_guard lock(mutex_);
    // Records the URL under the lock because requestedURLs() may read the list from another
    // thread; the canned response is returned whether it holds a value or an error.
    requested_.push_back(url);
  }
  return response;
}

std::optional<Url> FakeLatestMetadataSource::fetchFallbackDMGURL() {
  // With a gate set, the caller blocks until the test opens it; without one, this returns at once.
  if (fallbackGate) fallbackGate->wait();
  return fallback;
}

std::vector<Url> FakeLatestMetadataSource::requestedURLs() const {
  std::lock_guard lock(mutex_);
  return requested_;
}

Result<Url> FakePackageDownloader::downloadBrowser(const Url&, const std::string&,
                                                   ProgressCallback progress) {
  // Every configured step is reported, in order, before the gate is reached, so a held download
  // has already delivered its progress; with the default steps the callback sees 0.5, then 1.0.
  for (double step : progressSteps) progress(step);
  if (gate) gate->wait();
  return result;
}

void FakeAttributionFetcher::start(const std::string& appInstanceUid) {
  std::lock_guard lock(mutex_);
  startedWith_ = appInstanceUid;
}

std::string FakeAttributionFetcher::startedWith() const {
  std::lock_guard lock(mutex_);
  return startedWith_;
}

Result<UnarchivedPackage> FakePackageUnarchiver::unarchiveMainZip(
    const Url&, std::function<void(double)> progress) {
  // Fixed fractions stand in for unpacking progress; the configured result is returned whatever it
  // holds.
  progress(0.1);
  progress(1.0);
  return zipResult;
}

Result<Url> FakePackageUnarchiver::unarchiveBrowserVia7Z(const Url&, const Url&,
                                                         std::function<void(double)> progress) {
  progress(0.42);
  progress(0.99);
  return appResult;
}

void FakeRunningBrowserChecker::askUserToQuitBrowser(const RunningApplication&) {
  asked = true;
  // The browser quits on its own time, on another thread, as the real poll does.
  threads_.emplace_back([this] {
    if (quitGate) quitGate->wait();
    // The browser is cleared before the semaphore is released, so a waiter woken by the release
    // sees no browser on its next findRunningBrowser().
    running.reset();
    semaphore_.release();
  });
}

namespace {
// The last owner may let go on one of these threads itself.
void joinAll(std::vector<std::thread>& threads) {
  for (auto& t : threads) {
    // A thread cannot join itself (join would throw std::system_error), so the thread that is
    // running the destructor is detached instead.
    if (t.get_id() == std::this_thread::get_id()) {
      t.detach();
    } else {
      t.join();
    }
  }
}
}  // namespace

FakeRunningBrowserChecker::~FakeRunningBrowserChecker() {
  joinAll(threads_);
}

Result<SuccessfulInstallationType> FakeAppInstaller::install(const Url&,
                                                             std::function<void(double)> progress) {
  ++installCount;
  // Notes whether the checker still reports a browser at the moment of installation; the flag
  // stays set for the rest of the object's life.
  if (detector && detector->running) browserWasRunningDuringInstall = true;
  progress(0.5);
  progress(1.0);
  return result;
}

Result<void> FakeDefaultBrowserSetter::setBrowserAsDefault(const Url&,
                                                           std::function<void()> completion) {
  ++count;
  // A failing result returns before the completion is considered, so the completion only runs on
  // success and only when callsCompletion is set.
  if (!result) return result;
  if (!callsCompletion) return {};
  if (completesLaterOnAnotherThread) {
    // The lambda holds its own copy of completion, so the callback stays valid after this call
    // returns; the destructor joins the thread.
    threads_.emplace_back([completion] { completion(); });
  } else {
    completion();
  }
  return {};
}

FakeDefaultBrowserSetter::~FakeDefaultBrowserSetter() {
  joinAll(threads_);
}

void RecordingAnalyticsSender::log(const AnalyticsEvent& event,
                                   std::function<void(bool)> completion) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
  }
  // When a completion is given, it reports success at once, on the caller's thread.
  if (completion) completion(true);
}

void RecordingAnalyticsSender::setBrowserVersionInstalling(std::string version) {
  std::lock_guard lock(mutex_);
  browserVersion_ = std::move(version);
}

std::vector<AnalyticsEvent> RecordingAnalyticsSender::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::optional<std::string> RecordingAnalyticsSender::browserVersion() const {
  std::lock_guard lock(mutex_);
  return browserVersion_;
}

Result<void> RecordingProcessRunner::runProcess(const std::string& launchPath,
                                                const std::vector<std::string>& arguments,
                                                OutputHandler, OutputHandler, KeepRunning) {
  std::lock_guard lock(mutex_);
  calls_.push_back({launchPath, arguments});
  return {};
}

std::vector<RecordingProcessRunner::Call> RecordingProcessRunner::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int FakeApplicationShell::runCriticalAlert(const CriticalAlert& alert) {
  // A call made off the main queue sets calledOffMainQueue, which is never cleared; the call is
  // still recorded as usual.
  if (!mainQueue()->isCurrent()) calledOffMainQueue = true;
  alerts.push_back(alert);
  return alertResponse;
}

void FakeApplicationShell::openURL(const Url& url) {
  if (!mainQueue()->isCurrent()) calledOffMainQueue = true;
  openedURLs.push_back(url);
}

void FakeApplicationShell::terminate() {
  if (!mainQueue()->isCurrent()) calledOffMainQueue = true;
  ++terminateCount;
}

FakeInstallerServices::FakeInstallerServices() {
  // Points the installer at the checker that this object also owns, so install() can see whether a
  // browser is running.
  installer->detector = detector.get();
}

InstallerServices FakeInstallerServices::services() const {
  // When withTessera is false, the attribution fetcher is left null; every other service is one of
  // the doubles held here, so the test and the code under test see the same objects.
  return InstallerServices{
      .tessera = withTessera ? tessera : nullptr,
      .processorDetection = processor,
      .latestMetadata = metadata,
      .downloader = downloader,
      .unarchiver = unarchiver,
      .browserRunningDetector = detector,
      .installer = installer,
      .loginItems = loginItems,
      .dock = dock,
      .defaultBrowser = defaultBrowser,
      .analytics = analytics,
      .processRunner = runner,
      .shell = shell,
  };
}

}  // namespace lumora::testing

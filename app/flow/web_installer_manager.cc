#include "app/flow/web_installer_manager.h"

#include <filesystem>

#include "app/flow/constants.h"
#include "app/flow/failure_explanation.h"
#include "app/shared/error_analytics_event.h"
#include "engine/browser_error.h"
#include "engine/bundle_validation.h"
#include "platform/queue/global_queue.h"
#include "platform/queue/main_queue.h"

namespace lumora {

std::shared_ptr<WebInstallerManager> WebInstallerManager::create(InstallerServices services,
                                                                 ServerConfig servers) {
  return std::shared_ptr<WebInstallerManager>(
      new WebInstallerManager(std::move(services), std::move(servers)));
}

WebInstallerManager::WebInstallerManager(InstallerServices services, ServerConfig servers)
    : services_(std::move(services)), servers_(std::move(servers)) {}

WebInstallerManager::State WebInstallerManager::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::optional<DownloadProgress> WebInstallerManager::downloadProgress() const {
  std::lock_guard lock(mutex_);
  return downloadProgress_;
}

std::optional<GetLatestResponse> WebInstallerManager::latestMetadataResponse() const {
  std::lock_guard lock(mutex_);
  return latestMetadataResponse_;
}

bool WebInstallerManager::packageCheckedByMd5Alone() const {
  std::lock_guard lock(mutex_);
  return checkedByMd5Alone_;
}

std::optional<Url> WebInstallerManager::fallbackDMGURL() const {
  std::lock_guard lock(mutex_);
  return fallbackDMGURL_;
}

std::optional<Error> WebInstallerManager::failure() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

void WebInstallerManager::setDelegate(std::weak_ptr<WebInstallerDelegate> delegate) {
  std::lock_guard lock(mutex_);
  delegate_ = std::move(delegate);
}

void WebInstallerManager::setState(State state) {
  // Assigning, logging and queueing the notification under one lock keeps the published order
  // the order of assignment, whichever threads assign.
  std::lock_guard lock(mutex_);
  state_ = state;
  log_.info("Setting state {}", state.text());
  std::weak_ptr<WebInstallerManager> weak = weak_from_this();
  mainQueue()->async([weak] {
    auto self = weak.lock();
    if (!self) return;
    std::shared_ptr<WebInstallerDelegate> delegate;
    {
      std::lock_guard lock(self->mutex_);
      delegate = self->delegate_.lock();
    }
    if (delegate) delegate->stateDidChange();
  });
}

void WebInstallerManager::startDownloadInBackground() {
  if (services_.tessera) services_.tessera->start(services_.analytics->appInstanceUUID());
  log_.info("Starting download in background");
  auto self = shared_from_this();
  GlobalQueue::userInitiated().async([self] { self->runPreparationPipeline(); });
  GlobalQueue::userInitiated().async([self] {
    auto url = self->services_.latestMetadata->fetchFallbackDMGURL();
    std::lock_guard lock(self->mutex_);
    self->fallbackDMGURL_ = std::move(url);
  });
}

void WebInstallerManager::runPreparationPipeline() {
  auto self = shared_from_this();
  setState(State::downloading(0));

  ProcessorType processor = services_.processorDetection->detectCurrentProcessor();
  Url latestURL = constants::latestVersionURL(processor, servers_.updateServer);

  auto response = services_.latestMetadata->fetchLatestMetadata(latestURL);
  if (!response) return handleError(response.error());
  // Nothing is downloaded, let alone unpacked or run, for an answer that is not the vendor's;
  // what is downloaded must then be the package its manifest describes.
  ExpectedPackage expected(response->MD5);
  if (services_.releaseTrust) {
    auto trusted = services_.releaseTrust->trust(*response, constants::archName(processor));
    if (!trusted) return handleError(trusted.error());
    if (*trusted) expected = ExpectedPackage(response->MD5, (*trusted)->Size, (*trusted)->SHA256);
  }
  {
    std::lock_guard lock(mutex_);
    latestMetadataResponse_ = *response;
    checkedByMd5Alone_ = !expected.sha256;
  }
  services_.analytics->setBrowserVersionInstalling(response->Version);

  auto package = services_.downloader->downloadBrowser(
      response->LocationUri, expected, [self](const DownloadProgress& progress) {
        {
          std::lock_guard lock(self->mutex_);
          self->downloadProgress_ = progress;
        }
        self->setState(State::downloading(progress.ratio()));
      });
  if (!package) return handleError(package.error());

  if (services_.tessera) {
    services_.tessera->waitUntilFinished(
        [self](double ratio) { self->setState(State::waitingForTessera(ratio)); });
  }

  setState(State::unzippingMainZip(0));
  auto unpacked = services_.unarchiver->unarchiveMainZip(
      *package, [self](double ratio) { self->setState(State::unzippingMainZip(ratio)); });
  if (!unpacked) return handleError(unpacked.error());

  auto app = services_.unarchiver->unarchiveBrowserVia7Z(
      unpacked->sevenZaExecutable, unpacked->browserArchive, expected.sha256.has_value(),
      [self](double ratio) { self->setState(State::unarchivingBrowserVia7Z(ratio)); });
  if (!app) return handleError(app.error());

  setState(State::readyToInstall());
  serialQueue_.async([self, app = *app, package = *package] {
    self->appToInstall_ = app;
    self->packageToInstall_ = package;
    self->tryInstall();
  });
}

void WebInstallerManager::userTappedInstall(InstallerChoices choices) {
  auto marker = services_.browserDataFolder / "qa_crash_on_install";
  std::error_code ignored;
  if (std::filesystem::exists(marker, ignored)) {
    log_.error("Purposely crashing because of QA file.");
    __builtin_trap();
  }
  auto self = shared_from_this();
  GlobalQueue::userInitiated().async([self, choices] {
    self->serialQueue_.async([self, choices] { self->applyChoices(choices); });
  });
}

void WebInstallerManager::applyChoices(InstallerChoices choices) {
  choices_ = choices;
  allowedToInstall_ = true;
  for (const auto& description : kInstallerOptions) {
    if (!description.analyticsObject) continue;
    services_.analytics->log({AnalyticsCategory::webInstaller, *description.analyticsObject,
                              AnalyticsAction::click,
                              choices.contains(description.option) ? "1" : "0"});
  }
  tryInstall();
}

std::optional<std::string> WebInstallerManager::installedVersionIfUnchanged() const {
  if (services_.skipExistingVersionCheck || services_.installedApplication.empty()) {
    return std::nullopt;
  }
  auto installed = validatedBrowserVersion(Url::fileURL(services_.installedApplication, true));
  auto offered = validatedBrowserVersion(Url::fileURL(*appToInstall_, true));
  if (!installed || !offered || *installed != *offered) return std::nullopt;
  return *installed;
}

void WebInstallerManager::tryInstall() {
  if (!appToInstall_) {
    log_.error("Can't install yet, because the file hasn't been downloaded");
    return;
  }
  if (!allowedToInstall_) {
    log_.error("Can't install yet, because user hasn't tapped install yet");
    return;
  }
  auto self = shared_from_this();
  setState(State::installing(0));

  // A browser is asked to quit only when its installation is about to be replaced: when the
  // installed copy has the offered version, the engine keeps it, and the user's tabs stay.
  auto& detector = *services_.browserRunningDetector;
  if (auto same = installedVersionIfUnchanged()) {
    log_.info("Not asking to quit the browser: version {} is installed already", *same);
  } else if (auto running = detector.findRunningBrowser()) {
    detector.askUserToQuitBrowser(*running);
    detector.semaphore().acquire();
  }

  // The signed manifest of the answer the package came from: the helper installs only a
  // bundle of the version it names. The installer gets a file URL: on the privileged road it
  // crosses to the helper.
  std::optional<ReleaseEvidence> release;
  if (auto answer = latestMetadataResponse(); answer && answer->Manifest && answer->Signature) {
    release = ReleaseEvidence{*answer->Manifest, *answer->Signature};
  }
  auto installed = services_.installer->install(
      Url::fileURL(*appToInstall_), std::move(release),
      [self](double ratio) { self->setState(State::installing(ratio)); });
  // Installed or not, of the working folder only the package stays, for a next run to reuse: a
  // failed installation is often a full disk, and nothing needs the unpacked copy any more.
  if (auto removed = services_.unarchiver->removeUnpacked(*packageToInstall_); !removed) {
    log_.error("Cannot remove the unpacked package: {}", removed.error().localizedDescription());
  }
  if (!installed) return handleError(installed.error());
  const Url appURL = installed->appFileURL;
  setState(State::finished(installed->isReinstall()));

  for (const auto& description : kInstallerOptions) {
    if (!choices_.contains(description.option)) continue;
    if (auto applied = applyOption(description.option, appURL); !applied) {
      return handleError(applied.error());
    }
  }
  // The default browser comes last: its answer may take a while, and it ends the run.
  if (!choices_.contains(InstallerOption::setAsDefaultBrowser) || !services_.defaultBrowser) {
    return finish();
  }

  std::weak_ptr<WebInstallerManager> weak = self;
  auto requested = services_.defaultBrowser->setBrowserAsDefault(appURL, [weak] {
    if (auto manager = weak.lock()) manager->finish();
  });
  if (!requested) handleError(requested.error());
}

Result<void> WebInstallerManager::applyOption(InstallerOption option, const Url& appURL) {
  // A front end offers an option only where its service exists; a missing one is skipped. The
  // default browser is set after the others; the settings' import has nothing to do here.
  switch (option) {
    case InstallerOption::openAtLogin:
      if (services_.loginItems) services_.loginItems->addLoginItem(appURL);
      return {};
    case InstallerOption::addToDock:
      if (services_.dock) return services_.dock->addBrowserToDock(appURL);
      return {};
    case InstallerOption::importSettings:
    case InstallerOption::setAsDefaultBrowser:
      return {};
  }
  return {};
}

void WebInstallerManager::finish() {
  log_.info("Finished. Opening app");
  // A failure to open the browser does not stop the installer from quitting.
  (void)services_.processRunner->runProcess(
      "/usr/bin/open", {services_.locations.resolve(constants::kInstalledApplicationPath)});
  mainQueue()->async([shell = services_.shell] { shell->terminate(); });
}

void WebInstallerManager::handleError(const Error& error) {
  log_.error("Got error {}", error.localizedDescription());
  if (auto cause = causeOf(error)) log_.error("Cause: {}", cause->localizedDescription());
  {
    std::lock_guard lock(mutex_);
    if (!failure_) failure_ = error;
  }
  if (auto event = errorAnalyticsEvent(error)) services_.analytics->log(*event);
  std::weak_ptr<WebInstallerManager> weak = weak_from_this();
  mainQueue()->async([weak] {
    if (auto self = weak.lock()) self->showInstallFailedAlert();
  });
}

void WebInstallerManager::showInstallFailedAlert() {
  auto fallback = fallbackDMGURL();
  auto& shell = *services_.shell;
  const LocalizedText message{"Browser could not be installed", {constants::kProductWord}};
  // The message and the buttons stay as they are; a sentence beside them says what happened.
  std::optional<LocalizedText> explanation;
  {
    std::lock_guard lock(mutex_);
    if (failure_) explanation = failureExplanation(*failure_);
  }
  if (!fallback) {
    shell.runCriticalAlert({message, {{"Ok", {}}}, explanation});
    shell.terminate();
    return;
  }
  int response = shell.runCriticalAlert({message, {{"Download DMG", {}}}, explanation});
  if (response == kAlertFirstButtonReturn) {
    log_.info("Users clicked download full installer");
    shell.openURL(*fallback);
    shell.terminate();
  }
}

}  // namespace lumora

/*
 * Makes the given browser the default handler for http links, unless it already is.
 * setBrowserAsDefault first calls isAlreadyDefault, which asks the workspace which application
 * opens probeURL and compares it with the new browser. It compares by bundle identifier first,
 * then by canonical path, then by plain path; a match reports "2" and completes at once.
 * Otherwise, from 12.0.0 on it sends an asynchronous workspace request whose callback,
 * handleWorkspaceCompletion, reports "1" on success or "0" when the user cancelled, and runs
 * setAsDefaultFallback for any other error. Before 12.0.0 it calls setDefaultHandlerForURLScheme
 * directly.
 */
#include "app/system/set_as_default_manager.h"

#include "engine/bundle_validation.h"
#include "platform/log/logger.h"
#include "platform/resource_values/resource_values.h"

namespace lumora {
namespace {

// The URL scheme that both request paths register the browser for.
constexpr const char* kScheme = "http";
// Versions from this one on use the workspace request; for example 11.7.10 takes the direct
// setDefaultHandlerForURLScheme path and 12.0.0 the workspace one.
constexpr OperatingSystemVersion kWorkspaceRequestVersion{12, 0, 0};
constexpr OperatingSystemVersion kPathAsWrittenVersion{13, 0, 0};

const Logger& log() {
  // Built once on first use and never deleted, so every call shares one logger.
  static const auto* logger = new Logger("SetAsDefaultManager");
  return *logger;
}

}  // namespace

std::shared_ptr<SetAsDefaultManager> SetAsDefaultManager::create(
    std::shared_ptr<DefaultApplications> workspace, std::shared_ptr<AnalyticsSender> analytics,
    OperatingSystemVersion systemVersion) {
  // The constructor is private, so make_shared cannot reach it; a shared_ptr owner is still
  // required because setBrowserAsDefault calls shared_from_this.
  return std::shared_ptr<SetAsDefaultManager>(
      new SetAsDefaultManager(std::move(workspace), std::move(analytics), systemVersion));
}

SetAsDefaultManager::SetAsDefaultManager(std::shared_ptr<DefaultApplications> workspace,
                                         std::shared_ptr<AnalyticsSender> analytics,
                                         OperatingSystemVersion systemVersion)
    : workspace_(std::move(workspace)),
      analytics_(std::move(analytics)),
      systemVersion_(systemVersion) {}

Url SetAsDefaultManager::probeURL() {
  return *Url::parse("http://www.lumora.org/");
}

// Outcome values used below: "2" when already default, "1" when the workspace request succeeded,
// "0" when the user declined or the fallback ran.
void SetAsDefaultManager::sendOutcome(const char* value) {
  analytics_->log({AnalyticsCategory::webInstaller, AnalyticsObject::browser,
                   AnalyticsAction::setAsDefault, value});
}

Result<void> SetAsDefaultManager::setBrowserAsDefault(const Url& appFileURL,
                                                      std::function<void()> completion) {
  // A bundle that cannot be read fails the call here, before any request is made and without
  // calling completion.
  auto already = isAlreadyDefault(appFileURL);
  if (!already) return std::unexpected(already.error());
  if (*already) {
    completion();
    return {};
  }

  if (systemVersion_ >= kWorkspaceRequestVersion) {
    log().info("Trying to pop default browser popup via NSWorkspace to {}",
               appFileURL.itemPath().string());
    // The callback holds this pointer, so the manager outlives the caller's reference until the
    // workspace answers.
    auto self = shared_from_this();
    workspace_->setDefaultApplication(
        appFileURL, kScheme,
        [self, appFileURL, completion](std::optional<DefaultApplicationError> error) {
          self->handleWorkspaceCompletion(appFileURL, error, completion);
        });
    // Returns before the answer arrives; completion and the outcome event come later from
    // handleWorkspaceCompletion.
    return {};
  }

  log().info("Trying to pop default browser popup via LSSetDefault");
  auto identifier = browserBundleIdentifier(appFileURL);
  if (!identifier) return std::unexpected(identifier.error());
  // Without a bundle identifier nothing is requested and completion never runs; this path sends no
  // outcome event.
  if (*identifier) {
    (void)workspace_->setDefaultHandlerForURLScheme(kScheme, **identifier);
    completion();
  }
  return {};
}

Result<bool> SetAsDefaultManager::isAlreadyDefault(const Url& appFileURL) {
  auto current = workspace_->applicationToOpenURL(probeURL());
  // No application for the probe page means "not default", not an error.
  if (!current) return false;
  log().info("Detected current default browser {}", current->itemPath().string());

  // When both sides have identifiers, they decide alone: a copy at another path with the same
  // identifier counts as default, and differing identifiers return false even if the paths match.
  auto currentIdentifier = browserBundleIdentifier(*current);
  if (!currentIdentifier) return std::unexpected(currentIdentifier.error());
  if (*currentIdentifier) {
    auto identifier = browserBundleIdentifier(appFileURL);
    if (!identifier) return std::unexpected(identifier.error());
    if (*identifier) {
      if (**currentIdentifier != **identifier) return false;
      log().info(
          "Default browser is already what we want with same bundle id. Not setting a new one");
      sendOutcome("2");
      return true;
    }
  }

  // Reached only when an identifier is missing on either side; canonical paths resolve links, so a
  // symlink to the new bundle matches it.
  auto currentPath = canonicalPath(*current);
  if (!currentPath) return std::unexpected(currentPath.error());
  if (*currentPath) {
    auto path = canonicalPath(appFileURL);
    if (!path) return std::unexpected(path.error());
    if (*path) {
      if (**currentPath != **path) return false;
      log().info("Default browser is already what we want url-wise. Not setting a new one");
      sendOutcome("2");
      return true;
    }
  }

  // From 13.0.0 on the paths are compared as written (a directory's trailing "/" included);
  // before, as the system prints them.
  bool equal = systemVersion_ >= kPathAsWrittenVersion
                   ? current->path() == appFileURL.path()
                   : current->itemPath().string() == appFileURL.itemPath().string();
  if (!equal) return false;
  log().info("Default browser is already what we want. Not setting a new one");
  sendOutcome("2");
  return true;
}

// A missing error means success; otherwise only the user-cancel code in the OSStatus domain ends
// the flow without the fallback.
void SetAsDefaultManager::handleWorkspaceCompletion(
    const Url& appFileURL, const std::optional<DefaultApplicationError>& error,
    const std::function<void()>& completion) {
  if (!error) {
    sendOutcome("1");
    completion();
    return;
  }
  log().error("Couldn't set as default {} {} {}", error->error.domain(), error->error.code(),
              error->error.localizedDescription());
  if (!error->underlyingError) {
    setAsDefaultFallback(appFileURL, completion);
    return;
  }
  const auto& underlying = *error->underlyingError;
  log().error("Couldn't set as default underlying {} {} {}", underlying.domain(), underlying.code(),
              underlying.localizedDescription());
  // The same code in another domain, or another OSStatus code, still goes to the fallback.
  if (underlying.domain() == kOSStatusErrorDomain && underlying.code() == kUserCanceledErr) {
    log().info("User explicitly didn't set as default");
    sendOutcome("0");
    completion();
    return;
  }
  setAsDefaultFallback(appFileURL, completion);
}

void SetAsDefaultManager::setAsDefaultFallback(const Url& appFileURL,
                                               const std::function<void()>& completion) {
  log().error("Trying fallback method of setting default");
  // The default is read again, so a browser that became default despite the error completes
  // without a second request and adds a "2" before the final "0".
  auto already = isAlreadyDefault(appFileURL);
  if (already && *already) {
    completion();
  } else if (already) {
    log().info("Trying to pop default browser popup via LSSetDefault");
    auto identifier = browserBundleIdentifier(appFileURL);
    if (identifier && *identifier) {
      (void)workspace_->setDefaultHandlerForURLScheme(kScheme, **identifier);
      completion();
    }
  }
  // Sent on every fallback outcome, including the already-default one.
  sendOutcome("0");
}

}  // namespace lumora

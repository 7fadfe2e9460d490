#pragma once

#include <functional>
#include <memory>

#include "app/shared/analytics_sender.h"
#include "app/system/system_integration.h"
#include "platform/default_applications/default_applications.h"
#include "platform/system_version/system_version.h"

namespace lumora {

// Makes the installed browser the default web browser, unless it already is: through the
// workspace's request from 12.0.0 on, through Launch Services before, and through Launch
// Services as a fallback when the workspace's request fails for another reason than the user
// declining. Every outcome is reported to analytics (browser / setAsDefault).
class SetAsDefaultManager final : public DefaultBrowserSetter,
                                  public std::enable_shared_from_this<SetAsDefaultManager> {
 public:
  static std::shared_ptr<SetAsDefaultManager> create(
      std::shared_ptr<DefaultApplications> workspace, std::shared_ptr<AnalyticsSender> analytics,
      OperatingSystemVersion systemVersion = currentSystemVersion());

  // Calls `completion` at most once, before returning or later on the workspace's thread; some
  // outcomes never call it. Fails when a bundle cannot be opened or its path cannot be read.
  Result<void> setBrowserAsDefault(const Url& appFileURL,
                                   std::function<void()> completion) override;
  Result<bool> isAlreadyDefault(const Url& appFileURL);
  // Never fails: errors inside are dropped.
  void setAsDefaultFallback(const Url& appFileURL, const std::function<void()>& completion);

  // The page whose default application is taken as the default web browser.
  static Url probeURL();

 private:
  SetAsDefaultManager(std::shared_ptr<DefaultApplications> workspace,
                      std::shared_ptr<AnalyticsSender> analytics,
                      OperatingSystemVersion systemVersion);

  void handleWorkspaceCompletion(const Url& appFileURL,
                                 const std::optional<DefaultApplicationError>& error,
                                 const std::function<void()>& completion);
  void sendOutcome(const char* value);

  std::shared_ptr<DefaultApplications> workspace_;
  std::shared_ptr<AnalyticsSender> analytics_;
  OperatingSystemVersion systemVersion_;
};

}  // namespace lumora

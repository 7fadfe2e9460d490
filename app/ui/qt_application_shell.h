#pragma once

#include <functional>
#include <memory>

#include "app/shared/application_shell.h"
#include "platform/workspace/workspace.h"

namespace lumora::ui {

// The windowed installer's shell: alerts are critical message boxes, web pages open through the
// workspace, and a terminate request goes to the application's own (deferred) termination.
// Every call comes on the main queue.
class QtApplicationShell final : public ApplicationShell {
 public:
  QtApplicationShell(std::shared_ptr<Workspace> workspace, std::function<void()> terminate);

  int runCriticalAlert(const CriticalAlert& alert) override;
  void openURL(const Url& url) override;
  void terminate() override;

 private:
  const std::shared_ptr<Workspace> workspace_;
  const std::function<void()> terminate_;
};

}  // namespace lumora::ui

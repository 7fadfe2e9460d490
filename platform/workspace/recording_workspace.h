#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/workspace/workspace.h"

namespace lumora {

// The test double of the workspace: records what it was asked to open and answers `result`.
class RecordingWorkspace final : public Workspace {
 public:
  Result<void> openApplication(const std::filesystem::path& bundle) override {
    std::lock_guard lock(mutex_);
    applications_.push_back(bundle);
    return result;
  }
  Result<void> openURL(const Url& url) override {
    std::lock_guard lock(mutex_);
    urls_.push_back(url);
    return result;
  }

  std::vector<std::filesystem::path> applications() const {
    std::lock_guard lock(mutex_);
    return applications_;
  }
  std::vector<Url> urls() const {
    std::lock_guard lock(mutex_);
    return urls_;
  }

  Result<void> result;  // set before use

 private:
  mutable std::mutex mutex_;
  std::vector<std::filesystem::path> applications_;
  std::vector<Url> urls_;
};

}  // namespace lumora

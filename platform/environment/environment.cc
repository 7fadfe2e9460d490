#include "platform/environment/environment.h"

#include <cstdlib>
#include <mutex>

namespace lumora {

namespace environment {

bool isFlagText(const char* value) {
  return value != nullptr && std::string_view(value) == "true";
}

bool flag(std::string_view name) {
  return isFlagText(std::getenv(std::string(name).c_str()));
}

std::filesystem::path homeDirectory() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
}

std::filesystem::path temporaryDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::path("/tmp");
}

}  // namespace environment

namespace system_root {
namespace {

std::mutex gMutex;

std::filesystem::path& root() {
  static std::filesystem::path value = [] {
    const char* configured = std::getenv("LUMORA_SYSTEM_ROOT");
    return configured && *configured ? std::filesystem::path(configured)
                                     : std::filesystem::path("/");
  }();
  return value;
}

}  // namespace

std::filesystem::path get() {
  std::lock_guard lock(gMutex);
  return root();
}

void set(std::filesystem::path newRoot) {
  std::lock_guard lock(gMutex);
  root() = std::move(newRoot);
}

std::filesystem::path resolve(const std::filesystem::path& systemPath) {
  return get() / systemPath.relative_path();
}

}  // namespace system_root

}  // namespace lumora

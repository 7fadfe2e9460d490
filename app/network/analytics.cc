/*
 * Sends analytics events as JSON POSTs that carry a per-installation identifier kept in a file.
 * The constructor reads that identifier, or makes a new UUID and writes it on a background queue.
 * log() builds the document from the event, the identifier and any browser version set meanwhile,
 * posts it, and reports delivery through an optional completion. A shared in-flight counter tracks
 * requests whose answers are pending, so whenIdle can wait for them even after the sender is
 * destroyed.
 */
#include "app/network/analytics.h"

#include <sys/utsname.h>

#include <array>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "app/network/vendor_endpoints.h"
#include "platform/filesystem/atomic_write.h"
#include "platform/queue/global_queue.h"

namespace lumora {
namespace {

// Gives the file's whole contents unchanged, trailing newline included. It gives nothing when the
// file can't be opened, is empty or is not valid UTF-8, and the caller then makes a new
// identifier.
std::optional<std::string> readIdentifier(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) return std::nullopt;
  // Only text that is valid UTF-8 counts; nlohmann's dump rejects anything else.
  try {
    (void)nlohmann::json(text).dump();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::string operatingSystemVersion() {
  utsname names{};
  std::array<int, 3> numbers{0, 0, 0};
  if (uname(&names) == 0) {
    // "6.1.0-18-amd64" → 6, 1, 0: the leading dotted numbers of the release.
    const char* p = names.release;
    // Stops at the first non-digit, after three numbers, or at a number not followed by a dot.
    // Missing parts stay 0, so "6.1" gives 6.1.0 and a failed uname gives 0.0.0.
    for (size_t i = 0; i < numbers.size() && *p >= '0' && *p <= '9'; ++i) {
      numbers[i] = static_cast<int>(std::strtol(p, const_cast<char**>(&p), 10));
      if (*p != '.') break;
      ++p;
    }
  }
  return std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." +
         std::to_string(numbers[2]);
}

std::string makeLowercaseUUID() {
  std::random_device device;
  std::array<uint8_t, 16> bytes{};
  for (auto& byte : bytes) byte = static_cast<uint8_t>(device());
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
  bytes[8] = (bytes[8] & 0x3f) | 0x80;  // variant 1
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping: 32 hex digits plus four
    // dashes make 36 characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0xf];
  }
  return text;
}

Analytics::Analytics(Configuration configuration) : configuration_(std::move(configuration)) {
  // A stored identifier is kept as it is, and nothing is written back.
  if (auto stored = readIdentifier(configuration_.identifierFile)) {
    appInstanceUUID_ = *stored;
    didFindExistingUUID_ = true;
    log_.debug("Re-using existing UUID found on disk {}", appInstanceUUID_);
    return;
  }
  appInstanceUUID_ = makeLowercaseUUID();
  didFindExistingUUID_ = false;
  log_.debug("Creating new UUID {}", appInstanceUUID_);
  // The write runs on another queue, so the file may not exist yet when the constructor returns.
  // The lambda captures copies of the identifier, path and logger rather than the object.
  GlobalQueue::userInitiated().async(
      [identifier = appInstanceUUID_, file = configuration_.identifierFile, log = log_] {
        auto written = writeCreatingParentDirectory(identifier, file, true);
        if (!written) {
          log.error("Analytics error saving in file: {}", written.error().localizedDescription());
        }
      });
}

void Analytics::setBrowserVersionInstalling(std::string version) {
  // The lock pairs with the one in browserVersionInstalling(), which documentFor reads through.
  std::lock_guard lock(mutex_);
  browserVersionInstalling_ = std::move(version);
}

std::optional<std::string> Analytics::browserVersionInstalling() const {
  std::lock_guard lock(mutex_);
  return browserVersionInstalling_;
}

std::string Analytics::documentFor(const AnalyticsEvent& event) const {
  nlohmann::json document = {
      {"Action", wireText(event.action)},
      {"AppInstanceUid", appInstanceUUID_},
      {"AppKey", constants::kAppKey},
      {"Category", wireText(event.category)},
      {"CoreVersion", browserVersionInstalling().value_or("")},
      {"InstallerVersion", configuration_.installerVersion},
      {"Object", wireText(event.object)},
      {"OS", "mac"},
      {"OSVersion", configuration_.osVersion},
      {"Value", event.value.value_or("")},
  };
  return document.dump();
}

void Analytics::log(const AnalyticsEvent& event, std::function<void(bool)> completion) {
  log_.debug("Logging {}", toString(event));
  std::string body;
  try {
    // On a JSON error the event is dropped, and the completion is not called.
    body = documentFor(event);
  } catch (const nlohmann::json::exception&) {
    log_.error("Error trying to convert model to JSON");
    return;
  }
  UrlRequest request{
      .url = configuration_.endpoint,
      .method = "POST",
      .headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
      .body = std::move(body),
      .timeoutInterval = configuration_.timeout,
      // Only the status counts; whatever body the server sends is not read.
      .maximumBodySize = 0};
  {
    // The count goes up before the task starts, so a whenIdle call made right after log() sees
    // this request as pending.
    std::lock_guard lock(inFlight_->mutex);
    ++inFlight_->count;
  }
  auto task = configuration_.session->dataTask(
      std::move(request), [inFlight = inFlight_, log = log_, completion = std::move(completion)](
                              std::optional<std::string>, std::optional<HttpResponse> response,
                              std::optional<Error> error) {
        // An event counts as delivered only with no transport error and a status from 200 to 299.
        // Every other result is logged and reported as false.
        bool delivered = false;
        if (error) {
          log.error("Error posting {}", error->localizedDescription());
        } else if (response) {
          delivered = response->statusCode >= 200 && response->statusCode <= 299;
          if (!delivered) log.error("Got non 2xx response code: {}", response->statusCode);
        } else {
          log.error("Got unexpected response");
        }
        if (completion) completion(delivered);
        // The count drops only after the completion has returned, so idle waiters never run ahead
        // of a completion.
        inFlight->finishOne();
      });
  task->resume();
}

void Analytics::InFlight::finishOne() {
  std::vector<std::function<void()>> waiters;
  {
    std::lock_guard lock(mutex);
    // Waiters are moved out under the lock and called after it is released. A waiter can therefore
    // call whenIdle or log without deadlocking on this mutex.
    if (--count == 0) waiters.swap(idleWaiters);
  }
  for (auto& waiter : waiters) waiter();
}

void Analytics::whenIdle(std::function<void()> idle) {
  {
    std::lock_guard lock(inFlight_->mutex);
    if (inFlight_->count > 0) {
      inFlight_->idleWaiters.push_back(std::move(idle));
      return;
    }
  }
  // With nothing pending, the callback runs at once on the caller's thread.
  idle();
}

}  // namespace lumora

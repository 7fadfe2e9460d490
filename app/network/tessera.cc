/*
 * Runs the attribution request and lets the installer wait for it. start sends a GET carrying the
 * install's id. handleResponse and retryOrGiveUp then save preferences, schedule one delayed retry
 * on the main queue, or report an error. Every final outcome ends in finishAttempts on
 * serialQueue_, whose state waitUntilFinished blocks on, so the installation waits for the outcome
 * but never fails on it.
 */
#include "app/network/tessera.h"

#include <fstream>
#include <iterator>

#include "platform/filesystem/atomic_write.h"
#include "platform/queue/global_queue.h"
#include "platform/queue/main_queue.h"
#include "platform/queue/semaphore.h"
#include "platform/text/unicode_text.h"

namespace lumora {
namespace {

// Two attempts in all: the first request and a single retry.
constexpr int kMaximumAttempts = 2;

// The override's text when the file holds UTF-8 with something besides white space.
std::optional<std::string> readOverride(const std::filesystem::path& file) {
  // Read as raw bytes so the UTF-8 check sees the file exactly; a missing or unreadable file gives
  // no override.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!isValidUtf8(content)) return std::nullopt;
  std::string text(trimmed(content));
  if (text.empty()) return std::nullopt;
  return text;
}

std::string describe(const std::optional<int>& statusCode) {
  return statusCode ? std::to_string(*statusCode) : "nil";
}

std::string describe(const std::optional<Error>& error) {
  if (!error) return "nil";
  auto portable = error->portable();
  return "Error Domain=" + portable.domain + " Code=" + std::to_string(portable.code) + " \"" +
         error->localizedDescription() + "\"";
}

}  // namespace

// The constructor is private and objects come only from here, as shared pointers, because start
// and the callbacks call shared_from_this.
std::shared_ptr<Tessera> Tessera::create(Configuration configuration) {
  return std::shared_ptr<Tessera>(new Tessera(std::move(configuration)));
}

Tessera::Tessera(Configuration configuration)
    : configuration_(std::move(configuration)), urlString_(configuration_.defaultURL) {
  // A readable, non-blank override file replaces the default URL; it is read once, here, and holds
  // for the object's life.
  if (auto custom = readOverride(configuration_.dataFolder / "qa_override_tessera_url")) {
    urlString_ = *custom;
    analyticsLog_.debug("Using custom Tessera URL {}", urlString_);
  }
}

void Tessera::start(const std::string& appInstanceUid) {
  auto self = shared_from_this();
  // Once both attempts are spent no request goes out, but the waiter is still released.
  if (attemptCounter_.load() >= kMaximumAttempts) {
    serialQueue_.async([self] { self->finishAttempts(); });
    return;
  }
  // An override that is no URL counts as a failed attempt, like a request that got no answer.
  auto url = Url::parse(urlString_);
  if (!url) {
    retryOrGiveUp(appInstanceUid, std::nullopt, std::nullopt);
    return;
  }
  UrlRequest request{
      .url = url->withQuery("AppInstanceUid=" + percentEncodeQueryValue(appInstanceUid)),
      .cachePolicy = UrlRequestCachePolicy::useProtocolCachePolicy,
      .timeoutInterval = configuration_.timeout};
  log_.info("Making Tessera request {}", attemptCounter_.load());
  // The callback holds `self`, so the object outlives the request even if every other owner lets
  // go.
  auto task = configuration_.session->dataTask(
      std::move(request),
      [self, appInstanceUid](std::optional<std::string> data, std::optional<HttpResponse> response,
                             std::optional<Error> error) {
        self->handleResponse(appInstanceUid, std::move(data), std::move(response),
                             std::move(error));
      });
  task->resume();
}

void Tessera::handleResponse(const std::string& appInstanceUid, std::optional<std::string> data,
                             std::optional<HttpResponse> response, std::optional<Error> error) {
  log_.info("Tessera maybe got response");
  if (!response) return retryOrGiveUp(appInstanceUid, std::nullopt, std::move(error));
  if (response->statusCode != 200) {
    return retryOrGiveUp(appInstanceUid, response->statusCode, std::nullopt);
  }
  // A 200 is never retried: data that is absent or no JSON object still finishes, reported as
  // registered "1".
  auto answer = data ? decodeTesseraAnswer(*data) : TesseraAnswer{};
  if (answer.isObject) {
    log_.info("Tessera response with json ");
    send(AnalyticsAction::registered, "0");
    saveInitialPreferences(answer.rawData);
  } else {
    log_.info("Tessera response is empty");
    send(AnalyticsAction::registered, "1");
  }
  auto self = shared_from_this();
  serialQueue_.async([self] { self->finishAttempts(); });
}

void Tessera::retryOrGiveUp(const std::string& appInstanceUid, std::optional<int> statusCode,
                            std::optional<Error> otherError) {
  auto self = shared_from_this();
  // True only while the counter is 0, so the first failure schedules start again after retryDelay
  // and the second gives up.
  if (attemptCounter_.load() + 1 < kMaximumAttempts) {
    log_.info("Tessera request will retry later. Status code: {}, otherError: {}",
              describe(statusCode), describe(otherError));
    attemptCounter_.fetch_add(1);
    mainQueue()->asyncAfter(configuration_.retryDelay,
                            [self, appInstanceUid] { self->start(appInstanceUid); });
    return;
  }
  // The reported value is the HTTP status if there was one, else the error's code plus 1000 (code
  // 5 gives "1005"), else 999, as for an override that is no URL.
  int64_t value = 999;
  if (statusCode) {
    value = *statusCode;
  } else if (otherError) {
    value = otherError->portable().code + 1000;
  }
  send(AnalyticsAction::error, std::to_string(value));
  serialQueue_.async([self] { self->finishAttempts(); });
}

void Tessera::finishAttempts() {
  finishedAttempts_ = true;
  // Called once: the waiter it belongs to is gone after it.
  if (auto completion = std::exchange(progressCompletion_, nullptr)) completion(1.0);
}

void Tessera::waitUntilFinished(std::function<void(double)> progress) {
  Semaphore finished(0);
  // The check and the hand-off run on serialQueue_, where finishAttempts also runs, so they cannot
  // interleave and a finish is never missed. The captured references stay valid because this call
  // does not return before the release.
  serialQueue_.async([this, &finished, &progress] {
    if (!finishedAttempts_) {
      // The progress goes out before the waiter is released, so that the pipeline's next state
      // can never be overtaken by this one.
      progressCompletion_ = [&finished, progress](double ratio) {
        progress(ratio);
        if (ratio == 1.0) finished.release();
      };
    } else {
      progress(1.0);
      finished.release();
    }
  });
  // Blocks until a finish. Called from serialQueue_ itself it would never return, since the queued
  // check could not run.
  finished.acquire();
}

void Tessera::saveInitialPreferences(const std::optional<std::string>& rawData) {
  if (!rawData) {
    log_.info("Tessera no raw data received to save");
    return;
  }
  log_.info("Tessera received & saving raw data");
  auto file = configuration_.dataFolder / kInitialPreferencesFileName;
  std::error_code ignored;
  // Any earlier file is removed first, so if serialization fails below, no stale preferences
  // remain.
  if (std::filesystem::exists(file, ignored)) {
    log_.info("Tessera removing already existing raw data file");
    std::filesystem::remove(file, ignored);
  }
  auto text = initialPreferencesDocument(*rawData);
  if (!text) {
    log_.error("Tessera couldn't serialize raw data to JSON");
    return;
  }
  // The write runs on a background queue with its own copies, so it may complete after the
  // attempts are reported finished.
  GlobalQueue::userInitiated().async([text = *text, file, log = analyticsLog_] {
    auto written = writeCreatingParentDirectory(text, file, true);
    if (written) {
      log.debug("Tessera saved raw data in file: {}", text);
    } else {
      log.error("Tessera error saving raw data in file: {}",
                written.error().localizedDescription());
    }
  });
}

void Tessera::send(AnalyticsAction action, std::string value) {
  configuration_.analytics->log(
      {AnalyticsCategory::webInstaller, AnalyticsObject::tessera, action, std::move(value)});
}

}  // namespace lumora

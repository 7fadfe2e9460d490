/*
 * Keeps every request in a mutex-guarded vector and, when echo is on, writes each one to stderr as
 * a single formatted block while holding the lock. Entries from concurrent requests therefore do
 * not interleave.
 */
#include "tools/vendor_simulator/request_log.h"

#include <fmt/format.h>

#include <cstdio>

#include "platform/text/ascii_case.h"

namespace lumora::simulator {

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // The first match wins when a header is repeated.
    if (equalsIgnoringAsciiCase(key, name)) return value;
  }
  return std::nullopt;
}

void RequestLog::add(RecordedRequest request) {
  std::lock_guard lock(mutex_);
  if (echo_) {
    std::string text = fmt::format("[vendor-simulator] {} {}{}\n", request.method, request.target,
                                   request.expected ? "" : " (unexpected)");
    for (const auto& [name, value] : request.headers)
      text += fmt::format("    {}: {}\n", name, value);
    if (!request.body.empty()) text += fmt::format("    body: {}\n", request.body);
    std::fputs(text.c_str(), stderr);
  }
  requests_.push_back(std::move(request));
}

std::vector<RecordedRequest> RequestLog::all() const {
  std::lock_guard lock(mutex_);
  // Returns a copy taken under the lock, so callers can read it while new requests arrive.
  return requests_;
}

void RequestLog::clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

}  // namespace lumora::simulator

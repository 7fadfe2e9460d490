#include "tools/vendor_simulator/request_log.h"

#include <cctype>

#include <fmt/format.h>

#include <cstdio>

namespace lumora::simulator {

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  auto lower = [](std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
  };
  for (const auto& [key, value] : headers) {
    if (lower(key) == lower(name)) return value;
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
  return requests_;
}

void RequestLog::clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

}  // namespace lumora::simulator

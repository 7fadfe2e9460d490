#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora::simulator {

struct RecordedRequest {
  std::string method;
  std::string target;  // path and query as sent
  std::string path;
  std::optional<std::string> query;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  bool expected = true;  // false: no route serves it

  // The value of the first header named `name`, compared without regard to case.
  std::optional<std::string> header(std::string_view name) const;
};

// Every request the simulator received, in arrival order; written to stderr as well when
// `echo` is on. Safe to use from the server's threads and the test's at once.
class RequestLog {
 public:
  explicit RequestLog(bool echo) : echo_(echo) {}

  void add(RecordedRequest request);
  std::vector<RecordedRequest> all() const;
  void clear();

 private:
  const bool echo_;
  mutable std::mutex mutex_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace lumora::simulator

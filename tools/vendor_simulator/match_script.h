#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace lumora::simulator {

// One scripted answer of the match endpoint.
struct MatchAnswer {
  int status = 200;
  std::optional<std::string> body;  // nothing: an empty body

  static MatchAnswer json(std::string text) { return {200, std::move(text)}; }
  static MatchAnswer withStatus(int status) { return {status, "<html><body>error</body></html>"}; }
  static MatchAnswer empty() { return {200, std::nullopt}; }
};

// The answers the match endpoint gives, in order; once they are used up it answers with its
// endpoint fault, or with a JSON object holding the configured raw data.
class MatchScript {
 public:
  void set(std::vector<MatchAnswer> answers);
  std::optional<MatchAnswer> next();

 private:
  std::mutex mutex_;
  std::deque<MatchAnswer> answers_;
};

}  // namespace lumora::simulator

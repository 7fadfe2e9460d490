/*
 * Serves the analytics and match endpoints, and keeps the queue of scripted match answers. The
 * analytics POST checks its channel, then any pending fault. The match GET checks its parameter,
 * then hands out scripted answers in order. Once they run out, it falls back to faults and the
 * configured raw data. The script's queue is locked by its mutex, so set and next can be called
 * from different handlers at once.
 */
#include <nlohmann/json.hpp>

#include "tools/vendor_simulator/match_script.h"
#include "tools/vendor_simulator/simulator_state.h"

namespace lumora::simulator {

// Replaces any answers still queued rather than adding to them.
void MatchScript::set(std::vector<MatchAnswer> answers) {
  std::lock_guard lock(mutex_);
  answers_.assign(answers.begin(), answers.end());
}

std::optional<MatchAnswer> MatchScript::next() {
  std::lock_guard lock(mutex_);
  if (answers_.empty()) return std::nullopt;
  // Answers come out in the order given, and each is used once.
  MatchAnswer answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

// The analytics endpoint takes any document (the log keeps it) and answers 200; the match
// endpoint answers its script, then its fault or the configured raw data.
void addAttributionRoutes(RouteTable& routes, SimulatorState& state, MatchScript& script) {
  routes.post("/v2/core", [&state](const httplib::Request& request, httplib::Response& response) {
    // A missing channel or any channel other than PROD gets 400 before the fault is taken.
    if (request.get_param_value("channel") != "PROD") {
      response.status = 400;
      response.set_content(errorPage(400), "text/html");
      return;
    }
    if (answeredByFault(response, state, state.takeFault(Endpoint::analytics))) return;
    response.status = 200;
    response.set_content("{}", "application/json");
  });

  routes.get("/match",
             [&state, &script](const httplib::Request& request, httplib::Response& response) {
               if (!request.has_param("AppInstanceUid")) {
                 response.status = 400;
                 response.set_content(errorPage(400), "text/html");
                 return;
               }
               // A scripted answer wins over faults and configuration; a missing body is sent as
               // an empty one.
               if (auto answer = script.next()) {
                 response.status = answer->status;
                 response.set_content(answer->body.value_or(""), "application/json");
                 return;
               }
               // The fault is kept even when it does not answer by itself, because the nesting
               // step and sendText below still use it.
               Fault fault = state.takeFault(Endpoint::match);
               if (answeredByFault(response, state, fault)) return;
               nlohmann::json body = {{"rawData", state.config.matchRawData}};
               std::string text = body.dump();
               // With deep-nesting:3, the document {"rawData":...} gains "Nested":[[[]]] as its
               // last member.
               if (fault.kind == Fault::Kind::deepNesting) {
                 text = withDeeplyNestedArray(std::move(text), fault.bytes);
               }
               sendText(response, state, fault, std::move(text), "application/json");
             });
}

}  // namespace lumora::simulator

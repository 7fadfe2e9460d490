/*
 * Simulates crash-report intake. A single route takes envelopes for any project name, checks the
 * auth header, applies a pending crash fault, then parses the envelope and answers with its event
 * ID. Every failure answers with a JSON object holding a detail field.
 */
#include <nlohmann/json.hpp>

#include "platform/crash_reporting/envelope.h"
#include "tools/vendor_simulator/simulator_state.h"

namespace lumora::simulator {
namespace {

void answer(httplib::Response& response, int status, const std::string& detail) {
  response.status = status;
  response.set_content(nlohmann::json{{"detail", detail}}.dump(), "application/json");
}

}  // namespace

// Takes crash reports as the crash-report service does: an envelope, authenticated by the
// DSN's public key in X-Sentry-Auth. The request log keeps what arrived.
void addCrashReportRoutes(RouteTable& routes, SimulatorState& state) {
  routes.post(R"(/api/([^/]+)/envelope/)", [&state](const httplib::Request& request,
                                                    httplib::Response& response) {
    auto auth = request.get_header_value("X-Sentry-Auth");
    // The header must start with "Sentry " and contain the expected key and "sentry_version=7"
    // anywhere; because this is substring matching, extra or reordered fields pass.
    if (!auth.starts_with("Sentry ") ||
        auth.find(std::string("sentry_key=") + kCrashReportKey) == std::string::npos ||
        auth.find("sentry_version=7") == std::string::npos) {
      answer(response, 401, "missing or unknown sentry_key");
      return;
    }
    // Auth is checked before the fault is taken, and parsing comes after, so a fault answers even
    // a malformed envelope.
    if (answeredByFault(response, state, state.takeFault(Endpoint::crash))) return;
    auto envelope = Envelope::parse(request.body);
    if (!envelope) {
      answer(response, 400, envelope.error().localizedDescription());
      return;
    }
    response.status = 200;
    // An envelope header without event_id gives an empty id.
    response.set_content(nlohmann::json{{"id", envelope->header.value("event_id", "")}}.dump(),
                         "application/json");
  });
}

}  // namespace lumora::simulator

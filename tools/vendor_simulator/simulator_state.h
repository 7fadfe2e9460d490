#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "tools/vendor_simulator/fault.h"
#include "tools/vendor_simulator/file_digest.h"
#include "tools/vendor_simulator/request_log.h"
#include "tools/vendor_simulator/vendor_simulator.h"

namespace lumora::simulator {

// What the routes share: the configuration, the faults, the log and the stop signal.
class SimulatorState {
 public:
  SimulatorState(VendorSimulatorConfig config);

  const VendorSimulatorConfig config;
  std::string publicBase;  // set once the port is known
  RequestLog log;
  FileDigests digests;
  // The key that signs the answers' manifests; nothing: unsigned answers.
  std::optional<std::string> signingKeyPem;

  // The fault for the answer being made: a fault that spoils one answer only is used up.
  Fault takeFault(Endpoint endpoint);
  void setFault(Endpoint endpoint, Fault fault);
  void clearFaults();
  std::optional<std::string> locationFor(Endpoint endpoint) const;
  void setLocation(Endpoint endpoint, std::optional<std::string> location);

  // Blocks a stalled answer until the simulator stops.
  void waitForStop();
  // Waits `duration`, or less when the simulator stops meanwhile.
  void waitForStopFor(std::chrono::milliseconds duration);
  void signalStop();
  bool isStopping() const;

  // Held answers wait until they are released or the simulator stops.
  void hold(Endpoint endpoint);
  void release(Endpoint endpoint);
  void waitWhileHeld(Endpoint endpoint);

 private:
  mutable std::mutex mutex_;
  std::condition_variable stopChanged_;
  bool stopping_ = false;
  std::set<Endpoint> held_;
  std::map<Endpoint, Fault> faults_;
  std::map<Endpoint, std::string> locations_;
};

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

// Registers routes so that every request is logged before its handler runs, and answers what
// no route serves with 404, logged as unexpected.
class RouteTable {
 public:
  RouteTable(httplib::Server& server, SimulatorState& state) : server_(server), state_(state) {}
  void get(const std::string& pattern, Handler handler);
  void post(const std::string& pattern, Handler handler);
  // Adds the catch-all routes; call after every other route.
  void finish();

 private:
  Handler recorded(Handler handler, bool expected);
  httplib::Server& server_;
  SimulatorState& state_;
};

// The body of an answer, `length` bytes read through `source`, sent with the endpoint's
// byte-limit faults (stall or drop after N bytes) applied.
using BodySource = std::function<bool(size_t offset, size_t length, httplib::DataSink& sink)>;
void sendBody(httplib::Response& response, SimulatorState& state, const Fault& fault, size_t length,
              const std::string& contentType, BodySource source,
              std::function<void()> release = nullptr);
void sendText(httplib::Response& response, SimulatorState& state, const Fault& fault,
              std::string text, const std::string& contentType);

// Answers the request when the fault replaces the whole answer (a status, an empty body, a
// stall); false leaves the answer to the route.
bool answeredByFault(httplib::Response& response, SimulatorState& state, const Fault& fault);

// `document`, a JSON object, with one more key "Nested" holding an array `levels` deep.
std::string withDeeplyNestedArray(std::string document, int64_t levels);

// The page that error statuses carry.
std::string errorPage(int status);

// Each endpoint family registers its routes in one function. The analytics endpoint
// (POST /v2/core) and the match endpoint (GET /match) are added the same way.
void addLatestVersionRoutes(RouteTable& routes, SimulatorState& state);
void addPackageRoutes(RouteTable& routes, SimulatorState& state);
class MatchScript;
void addAttributionRoutes(RouteTable& routes, SimulatorState& state, MatchScript& script);
// The crash-report endpoint: POST /api/<project>/envelope/.
void addCrashReportRoutes(RouteTable& routes, SimulatorState& state);

}  // namespace lumora::simulator

/*
 * Implements the state shared by the routes, the route table that logs each request before its
 * handler runs, and the helpers that turn a fault into an answer. One mutex guards the faults, the
 * locations, the held endpoints and the stop flag. One condition variable wakes both the stop
 * waiters and the held-package waiters, so signalStop and release each notify all of them. Every
 * body goes through sendBody, which wraps a route's source with the byte-limit and trickle faults,
 * so those faults act the same way on each route that uses it.
 */
#include "tools/vendor_simulator/simulator_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace lumora::simulator {

SimulatorState::SimulatorState(VendorSimulatorConfig configuration)
    : config(std::move(configuration)), log(config.echoRequests) {
  // When the configuration lists several faults for one endpoint, only the last one is kept.
  for (const auto& [endpoint, fault] : config.faults) faults_[endpoint] = fault;
}

Fault SimulatorState::takeFault(Endpoint endpoint) {
  std::lock_guard lock(mutex_);
  auto found = faults_.find(endpoint);
  // Without a fault the route gets a default-constructed Fault.
  if (found == faults_.end()) return Fault{};
  Fault fault = found->second;
  // A one-shot fault is erased under the lock, so only one of several concurrent requests gets it.
  if (fault.once) faults_.erase(found);
  return fault;
}

void SimulatorState::setFault(Endpoint endpoint, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_[endpoint] = std::move(fault);
}

void SimulatorState::clearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::optional<std::string> SimulatorState::locationFor(Endpoint endpoint) const {
  std::lock_guard lock(mutex_);
  auto found = locations_.find(endpoint);
  if (found == locations_.end()) return std::nullopt;
  return found->second;
}

void SimulatorState::setLocation(Endpoint endpoint, std::optional<std::string> location) {
  std::lock_guard lock(mutex_);
  if (location) {
    locations_[endpoint] = *location;
  } else {
    locations_.erase(endpoint);
  }
}

void SimulatorState::waitForStop() {
  std::unique_lock lock(mutex_);
  // The predicate also covers a stop signalled before the wait began, and spurious wakeups.
  stopChanged_.wait(lock, [this] { return stopping_; });
}

void SimulatorState::waitForStopFor(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  // Returns after the duration, or earlier once stopping; the delay fault uses it.
  stopChanged_.wait_for(lock, duration, [this] { return stopping_; });
}

void SimulatorState::signalStop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Notifies after the lock is released, so woken waiters do not block on the mutex at once.
  stopChanged_.notify_all();
}

bool SimulatorState::isStopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void SimulatorState::hold(Endpoint endpoint) {
  std::lock_guard lock(mutex_);
  held_.insert(endpoint);
}

void SimulatorState::release(Endpoint endpoint) {
  {
    std::lock_guard lock(mutex_);
    held_.erase(endpoint);
  }
  // The condition variable is shared with the stop waiters, so all of them are woken; each checks
  // its own predicate again.
  stopChanged_.notify_all();
}

void SimulatorState::waitWhileHeld(Endpoint endpoint) {
  std::unique_lock lock(mutex_);
  // Stopping ends a hold too, so a held package request cannot keep the server from stopping.
  stopChanged_.wait(lock, [&] { return stopping_ || !held_.contains(endpoint); });
}

// ---- Routes -----------------------------------------------------------------------------------

Handler RouteTable::recorded(Handler handler, bool expected) {
  // The table is gone once the routes are in place; the state outlives the server.
  return [&state = state_, handler = std::move(handler), expected](const httplib::Request& request,
                                                                   httplib::Response& response) {
    RecordedRequest entry;
    entry.method = request.method;
    entry.target = request.target;
    entry.path = request.path;
    // The query is the text after the first '?'. A bare "?" gives an empty query, while no '?'
    // leaves it unset.
    if (auto question = request.target.find('?'); question != std::string::npos) {
      entry.query = request.target.substr(question + 1);
    }
    for (const auto& [name, value] : request.headers) {
      // httplib adds the peer's address as headers of its own.
      if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
          name == "LOCAL_PORT") {
        continue;
      }
      entry.headers.emplace_back(name, value);
    }
    entry.body = request.body;
    entry.expected = expected;
    // The entry is logged before the handler runs, so a request stalled by a fault already shows
    // in the log.
    state.log.add(std::move(entry));
    handler(request, response);
  };
}

void RouteTable::get(const std::string& pattern, Handler handler) {
  server_.Get(pattern, recorded(std::move(handler), true));
}

void RouteTable::post(const std::string& pattern, Handler handler) {
  server_.Post(pattern, recorded(std::move(handler), true));
}

// The ".*" patterns match any path, so they must be registered after the specific routes, which
// httplib tries first.
void RouteTable::finish() {
  auto notFound = [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content(errorPage(404), "text/html");
  };
  server_.Get(".*", recorded(notFound, false));
  server_.Post(".*", recorded(notFound, false));
  server_.Put(".*", recorded(notFound, false));
  server_.Patch(".*", recorded(notFound, false));
  server_.Delete(".*", recorded(notFound, false));
  server_.Options(".*", recorded(notFound, false));
}

// ---- Answers ----------------------------------------------------------------------------------

std::string withDeeplyNestedArray(std::string document, int64_t levels) {
  auto count = static_cast<size_t>(levels);
  // For levels 2 and {"A":1} the result is {"A":1,"Nested":[[]]}. The "}" here replaces the one
  // cut off below.
  std::string nested = ",\"Nested\":" + std::string(count, '[') + std::string(count, ']') + "}";
  auto end = document.rfind('}');
  if (end == std::string::npos) return document;
  // "{}" takes the key without the comma.
  bool empty = document.find_first_not_of(" \t\r\n", document.find('{') + 1) == end;
  return document.substr(0, end) + (empty ? nested.substr(1) : nested);
}

std::string errorPage(int status) {
  return fmt::format(
      "<html><head><title>Error {0}</title></head><body><h1>Error {0}</h1>"
      "<p>The vendor simulator answers {0}.</p></body></html>",
      status);
}

// Faults that replace the answer return true. A delay only waits and returns false, so the route
// then answers normally.
bool answeredByFault(httplib::Response& response, SimulatorState& state, const Fault& fault) {
  switch (fault.kind) {
    case Fault::Kind::status:
      response.status = fault.status;
      if (fault.withBody) response.set_content(errorPage(fault.status), "text/html");
      return true;
    case Fault::Kind::emptyBody:
      response.status = 200;
      response.set_content("", "application/octet-stream");
      return true;
    case Fault::Kind::stall:
      // The stalled request is answered only once the simulator stops, with 503.
      state.waitForStop();
      response.status = 503;
      return true;
    case Fault::Kind::endlessBody:
      response.status = 200;
      // White space keeps the body valid JSON so far: only its length is wrong. Its type keeps
      // httplib from compressing it for a client that accepts gzip: white space compresses so
      // well that the compressor would hold it back, and the body must keep arriving.
      response.set_chunked_content_provider(
          "application/octet-stream", [&state](size_t, httplib::DataSink& sink) {
            // One shared 64 KiB chunk serves every call and every endless answer.
            static const std::string chunk(64 * 1024, ' ');
            // Returning false once stopping ends the stream, so an endless body cannot hold up
            // stop.
            return !state.isStopping() && sink.write(chunk.data(), chunk.size());
          });
      return true;
    case Fault::Kind::busy:
      response.status = fault.status;
      response.set_header("Retry-After", std::to_string(fault.retryAfter));
      response.set_content(errorPage(fault.status), "text/html");
      return true;
    case Fault::Kind::delay:
      state.waitForStopFor(std::chrono::milliseconds(fault.milliseconds));
      return false;
    default:
      return false;
  }
}

void sendBody(httplib::Response& response, SimulatorState& state, const Fault& fault, size_t length,
              const std::string& contentType, BodySource source, std::function<void()> release) {
  bool limited =
      fault.kind == Fault::Kind::stallMidBody || fault.kind == Fault::Kind::dropAfterBytes;
  // Content-Length still announces the full length. For length 1000 with dropAfterBytes 300, bytes
  // 0 to 299 are sent, then the call at offset 300 returns false.
  auto limit = limited ? static_cast<size_t>(fault.bytes) : length;
  bool stall = fault.kind == Fault::Kind::stallMidBody;
  // A trickle sends a tenth of its rate ten times a second (at least a byte at a time).
  int64_t trickleRate = fault.kind == Fault::Kind::trickle ? std::max<int64_t>(fault.bytes, 1) : 0;
  response.set_content_provider(
      length, contentType,
      [&state, source = std::move(source), limit, stall, trickleRate](size_t offset, size_t wanted,
                                                                      httplib::DataSink& sink) {
        if (offset >= limit) {
          // stallMidBody keeps the connection open and silent until the simulator stops, and only
          // then closes it.
          if (stall) state.waitForStop();
          return false;  // httplib closes the connection
        }
        wanted = std::min(wanted, limit - offset);
        if (trickleRate > 0) {
          // For rate 1000: piece 100 and a wait of 100 ms, giving 1000 bytes a second. For rate 5:
          // piece 1 and a wait of 200 ms, giving 5 bytes a second.
          int64_t piece = std::max<int64_t>(trickleRate / 10, 1);
          state.waitForStopFor(std::chrono::milliseconds(piece * 1000 / trickleRate));
          if (state.isStopping()) return false;
          wanted = std::min(wanted, static_cast<size_t>(piece));
        }
        return source(offset, wanted, sink);
      },
      [release = std::move(release)](bool) {
        if (release) release();
      });
}

void sendText(httplib::Response& response, SimulatorState& state, const Fault& fault,
              std::string text, const std::string& contentType) {
  // Held in a shared_ptr so that the copies of the provider keep the text alive after sendText
  // returns.
  auto body = std::make_shared<std::string>(std::move(text));
  sendBody(response, state, fault, body->size(), contentType,
           [body](size_t offset, size_t length, httplib::DataSink& sink) {
             return sink.write(body->data() + offset, length);
           });
}

}  // namespace lumora::simulator

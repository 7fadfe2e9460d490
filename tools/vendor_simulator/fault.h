#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error/error.h"

namespace lumora::simulator {

// The endpoints whose answers can be spoiled.
enum class Endpoint {
  latest,     // the installer's latest-version endpoint
  fallback,   // the disk image's latest-version endpoint
  package,    // /packages/<file>
  analytics,  // POST /v2/core?channel=PROD
  match,      // GET /match, when no scripted answer is left
  crash,      // POST /api/<project>/envelope/ (crash reports)
};

// What goes wrong with an endpoint's answer. Faults that spoil the JSON document apply to the
// two latest-version endpoints only.
struct Fault {
  enum class Kind {
    none,
    status,           // answer `status`, with an HTML error page or (withBody false) nothing
    emptyBody,        // 200 with an empty body
    wrongDigest,      // MD5 of something else
    upperCaseDigest,  // the right MD5 in upper-case hexadecimal
    notJson,          // 200 with an HTML page
    missingKey,       // the JSON document without `key`
    buildIdAsString,  // "BuildId": "4242"
    stall,            // accept the request and never answer
    stallMidBody,     // send the head and `bytes` bytes of the body, then nothing more
    dropAfterBytes,   // send the head and `bytes` bytes of the body, then close the connection
    delay,            // answer as usual, `milliseconds` after the request arrived
    endlessBody,      // 200 with a body that never ends (JSON white space, sent in chunks)
    trickle,          // the usual body at `bytes` bytes a second
    deepNesting,      // (latest, fallback, match) the usual document with an array `bytes` deep
    busy,             // answer `status` (503 or 429) with "Retry-After: `retryAfter`"
  };

  Kind kind = Kind::none;
  int status = 200;
  bool withBody = true;
  std::string key{};
  int64_t bytes = 0;
  int64_t milliseconds = 0;
  int64_t retryAfter = 0;  // seconds
  // Spoils one answer only; the endpoint answers as usual afterwards.
  bool once = false;

  static Fault answerStatus(int status, bool withBody) {
    return {.kind = Kind::status, .status = status, .withBody = withBody};
  }
  static Fault missing(std::string key) {
    return {.kind = Kind::missingKey, .key = std::move(key)};
  }
  static Fault stallAfter(int64_t bytes) { return {.kind = Kind::stallMidBody, .bytes = bytes}; }
  static Fault dropAfter(int64_t bytes) { return {.kind = Kind::dropAfterBytes, .bytes = bytes}; }
  static Fault dropOnceAfter(int64_t bytes) {
    return {.kind = Kind::dropAfterBytes, .bytes = bytes, .once = true};
  }
  static Fault busyOnce(int status, int64_t retryAfterSeconds) {
    return {.kind = Kind::busy, .status = status, .retryAfter = retryAfterSeconds, .once = true};
  }
  static Fault delayedBy(int64_t milliseconds) {
    return {.kind = Kind::delay, .milliseconds = milliseconds};
  }
  static Fault trickleAt(int64_t bytesPerSecond) {
    return {.kind = Kind::trickle, .bytes = bytesPerSecond};
  }
  static Fault nestedDeep(int64_t levels) { return {.kind = Kind::deepNesting, .bytes = levels}; }
  static Fault of(Kind kind) { return {.kind = kind}; }

  bool spoilsDocument() const;
};

struct EndpointFault {
  Endpoint endpoint;
  Fault fault;
};

// Reads a command-line fault "ENDPOINT:KIND[:ARGUMENT]", e.g. "latest:status:500",
// "package:drop:1048576", "latest:missing-key:MD5". The error names what is wrong.
Result<EndpointFault> parseFault(std::string_view text);

// The fault kinds as the command line spells them, for the usage text.
const char* faultUsage();

}  // namespace lumora::simulator

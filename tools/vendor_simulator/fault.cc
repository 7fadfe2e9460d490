/*
 * Turns command-line fault text into an endpoint and a Fault, and tells which kinds spoil the JSON
 * document. The text is split on colons into two or three fields. The endpoint is matched first,
 * then the kind. A kind's argument must be a non-negative integer, or for missing-key a non-empty
 * key. A last check keeps document-spoiling kinds to the endpoints that serve that document. Every
 * refusal is a usageError carrying a message that names the problem.
 */
#include "tools/vendor_simulator/fault.h"

#include <charconv>
#include <vector>

namespace lumora::simulator {
namespace {

// All parse errors share the VendorSimulator domain and code 1; only the message tells them apart.
Error usageError(std::string message) {
  return PlatformError("VendorSimulator", 1, std::move(message));
}

// Splits at every colon and keeps empty fields: "a::b" gives three parts, "" gives one empty part,
// and a trailing colon gives a final empty part.
std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t colon = text.find(':', start);
    // When colon is npos, colon - start still reaches past the end, so substr takes the rest of
    // the text.
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string_view::npos) return parts;
    start = colon + 1;
  }
}

std::optional<int64_t> number(std::string_view text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The argument must be all digits. Empty text, trailing characters ("5x") and a leading "+" fail
  // in from_chars, and so does a value too large for int64_t. "-1" parses but is refused as
  // negative.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

// Lists the kinds that change the JSON document's content. deepNesting is among them, but
// parseFault checks its endpoints separately.
bool Fault::spoilsDocument() const {
  switch (kind) {
    case Kind::wrongDigest:
    case Kind::upperCaseDigest:
    case Kind::notJson:
    case Kind::missingKey:
    case Kind::buildIdAsString:
    case Kind::deepNesting:
      return true;
    default:
      return false;
  }
}

const char* faultUsage() {
  return "  ENDPOINT is latest, fallback, package, analytics, match or crash; KIND[:ARGUMENT] is "
         "one\n"
         "  of\n"
         "    status:CODE           answer CODE with an HTML error page\n"
         "    status-no-body:CODE   answer CODE with an empty body\n"
         "    empty-body            answer 200 with an empty body\n"
         "    wrong-digest          (latest, fallback) MD5 of something else\n"
         "    upper-case-digest     (latest, fallback) the MD5 in upper-case hexadecimal\n"
         "    not-json              (latest, fallback) an HTML page instead of JSON\n"
         "    missing-key:KEY       (latest, fallback) leave KEY out of the JSON document\n"
         "    build-id-as-string    (latest, fallback) \"BuildId\" as a JSON string\n"
         "    stall                 accept the request and never answer\n"
         "    stall-mid-body:N      send N bytes of the body, then nothing more\n"
         "    drop:N                send N bytes of the body, then close the connection\n"
         "    drop-once:N           the same for the next answer only\n"
         "    busy-once:SECONDS     answer 503 with Retry-After: SECONDS, once\n"
         "    delay:MS              answer as usual, MS milliseconds late\n"
         "    endless-body          answer 200 with a body that never ends\n"
         "    trickle:N             send the usual body at N bytes a second\n"
         "    deep-nesting:N        (latest, fallback, match) add an array nested N deep\n";
}

Result<EndpointFault> parseFault(std::string_view text) {
  auto parts = split(text);
  // "latest" alone (one part) and "latest:status:500:1" (four parts) fail here.
  if (parts.size() < 2 || parts.size() > 3) {
    return std::unexpected(usageError("a fault reads ENDPOINT:KIND[:ARGUMENT]"));
  }
  EndpointFault result{};
  if (parts[0] == "latest") {
    result.endpoint = Endpoint::latest;
  } else if (parts[0] == "fallback") {
    result.endpoint = Endpoint::fallback;
  } else if (parts[0] == "package") {
    result.endpoint = Endpoint::package;
  } else if (parts[0] == "analytics") {
    result.endpoint = Endpoint::analytics;
  } else if (parts[0] == "match") {
    result.endpoint = Endpoint::match;
  } else if (parts[0] == "crash") {
    result.endpoint = Endpoint::crash;
  } else {
    return std::unexpected(usageError("unknown endpoint '" + std::string(parts[0]) + "'"));
  }

  std::string_view kind = parts[1];
  std::optional<std::string_view> argument;
  if (parts.size() == 3) argument = parts[2];
  // A missing argument and a malformed number both give nothing, so each kind reports one message
  // for either case.
  auto needsNumber = [&]() -> std::optional<int64_t> {
    return argument ? number(*argument) : std::nullopt;
  };

  using K = Fault::Kind;
  Fault& fault = result.fault;
  if (kind == "status" || kind == "status-no-body") {
    auto code = needsNumber();
    // The code must lie between 100 and 599, so "latest:status:99" fails.
    if (!code || *code < 100 || *code > 599) {
      return std::unexpected(usageError("status needs a code from 100 to 599"));
    }
    // "status" keeps the HTML error page; "status-no-body" sets withBody to false.
    fault = Fault::answerStatus(static_cast<int>(*code), kind == "status");
  } else if (kind == "stall-mid-body" || kind == "drop" || kind == "drop-once") {
    auto bytes = needsNumber();
    if (!bytes) return std::unexpected(usageError(std::string(kind) + " needs a byte count"));
    fault = kind == "stall-mid-body" ? Fault::stallAfter(*bytes)
            : kind == "drop"         ? Fault::dropAfter(*bytes)
                                     : Fault::dropOnceAfter(*bytes);
  } else if (kind == "busy-once") {
    auto seconds = needsNumber();
    if (!seconds) return std::unexpected(usageError("busy-once needs seconds"));
    // busy-once always answers 503, and a wait of 0 seconds is accepted.
    fault = Fault::busyOnce(503, *seconds);
  } else if (kind == "trickle") {
    auto rate = needsNumber();
    // Only trickle and deep-nesting refuse 0. The other counts accept it: drop:0, for example,
    // sends the head and no body bytes.
    if (!rate || *rate == 0) return std::unexpected(usageError("trickle needs bytes a second"));
    fault = Fault::trickleAt(*rate);
  } else if (kind == "deep-nesting") {
    auto levels = needsNumber();
    if (!levels || *levels == 0) return std::unexpected(usageError("deep-nesting needs levels"));
    fault = Fault::nestedDeep(*levels);
  } else if (kind == "delay") {
    auto milliseconds = needsNumber();
    if (!milliseconds) return std::unexpected(usageError("delay needs milliseconds"));
    fault = Fault::delayedBy(*milliseconds);
  } else if (kind == "missing-key") {
    if (!argument || argument->empty()) {
      return std::unexpected(usageError("missing-key needs a key"));
    }
    fault = Fault::missing(std::string(*argument));
  } else if (argument) {
    return std::unexpected(usageError(std::string(kind) + " takes no argument"));
  } else if (kind == "empty-body") {
    fault = Fault::of(K::emptyBody);
  } else if (kind == "wrong-digest") {
    fault = Fault::of(K::wrongDigest);
  } else if (kind == "upper-case-digest") {
    fault = Fault::of(K::upperCaseDigest);
  } else if (kind == "not-json") {
    fault = Fault::of(K::notJson);
  } else if (kind == "build-id-as-string") {
    fault = Fault::of(K::buildIdAsString);
  } else if (kind == "stall") {
    fault = Fault::of(K::stall);
  } else if (kind == "endless-body") {
    fault = Fault::of(K::endlessBody);
  } else {
    return std::unexpected(usageError("unknown fault '" + std::string(kind) + "'"));
  }
  // deep-nesting also suits match. The other document-spoiling kinds suit latest and fallback
  // only, so "match:not-json" and "analytics:wrong-digest" fail here.
  if (fault.kind == K::deepNesting) {
    if (result.endpoint != Endpoint::latest && result.endpoint != Endpoint::fallback &&
        result.endpoint != Endpoint::match) {
      return std::unexpected(usageError("deep-nesting applies to latest, fallback and match only"));
    }
  } else if (fault.spoilsDocument() && result.endpoint != Endpoint::latest &&
             result.endpoint != Endpoint::fallback) {
    return std::unexpected(usageError(std::string(kind) + " applies to latest and fallback only"));
  }
  return result;
}

}  // namespace lumora::simulator

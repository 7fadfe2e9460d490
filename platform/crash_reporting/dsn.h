#pragma once

#include <string>
#include <string_view>

#include "platform/error/error.h"

namespace lumora {

// A crash-report DSN, "<scheme>://<publicKey>[:<secret>]@<host>[:<port>]/[<path>/]<project>[/]":
// where the reports go and the key that they are sent with.
struct Dsn {
  std::string text;       // as configured; envelopes carry it in their header
  std::string scheme;     // http or https
  std::string publicKey;  // sentry_key of the auth header
  std::string hostAndPort;
  std::string pathPrefix;  // "" or "/path" before the project
  std::string project;

  static Result<Dsn> parse(std::string_view text);

  // <scheme>://<host>[:port][/path]/api/<project>/envelope/
  std::string envelopeEndpoint() const;
  // The X-Sentry-Auth header's value for a client named `clientName` (name/version).
  std::string authHeader(std::string_view clientName) const;
};

}  // namespace lumora

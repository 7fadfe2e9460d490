#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lumora {

// A URL as it crosses the socket: its absolute string. The receiving side parses it.
struct XpcUrl {
  std::string absoluteString;
  bool operator==(const XpcUrl&) const = default;
};

// An error as it crosses the socket: (domain, code, description).
struct XpcError {
  std::string domain;
  int64_t code = 0;
  std::string description;
  bool operator==(const XpcError&) const = default;
};

// A value crosses as one of these; a plain text as a std::string.
using XpcValue = std::variant<XpcUrl, bool, double, XpcError, std::string>;

// One call across a connection: the selector's name and its arguments in order.
struct XpcMessage {
  std::string selector;
  std::vector<XpcValue> arguments;
  bool operator==(const XpcMessage&) const = default;
};

}  // namespace lumora

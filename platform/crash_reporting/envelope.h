#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// One item of an envelope: its header line ("type", "length", …) and its payload bytes.
struct EnvelopeItem {
  nlohmann::json header;
  std::string payload;
};

// The crash-report transport format: a header line (JSON object), then for each item a header
// line and a payload of the header's "length" bytes (or up to the next newline when the header
// names no length), each followed by a newline.
struct Envelope {
  nlohmann::json header;
  std::vector<EnvelopeItem> items;

  // The envelope of one event: header {event_id, dsn, sent_at}, one item of type "event".
  static Envelope forEvent(const std::string& eventId, const std::string& dsn,
                           const std::string& sentAt, std::string eventJson);

  std::string serialized() const;
  static Result<Envelope> parse(std::string_view text);
};

}  // namespace lumora

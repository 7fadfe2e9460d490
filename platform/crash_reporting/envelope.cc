#include "platform/crash_reporting/envelope.h"

#include <fmt/format.h>

namespace lumora {
namespace {

Error malformed(std::string_view why) {
  return PlatformError("CrashReporting", 2, fmt::format("malformed envelope: {}", why));
}

// The JSON object on the line starting at `offset`; moves `offset` past the line's newline.
Result<nlohmann::json> readHeaderLine(std::string_view text, size_t& offset) {
  auto end = text.find('\n', offset);
  auto line = text.substr(offset, end == std::string_view::npos ? end : end - offset);
  offset = end == std::string_view::npos ? text.size() : end + 1;
  auto header = nlohmann::json::parse(line, nullptr, false);
  if (header.is_discarded() || !header.is_object()) {
    return std::unexpected(malformed("a header line is not a JSON object"));
  }
  return header;
}

}  // namespace

Envelope Envelope::forEvent(const std::string& eventId, const std::string& dsn,
                            const std::string& sentAt, std::string eventJson) {
  Envelope envelope;
  envelope.header = {{"event_id", eventId}, {"dsn", dsn}, {"sent_at", sentAt}};
  nlohmann::json itemHeader = {
      {"type", "event"}, {"length", eventJson.size()}, {"content_type", "application/json"}};
  envelope.items.push_back({std::move(itemHeader), std::move(eventJson)});
  return envelope;
}

std::string Envelope::serialized() const {
  // Text that is not UTF-8 (a path, a configured DSN) is replaced rather than refused.
  constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
  std::string text = header.dump(-1, ' ', false, kReplace) + "\n";
  for (const auto& item : items) {
    nlohmann::json itemHeader = item.header;
    itemHeader["length"] = item.payload.size();
    text += itemHeader.dump(-1, ' ', false, kReplace) + "\n" + item.payload + "\n";
  }
  return text;
}

Result<Envelope> Envelope::parse(std::string_view text) {
  Envelope envelope;
  size_t offset = 0;
  auto header = readHeaderLine(text, offset);
  if (!header) return std::unexpected(header.error());
  envelope.header = std::move(*header);
  while (offset < text.size()) {
    // Blank lines between items carry nothing.
    if (text[offset] == '\n') {
      ++offset;
      continue;
    }
    auto itemHeader = readHeaderLine(text, offset);
    if (!itemHeader) return std::unexpected(itemHeader.error());
    if (!itemHeader->contains("type") || !(*itemHeader)["type"].is_string()) {
      return std::unexpected(malformed("an item header has no type"));
    }
    std::string payload;
    if (itemHeader->contains("length")) {
      const auto& length = (*itemHeader)["length"];
      if (!length.is_number_unsigned() || length.get<size_t>() > text.size() - offset) {
        return std::unexpected(malformed("an item's length does not fit the envelope"));
      }
      payload = std::string(text.substr(offset, length.get<size_t>()));
      offset += payload.size();
      if (offset < text.size()) {
        if (text[offset] != '\n')
          return std::unexpected(malformed("an item does not end its line"));
        ++offset;
      }
    } else {
      auto end = text.find('\n', offset);
      payload =
          std::string(text.substr(offset, end == std::string_view::npos ? end : end - offset));
      offset = end == std::string_view::npos ? text.size() : end + 1;
    }
    envelope.items.push_back({std::move(*itemHeader), std::move(payload)});
  }
  return envelope;
}

}  // namespace lumora

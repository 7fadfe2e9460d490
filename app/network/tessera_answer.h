#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The name of the one member inside "distribution" of the initial-preferences file; the
// browser reads its attribution from there.
inline constexpr const char* kInitialPreferencesDistributionKey = "tessera";

// What the attribution request takes from a match answer's body: only a JSON object counts, and
// of it only a "rawData" string.
struct TesseraAnswer {
  bool isObject = false;
  std::optional<std::string> rawData;
};

// `body` decoded with the nesting bound of everything taken from the network: a document nested
// too deeply counts as no document, like any other that does not parse.
TesseraAnswer decodeTesseraAnswer(std::string_view body);

// The initial-preferences document that hands `rawData` to the browser; absent when `rawData`
// cannot be serialised (it is no UTF-8).
std::optional<std::string> initialPreferencesDocument(std::string_view rawData);

}  // namespace lumora

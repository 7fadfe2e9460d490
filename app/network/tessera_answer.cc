/*
 * Turns a match answer's body into a TesseraAnswer and builds the initial-preferences JSON that
 * carries a rawData string.
 */
#include "app/network/tessera_answer.h"

#include <nlohmann/json.hpp>

#include "app/network/bounded_json.h"

namespace lumora {

TesseraAnswer decodeTesseraAnswer(std::string_view body) {
  auto document = parseBoundedJson(body);
  // A body that does not parse, or that parses to an array, a string or null, yields isObject
  // false and no rawData.
  if (!document.is_object()) return {};
  auto rawData = document.find("rawData");
  if (rawData == document.end() || !rawData->is_string())
    return {.isObject = true, .rawData = std::nullopt};
  return {.isObject = true, .rawData = rawData->get<std::string>()};
}

std::optional<std::string> initialPreferencesDocument(std::string_view rawData) {
  try {
    nlohmann::json preferences = {
        {"distribution", {{kInitialPreferencesDistributionKey, std::string(rawData)}}}};
    // dump throws on text that is not UTF-8, and that throw becomes nullopt here.
    return preferences.dump();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace lumora

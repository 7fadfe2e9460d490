// libFuzzer target: arbitrary bytes as a match answer, taken the way the attribution client
// takes one: parsed with the nesting bound, an object serialised and read again, its "rawData"
// string put into the initial preferences document. Nothing may crash, and an object must
// survive the round trip unchanged.
#include <cstdlib>
#include <string_view>

#include "app/network/bounded_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto body = lumora::parseBoundedJson(text);
  if (!body.is_object()) return 0;
  auto serialised = body.dump();
  auto object = nlohmann::json::parse(serialised, nullptr, /*allow_exceptions=*/false);
  if (object != body) std::abort();
  auto rawData = object.find("rawData");
  if (rawData == object.end() || !rawData->is_string()) return 0;
  try {
    nlohmann::json preferences = {{"distribution", {{"tessera", rawData->get<std::string>()}}}};
    (void)preferences.dump();
  } catch (const nlohmann::json::exception&) {
    // The client logs and saves nothing; no other exception may escape.
  }
  return 0;
}

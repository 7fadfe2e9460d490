// libFuzzer target: arbitrary bytes as a match answer, decoded by the attribution request's own
// decoder. Nothing may crash or throw; a "rawData" string, which comes from parsed JSON, must
// make an initial-preferences document that carries it back unchanged; and the bytes themselves
// as raw data either make a document or are refused, never thrown.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/network/tessera_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)lumora::initialPreferencesDocument(text);
  auto answer = lumora::decodeTesseraAnswer(text);
  if (!answer.rawData) return 0;
  if (!answer.isObject) std::abort();
  auto document = lumora::initialPreferencesDocument(*answer.rawData);
  if (!document) std::abort();
  auto preferences = nlohmann::json::parse(*document, nullptr, /*allow_exceptions=*/false);
  nlohmann::json expected = {
      {"distribution", {{lumora::kInitialPreferencesDistributionKey, *answer.rawData}}}};
  if (preferences != expected) std::abort();
  return 0;
}

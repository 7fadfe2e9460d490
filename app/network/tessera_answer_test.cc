/*
 * Checks which answer bodies count as objects with a rawData string, and checks the preferences
 * JSON built from rawData, including text that cannot be serialised.
 */
#include "app/network/tessera_answer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace lumora {
namespace {

struct AnswerCase {
  std::string body;
  bool isObject;
  std::optional<std::string> rawData;
};

TEST(TesseraAnswerTest, OnlyAnObjectCountsAndOnlyItsRawDataString) {
  // One hundred nested arrays go past the parse's nesting bound, so this otherwise valid object
  // decodes as no object at all.
  const std::string tooDeep =
      "{\"rawData\":\"x\",\"a\":" + std::string(100, '[') + std::string(100, ']') + "}";
  const AnswerCase cases[] = {
      {R"({"rawData":"abc","other":[1,{"x":null}]})", true, "abc"},
      {R"({"rawData":"caf\u00e9 \"q\""})", true, "caf\xc3\xa9 \"q\""},
      {R"({"rawData":5})", true, std::nullopt},
      {R"({"rawData":null})", true, std::nullopt},
      {R"({"other":"abc"})", true, std::nullopt},
      {"{}", true, std::nullopt},
      {"[]", false, std::nullopt},
      {"null", false, std::nullopt},
      {R"("rawData")", false, std::nullopt},
      {"", false, std::nullopt},
      {"<html>503</html>", false, std::nullopt},
      {R"({"rawData":"abc")", false, std::nullopt},
      {tooDeep, false, std::nullopt},
  };
  for (const auto& c : cases) {
    // Names the failing body in the output of any EXPECT below.
    SCOPED_TRACE(c.body);
    auto answer = decodeTesseraAnswer(c.body);
    EXPECT_EQ(answer.isObject, c.isObject);
    EXPECT_EQ(answer.rawData, c.rawData);
  }
}

TEST(TesseraAnswerTest, PreferencesCarryRawDataUnderTheDistributionKey) {
  // The quotes inside must come out escaped, and the object holds only the distribution member.
  auto document = initialPreferencesDocument("new \"quoted\" data");
  ASSERT_TRUE(document);
  EXPECT_EQ(*document, R"({"distribution":{"tessera":"new \"quoted\" data"}})");
}

TEST(TesseraAnswerTest, RawDataThatIsNoUtf8HasNoPreferences) {
  // dump rejects both byte strings as not UTF-8, so neither yields a document.
  EXPECT_FALSE(initialPreferencesDocument("abc\xff"));
  EXPECT_FALSE(initialPreferencesDocument("\xed\xa0\x80"));
}

}  // namespace
}  // namespace lumora

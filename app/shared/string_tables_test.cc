// Every language's string table against the English one: every text translated, its place
// holders and the legal sentence's two link texts kept, and no English left but the words these
// languages write in English.

#include "app/shared/string_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "app/shared/localizer.h"

namespace lumora {
namespace {

const char* const kLanguages[] = {
    "en", "ar", "bg", "bn",  "ca", "cs", "da", "de", "el",    "es",    "es_419",
    "et", "fa", "fi", "fil", "fr", "he", "hi", "hr", "hu",    "id",    "it",
    "ja", "ko", "lt", "lv",  "ms", "nb", "nl", "pl", "pt_BR", "pt_PT", "ro",
    "ru", "sk", "sl", "sr",  "sv", "th", "tr", "uk", "vi",    "zh_CN", "zh_TW",
};

// Written in English in every language: the product's name, the button's word, the digest's
// and the option's names.
const char* const kInternational[] = {"Lumora", "OK", "MD5", "--yes"};

std::multiset<std::string> placeholdersOf(const std::string& text) {
  std::multiset<std::string> found;
  static const std::regex placeholder("%[0-9]");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
       it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

// A text's letters once the international words and the place holders are taken out: a
// translation equal to the English text is English left unless nothing of it remains.
std::string withoutInternationalWords(std::string text) {
  for (const char* word : kInternational) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word)) {
      text.erase(at, std::string(word).size());
    }
  }
  text = std::regex_replace(text, std::regex("%[0-9]"), "");
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](char c) { return !std::isalpha(static_cast<unsigned char>(c)); }),
             text.end());
  return text;
}

TEST(StringTablesTest, EveryLanguageHasATableAndEnglishComesFirst) {
  ASSERT_FALSE(stringTables().empty());
  EXPECT_EQ(stringTables().front().language, "en");
  for (const char* language : kLanguages) {
    EXPECT_NE(stringTable(language), nullptr) << "no table for " << language;
  }
  EXPECT_EQ(stringTable("xx"), nullptr);
}

TEST(StringTablesTest, EveryTableTranslatesEveryTextKeepingPlaceholdersAndLinks) {
  const StringTable* english = stringTable("en");
  ASSERT_NE(english, nullptr);
  ASSERT_EQ(english->entries.size(), 52u);
  for (const auto& table : stringTables()) {
    if (table.language == "en") continue;
    SCOPED_TRACE(std::string(table.language));
    EXPECT_TRUE(std::ranges::is_sorted(table.entries, {}, &StringTableEntry::key));
    for (const auto& [key, englishText] : english->entries) {
      const std::string_view* text = table.find(key);
      if (!text) {
        ADD_FAILURE() << "no translation of \"" << key << "\"";
        continue;
      }
      const std::string translated(*text);
      if (translated == englishText && !withoutInternationalWords(translated).empty()) {
        ADD_FAILURE() << "English left: \"" << translated << "\"";
      }
      EXPECT_EQ(placeholdersOf(translated), placeholdersOf(std::string(englishText)))
          << "\"" << translated << "\" for \"" << key << "\"";
    }
    for (const auto& entry : table.entries) {
      EXPECT_NE(english->find(entry.key), nullptr) << "a key English lacks: " << entry.key;
    }

    // The two link texts lie word for word in the sentence, apart from each other.
    Localizer texts(table.language);
    const std::string sentence = texts.text("BOTTOM_EULA_AND_PP_TEXT", {"Lumora"});
    const std::string eula = texts.text("EULA_TEXT_TO_HYPERLINK");
    const std::string privacy = texts.text("PP_TEXT_TO_HYPERLINK");
    auto eulaAt = sentence.find(eula);
    auto privacyAt = sentence.find(privacy);
    ASSERT_NE(eulaAt, std::string::npos) << eula << " in " << sentence;
    ASSERT_NE(privacyAt, std::string::npos) << privacy << " in " << sentence;
    EXPECT_TRUE(eulaAt + eula.size() <= privacyAt || privacyAt + privacy.size() <= eulaAt)
        << "the links overlap in " << sentence;
    EXPECT_NE(sentence.find("Lumora"), std::string::npos) << sentence;

    // The console's command-line option is named as it is typed.
    EXPECT_NE(texts.text("answered [%1] %2: no terminal; use --yes to continue without asking")
                  .find("--yes"),
              std::string::npos);
  }
}

// The check above, on a table made for it: each fault is reported.
TEST(StringTablesTest, TheChecksSeeEnglishLeftAndALostPlaceholder) {
  EXPECT_FALSE(withoutInternationalWords("Please wait").empty());
  EXPECT_TRUE(withoutInternationalWords("OK").empty());
  EXPECT_TRUE(withoutInternationalWords("%1 MD5 --yes: Lumora").empty());
  EXPECT_NE(placeholdersOf("%1 Browser %2"), placeholdersOf("%1 Browser"));
  EXPECT_EQ(placeholdersOf("%2 then %1"), placeholdersOf("%1 and %2"));
}

}  // namespace
}  // namespace lumora

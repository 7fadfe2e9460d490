/*
 * Tests locale-name matching, the environment's choice of messages locale, right-to-left
 * detection, the lookup fallback and place-holder filling. Each table-driven test streams its
 * input with a failure, so a failing case names itself.
 */
#include "app/shared/localizer.h"

#include <gtest/gtest.h>

#include <map>

#include "app/shared/message_language.h"

namespace lumora {
namespace {

TEST(MessageLanguageTest, LocalesFindTheTablePeopleExpect) {
  struct Case {
    const char* locale;
    const char* table;
  };
  // The cases cover dropping everything after "." and "@", case folding ("DE_de"), hyphen
  // separators, old codes (iw, in, tl, no) and English for anything unmatched. "zh_Hans_HK" shows
  // the script outranking the region: Hans gives zh_CN, though HK alone would give zh_TW.
  const Case cases[] = {
      {"de_DE.UTF-8", "de"},
      {"de_AT.UTF-8@euro", "de"},
      {"DE_de", "de"},
      {"pt", "pt_PT"},
      {"pt_PT.UTF-8", "pt_PT"},
      {"pt_BR.UTF-8", "pt_BR"},
      {"pt-BR", "pt_BR"},
      {"es", "es"},
      {"es_ES.UTF-8", "es"},
      {"es_MX.UTF-8", "es_419"},
      {"es_AR", "es_419"},
      {"es_US", "es_419"},
      {"es_419", "es_419"},
      {"zh", "zh_CN"},
      {"zh_CN.GB18030", "zh_CN"},
      {"zh_SG", "zh_CN"},
      {"zh_TW.UTF-8", "zh_TW"},
      {"zh_HK", "zh_TW"},
      {"zh_MO", "zh_TW"},
      {"zh_Hant", "zh_TW"},
      {"zh-Hant-HK", "zh_TW"},
      {"zh_Hans_HK", "zh_CN"},
      {"nb_NO.UTF-8", "nb"},
      {"no", "nb"},
      {"nn_NO", "nb"},
      {"fil_PH.UTF-8", "fil"},
      {"tl", "fil"},
      {"ar_EG.UTF-8", "ar"},
      {"he_IL", "he"},
      {"iw_IL", "he"},
      {"fa_IR", "fa"},
      {"sr_RS@latin", "sr"},
      {"in_ID", "id"},
      {"en_GB.UTF-8", "en"},
      {"C", "en"},
      {"C.UTF-8", "en"},
      {"POSIX", "en"},
      {"", "en"},
      {"kk_KZ", "en"},
      {"xx", "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tableLanguageFor(c.locale), c.table) << c.locale;
  }
}

TEST(MessageLanguageTest, TheFirstVariableSetAndNotEmptyNamesTheLocale) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* locale;
  };
  // The order is LC_ALL, LC_MESSAGES, LANG; an empty value counts as unset and falls through to
  // the next variable.
  const Case cases[] = {
      {{{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ja_JP"}}, "fr_FR"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ja_JP"}}, "de_DE"},
      {{{"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, "ja_JP.UTF-8"},
      // LANGUAGE and the other categories are not the messages' locale.
      {{{"LANGUAGE", "it"}, {"LC_CTYPE", "ru_RU"}}, "C"},
      {{}, "C"},
  };
  for (const auto& c : cases) {
    // The fake getenv reads the case's map and returns null for an absent name, the way the real
    // getenv does.
    auto locale = messagesLocale([&](const char* name) -> const char* {
      auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(locale, c.locale);
  }
}

// Runs over every shipped table, so a new right-to-left table must also be added to isRightToLeft
// for this test to pass.
TEST(MessageLanguageTest, ArabicHebrewAndPersianAreWrittenRightToLeft) {
  for (const auto& table : stringTables()) {
    bool expected = table.language == "ar" || table.language == "he" || table.language == "fa";
    EXPECT_EQ(isRightToLeft(table.language), expected) << table.language;
  }
}

// Covers the three steps of lookup: the language's table, then the English table, then the key
// itself.
TEST(LocalizerTest, TextsComeFromTheLanguageThenEnglishThenTheKey) {
  Localizer german("de");
  EXPECT_EQ(german.text("Install"), "Installieren");
  EXPECT_EQ(german.text("Not a key of the tables"), "Not a key of the tables");
  Localizer english("en");
  // The English table's own text, not its key.
  EXPECT_EQ(english.text("Ok"), "OK");
  // For this to pass, the English text must place its argument before "Browser".
  EXPECT_EQ(english.text("Browser could not be installed", {"Lumora"}),
            "Lumora Browser could not be installed");
  // A language without a table speaks English.
  Localizer unknown("xx");
  // "xx" has no table, so the localizer reports "en" and gives English texts.
  EXPECT_EQ(unknown.language(), "en");
  EXPECT_EQ(unknown.text("Install"), "Install");
  EXPECT_EQ(Localizer::forLocale("pt_BR.UTF-8").language(), "pt_BR");
  // "he_IL.UTF-8" maps to the "he" table, which is written right to left.
  EXPECT_TRUE(Localizer::forLocale("he_IL.UTF-8").rightToLeft());
  EXPECT_FALSE(german.rightToLeft());
}

// Calls withArguments directly, so these cases do not depend on any table's contents.
TEST(LocalizerTest, ArgumentsFillThePlaceholdersInOnePass) {
  struct Case {
    const char* text;
    std::vector<std::string> arguments;
    const char* expected;
  };
  const Case cases[] = {
      {"%1 Browser %2 (build %3)", {"Lumora", "2.0", "7"}, "Lumora Browser 2.0 (build 7)"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      // An argument's own place holder is not filled again.
      {"The log is at %1", {"/tmp/%2%1"}, "The log is at /tmp/%2%1"},
      // A place holder without argument stays; an argument may be left out.
      {"%1 and %2", {"x"}, "x and %2"},
      {"Abort", {"Lumora"}, "Abort"},
      {"100%", {"x"}, "100%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withArguments(c.text, c.arguments), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace lumora

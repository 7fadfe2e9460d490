#include "app/ui/localization.h"

#include <gtest/gtest.h>

namespace lumora::ui {
namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  ~LocalizationTest() override { installTranslations(QLocale(QLocale::English)); }
};

TEST_F(LocalizationTest, LegalSentenceHoldsBothLinkTextsWordForWordInEveryLanguage) {
  for (auto language : {QLocale::English, QLocale::German}) {
    installTranslations(QLocale(language));
    QString sentence = localizedString("BOTTOM_EULA_AND_PP_TEXT", {"Lumora"});
    QString eula = localizedString("EULA_TEXT_TO_HYPERLINK");
    QString privacy = localizedString("PP_TEXT_TO_HYPERLINK");
    SCOPED_TRACE(sentence.toStdString());
    EXPECT_NE(eula, "EULA_TEXT_TO_HYPERLINK");
    EXPECT_NE(privacy, "PP_TEXT_TO_HYPERLINK");
    EXPECT_TRUE(sentence.contains(eula));
    EXPECT_TRUE(sentence.contains(privacy));
    EXPECT_TRUE(sentence.contains("Lumora"));
    EXPECT_FALSE(sentence.contains("%1"));
  }
}

TEST_F(LocalizationTest, TablesFollowTheLocaleAndFallBackToEnglish) {
  struct Case {
    QLocale::Language language;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {QLocale::English, "Please wait", "Please wait"},
      {QLocale::German, "Please wait", "Bitte warten"},
      {QLocale::German, "Install", "Installieren"},
      // No French table: English throughout.
      {QLocale::French, "PP_TEXT_TO_HYPERLINK", "Privacy Policy"},
      {QLocale::French, "Install", "Install"},
      // A key without translation stands for itself.
      {QLocale::German, "Not a key of the tables", "Not a key of the tables"},
  };
  for (const auto& c : cases) {
    installTranslations(QLocale(c.language));
    EXPECT_EQ(localizedString(c.key).toStdString(), c.expected) << c.key;
  }
}

TEST_F(LocalizationTest, ArgumentsFillTheTranslationsPlaceholders) {
  installTranslations(QLocale(QLocale::English));
  EXPECT_EQ(localizedString(LocalizedText{"Browser is already installed & running", {"A", "B"}}),
            "A Browser is already installed and running. Quit B Browser to reinstall it?");
  // A translation may leave an argument out; a key standing for itself has no placeholder.
  EXPECT_EQ(localizedString("Abort Reinstall", {"Lumora"}), "Abort Reinstall");
  EXPECT_EQ(localizedString("Not a key", {"Lumora"}), "Not a key");
}

}  // namespace
}  // namespace lumora::ui

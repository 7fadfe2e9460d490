/*
 * Checks the translation installers and lookups against the shared string tables: every table
 * holds the legal sentence with both link texts, Qt locales and locale names map to a table and a
 * layout direction, placeholders take arguments, and each pseudo-locale transforms every English
 * entry. The installed table and the application's direction are process-wide, so the fixture's
 * destructor reinstalls English after each test to keep one test's language out of the next. Each
 * check installs first and then reads installedLanguage, localizedString or
 * QGuiApplication::layoutDirection.
 */
#include "app/ui/localization.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegularExpression>

#include "app/shared/string_tables.h"
#include "app/ui/pseudo_locale.h"

namespace lumora::ui {
namespace {

// Sorted so that a translation may reorder its placeholders and still match: "%2 of %1" and "%1
// then %2" both give %1, %2. Only one digit is matched, so "%12" counts as "%1".
QStringList placeholdersOf(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression("%\\d").globalMatch(text)) found << match.captured();
  found.sort();
  return found;
}

// The words a pseudo-locale lengthens: all but the placeholders and the words around them.
QString lengthenedWords(const QString& text) {
  // A placeholder glued to a word drops the whole word; "Quit %1 now" keeps "Quit now".
  QStringList words = text.split(' ');
  words.removeIf([](const QString& word) { return word.contains('%'); });
  return words.join(' ');
}

class LocalizationTest : public ::testing::Test {
 protected:
  ~LocalizationTest() override { installTranslations(QLocale(QLocale::English)); }
};

TEST_F(LocalizationTest, LegalSentenceHoldsBothLinkTextsWordForWordInEveryLanguage) {
  for (const auto& table : stringTables()) {
    // The ASSERT checks that each table's own name maps back to that table rather than to a
    // fallback.
    installTranslations(table.language);
    ASSERT_EQ(installedLanguage().toStdString(), table.language);
    QString sentence = localizedString("BOTTOM_EULA_AND_PP_TEXT", {"Lumora"});
    QString eula = localizedString("EULA_TEXT_TO_HYPERLINK");
    QString privacy = localizedString("PP_TEXT_TO_HYPERLINK");
    SCOPED_TRACE(sentence.toStdString());
    // A missing key comes back as itself, so comparing against the key catches a table without the
    // link texts.
    EXPECT_NE(eula, "EULA_TEXT_TO_HYPERLINK");
    EXPECT_NE(privacy, "PP_TEXT_TO_HYPERLINK");
    // cutOutLinks finds each link by its exact text in the sentence, so a translation whose
    // sentence words the link differently would leave it as plain words.
    EXPECT_TRUE(sentence.contains(eula));
    EXPECT_TRUE(sentence.contains(privacy));
    EXPECT_TRUE(sentence.contains("Lumora"));
    EXPECT_FALSE(sentence.contains("%1"));
  }
}

// The window chooses its table as the console does, from a Qt locale or the locale's name.
TEST_F(LocalizationTest, TablesFollowTheLocaleAndFallBackToEnglish) {
  struct Case {
    QLocale locale;
    const char* table;
    Qt::LayoutDirection direction;
  };
  // Where a language has several tables, territory or script decides: Mexico gives es_419 while
  // Spain gives es, Singapore gives zh_CN while Hong Kong gives zh_TW, and Norwegian Nynorsk lands
  // on nb.
  const Case cases[] = {
      {QLocale(QLocale::English), "en", Qt::LeftToRight},
      {QLocale(QLocale::German, QLocale::Austria), "de", Qt::LeftToRight},
      {QLocale(QLocale::French, QLocale::Canada), "fr", Qt::LeftToRight},
      {QLocale(QLocale::Spanish, QLocale::Spain), "es", Qt::LeftToRight},
      {QLocale(QLocale::Spanish, QLocale::Mexico), "es_419", Qt::LeftToRight},
      {QLocale(QLocale::Portuguese, QLocale::Portugal), "pt_PT", Qt::LeftToRight},
      {QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR", Qt::LeftToRight},
      {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China), "zh_CN",
       Qt::LeftToRight},
      {QLocale(QLocale::Chinese, QLocale::Singapore), "zh_CN", Qt::LeftToRight},
      {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), "zh_TW",
       Qt::LeftToRight},
      {QLocale(QLocale::Chinese, QLocale::HongKong), "zh_TW", Qt::LeftToRight},
      {QLocale(QLocale::NorwegianNynorsk), "nb", Qt::LeftToRight},
      {QLocale(QLocale::Filipino), "fil", Qt::LeftToRight},
      {QLocale(QLocale::Arabic, QLocale::Egypt), "ar", Qt::RightToLeft},
      {QLocale(QLocale::Hebrew), "he", Qt::RightToLeft},
      {QLocale(QLocale::Persian), "fa", Qt::RightToLeft},
      // No table: English.
      {QLocale(QLocale::Kazakh), "en", Qt::LeftToRight},
  };
  for (const auto& c : cases) {
    installTranslations(c.locale);
    EXPECT_EQ(installedLanguage().toStdString(), c.table) << c.locale.name().toStdString();
    EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction) << c.table;
  }
  // A bare language name resolves to one of its tables, and the text is compared with that table's
  // own entry rather than a fixed string.
  installTranslations("pt");
  EXPECT_EQ(installedLanguage(), "pt_PT");
  EXPECT_EQ(localizedString("Install"),
            QString::fromStdString(std::string(*stringTable("pt_PT")->find("Install"))));
  // A name with territory and encoding suffix still reaches the German table.
  installTranslations("de_DE.UTF-8");
  EXPECT_EQ(localizedString("Install"), "Installieren");
  // A key without translation stands for itself.
  EXPECT_EQ(localizedString("Not a key of the tables"), "Not a key of the tables");
}

TEST_F(LocalizationTest, ArgumentsFillTheTranslationsPlaceholders) {
  installTranslations(QLocale(QLocale::English));
  // The key differs from its English text, so the result shows both that the entry was looked up
  // and that %1 and %2 were filled.
  EXPECT_EQ(localizedString(LocalizedText{"Browser is already installed & running", {"A", "B"}}),
            "A Browser is already installed and running. Quit B Browser to reinstall it?");
  // A translation may leave an argument out; a key standing for itself has no placeholder.
  EXPECT_EQ(localizedString("Abort Reinstall", {"Lumora"}), "Abort Reinstall");
  EXPECT_EQ(localizedString("Not a key", {"Lumora"}), "Not a key");
}

// Both pseudo-locales lengthen and accent every text; the right-to-left one also writes each
// word right to left and mirrors the application.
TEST_F(LocalizationTest, ThePseudoLocalesLengthenAndAccentEveryTextKeepingPlaceholdersAndLinks) {
  const StringTable* english = stringTable("en");
  ASSERT_NE(english, nullptr);
  // Both directions run the same checks over every English key, so a pseudo transform that breaks
  // any single entry fails here.
  for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    installPseudoTranslations(direction);
    SCOPED_TRACE(installedLanguage().toStdString());
    EXPECT_EQ(QGuiApplication::layoutDirection(), direction);
    for (const auto& [key, englishView] : english->entries) {
      const QString englishText = QString::fromUtf8(englishView.data(), englishView.size());
      QString text = localizedString(QString::fromUtf8(key.data(), key.size()));
      SCOPED_TRACE(text.toStdString());
      EXPECT_EQ(text, direction == Qt::RightToLeft ? pseudoLocalizedRightToLeft(englishText)
                                                   : pseudoLocalized(englishText));
      // Placeholders and their neighbouring words are excluded because they are not lengthened; 10
      // characters of English words must become at least 14.
      EXPECT_GE(lengthenedWords(text).size(), lengthenedWords(englishText).size() * 1.4);
      EXPECT_EQ(placeholdersOf(text), placeholdersOf(englishText));
      EXPECT_EQ(text.count(' '), englishText.count(' ')) << "blanks are where lines may break";
      EXPECT_FALSE(text.contains(QRegularExpression("[aeiouAEIOU]"))) << "a vowel left plain";
      // U+202E, the right-to-left override, must appear exactly when the mirrored pseudo-locale is
      // on and the English text has a word character.
      EXPECT_EQ(text.contains(QChar(0x202E)),
                direction == Qt::RightToLeft && englishText.contains(QRegularExpression("\\w")));
    }
    // The link texts must survive the transform inside the sentence too, or the legal sentence
    // would show no links in the pseudo-locales.
    QString sentence = localizedString("BOTTOM_EULA_AND_PP_TEXT", {"Lumora"});
    EXPECT_TRUE(sentence.contains(localizedString("EULA_TEXT_TO_HYPERLINK")));
    EXPECT_TRUE(sentence.contains(localizedString("PP_TEXT_TO_HYPERLINK")));
    EXPECT_TRUE(sentence.contains("Lumora"));
  }
  // Follows the right-to-left pseudo-locale, so it also checks that a real locale restores
  // left-to-right layout.
  installTranslations(QLocale(QLocale::German));
  EXPECT_EQ(localizedString("Install"), "Installieren") << "a locale's table replaces it";
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace
}  // namespace lumora::ui

#include "app/ui/localization.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>

#include "app/ui/pseudo_locale.h"

namespace lumora::ui {
namespace {

const QLocale kSimplifiedChinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);

// Every language with a string table.
const QLocale kLanguages[] = {QLocale(QLocale::English),  QLocale(QLocale::German),
                              QLocale(QLocale::French),   QLocale(QLocale::Spanish),
                              QLocale(QLocale::Japanese), kSimplifiedChinese};

// A string table as its file holds it: key → translation.
std::map<QString, QString> readTable(const QString& path) {
  std::map<QString, QString> table;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return table;
  QXmlStreamReader xml(&file);
  QString source;
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (xml.isStartElement() && xml.name() == u"source") source = xml.readElementText();
    if (xml.isStartElement() && xml.name() == u"translation") {
      // An unfinished translation is no translation.
      bool unfinished = xml.attributes().value("type") == u"unfinished";
      QString text = xml.readElementText();
      table[source] = unfinished ? QString() : text;
    }
    if (xml.hasError())
      ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
  }
  return table;
}

QStringList placeholdersOf(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression("%\\d").globalMatch(text)) found << match.captured();
  found.sort();
  return found;
}

class LocalizationTest : public ::testing::Test {
 protected:
  ~LocalizationTest() override { installTranslations(QLocale(QLocale::English)); }
};

TEST_F(LocalizationTest, EveryTableTranslatesEveryKeyAndLeavesNoEnglish) {
  const QDir folder(LUMORA_TRANSLATIONS_DIR);
  const auto english = readTable(folder.filePath("lumora_en.ts"));
  ASSERT_GT(english.size(), 10u);
  // The same word in every language these tables are for.
  const QStringList international = {"OK"};
  const QStringList tables = folder.entryList({"lumora_*.ts"});
  EXPECT_EQ(tables.size(), std::size(kLanguages)) << tables.join(" ").toStdString();
  for (const QString& name : tables) {
    if (name == "lumora_en.ts") continue;
    SCOPED_TRACE(name.toStdString());
    const auto table = readTable(folder.filePath(name));
    for (const auto& [key, englishText] : english) {
      auto entry = table.find(key);
      if (entry == table.end() || entry->second.isEmpty()) {
        ADD_FAILURE() << "no translation of \"" << key.toStdString() << "\"";
        continue;
      }
      const QString& text = entry->second;
      if (text == englishText && !international.contains(text)) {
        ADD_FAILURE() << "English left: \"" << text.toStdString() << "\"";
      }
      EXPECT_EQ(placeholdersOf(text), placeholdersOf(englishText)) << text.toStdString();
    }
    for (const auto& [key, text] : table) {
      EXPECT_TRUE(english.contains(key)) << "a key the English table lacks: " << key.toStdString();
    }
  }
}

TEST_F(LocalizationTest, LegalSentenceHoldsBothLinkTextsWordForWordInEveryLanguage) {
  for (const auto& language : kLanguages) {
    installTranslations(language);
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
    QLocale language;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {QLocale(QLocale::English), "Please wait", "Please wait"},
      {QLocale(QLocale::German), "Please wait", "Bitte warten"},
      {QLocale(QLocale::German), "Install", "Installieren"},
      {QLocale(QLocale::French, QLocale::Canada), "Install", "Installer"},
      {QLocale(QLocale::Spanish, QLocale::Mexico), "More", "Más"},
      {QLocale(QLocale::Japanese), "Install", "インストール"},
      {kSimplifiedChinese, "Install", "安装"},
      {QLocale(QLocale::Chinese, QLocale::Singapore), "Install", "安装"},
      // No Italian table, and none for Chinese in its traditional script: English throughout.
      {QLocale(QLocale::Italian), "PP_TEXT_TO_HYPERLINK", "Privacy Policy"},
      {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), "Install",
       "Install"},
      // A key without translation stands for itself.
      {QLocale(QLocale::German), "Not a key of the tables", "Not a key of the tables"},
  };
  for (const auto& c : cases) {
    installTranslations(c.language);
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

TEST_F(LocalizationTest, ThePseudoLocaleLengthensAndAccentsEveryTextKeepingPlaceholdersAndLinks) {
  const auto english = readTable(QDir(LUMORA_TRANSLATIONS_DIR).filePath("lumora_en.ts"));
  installPseudoTranslations();
  for (const auto& [key, englishText] : english) {
    QString text = localizedString(key);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(text, pseudoLocalized(englishText));
    EXPECT_GE(text.size(), englishText.size() * 1.4);
    EXPECT_EQ(placeholdersOf(text), placeholdersOf(englishText));
    EXPECT_EQ(text.count(' '), englishText.count(' ')) << "blanks are where lines may break";
    EXPECT_FALSE(text.contains(QRegularExpression("[aeiouAEIOU]"))) << "a vowel left plain";
  }
  QString sentence = localizedString("BOTTOM_EULA_AND_PP_TEXT", {"Lumora"});
  EXPECT_TRUE(sentence.contains(localizedString("EULA_TEXT_TO_HYPERLINK")));
  EXPECT_TRUE(sentence.contains(localizedString("PP_TEXT_TO_HYPERLINK")));
  EXPECT_TRUE(sentence.contains("Lumora"));
  installTranslations(QLocale(QLocale::German));
  EXPECT_EQ(localizedString("Install"), "Installieren") << "a locale's table replaces it";
}

}  // namespace
}  // namespace lumora::ui

#include "app/ui/localization.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <optional>

#include "app/ui/fatal_error.h"
#include "app/ui/pseudo_locale.h"

namespace lumora::ui {
namespace {

// Every key lives in one context, as in one string table.
constexpr const char* kContext = "Localizable";

struct InstalledTables {
  std::unique_ptr<QTranslator> base;
  std::unique_ptr<QTranslator> language;
  std::unique_ptr<QTranslator> pseudo;
};

// Answers with the English table's text made pseudo-localized.
class PseudoTranslator final : public QTranslator {
 public:
  explicit PseudoTranslator(const QTranslator& english) : english_(english) {}

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    QString text = english_.translate(context, sourceText, disambiguation, n);
    return pseudoLocalized(text.isEmpty() ? QString::fromUtf8(sourceText) : text);
  }

 private:
  const QTranslator& english_;
};

InstalledTables& installedTables() {
  static InstalledTables tables;
  return tables;
}

std::unique_ptr<QTranslator> loadTable(const QString& language) {
  auto table = std::make_unique<QTranslator>();
  if (!table->load(":/i18n/lumora_" + language + ".qm")) return nullptr;
  QCoreApplication::installTranslator(table.get());
  return table;
}

// The name of the table for a locale beyond English: the language's code, or for Chinese the
// table of its script (only Simplified Chinese has one).
std::optional<QString> tableFor(const QLocale& locale) {
  if (locale.language() == QLocale::Chinese) {
    if (locale.script() == QLocale::SimplifiedHanScript) return "zh_CN";
    return std::nullopt;
  }
  QString language = QLocale::languageToCode(locale.language());
  if (language == "en") return std::nullopt;
  return language;
}

}  // namespace

void installTranslations(const QLocale& locale) {
  auto& tables = installedTables();
  tables.pseudo.reset();
  tables.language.reset();
  tables.base.reset();
  tables.base = loadTable("en");
  // The language's table is installed last, so it is searched first.
  if (auto table = tableFor(locale)) tables.language = loadTable(*table);
}

void installPseudoTranslations() {
  installTranslations(QLocale(QLocale::English));
  auto& tables = installedTables();
  if (!tables.base) fatalError("The English string table is missing");
  tables.pseudo = std::make_unique<PseudoTranslator>(*tables.base);
  QCoreApplication::installTranslator(tables.pseudo.get());
}

QString localizedString(const QString& key, const QStringList& arguments) {
  QString text = QCoreApplication::translate(kContext, key.toUtf8().constData());
  // Filled by hand rather than with QString::arg, which complains about a translation that
  // leaves an argument out.
  for (qsizetype i = arguments.size(); i > 0; --i) {
    text.replace("%" + QString::number(i), arguments[i - 1]);
  }
  return text;
}

QString localizedString(const LocalizedText& text) {
  QStringList arguments;
  for (const auto& argument : text.arguments) arguments << QString::fromStdString(argument);
  return localizedString(QString::fromStdString(text.key), arguments);
}

}  // namespace lumora::ui

#include "app/ui/localization.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace lumora::ui {
namespace {

// Every key lives in one context, as in one string table.
constexpr const char* kContext = "Localizable";

struct InstalledTables {
  std::unique_ptr<QTranslator> base;
  std::unique_ptr<QTranslator> language;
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

}  // namespace

void installTranslations(const QLocale& locale) {
  auto& tables = installedTables();
  tables.language.reset();
  tables.base.reset();
  tables.base = loadTable("en");
  QString language = QLocale::languageToCode(locale.language());
  // The language's table is installed last, so it is searched first.
  if (language != "en") tables.language = loadTable(language);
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

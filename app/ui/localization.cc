/*
 * Keeps one process-wide record of the spoken string table and an optional pseudo-locale
 * direction, and answers every lookup from it. Both installTranslations overloads reduce the
 * locale to a name, build the Localizer for it and replace the record together with the
 * application's layout direction. installPseudoTranslations replaces it with the English table
 * plus a direction. localizedString reads the record on each call, so a text fetched before a
 * later install keeps its old language.
 */
#include "app/ui/localization.h"

#include <QGuiApplication>
#include <optional>

#include "app/shared/localizer.h"
#include "app/shared/message_language.h"
#include "app/ui/pseudo_locale.h"

namespace lumora::ui {
namespace {

// What the window speaks: one table of the shared string tables, or a pseudo-locale over the
// English one.
struct Installed {
  Localizer texts;
  // Set only by installPseudoTranslations; while set, texts holds the English table and this names
  // which pseudo-locale transforms it.
  std::optional<Qt::LayoutDirection> pseudo;
};

Installed& installed() {
  // Built on first use, so lookups made before any install speak English without a pseudo-locale.
  static Installed tables{Localizer("en"), std::nullopt};
  return tables;
}

void install(Installed tables, Qt::LayoutDirection direction) {
  // The whole record is assigned, so installing a real locale also clears any pseudo-locale.
  installed() = std::move(tables);
  QGuiApplication::setLayoutDirection(direction);
}

}  // namespace

void installTranslations(std::string_view localeName) {
  Localizer texts = Localizer::forLocale(localeName);
  auto direction = texts.rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  install({std::move(texts), std::nullopt}, direction);
}

void installTranslations(const QLocale& locale) {
  // "zh_Hant_TW", "es_Latn_MX": the parts the tables are chosen by.
  QString name = QLocale::languageToCode(locale.language());
  // A part is appended only when the locale carries one; the resulting name then goes through the
  // same table matching as a name given directly.
  if (locale.script() != QLocale::AnyScript) name += "_" + QLocale::scriptToCode(locale.script());
  if (locale.territory() != QLocale::AnyTerritory) {
    name += "_" + QLocale::territoryToCode(locale.territory());
  }
  installTranslations(name.toStdString());
}

void installPseudoTranslations(Qt::LayoutDirection direction) {
  install({Localizer("en"), direction}, direction);
}

QString installedLanguage() {
  const auto& tables = installed();
  // Checked first because texts then holds the English table, whose language cannot tell the
  // pseudo-locales apart.
  if (tables.pseudo) return *tables.pseudo == Qt::RightToLeft ? "pseudo-rtl" : "pseudo";
  return QString::fromStdString(tables.texts.language());
}

QString localizedString(const QString& key, const QStringList& arguments) {
  const auto& tables = installed();
  QString text = QString::fromStdString(tables.texts.text(key.toStdString()));
  // The pseudo transform runs on the looked-up text before the arguments are filled, so the
  // arguments themselves are never transformed.
  if (tables.pseudo) {
    text = *tables.pseudo == Qt::RightToLeft ? pseudoLocalizedRightToLeft(text)
                                             : pseudoLocalized(text);
  }
  // Filled in one pass, so that an argument's own "%1" stays as it is.
  std::vector<std::string> values;
  for (const auto& argument : arguments) values.push_back(argument.toStdString());
  return QString::fromStdString(withArguments(text.toStdString(), values));
}

QString localizedString(const LocalizedText& text) {
  QStringList arguments;
  for (const auto& argument : text.arguments) arguments << QString::fromStdString(argument);
  return localizedString(QString::fromStdString(text.key), arguments);
}

}  // namespace lumora::ui

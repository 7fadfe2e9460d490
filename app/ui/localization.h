#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string_view>

#include "app/shared/application_shell.h"

namespace lumora::ui {

// Speaks the string table of a locale, matched as every front end matches it
// (tableLanguageFor: "pt" → pt_PT, "es_MX" → es_419, "zh_HK" → zh_TW…, English otherwise), and
// lays the application out in the language's direction: right to left for Arabic, Hebrew and
// Persian, so that every view made afterwards is mirrored. Replaces what was installed before.
// GUI thread only.
void installTranslations(std::string_view localeName);
// The same for a Qt locale (its language, script and territory).
void installTranslations(const QLocale& locale);
// Installs the pseudo-locale in place of them: the English texts as pseudoLocalized gives them,
// left to right; or its right-to-left twin, with every word written right to left
// (pseudoLocalizedRightToLeft) and the application mirrored. For renderings and tests of the
// layout.
void installPseudoTranslations(Qt::LayoutDirection direction = Qt::LeftToRight);

// The table now spoken ("de", "ar"; "pseudo" or "pseudo-rtl" for the pseudo-locales).
QString installedLanguage();

// The localized text of a key (the keys are the English texts, or upper-case keys for the legal
// sentence). A key without translation stands for itself. The arguments fill the placeholders
// %1, %2… that a translation may hold; a translation may leave an argument out.
QString localizedString(const QString& key, const QStringList& arguments = {});
QString localizedString(const LocalizedText& text);

}  // namespace lumora::ui

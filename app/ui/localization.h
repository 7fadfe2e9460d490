#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "app/shared/application_shell.h"

namespace lumora::ui {

// Installs the string tables for a locale: English as the base, the locale's own language over
// it when the installer has one. Replaces the tables installed before. GUI thread only.
void installTranslations(const QLocale& locale);
// Installs the pseudo-locale in place of them: the English table's texts as pseudoLocalized
// gives them. For renderings and tests of the layout.
void installPseudoTranslations();

// The localized text of a key (the keys are the English texts, or upper-case keys for the legal
// sentence). A key without translation stands for itself. The arguments fill the placeholders
// %1, %2… that a translation may hold; a translation may leave an argument out.
QString localizedString(const QString& key, const QStringList& arguments = {});
QString localizedString(const LocalizedText& text);

}  // namespace lumora::ui

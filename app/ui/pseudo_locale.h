#pragma once

#include <QString>

namespace lumora::ui {

// The pseudo-locale's text of an English one: every letter accented and every word half as long
// again (from its own letters), so that a rendering shows both text that escaped localization
// and layout too tight for longer languages. Blanks and placeholders ("%1") stay as they are,
// and a word maps to the same text wherever it stands: a link text inside a sentence is still
// found there.
QString pseudoLocalized(const QString& english);

}  // namespace lumora::ui

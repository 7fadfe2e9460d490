#pragma once

#include <QString>

namespace lumora::ui {

// The pseudo-locale's text of an English one: every letter accented and every word half as long
// again (from its own letters), so that a rendering shows both text that escaped localization
// and layout too tight for longer languages. Blanks and placeholders ("%1", and a word holding
// one) stay as they are, and a word maps to the same text wherever it stands: a link text inside
// a sentence is still found there.
QString pseudoLocalized(const QString& english);

// The right-to-left twin: the same words, each written right to left (between the marks that
// override the direction of its letters), so that a mirrored rendering shows what a
// right-to-left language does to the layout. Blanks and placeholders stay as they are.
QString pseudoLocalizedRightToLeft(const QString& english);

}  // namespace lumora::ui

#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace lumora::ui {

// The legal sentence's layout, in three stages: cut the links out of the sentence, cut the rest
// into words, and place the tokens in centred lines (a measuring pass, then a placing pass).

struct LinkTextToken {
  QString text;
  bool isLink = false;

  bool operator==(const LinkTextToken&) const = default;
};

struct PlacedToken {
  LinkTextToken token;
  QRectF rect;  // top-left origin, y growing downwards
};

// Stage 1: for each non-empty link text in turn, every piece holding it is cut into the text
// before its first occurrence, the link text and the rest; empty pieces are left out. Only the
// first occurrence becomes a piece of its own; later ones stay in the rest as plain text.
QStringList cutOutLinks(const QString& text, const QStringList& linkTexts);

// Stage 2: a piece equal to a link text is one link token (a link never breaks across lines);
// every other piece is split at each single blank, empty parts included.
std::vector<LinkTextToken> cutIntoWords(const QStringList& pieces, const QStringList& linkTexts);

// Stage 3: places the tokens in lines of `width`, each line starting at an offset that roughly
// centres it, breaking before a token that does not fit.
using MeasureToken = std::function<QSizeF(const LinkTextToken&)>;
std::vector<PlacedToken> placeTokens(const std::vector<LinkTextToken>& tokens, double width,
                                     double wordSpacing, double lineHeight,
                                     const MeasureToken& measure);

// Moves each line that fits the width but starts before its left edge or ends after its right
// one back inside: the centring above counts the spacing after a line's last word, so a line
// that fills the width starts a point or two to the left of it. A line wider than the width
// stays where it is.
void keepLinesInside(std::vector<PlacedToken>& placed, double width);

// Mirrors placed tokens within `width`, for a sentence read right to left: the first token of
// each line ends at the line's right, the next one to its left.
void mirrorPlacedTokens(std::vector<PlacedToken>& placed, double width);

// Whether a point lies in a rectangle, with its left and top edges in and its right and bottom
// edges out.
bool rectContains(const QRectF& rect, QPointF point);

}  // namespace lumora::ui

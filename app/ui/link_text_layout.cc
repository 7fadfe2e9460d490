#include "app/ui/link_text_layout.h"

#include <algorithm>
#include <map>

namespace lumora::ui {

QStringList cutOutLinks(const QString& text, const QStringList& linkTexts) {
  QStringList pieces{text};
  for (const QString& link : linkTexts) {
    if (link.isEmpty()) continue;
    QStringList cut;
    for (const QString& piece : pieces) {
      qsizetype at = piece.indexOf(link);
      QStringList parts;
      if (at < 0) {
        parts = {piece};
      } else {
        parts = {piece.left(at), link, piece.mid(at + link.size())};
      }
      for (const QString& part : parts) {
        if (!part.isEmpty()) cut.append(part);
      }
    }
    pieces = cut;
  }
  return pieces;
}

std::vector<LinkTextToken> cutIntoWords(const QStringList& pieces, const QStringList& linkTexts) {
  std::vector<LinkTextToken> tokens;
  for (const QString& piece : pieces) {
    if (linkTexts.contains(piece)) {
      tokens.push_back({piece, true});
      continue;
    }
    for (const QString& word : piece.split(' ', Qt::KeepEmptyParts))
      tokens.push_back({word, false});
  }
  return tokens;
}

std::vector<PlacedToken> placeTokens(const std::vector<LinkTextToken>& tokens, double width,
                                     double wordSpacing, double lineHeight,
                                     const MeasureToken& measure) {
  // Start offsets of the lines, keyed by their y; the measuring pass fills them.
  std::map<double, double> lineStart;
  auto startOf = [&](double y) {
    auto found = lineStart.find(y);
    return found == lineStart.end() ? 0.0 : found->second;
  };

  std::vector<PlacedToken> placed;
  for (bool measuring : {true, false}) {
    double y = 0;
    double x = startOf(y);
    for (const auto& token : tokens) {
      QSizeF size = measure(token);
      if (x + size.width() > width) {
        if (measuring) {
          // A line that fits but fills the width would start left of the edge (x counts the
          // spacing after its last word): it starts at the edge instead, or the placing pass,
          // starting further left, would fit one more word on it than measured.
          double start = (width - x - wordSpacing) * 0.5;
          if (start < 0 && x - wordSpacing <= width) start = 0;
          lineStart[y] = start;
        }
        y += lineHeight;
        x = startOf(y);
      }
      if (!measuring) placed.push_back({token, QRectF(QPointF(x, y), size)});
      x += size.width() + wordSpacing;
    }
    // x still holds the spacing after the last token here, unlike at a break above.
    if (measuring) lineStart[y] = (width - x) * 0.5;
  }
  return placed;
}

void keepLinesInside(std::vector<PlacedToken>& placed, double width) {
  std::map<double, std::pair<double, double>> lines;  // y → leftmost, rightmost
  for (const auto& token : placed) {
    auto [line, added] = lines.try_emplace(token.rect.y(), token.rect.left(), token.rect.right());
    if (added) continue;
    line->second.first = std::min(line->second.first, token.rect.left());
    line->second.second = std::max(line->second.second, token.rect.right());
  }
  for (auto& token : placed) {
    auto [left, right] = lines[token.rect.y()];
    if (right - left > width) continue;
    if (left < 0)
      token.rect.translate(-left, 0);
    else if (right > width)
      token.rect.translate(width - right, 0);
  }
}

void mirrorPlacedTokens(std::vector<PlacedToken>& placed, double width) {
  for (auto& token : placed) token.rect.moveLeft(width - token.rect.right());
}

bool rectContains(const QRectF& rect, QPointF point) {
  return rect.left() <= point.x() && point.x() < rect.right() && rect.top() <= point.y() &&
         point.y() < rect.bottom();
}

}  // namespace lumora::ui

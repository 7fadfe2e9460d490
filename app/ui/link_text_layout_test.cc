#include "app/ui/link_text_layout.h"

#include <gtest/gtest.h>

#include <map>

namespace lumora::ui {
namespace {

// Measures each token by a table of widths; every token is 12 high.
MeasureToken widths(std::map<QString, double> table) {
  return [table](const LinkTextToken& token) {
    auto found = table.find(token.text);
    return QSizeF(found == table.end() ? 0 : found->second, 12);
  };
}

std::vector<double> xs(const std::vector<PlacedToken>& placed) {
  std::vector<double> result;
  for (const auto& p : placed) result.push_back(p.rect.x());
  return result;
}

std::vector<double> ys(const std::vector<PlacedToken>& placed) {
  std::vector<double> result;
  for (const auto& p : placed) result.push_back(p.rect.y());
  return result;
}

TEST(LinkTextLayoutTest, ALineOfTwoTokensIsCentredFromItsMeasuredWidth) {
  // Measured: 100 + 2 + 50 + 2 = 154, so the line starts at (300 - 154) / 2 = 73.
  auto placed = placeTokens({{"a"}, {"b"}}, 300, 2, 16, widths({{"a", 100}, {"b", 50}}));
  EXPECT_EQ(xs(placed), (std::vector<double>{73, 175}));
  EXPECT_EQ(ys(placed), (std::vector<double>{0, 0}));
  EXPECT_EQ(placed[0].rect.size(), QSizeF(100, 12));
}

// Read right to left, the first token ends where the left-to-right line's first one begins,
// mirrored: (300 - 154 - 2) / 2 = 72 from the right edge; "wide" on the next line.
TEST(LinkTextLayoutTest, AMirroredLineStartsAtTheRightWithItsFirstToken) {
  auto placed = placeTokens({{"a"}, {"b"}, {"wide"}}, 300, 2, 16,
                            widths({{"a", 100}, {"b", 50}, {"wide", 250}}));
  mirrorPlacedTokens(placed, 300);
  EXPECT_EQ(xs(placed), (std::vector<double>{128, 76, 26}));
  EXPECT_EQ(ys(placed), (std::vector<double>{0, 0, 16}));
  EXPECT_EQ(placed[0].rect.right(), 300 - 72);
  EXPECT_EQ(placed[1].rect.size(), QSizeF(50, 12));
}

// A wrapped line that fills the width: 150 + 2 + 148 ends at 300 with x = 302, so the centring
// would start it at (300 - 302 - 2) / 2 = -2, and the placing pass, starting there, would fit
// "c" on it too; it starts at 0 and keeps its two words. The last line, as wide as the view,
// would start at (300 - 302) / 2 = -1 and is moved back inside; the wide word's line, wider
// than the view, stays where the centring puts it, (300 - 322 - 2) / 2 = -12.
TEST(LinkTextLayoutTest, ALineFillingTheWidthStaysInsideWithTheWordsMeasured) {
  auto placed = placeTokens(
      {{"a"}, {"b"}, {"c"}, {"wide"}, {"d"}, {"e"}}, 300, 2, 16,
      widths({{"a", 150}, {"b", 148}, {"c", 10}, {"wide", 320}, {"d", 150}, {"e", 148}}));
  EXPECT_EQ(ys(placed), (std::vector<double>{0, 0, 16, 32, 48, 48}));
  EXPECT_EQ(xs(placed)[0], 0);
  EXPECT_EQ(placed[1].rect.right(), 300);
  EXPECT_EQ(xs(placed)[3], -12);
  EXPECT_EQ(xs(placed)[4], -1);
  keepLinesInside(placed, 300);
  EXPECT_EQ(xs(placed), (std::vector<double>{0, 152, 143, -12, 0, 152}));
}

TEST(LinkTextLayoutTest, AFirstTokenWiderThanTheViewLeavesTheFirstLineEmpty) {
  // Line 0 gets (300 - 0 - 2) / 2 = 149 and stays empty; line 16 gets (300 - 352) / 2 = -26.
  auto placed = placeTokens({{"wide"}}, 300, 2, 16, widths({{"wide", 350}}));
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].rect.topLeft(), QPointF(-26, 16));

  // Every line keeps its own offset: (300 - 102 - 2) / 2 = 98, (300 - 252 - 2) / 2 = 23, and
  // for the last line (300 - 102) / 2 = 99.
  placed = placeTokens({{"a"}, {"wide"}, {"b"}}, 300, 2, 16,
                       widths({{"a", 100}, {"wide", 250}, {"b", 100}}));
  EXPECT_EQ(xs(placed), (std::vector<double>{98, 23, 99}));
  EXPECT_EQ(ys(placed), (std::vector<double>{0, 16, 32}));
}

TEST(LinkTextLayoutTest, ATrailingBlankWidensTheLastLineByOneSpacing) {
  auto tokens = cutIntoWords({"one two "}, {});
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[2].text, "");
  auto measure = widths({{"one", 40}, {"two", 40}});
  // Without the blank: 40 + 2 + 40 + 2 = 84 → 108; with it 86 → 107.
  EXPECT_EQ(xs(placeTokens(cutIntoWords({"one two"}, {}), 300, 2, 16, measure))[0], 108);
  EXPECT_EQ(xs(placeTokens(tokens, 300, 2, 16, measure))[0], 107);
}

TEST(LinkTextLayoutTest, LinksAreCutOutWholeAndTheRestIntoWords) {
  QStringList links{"Terms of Service", "Privacy Policy"};
  QString sentence = "Accept the Terms of Service and the Privacy Policy";
  EXPECT_EQ(cutOutLinks(sentence, links),
            (QStringList{"Accept the ", "Terms of Service", " and the ", "Privacy Policy"}));

  auto tokens = cutIntoWords(cutOutLinks(sentence, links), links);
  std::vector<LinkTextToken> expected = {
      {"Accept"}, {"the"}, {""}, {"Terms of Service", true}, {""},
      {"and"},    {"the"}, {""}, {"Privacy Policy", true}};
  EXPECT_EQ(tokens, expected);
}

TEST(LinkTextLayoutTest, CuttingKeepsEveryWordOfTheSentence) {
  QStringList links{"Terms", ""};
  struct Case {
    const char* sentence;
    QStringList pieces;
  };
  const Case cases[] = {
      // Only the first occurrence is a link; a later one stays as plain text.
      {"Terms and Terms again", {"Terms", " and Terms again"}},
      {"Terms", {"Terms"}},
      {"no link here", {"no link here"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cutOutLinks(c.sentence, links), c.pieces) << c.sentence;
  }
  // The later occurrence is drawn as a plain word.
  auto tokens = cutIntoWords({"Terms", " and Terms again"}, {"Terms"});
  std::vector<LinkTextToken> expected = {{"Terms", true}, {""}, {"and"}, {"Terms"}, {"again"}};
  EXPECT_EQ(tokens, expected);
}

TEST(LinkTextLayoutTest, LeftAndTopEdgesAreInsideRightAndBottomAreNot) {
  QRectF rect(10.5, 20, 30, 12);
  EXPECT_TRUE(rectContains(rect, {10.5, 20}));
  EXPECT_TRUE(rectContains(rect, {40.49, 31.99}));
  EXPECT_FALSE(rectContains(rect, {40.5, 25}));
  EXPECT_FALSE(rectContains(rect, {20, 32}));
  EXPECT_FALSE(rectContains(rect, {10.49, 25}));
  EXPECT_FALSE(rectContains(rect, {20, 19.99}));
}

}  // namespace
}  // namespace lumora::ui

/*
 * Decodes UTF-8 by hand and measures each code point in terminal columns using two fixed range
 * tables: zero or two columns for the listed ranges, one for anything else. codePoints and
 * displayWidth walk the whole text through decodeAt. fittedToWidth walks it the same way but stops
 * before the first character that would pass the limit, so it never splits a sequence.
 * paddedToWidth builds on displayWidth. foldedCase maps capitals of a few scripts to small letters
 * by fixed offsets.
 */
#include "app/console/terminal_text.h"

#include <algorithm>
#include <span>
#include <utility>

namespace lumora::console {
namespace {

// One character of a UTF-8 text: its code point and its bytes.
struct Decoded {
  char32_t codePoint;
  // The bytes consumed; this is never zero, so every walk over the text moves forward.
  size_t length;
};

// Picks the sequence length from the lead byte's high bits, then adds six bits from each
// continuation byte. Example: in 0xC3 0xBC the lead starts with the bits 110, so the sequence has
// two bytes. 0xC3 & 0x1F is 3, and (3 << 6) | 0x3C gives 0xFC.
Decoded decodeAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  // A byte that starts no sequence, or a sequence cut off by the end of the text, comes back as
  // itself with length one.
  if (length == 0 || at + length > text.size()) return {lead, 1};
  // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three and 0x07
  // for four.
  char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    // A byte that is not a continuation byte also falls back to the lead byte alone, and the next
    // call starts right after the lead.
    if ((next & 0xC0) != 0x80) return {lead, 1};
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  return {codePoint, length};
}

using Range = std::pair<char32_t, char32_t>;

// Marks that combine with the character before them (the scripts of the string tables), and
// the invisible direction and joining marks.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x061C, 0x061C}, {0x064B, 0x065F},
    {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED},
    {0x0900, 0x0902}, {0x093A, 0x093A}, {0x093C, 0x093C}, {0x0941, 0x0948}, {0x094D, 0x094D},
    {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0981, 0x0981}, {0x09BC, 0x09BC}, {0x09C1, 0x09C4},
    {0x09CD, 0x09CD}, {0x09E2, 0x09E3}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

// East Asian wide and full-width characters.
constexpr Range kWide[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x20000, 0x3FFFD},
};

bool inRanges(char32_t c, std::span<const Range> ranges) {
  return std::ranges::any_of(ranges, [c](const Range& r) { return c >= r.first && c <= r.second; });
}

// Anything in neither table, including control characters and lone undecodable bytes, counts as
// one column; that is why "a\xC3" measures 2.
int columnsOf(char32_t c) {
  if (inRanges(c, kZeroWidth)) return 0;
  if (inRanges(c, kWide)) return 2;
  return 1;
}

}  // namespace

std::vector<char32_t> codePoints(std::string_view utf8) {
  std::vector<char32_t> result;
  for (size_t at = 0; at < utf8.size();) {
    auto decoded = decodeAt(utf8, at);
    result.push_back(decoded.codePoint);
    at += decoded.length;
  }
  return result;
}

int displayWidth(std::string_view utf8) {
  int width = 0;
  for (char32_t c : codePoints(utf8)) width += columnsOf(c);
  return width;
}

std::string fittedToWidth(std::string_view utf8, int columns) {
  int width = 0;
  size_t at = 0;
  while (at < utf8.size()) {
    auto decoded = decodeAt(utf8, at);
    int next = columnsOf(decoded.codePoint);
    // A zero-width mark right after the last kept character still passes this test, so a cut keeps
    // a character's combining marks. A wide character that would overshoot by one column is left
    // out whole.
    if (width + next > columns) break;
    width += next;
    at += decoded.length;
  }
  return std::string(utf8.substr(0, at));
}

std::string paddedToWidth(std::string_view utf8, int columns) {
  std::string result(utf8);
  // For a text that is already as wide or wider, the max keeps the count from going negative, and
  // nothing is cut.
  result.append(static_cast<size_t>(std::max(columns - displayWidth(utf8), 0)), ' ');
  return result;
}

// Uses only fixed offsets within ranges, with no table; letters outside these ranges come back
// unchanged.
char32_t foldedCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  // Latin-1 (but the multiplication sign), Greek, Cyrillic.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  // The first sixteen Cyrillic capitals sit 0x50 below their small letters, and the thirty-two
  // after them sit 0x20 below.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  // Latin Extended-A pairs its capitals and small letters: even and odd, or odd and even.
  if (c >= 0x100 && c <= 0x137 && c % 2 == 0) return c + 1;
  if (c >= 0x139 && c <= 0x148 && c % 2 == 1) return c + 1;
  if (c >= 0x14A && c <= 0x177 && c % 2 == 0) return c + 1;
  if (c == 0x179 || c == 0x17B || c == 0x17D) return c + 1;
  return c;
}

}  // namespace lumora::console

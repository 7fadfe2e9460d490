/*
 * Matches a one-letter answer to the single button whose label starts with it, case folded,
 * comparing whole code points rather than bytes.
 */
#include "app/console/first_letter.h"

#include "app/console/terminal_text.h"

namespace lumora::console {

std::optional<size_t> buttonOfFirstLetter(std::string_view answer,
                                          const std::vector<std::string>& labels) {
  const auto letters = codePoints(answer);
  if (letters.size() != 1) return std::nullopt;
  const char32_t wanted = foldedCase(letters.front());
  std::optional<size_t> found;
  for (size_t i = 0; i < labels.size(); ++i) {
    auto label = codePoints(labels[i]);
    if (label.empty() || foldedCase(label.front()) != wanted) continue;
    // A second match makes the letter ambiguous, so nothing is chosen rather than the first.
    if (found) return std::nullopt;
    found = i;
  }
  return found;
}

}  // namespace lumora::console

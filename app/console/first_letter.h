#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::console {

// The button an answer of one letter names: the only button whose label starts with that
// letter, in either case ("a" or "A" for "Abort", "ä" for "Äbbrechen", "ل" for an Arabic label).
// Nothing when the answer is not one letter, or no button or more than one starts with it.
std::optional<size_t> buttonOfFirstLetter(std::string_view answer,
                                          const std::vector<std::string>& labels);

}  // namespace lumora::console

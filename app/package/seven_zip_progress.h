#pragma once

#include <optional>
#include <string_view>

namespace lumora {

// The fraction that one chunk of `7za x -bsp1` standard output reports, such as
// "\b\b\b\b 42% 13 - Lumora Browser.app/Contents/…" → 0.42. Only chunks that name the browser
// application count, and only their first percentage: the text before the first "%", trimmed of
// whitespace and backspaces, must be decimal digits. Above 100 % reports 1.0.
std::optional<double> sevenZipProgress(std::string_view chunk);

}  // namespace lumora

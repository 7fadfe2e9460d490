#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace lumora {

// The deepest nesting of arrays and objects taken from the network. The documents exchanged are
// flat; a deeply nested one would exhaust the stack when it is serialised.
inline constexpr size_t kMaximumJsonDepth = 64;

// How deeply `text` nests arrays and objects, counted up to `limit` + 1 (the scan stops there).
// Brackets inside strings do not count; the text need not be valid JSON.
size_t jsonNestingDepth(std::string_view text, size_t limit);

// `text` parsed as JSON; a discarded value (is_discarded()) when it is no JSON or nests deeper
// than `maximumDepth`.
nlohmann::json parseBoundedJson(std::string_view text, size_t maximumDepth = kMaximumJsonDepth);

}  // namespace lumora

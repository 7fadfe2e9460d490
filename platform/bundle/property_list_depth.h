#pragma once

#include <cstddef>
#include <string_view>

namespace lumora {

// How deeply a property list (XML, or binary "bplist00") nests arrays and dictionaries, counted
// up to `limit` + 1: the parser recurses once per level, so a document nested a million deep
// would exhaust the stack. A binary list whose structure is broken or cyclic, or that holds a
// string with a NUL character (on which the parser's accessors abort), counts as `limit` + 1 as
// well, so that it is never handed to the parser.
size_t propertyListNestingDepth(std::string_view bytes, size_t limit);

}  // namespace lumora

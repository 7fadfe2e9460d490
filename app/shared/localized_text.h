#pragma once

#include <string>
#include <vector>

namespace lumora {

// A localized text: a key of the string tables, used as a format with the given arguments.
struct LocalizedText {
  std::string key;
  std::vector<std::string> arguments;

  bool operator==(const LocalizedText&) const = default;
};

}  // namespace lumora

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shared/localized_text.h"
#include "app/shared/string_tables.h"

namespace lumora {

// The texts of one language's string table without Qt: the console's, the administrator's
// prompt's, and through a translator of its own the window's. A key the language's table lacks
// takes the English table's text, and a key no table has stands for itself.
class Localizer {
 public:
  // `language` names a table ("de", "pt_BR"); an unknown one speaks English.
  explicit Localizer(std::string_view language = "en");
  // The localizer of a locale's name, matched as tableLanguageFor matches it.
  static Localizer forLocale(std::string_view localeName);

  const std::string& language() const { return language_; }
  bool rightToLeft() const;

  // The key's text with its place holders (%1, %2, %3) filled by the arguments, in one pass:
  // an argument's own "%1" stays as it is. A place holder without argument stays, and a
  // translation may leave an argument out.
  std::string text(std::string_view key, const std::vector<std::string>& arguments = {}) const;
  std::string text(const LocalizedText& localized) const {
    return text(localized.key, localized.arguments);
  }

 private:
  std::string language_;
  const StringTable* table_;
  const StringTable* english_;
};

// Fills the place holders %1…%9 of a text with the arguments, in one pass.
std::string withArguments(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace lumora

/*
 * Looks up localized texts in a chosen language's string table, falling back to English and then
 * to the key, and fills the numbered place holders.
 */
#include "app/shared/localizer.h"

#include "app/shared/message_language.h"

namespace lumora {

// Members initialize in declaration order, so language_ is settled first (an unknown language
// becomes "en") and only then is table_ looked up with it.
Localizer::Localizer(std::string_view language)
    : language_(stringTable(language) ? std::string(language) : std::string("en")),
      table_(stringTable(language_)),
      english_(stringTable("en")) {}

Localizer Localizer::forLocale(std::string_view localeName) {
  return Localizer(tableLanguageFor(localeName));
}

bool Localizer::rightToLeft() const {
  return isRightToLeft(language_);
}

std::string Localizer::text(std::string_view key, const std::vector<std::string>& arguments) const {
  const std::string_view* found = table_ ? table_->find(key) : nullptr;
  if (!found && english_) found = english_->find(key);
  return withArguments(found ? *found : key, arguments);
}

std::string withArguments(std::string_view text, const std::vector<std::string>& arguments) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only %1 to %9 count; "100%" and "%0" are copied as they stand.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      auto index = static_cast<size_t>(text[i + 1] - '1');
      if (index < arguments.size()) {
        result += arguments[index];
        // Skips the digit. The argument is appended and never rescanned, so its own %n stays as
        // written.
        ++i;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}

}  // namespace lumora

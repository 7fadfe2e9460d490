#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumora {

// The locale the user's messages are in, as every Linux command reads it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; "C" when none is. Whether the C library has
// the locale does not matter: only its name is used. `getenv` reads the process environment
// when not given.
std::string messagesLocale(const std::function<const char*(const char*)>& getenv = nullptr);

// The string table that speaks to a locale ("pt_BR.UTF-8", "es_MX", "zh_Hant_HK", "sr@latin",
// "nb-NO"): the language's own table, the table of its script or region where a language has
// several (pt → pt_PT, pt_BR; es → es, es_419 for the Americas; zh → zh_CN, zh_TW for the
// traditional script and its regions), the table of a language under another code (no, nn → nb;
// tl → fil; iw → he; in → id), and English for everything else ("C", "POSIX", a language
// without a table).
std::string tableLanguageFor(std::string_view localeName);

// Whether a table's language is written right to left (Arabic, Hebrew, Persian).
bool isRightToLeft(std::string_view tableLanguage);

}  // namespace lumora

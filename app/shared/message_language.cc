/*
 * Turns a locale name from the environment into the language of one of the string tables. partsOf
 * splits a name into language, script and region with normalized case. tableLanguageFor then
 * applies the rules for Chinese, Portuguese, Spanish and renamed codes, and falls back to English
 * when no table matches.
 */
#include "app/shared/message_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "app/shared/string_tables.h"

namespace lumora {
namespace {

// A locale's name in its parts: "zh_Hant_TW.UTF-8@euro" → zh, Hant, TW.
struct LocaleParts {
  std::string language;  // lower case
  std::string script;    // "Hant", or empty
  std::string region;    // upper case ("TW", "419"), or empty
};

std::string lower(std::string_view text) {
  std::string result(text);
  for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

std::string upper(std::string_view text) {
  std::string result(text);
  for (auto& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

LocaleParts partsOf(std::string_view name) {
  // Drops the codeset and the modifier first: "sr_RS@latin" becomes "sr_RS". When the name has
  // neither, npos keeps the whole name.
  name = name.substr(0, name.find_first_of(".@"));
  std::vector<std::string_view> pieces;
  while (!name.empty()) {
    // Both "_" and "-" separate pieces, so "pt-BR" and "pt_BR" split alike.
    auto end = name.find_first_of("_-");
    pieces.push_back(name.substr(0, end));
    name = end == std::string_view::npos ? std::string_view() : name.substr(end + 1);
  }
  LocaleParts parts;
  if (pieces.empty()) return parts;
  parts.language = lower(pieces[0]);
  for (size_t i = 1; i < pieces.size(); ++i) {
    // A four-letter piece is a script only when it comes before any region. Once a region is set,
    // later pieces are ignored: "zh-Hant-HK" gives script Hant and region HK.
    if (pieces[i].size() == 4 && parts.script.empty() && parts.region.empty()) {
      parts.script = lower(pieces[i]);
      // Title case, so "HANT" becomes "Hant".
      parts.script[0] =
          static_cast<char>(std::toupper(static_cast<unsigned char>(parts.script[0])));
    } else if (parts.region.empty()) {
      parts.region = upper(pieces[i]);
    }
  }
  return parts;
}

std::string chineseTable(const LocaleParts& locale) {
  // The script decides before the region does, so "zh_Hans_HK" is Simplified.
  if (locale.script == "Hant") return "zh_TW";
  if (locale.script == "Hans") return "zh_CN";
  const std::string_view traditional[] = {"TW", "HK", "MO"};
  if (std::ranges::find(traditional, locale.region) != std::end(traditional)) return "zh_TW";
  return "zh_CN";
}

}  // namespace

std::string messagesLocale(const std::function<const char*(const char*)>& getenv) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv ? getenv(variable) : std::getenv(variable);
    if (value && *value) return value;
  }
  return "C";
}

std::string tableLanguageFor(std::string_view localeName) {
  const LocaleParts locale = partsOf(localeName);
  std::string table = locale.language;
  if (table == "zh") {
    table = chineseTable(locale);
  } else if (table == "pt") {
    // Any region but BR, or no region at all, gives European Portuguese.
    table = locale.region == "BR" ? "pt_BR" : "pt_PT";
  } else if (table == "es") {
    // Spain's Spanish, and the Americas' (every region but Spain's) as Latin America writes it.
    table = locale.region.empty() || locale.region == "ES" ? "es" : "es_419";
  } else if (table == "no" || table == "nn" || table == "nb") {
    table = "nb";
  } else if (table == "tl") {
    table = "fil";
  } else if (table == "iw") {
    table = "he";
  } else if (table == "in") {
    table = "id";
  }
  // An empty language (from "") and a language without a table both give English. "C" and "POSIX"
  // fall here too, as the languages "c" and "posix".
  if (table.empty() || !stringTable(table)) return "en";
  return table;
}

bool isRightToLeft(std::string_view tableLanguage) {
  return tableLanguage == "ar" || tableLanguage == "he" || tableLanguage == "fa";
}

}  // namespace lumora

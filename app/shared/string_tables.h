#pragma once

#include <span>
#include <string_view>

namespace lumora {

// One text of a string table: its key (the English text, or an upper-case key for the legal
// sentence) and the language's text for it, which may hold the place holders %1, %2, %3.
struct StringTableEntry {
  std::string_view key;
  std::string_view text;
};

// The string tables of every language, made at build time from app/ui/translations/*.ts, so
// that the window, the console and the polkit action speak from the same tables without Qt.
struct StringTable {
  std::string_view language;                  // the table's name: "de", "pt_BR", "zh_CN"
  std::span<const StringTableEntry> entries;  // sorted by key (bytes)

  // The text of a key; nothing when the table does not translate it.
  const std::string_view* find(std::string_view key) const;
};

// Every table, English first.
std::span<const StringTable> stringTables();

// The table of a language; nothing for a language without one.
const StringTable* stringTable(std::string_view language);

}  // namespace lumora

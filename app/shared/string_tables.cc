/*
 * Looks up texts in the compiled string tables: a language's table by a linear scan, and a key
 * inside a table by binary search.
 */
#include "app/shared/string_tables.h"

#include <algorithm>

namespace lumora {

const std::string_view* StringTable::find(std::string_view key) const {
  // lower_bound needs each table's entries sorted by key; in an unsorted table, keys could be
  // missed.
  auto at = std::lower_bound(
      entries.begin(), entries.end(), key,
      [](const StringTableEntry& entry, std::string_view wanted) { return entry.key < wanted; });
  if (at == entries.end() || at->key != key) return nullptr;
  return &at->text;
}

const StringTable* stringTable(std::string_view language) {
  for (const auto& table : stringTables()) {
    if (table.language == language) return &table;
  }
  return nullptr;
}

}  // namespace lumora

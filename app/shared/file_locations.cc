/*
 * Resolves the per-user browser data folder under the home directory, using the product's browser
 * name without spaces.
 */
#include "app/shared/file_locations.h"

#include "engine/product_constants.h"

namespace lumora::file_locations {

std::filesystem::path browserDataFolder(const Locations& locations) {
  return locations.home / "Library" / "Application Support" / constants::browserNameWithoutSpaces();
}

}  // namespace lumora::file_locations

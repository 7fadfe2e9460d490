#include "app/shared/file_locations.h"

#include "engine/product_constants.h"
#include "platform/environment/environment.h"

namespace lumora::file_locations {

std::filesystem::path browserDataFolder() {
  return environment::homeDirectory() / "Library" / "Application Support" /
         constants::browserNameWithoutSpaces();
}

}  // namespace lumora::file_locations

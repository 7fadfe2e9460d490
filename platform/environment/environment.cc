/*
 * Reads flag values from the environment; a null value, which comes from an unset variable, counts
 * as off.
 */
#include "platform/environment/environment.h"

namespace lumora::environment {

bool isFlagText(const char* value) {
  return value != nullptr && std::string_view(value) == "true";
}

}  // namespace lumora::environment

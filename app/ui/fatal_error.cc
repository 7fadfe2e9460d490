#include "app/ui/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log/logger.h"

namespace lumora::ui {

void fatalError(std::string_view message) {
  std::string line = "Fatal error: " + std::string(message);
  Logger("Main").error("{}", line);
  // Standard error always gets it, even when the log's own copy there is switched off.
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace lumora::ui

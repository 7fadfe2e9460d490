// The entry point of the GoogleTest programs. The test command sets LUMORA_LOG_STDERR=0, which
// keeps the log off standard error; failing tests still show their own output.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log/logger.h"

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

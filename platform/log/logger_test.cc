/*
 * Tests that loggers fill in the subsystem, category, level and formatted text, and that only "0"
 * turns off the standard-error log. They also check that control characters in formatted values
 * are written out, and that a capture sees lines from other threads only while it exists.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/log/log_capture.h"
#include "platform/log/logger.h"

namespace lumora {
namespace {

TEST(LoggerTest, WritesFormattedLinesWithSubsystemCategoryAndLevel) {
  LogCapture capture;
  Logger("WebInstallerManager").info("Setting state {}", "notStarted");
  Logger("org.lumora.webinstaller.helper", "XPC").error("code {}", 42);

  auto records = capture.records();
  ASSERT_EQ(records.size(), 2u);
  // A logger made with only a category takes the default subsystem at write time.
  EXPECT_EQ(records[0].subsystem, defaultLogSubsystem());
  EXPECT_EQ(records[0].category, "WebInstallerManager");
  EXPECT_EQ(records[0].level, LogLevel::info);
  EXPECT_EQ(records[0].message, "Setting state notStarted");
  EXPECT_EQ(records[1].subsystem, "org.lumora.webinstaller.helper");
  EXPECT_EQ(records[1].level, LogLevel::error);
  EXPECT_EQ(records[1].message, "code 42");
}

// How a program's main reads LUMORA_LOG_STDERR: only "0" silences standard error.
TEST(LoggerTest, OnlyTheSwitchZeroTurnsStandardErrorOff) {
  struct Case {
    const char* value;  // nullptr: unset
    bool wanted;
  } cases[] = {
      {nullptr, true}, {"0", false}, {"1", true},   {"", true},
      {"00", true},    {"0 ", true}, {"off", true}, {"false", true},
  };
  // Each case prints its value in the failure message, or "(unset)" for null, so a failing case
  // can be told apart.
  for (const auto& c : cases) {
    EXPECT_EQ(standardErrorLoggingWanted(c.value), c.wanted) << (c.value ? c.value : "(unset)");
  }
}

TEST(LoggerTest, ControlCharactersInValuesAreWrittenOut) {
  struct Case {
    std::string value;
    std::string logged;
  } cases[] = {
      {"1.2.3", "1.2.3"},
      {"1.2.3\n2026-12-12 info [org.lumora.webinstaller:Main] forged",
       "1.2.3\\n2026-12-12 info [org.lumora.webinstaller:Main] forged"},
      {"a\rb\tc", "a\\rb\\tc"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
      {"c1 \xc2\x9b csi", "c1 \\u009b csi"},
      {"ünïcode €", "ünïcode €"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so each one sees only its single record.
    LogCapture capture;
    Logger("Main").info("Version {}", c.value);
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_EQ(capture.records()[0].message, "Version " + c.logged) << c.logged;
  }
}

TEST(LoggerTest, CaptureSeesLinesFromOtherThreadsAndStopsWhenGone) {
  auto capture = std::make_unique<LogCapture>();
  // The thread is joined before waitFor, so the record is already stored and waitFor returns
  // without waiting.
  std::thread([] { Logger("Tessera").debug("from {}", "elsewhere"); }).join();
  EXPECT_TRUE(capture->waitFor("Tessera", "from elsewhere"));
  EXPECT_TRUE(capture->contains("Tessera", LogLevel::debug, "from elsewhere"));
  // Destroying the capture removes its sink. The later capture then sees only "after", not the
  // earlier debug line.
  capture.reset();
  LogCapture later;
  Logger("Tessera").info("after");
  EXPECT_EQ(later.messages("Tessera"), std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace lumora

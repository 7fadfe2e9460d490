/*
 * Checks CrashReport::parse against a report in the handler's format, and checks that crash_events
 * turns it into an event document with the crashing frame last. A second test keeps a report cut
 * short and refuses inputs lacking the first line, the signal or a readable number.
 */
#include "platform/crash_reporting/crash_report.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/crash_reporting/crash_events.h"

namespace lumora {
namespace {

// The three frames cover the symbol forms: a mangled function, an offset with no name and a blank
// before the bracket, and a bare address with no module.
constexpr const char* kReport =
    "Lumora crash report 1\n"
    "event_id 0123456789abcdef0123456789abcdef\n"
    "timestamp 1797106503.007\n"
    "signal 11\n"
    "code -6\n"
    "address 0x10\n"
    "thread 4242\n"
    "frame 0x5555a0\n"
    "frame 0x5555b0\n"
    "frame 0x7fff10\n"
    "symbols\n"
    "/opt/lumora-installer(_ZN6lumora5crashEv+0x12)[0x5555a0]\n"
    "/opt/lumora-installer(+0x1234) [0x5555b0]\n"
    "[0x7fff10]\n";

TEST(CrashReportTest, ReadsTheHandlersReportIntoACrashEvent) {
  auto report = CrashReport::parse(kReport);
  ASSERT_TRUE(report) << report.error().localizedDescription();
  EXPECT_EQ(report->signal, SIGSEGV);
  EXPECT_EQ(report->code, -6);
  EXPECT_EQ(report->faultAddress, 0x10u);
  EXPECT_EQ(report->timestampMilliseconds, 1797106503007);
  ASSERT_EQ(report->frames.size(), 3u);
  EXPECT_EQ(report->frames[0].function, "lumora::crash()");
  EXPECT_EQ(report->frames[0].module, "/opt/lumora-installer");
  EXPECT_EQ(report->frames[1].function, "");
  EXPECT_EQ(report->frames[2].module, "");

  auto event = crash_events::crashEvent(*report, "9.8.7");
  EXPECT_EQ(event["event_id"], "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(event["timestamp"], "2026-12-12T20:15:03.007Z");
  EXPECT_EQ(event["level"], "fatal");
  EXPECT_EQ(event["sdk"]["version"], "9.8.7");
  const auto& exception = event["exception"]["values"][0];
  EXPECT_EQ(exception["type"], "SIGSEGV");
  EXPECT_EQ(exception["mechanism"]["meta"]["signal"]["number"], 11);
  EXPECT_EQ(exception["thread_id"], 4242);
  // The event format orders frames outermost first: the crashing frame is the last one.
  const auto& frames = exception["stacktrace"]["frames"];
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[2]["instruction_addr"], "0x5555a0");
  EXPECT_EQ(frames[2]["function"], "lumora::crash()");
  EXPECT_EQ(frames[0]["instruction_addr"], "0x7fff10");

  // A module path that is not UTF-8 still makes an event.
  report->frames[0].module = "/opt/lumora\xff/installer";
  // The byte that is not UTF-8 is replaced by the three-byte sequence searched for below, instead
  // of making the event text fail.
  auto text = crash_events::text(crash_events::crashEvent(*report, "9.8.7"));
  EXPECT_NE(text.find("/opt/lumora\xef\xbf\xbd/installer"), std::string::npos) << text;
}

TEST(CrashReportTest, KeepsAReportCutShortAndRefusesOthers) {
  std::string text = kReport;
  // Cutting before the second frame line leaves one frame and no symbols section, which still
  // parses.
  auto cut = CrashReport::parse(text.substr(0, text.find("frame 0x5555b0")));
  ASSERT_TRUE(cut) << cut.error().localizedDescription();
  EXPECT_EQ(cut->frames.size(), 1u);

  for (std::string bad : {std::string(""), std::string("core dump\n"),
                          text.substr(0, text.find("signal")),  // no signal yet
                          std::string(kReport).replace(text.find("0x10"), 4, "zz")}) {
    EXPECT_FALSE(CrashReport::parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace lumora

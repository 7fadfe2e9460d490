/*
 * Tests the processor probes and their reconciliation. It swaps in MachineQueries that return set
 * texts, then checks both the result and the exact log lines captured under ProcessorType. Each
 * case gets its own LogCapture, so earlier cases' lines never mix in. The fake uname pads its
 * field with NULs, while the fake hw.machine returns exactly the given bytes, so a NUL appears
 * there only where the test writes one.
 */
#include "app/flow/system_processor_detector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/log/log_capture.h"

namespace lumora {
namespace {

using namespace std::string_literals;
using P = ProcessorType;

// A uname whose machine field holds `bytes` followed by NULs; nothing: uname fails.
std::function<int(machine::MachineField&)> unameGiving(std::optional<std::string> bytes) {
  // With no text, uname returns -1. A text longer than the field is cut to the field's size.
  return [bytes](machine::MachineField& field) {
    if (!bytes) return -1;
    // Zeroing first leaves NULs after the name, as a real padded field would have.
    field.fill('\0');
    std::copy_n(bytes->begin(), std::min(bytes->size(), field.size()), field.begin());
    return 0;
  };
}

// A hw.machine whose value is exactly `bytes` (NUL only where the text puts one).
std::function<int(char*, size_t*)> hwMachineGiving(std::string bytes) {
  return [bytes](char* buffer, size_t* size) {
    // The size query reports the text's length exactly, with no NUL added. A value written without
    // a trailing NUL therefore fills its buffer with no terminator.
    if (buffer == nullptr) {
      *size = bytes.size();
      return 0;
    }
    // Copies no more than the room the caller states.
    std::memcpy(buffer, bytes.data(), std::min(*size, bytes.size()));
    return 0;
  };
}

// Builds queries from a uname text (none makes uname fail) and a hw.machine value.
MachineQueries queries(std::optional<std::string> uname, std::string hwMachine) {
  return {unameGiving(std::move(uname)), hwMachineGiving(std::move(hwMachine))};
}

// Walks through each outcome of the reconciliation. With hw.machine x86_64, neither arm nor intel
// is found. So the first case rests on p1 alone, and the case with a failing uname fails both
// probes. aarch64 with an empty hw.machine fails both probes too. Agreeing probes log the type
// without naming a probe.
TEST(ProcessorDetectionTest, ReconcilesTheTwoProbes) {
  struct Case {
    std::optional<std::string> uname;
    std::string hwMachine;
    P result;
    LogLevel level;
    std::string lastLine;
  } cases[] = {
      {"x86_64", "x86_64\0"s, P::intel, LogLevel::info,
       "Detected current processor based on p1 INTEL"},
      {"arm64", "arm64\0"s, P::appleArm, LogLevel::info, "Detected current processor APPLE_ARM"},
      {"x86_64", "arm64\0"s, P::intelFallback, LogLevel::info,
       "Mismatch detected INTEL vs APPLE_ARM"},
      {"arm64", "intel\0"s, P::intelFallback, LogLevel::info,
       "Mismatch detected APPLE_ARM vs INTEL"},
      {std::nullopt, "arm64\0"s, P::appleArm, LogLevel::info,
       "Detected current processor based on p2 APPLE_ARM"},
      {std::nullopt, "x86_64\0"s, P::intelFallback, LogLevel::error,
       "Failed current processor detection. Returning Intel as a fallback"},
      {"aarch64", ""s, P::intelFallback, LogLevel::error,
       "Failed current processor detection. Returning Intel as a fallback"},
  };
  for (const auto& c : cases) {
    LogCapture capture;
    SystemProcessorDetector detection(queries(c.uname, c.hwMachine));
    // The expected last line is streamed out, so a failure names its case.
    EXPECT_EQ(detection.detectCurrentProcessor(), c.result) << c.lastLine;
    auto lines = capture.messages("ProcessorType");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Detecting current processor");
    // The second line is the uname probe's start, since that probe runs first.
    EXPECT_EQ(lines[1], "Detecting current processor via uname");
    EXPECT_EQ(lines.back(), c.lastLine);
    // contains checks the level too: only the both-failed fallback is logged as an error.
    EXPECT_TRUE(capture.contains("ProcessorType", c.level, c.lastLine)) << c.lastLine;
  }
}

// Feeds uname alone, giving hw.machine an empty value that is never read, and expects exactly two
// lines: the start and the verdict. Leading NULs are trimmed, but case, a suffix, a trailing space
// or an interior NUL break the match. A valid two-byte sequence passes the UTF-8 check and only
// fails the match. The byte FF, the overlong pair C0 80, the pair ED A0 above the surrogate limit
// and the cut-off E2 82 are rejected before any matching.
TEST(ProcessorDetectionTest, UnameProbeMatchesTheWholeTrimmedFieldExactly) {
  struct Case {
    std::optional<std::string> field;
    std::optional<P> result;
    LogLevel level;
    std::string line;
  } cases[] = {
      {"x86_64", P::intel, LogLevel::info, "Detected Intel"},
      {"arm64", P::appleArm, LogLevel::info, "Detected Arm"},
      {"\0\0arm64"s, P::appleArm, LogLevel::info, "Detected Arm"},
      {"X86_64", std::nullopt, LogLevel::error,
       "Detected neither the expected 'x86_64' or 'arm64' in X86_64"},
      {"arm64e", std::nullopt, LogLevel::error,
       "Detected neither the expected 'x86_64' or 'arm64' in arm64e"},
      {"aarch64", std::nullopt, LogLevel::error,
       "Detected neither the expected 'x86_64' or 'arm64' in aarch64"},
      {"arm64 ", std::nullopt, LogLevel::error,
       "Detected neither the expected 'x86_64' or 'arm64' in arm64 "},
      {"x86\0_64"s, std::nullopt, LogLevel::error,
       // The log writes control characters out.
       "Detected neither the expected 'x86_64' or 'arm64' in x86\\x00_64"},
      {"\xC3\xA4rm64", std::nullopt, LogLevel::error,
       "Detected neither the expected 'x86_64' or 'arm64' in \xC3\xA4rm64"},
      {std::string(256, 'a'), std::nullopt, LogLevel::error,
       "Detected neither the expected 'x86_64' or 'arm64' in " + std::string(256, 'a')},
      {"arm64\xFF", std::nullopt, LogLevel::error,
       "Couldn't find current processor. Not a valid string"},
      {"\xC0\x80x86_64", std::nullopt, LogLevel::error,
       "Couldn't find current processor. Not a valid string"},
      {"\xED\xA0\x80", std::nullopt, LogLevel::error,
       "Couldn't find current processor. Not a valid string"},
      {"\xE2\x82", std::nullopt, LogLevel::error,
       "Couldn't find current processor. Not a valid string"},
      {std::nullopt, std::nullopt, LogLevel::error,
       "Couldn't find current processor. uname didn't work"},
  };
  for (const auto& c : cases) {
    LogCapture capture;
    EXPECT_EQ(detectProcessorViaUname(queries(c.field, "")), c.result) << c.line;
    auto lines = capture.messages("ProcessorType");
    ASSERT_EQ(lines.size(), 2u) << c.line;
    EXPECT_EQ(lines[0], "Detecting current processor via uname");
    EXPECT_EQ(lines[1], c.line);
    EXPECT_TRUE(capture.contains("ProcessorType", c.level, c.line)) << c.line;
  }
}

// Probes hw.machine alone: the text ends at the first NUL, arm wins over intel, and case matters.
// The FF-then-arm literal is split because a hex escape takes every hex digit after it, and a
// would join the escape. found is "-" only for the value with no NUL, which fails before anything
// is logged as found. A leading NUL or an empty value gives an empty found text.
TEST(ProcessorDetectionTest, HwMachineProbeSearchesTheCStringCaseSensitively) {
  struct Case {
    std::string bytes;
    std::optional<P> result;
    std::string found;      // the text of "Found current processor as …"; empty: not logged
    std::string errorLine;  // empty: none
  } cases[] = {
      {"arm64\0"s, P::appleArm, "arm64", ""},
      {"arm64e\0"s, P::appleArm, "arm64e", ""},
      {"intel\0"s, P::intel, "intel", ""},
      {"armintel\0"s, P::appleArm, "armintel", ""},
      {"arm64\0intel\0"s, P::appleArm, "arm64", ""},
      {"\0arm64\0"s, std::nullopt, "", "Detected neither the expected 'intel' nor 'arm'"},
      {"x86_64\0"s, std::nullopt, "x86_64", "Detected neither the expected 'intel' nor 'arm'"},
      {"ARM64\0"s, std::nullopt, "ARM64", "Detected neither the expected 'intel' nor 'arm'"},
      {"GenuineIntel\0"s, std::nullopt, "GenuineIntel",
       "Detected neither the expected 'intel' nor 'arm'"},
      {"\xFF"
       "arm\0"s,
       P::appleArm,
       "\xEF\xBF\xBD"
       "arm",
       ""},
      {"ar\xFFm\0"s, std::nullopt, "ar\xEF\xBF\xBDm",
       "Detected neither the expected 'intel' nor 'arm'"},
      {""s, std::nullopt, "", "Detected neither the expected 'intel' nor 'arm'"},
      {"arm64"s, std::nullopt, "-",
       "Couldn't find current processor. hw.machine is not a C string"},
  };
  for (const auto& c : cases) {
    LogCapture capture;
    // The uname text plays no part here, since only the hw.machine probe is called.
    EXPECT_EQ(detectProcessorViaHwMachine(queries("x86_64", c.bytes)), c.result) << c.found;
    auto lines = capture.messages("ProcessorType");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Detecting current processor via hw.machine");
    if (c.found != "-") {
      EXPECT_EQ(lines[1], "Found current processor as " + c.found);
    }
    // With no error line expected, the probe must stop after the Found line.
    if (c.errorLine.empty()) {
      EXPECT_EQ(lines.size(), 2u) << c.found;
    } else {
      EXPECT_EQ(lines.back(), c.errorLine);
      EXPECT_TRUE(capture.contains("ProcessorType", LogLevel::error, c.errorLine));
    }
  }
}

// The size query says 3, and the fill writes arm into those 3 bytes with no NUL. The probe must
// reject that value rather than look for a terminator beyond the buffer.
TEST(ProcessorDetectionTest, HwMachineProbeNeverReadsPastTheSizeItWasGiven) {
  // The size query reports fewer bytes than the fill would write if it were given more room.
  MachineQueries q;
  q.uname = unameGiving("x86_64");
  q.hwMachine = [](char* buffer, size_t* size) {
    if (buffer == nullptr) {
      *size = 3;
      return 0;
    }
    std::memcpy(buffer, "arm", std::min<size_t>(*size, 3));
    return 0;
  };
  LogCapture capture;
  EXPECT_EQ(detectProcessorViaHwMachine(q), std::nullopt);
  EXPECT_EQ(capture.messages("ProcessorType").back(),
            "Couldn't find current processor. hw.machine is not a C string");
}

}  // namespace
}  // namespace lumora

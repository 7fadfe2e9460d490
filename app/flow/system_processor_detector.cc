/*
 * Works out the machine's processor from two independent operating-system reads and reconciles
 * them, always giving a type. The uname probe checks the whole machine field as strict UTF-8,
 * trims NULs at both ends and wants an exact name. The hw.machine probe sizes a buffer, fills it,
 * cuts at the first NUL, decodes loosely and searches for substrings. detectCurrentProcessor runs
 * both in that order and falls back to intelFallback when neither answers or they disagree. Every
 * step logs under ProcessorType, and the tests check those lines word for word.
 */
#include "app/flow/system_processor_detector.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/log/logger.h"

namespace lumora {
namespace {

const Logger& log() {
  // Created on first use and never freed, so logging stays possible even during static
  // destruction.
  static const auto* logger = new Logger("ProcessorType");
  return *logger;
}

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0 with `validPrefix`
// set to how many of its bytes formed a valid prefix (at least 1).
size_t sequenceLength(std::string_view bytes, size_t& validPrefix) {
  // bytes must not be empty, because at(0) reads the first byte unchecked; both callers call only
  // while bytes remain.
  auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  unsigned char lead = at(0);
  validPrefix = 1;
  // Every byte below 0x80, NUL included, is a one-byte sequence, so a field padded with NULs still
  // passes the strict check.
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF never start a sequence; 0xC0 and 0xC1 could only start
  // overlong two-byte forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    // A sequence cut short by the end of the text fails with validPrefix counting the bytes that
    // passed. For the bytes E2 82 the result is 0, with a prefix of 2.
    if (i >= bytes.size()) return 0;
    unsigned char byte = at(i);
    bool inRange = i == 1 ? (byte >= low && byte <= high) : (byte >= 0x80 && byte <= 0xBF);
    if (!inRange) return 0;
    // The prefix grows only after a byte passes. The lossy decoder therefore skips exactly the
    // bytes that began the broken sequence and resumes at the first byte that did not fit.
    validPrefix = i + 1;
  }
  return length;
}

bool isStrictUtf8(std::string_view bytes) {
  // Stops at the first ill-formed sequence; an empty text counts as valid.
  while (!bytes.empty()) {
    size_t prefix = 0;
    size_t length = sequenceLength(bytes, prefix);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

// Decodes UTF-8, replacing each ill-formed part with U+FFFD.
std::string decodeUtf8Lossy(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    size_t prefix = 0;
    size_t length = sequenceLength(bytes, prefix);
    if (length == 0) {
      // One replacement character per ill-formed part. In the bytes a r FF m, FF starts no
      // sequence, so the prefix is 1 and the output is a, r, U+FFFD, m.
      text += "\xEF\xBF\xBD";
      bytes.remove_prefix(prefix);
    } else {
      text.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
    }
  }
  return text;
}

// Strips NULs only at the ends. An interior NUL, as in x86 NUL _64, stays and makes the exact
// match fail.
std::string_view trimmingNuls(std::string_view text) {
  while (!text.empty() && text.front() == '\0') text.remove_prefix(1);
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<ProcessorType> detectProcessorViaUname(const MachineQueries& queries) {
  log().info("Detecting current processor via uname");
  machine::MachineField field{};
  // Any non-zero result counts as failure, and the field is not read then.
  if (queries.uname(field) != 0) {
    log().error("Couldn't find current processor. uname didn't work");
    return std::nullopt;
  }
  // The whole fixed-size field is validated, padding included, so a bad byte after the name still
  // rejects it.
  std::string_view bytes(field.data(), field.size());
  if (!isStrictUtf8(bytes)) {
    log().error("Couldn't find current processor. Not a valid string");
    return std::nullopt;
  }
  std::string_view name = trimmingNuls(bytes);
  // The comparison is exact and case-sensitive: arm64e, X86_64 or a name with a trailing space all
  // fail.
  if (name == "x86_64") {
    log().info("Detected Intel");
    return ProcessorType::intel;
  }
  if (name == "arm64") {
    log().info("Detected Arm");
    return ProcessorType::appleArm;
  }
  log().error("Detected neither the expected 'x86_64' or 'arm64' in {}", name);
  return std::nullopt;
}

std::optional<ProcessorType> detectProcessorViaHwMachine(const MachineQueries& queries) {
  log().info("Detecting current processor via hw.machine");
  size_t size = 0;
  // The first call, with no buffer, only reports the size. The buffer is then made that size and
  // zeroed before the second call fills it.
  queries.hwMachine(nullptr, &size);
  std::vector<char> buffer(size, '\0');
  size_t filled = buffer.size();
  queries.hwMachine(buffer.data(), &filled);

  // The value is read as a C string; a buffer without its NUL is never read past its end.
  std::string_view bytes(buffer.data(), buffer.size());
  // The text ends at the first NUL. A zero-size buffer gives an empty text, which passes this
  // check and then matches nothing.
  size_t nul = bytes.find('\0');
  if (nul == std::string_view::npos && !bytes.empty()) {
    log().error("Couldn't find current processor. hw.machine is not a C string");
    return std::nullopt;
  }
  // Cutting before decoding keeps bytes after the first NUL out of the search. Because the
  // decoding is lossy, a bad byte before arm still leaves arm to be found.
  std::string text = decodeUtf8Lossy(bytes.substr(0, nul));
  log().info("Found current processor as {}", text);
  // arm is looked for first, so a value holding both, like armintel, counts as appleArm. The
  // search is case-sensitive, so ARM64 and GenuineIntel match nothing.
  if (text.find("arm") != std::string::npos) return ProcessorType::appleArm;
  if (text.find("intel") != std::string::npos) return ProcessorType::intel;
  log().error("Detected neither the expected 'intel' nor 'arm'");
  return std::nullopt;
}

ProcessorType detectCurrentProcessor(const MachineQueries& queries) {
  log().info("Detecting current processor");
  // Both probes always run, uname first, even when the first already answers, so the log always
  // shows both.
  auto p1 = detectProcessorViaUname(queries);
  auto p2 = detectProcessorViaHwMachine(queries);
  if (!p1 && !p2) {
    log().error("Failed current processor detection. Returning Intel as a fallback");
    return ProcessorType::intelFallback;
  }
  // When only one probe fails, the other one's answer is taken as it stands.
  if (!p1) {
    log().info("Detected current processor based on p2 {}", toString(*p2));
    return *p2;
  }
  if (!p2) {
    log().info("Detected current processor based on p1 {}", toString(*p1));
    return *p1;
  }
  if (*p1 == *p2) {
    log().info("Detected current processor {}", toString(*p1));
    return *p1;
  }
  // Disagreement is logged at info level, unlike the error logged when both fail, and it yields
  // the same fallback.
  log().info("Mismatch detected {} vs {}", toString(*p1), toString(*p2));
  return ProcessorType::intelFallback;
}

ProcessorType SystemProcessorDetector::detectCurrentProcessor() {
  // Qualified with lumora:: because inside the class the bare name would find this member, which
  // takes no arguments.
  return lumora::detectCurrentProcessor(queries_);
}

}  // namespace lumora

/*
 * Reads a crash handler's text report into a CrashReport. parse checks the first line, fills
 * fields from "key value" lines, and adds one frame per "frame" line. After the "symbols" line it
 * gives those frames their module and demangled function, in order. Any malformed line ends
 * parsing with a CrashReporting error, code 3. signalName names a signal for events.
 */
#include "platform/crash_reporting/crash_report.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <memory>

namespace lumora {
namespace {

Error unreadable(std::string_view why) {
  return PlatformError("CrashReporting", 3, fmt::format("unreadable crash report: {}", why));
}

// Succeeds only when the whole text is a number that fits T. "0x10" reads as 16, and "-6" as -6
// for a signed T. "12ab" and "" fail, because from_chars must stop exactly at the end.
template <typename T>
bool readNumber(std::string_view text, T& value) {
  int base = 10;
  if (text.starts_with("0x")) {
    text.remove_prefix(2);
    base = 16;
  }
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

// Names that are not mangled make __cxa_demangle fail, so they come back unchanged. The unique_ptr
// releases the buffer it allocates with free.
std::string demangled(const std::string& name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> result(
      abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
  return status == 0 && result ? std::string(result.get()) : name;
}

// "module(function+0x12)[0xaddress]", "module(+0x12)[0xaddress]", "module[0xaddress]" or
// "[0xaddress]" (glibc writes no blank before the bracket; one is accepted).
void readSymbolLine(std::string_view line, CrashReport::Frame& frame) {
  // Without a parenthesis only a module can be present. "[0x7fff10]" gives an empty module, while
  // a line with no bracket keeps the whole line, since rfind yields npos.
  auto open = line.find('(');
  if (open == std::string_view::npos) {
    auto module = line.substr(0, line.rfind('['));
    while (module.ends_with(' ')) module.remove_suffix(1);
    frame.module = std::string(module);
    return;
  }
  frame.module = std::string(line.substr(0, open));
  auto close = line.find(')', open);
  // An unclosed parenthesis keeps the rest of the line. For "(+0x1234)" the name before '+' is
  // empty, so the function stays empty.
  auto inside = line.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
  auto name = inside.substr(0, inside.find('+'));
  if (!name.empty()) frame.function = demangled(std::string(name));
}

}  // namespace

Result<CrashReport> CrashReport::parse(std::string_view text) {
  CrashReport report;
  size_t offset = 0;
  auto nextLine = [&]() -> std::optional<std::string_view> {
    if (offset >= text.size()) return std::nullopt;
    auto end = text.find('\n', offset);
    auto line = text.substr(offset, end == std::string_view::npos ? end : end - offset);
    offset = end == std::string_view::npos ? text.size() : end + 1;
    return line;
  };

  if (nextLine() != kFirstLine) return std::unexpected(unreadable("not a crash report"));
  bool inSymbols = false;
  size_t symbolIndex = 0;
  while (auto line = nextLine()) {
    if (inSymbols) {
      // Symbol lines match frames by position: extra lines are ignored, and frames without one
      // keep empty names.
      if (symbolIndex < report.frames.size()) readSymbolLine(*line, report.frames[symbolIndex++]);
      continue;
    }
    if (*line == "symbols") {
      inSymbols = true;
      continue;
    }
    auto space = line->find(' ');
    if (space == std::string_view::npos) return std::unexpected(unreadable(*line));
    auto key = line->substr(0, space);
    auto value = line->substr(space + 1);
    bool read = true;
    if (key == "event_id") {
      report.eventId = std::string(value);
    } else if (key == "timestamp") {
      auto dot = value.find('.');
      int64_t seconds = 0, milliseconds = 0;
      // "1797106503.007" reads as 1797106503 seconds and 7 milliseconds, giving 1797106503007.
      read = readNumber(value.substr(0, dot), seconds) &&
             (dot == std::string_view::npos || readNumber(value.substr(dot + 1), milliseconds));
      report.timestampMilliseconds = seconds * 1000 + milliseconds;
    } else if (key == "signal") {
      read = readNumber(value, report.signal);
    } else if (key == "code") {
      read = readNumber(value, report.code);
    } else if (key == "address") {
      read = readNumber(value, report.faultAddress);
    } else if (key == "thread") {
      read = readNumber(value, report.threadId);
    } else if (key == "frame") {
      Frame frame;
      read = readNumber(value, frame.address);
      report.frames.push_back(std::move(frame));
    }
    if (!read) return std::unexpected(unreadable(*line));
  }
  // A report cut short is kept, but only once it has a 32-character event id and a nonzero signal.
  if (report.eventId.size() != 32 || report.signal == 0) {
    return std::unexpected(unreadable("no event id or signal"));
  }
  return report;
}

std::string signalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGILL:
      return "SIGILL";
    case SIGFPE:
      return "SIGFPE";
    case SIGABRT:
      return "SIGABRT";
    case SIGTRAP:
      return "SIGTRAP";
    default:
      return fmt::format("signal {}", signal);
  }
}

}  // namespace lumora

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// A crash report as the crash handler writes it, one "key value" per line:
//   Lumora crash report 1
//   event_id <32 hex digits>
//   timestamp <seconds since the epoch>.<milliseconds>
//   signal <number>
//   code <si_code>
//   address 0x<fault address>
//   thread <kernel thread id>
//   frame 0x<address>          (one per frame, innermost first)
//   symbols
//   <one line per frame as backtrace_symbols_fd writes it: "module(function+0x12)[0xaddress]",
//    looked up at the address minus one for every frame but the first (return addresses)>
// A report cut short (the handler died while writing) keeps what was written.
struct CrashReport {
  struct Frame {
    uint64_t address = 0;
    std::string module;    // the binary or library, when known
    std::string function;  // demangled, when known
  };

  std::string eventId;
  int64_t timestampMilliseconds = 0;
  int signal = 0;
  int code = 0;
  uint64_t faultAddress = 0;
  int64_t threadId = 0;
  std::vector<Frame> frames;

  static constexpr std::string_view kFirstLine = "Lumora crash report 1";

  static Result<CrashReport> parse(std::string_view text);
};

// "SIGSEGV" for 11 and the other fatal signals; "signal N" otherwise.
std::string signalName(int signal);

}  // namespace lumora

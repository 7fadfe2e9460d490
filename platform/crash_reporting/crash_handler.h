#pragma once

#include <filesystem>
#include <string>

#include "platform/error/error.h"

namespace lumora {

// The process's handler of fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP).
// On a fatal signal it writes a crash report (crash_report.h) with the crashing thread's stack
// to `reportFile`, removes `runMarker` (the run did end, and with a report), then raises the
// signal again with its default action, so the process ends as it would have without it. The
// handler uses async-signal-safe calls only; everything it needs is prepared here. It runs on
// an alternate stack for the installing thread, so a stack overflow there is reported too.
// One handler per process: installing again replaces the files it writes.
Result<void> installCrashHandler(const std::filesystem::path& reportFile,
                                 const std::filesystem::path& runMarker,
                                 const std::string& eventId);

// Restores the signal actions that were in place before the handler was installed.
void uninstallCrashHandler();

}  // namespace lumora

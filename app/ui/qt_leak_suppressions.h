#pragma once

// LeakSanitizer's suppressions for the programs that start a QApplication: allocations that
// fontconfig and Qt's font database keep for the life of the process and never free. Only these
// libraries are named, so a leak in our own code is still reported. Included by exactly one
// file of each such program.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

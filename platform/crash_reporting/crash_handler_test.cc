#include "platform/crash_reporting/crash_handler.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/crash_reporting/crash_events.h"
#include "platform/crash_reporting/crash_report.h"
#include "testing/scratch_dir.h"

// The crashing functions have external linkage so that the stack names them (the test is
// linked with its symbols exported).
namespace lumora::crash_test {

__attribute__((noinline)) void crashByRaisingSegv() {
  raise(SIGSEGV);
}
__attribute__((noinline)) void crashByBadAddress() {
  // Not null: a null store would stop at the undefined-behaviour check before it faults.
  *reinterpret_cast<volatile int*>(uintptr_t{16}) = 1;
}
__attribute__((noinline)) void crashByTrap() {
  __builtin_trap();  // what the QA crash marker does
}
__attribute__((noinline)) void crashByAbort() {
  std::abort();
}
__attribute__((noinline)) void crashByRaisingBus() {
  raise(SIGBUS);
}
__attribute__((noinline)) void crashByRaisingFpe() {
  raise(SIGFPE);
}
__attribute__((noinline)) void crashByRaisingTrap() {
  raise(SIGTRAP);
}
__attribute__((noinline)) void crashOnAnotherThread() {
  std::thread([] { crashByBadAddress(); }).join();
}

}  // namespace lumora::crash_test

namespace lumora {
namespace {

// Each case crashes a forked child (the test runs alone in its process under CTest, so no
// other thread exists when it forks) and reads what the handler left.
TEST(CrashHandlerTest, WritesTheCrashingThreadsStackAndDiesOfTheSignal) {
  struct Case {
    const char* name;
    void (*crash)();
    int signal;
    const char* function;  // expected among the frames
  };
  const Case cases[] = {
      {"raised SIGSEGV", crash_test::crashByRaisingSegv, SIGSEGV, "crashByRaisingSegv"},
      {"bad address", crash_test::crashByBadAddress, SIGSEGV, "crashByBadAddress"},
      {"trap", crash_test::crashByTrap, SIGILL, "crashByTrap"},
      {"abort", crash_test::crashByAbort, SIGABRT, "crashByAbort"},
      {"raised SIGBUS", crash_test::crashByRaisingBus, SIGBUS, "crashByRaisingBus"},
      {"raised SIGFPE", crash_test::crashByRaisingFpe, SIGFPE, "crashByRaisingFpe"},
      {"raised SIGTRAP", crash_test::crashByRaisingTrap, SIGTRAP, "crashByRaisingTrap"},
      {"other thread", crash_test::crashOnAnotherThread, SIGSEGV, "crashByBadAddress"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScratchDir folder;
    auto eventId = crash_events::newEventId();
    auto report = folder / (eventId + ".crash");
    auto marker = folder / "run-1.marker";
    std::ofstream(marker) << "1\n";

    EXPECT_EXIT(
        {
          if (!installCrashHandler(report, marker, eventId)) std::_Exit(3);
          c.crash();
          std::_Exit(4);
        },
        ::testing::KilledBySignal(c.signal), "");

    ASSERT_TRUE(std::filesystem::exists(report));
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the handler removes the run marker";
    EXPECT_FALSE(std::filesystem::exists(folder / (eventId + ".crash.partial")));
    auto parsed = CrashReport::parse(testing::readFileContents(report));
    ASSERT_TRUE(parsed) << parsed.error().localizedDescription();
    EXPECT_EQ(parsed->eventId, eventId);
    EXPECT_EQ(parsed->signal, c.signal);
    ASSERT_GE(parsed->frames.size(), 2u);
    bool named = false;
    for (const auto& frame : parsed->frames) {
      EXPECT_NE(frame.address, 0u);
      named = named || frame.function.find(c.function) != std::string::npos;
    }
    EXPECT_TRUE(named) << testing::readFileContents(report);
    // The handler's own frames are left out: the stack starts at the crashing code.
    EXPECT_EQ(parsed->frames[0].function.find("handleFatalSignal"), std::string::npos);
  }
}

TEST(CrashHandlerTest, UninstallingRestoresThePreviousActions) {
  struct sigaction before {};
  sigaction(SIGSEGV, nullptr, &before);
  testing::ScratchDir folder;
  auto eventId = crash_events::newEventId();
  ASSERT_TRUE(installCrashHandler(folder / "a.crash", folder / "m", eventId));
  struct sigaction during {};
  sigaction(SIGSEGV, nullptr, &during);
  EXPECT_NE(during.sa_sigaction, before.sa_sigaction);
  uninstallCrashHandler();
  struct sigaction after {};
  sigaction(SIGSEGV, nullptr, &after);
  EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);
  EXPECT_FALSE(installCrashHandler(folder / "a.crash", folder / "m", "short"));
}

}  // namespace
}  // namespace lumora

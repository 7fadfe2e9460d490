#include "platform/process/subprocess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/running_applications/running_applications.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

ProcessLaunch launchOf(std::filesystem::path executable, std::vector<std::string> arguments = {}) {
  ProcessLaunch launch;
  launch.executable = std::move(executable);
  launch.arguments = std::move(arguments);
  return launch;
}

ProcessLaunch shell(std::string script) {
  return launchOf("/bin/sh", {"-c", std::move(script)});
}

// Collects a stream's chunks; handlers run on reader threads.
struct Collected {
  std::mutex mutex;
  std::string text;
  int chunks = 0;

  OutputChunkHandler handler() {
    return [this](std::string_view chunk) {
      std::lock_guard lock(mutex);
      text.append(chunk);
      ++chunks;
    };
  }
};

TEST(SubprocessTest, ExitStatusIsTheProgramsOr128PlusTheSignal) {
  struct Case {
    const char* script;
    int status;
  } cases[] = {
      {"exit 0", 0},
      {"exit 2", 2},
      {"exit 255", 255},
      {"kill -TERM $$", 128 + SIGTERM},
      {"kill -KILL $$", 128 + SIGKILL},
  };
  for (const auto& c : cases) {
    auto status = runToExit(shell(c.script));
    ASSERT_TRUE(status) << c.script;
    EXPECT_EQ(*status, c.status) << c.script;
  }
}

// The check is asked while the child runs; its first "no" kills the child, and a child that ends
// by itself is left alone.
TEST(SubprocessTest, KeepRunningEndsTheChildOnceItSaysNo) {
  std::atomic<int> asked{0};
  // exec: the kill reaches the sleep itself, not a shell whose child would hold the pipes.
  auto launch = shell("exec sleep 30");
  launch.keepRunning = [&] { return ++asked < 3; };
  auto status = runToExit(std::move(launch));
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 128 + SIGKILL);
  EXPECT_EQ(asked.load(), 3);

  auto quick = shell("exit 4");
  quick.keepRunning = [] { return true; };
  EXPECT_EQ(runToExit(std::move(quick)), 4);
}

TEST(SubprocessTest, AProgramThatCannotStartIsAnErrorValue) {
  testing::ScratchDir scratch;
  auto notExecutable = scratch / "plain";
  std::ofstream(notExecutable) << "#!/bin/sh\nexit 0\n";
  chmod(notExecutable.c_str(), 0644);
  auto noInterpreter = scratch / "garbage";
  std::ofstream(noInterpreter) << "\x01\x02 not a program";
  chmod(noInterpreter.c_str(), 0755);

  struct Case {
    std::filesystem::path executable;
    int errnum;
  } cases[] = {
      {scratch / "missing", ENOENT},
      {notExecutable, EACCES},
      {scratch.path(), EACCES},
      {noInterpreter, ENOEXEC},
  };
  // A working directory that does not exist stops the start too.
  auto elsewhere = launchOf("/bin/true");
  elsewhere.workingDirectory = scratch / "nowhere";
  auto refused = runToExit(elsewhere);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().as<PlatformError>()->code(), ENOENT);
  for (const auto& c : cases) {
    auto status = runToExit(launchOf(c.executable));
    ASSERT_FALSE(status) << c.executable;
    auto* error = status.error().as<PlatformError>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->domain(), error_domain::kPosix);
    EXPECT_EQ(error->code(), c.errnum) << c.executable;
    EXPECT_NE(error->localizedDescription().find(c.executable.string()), std::string::npos);
  }
}

bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The file's first line, once it has one (up to 5 s); empty otherwise.
std::string waitForText(const std::filesystem::path& file) {
  std::string text;
  waitUntil(
      [&] {
        std::ifstream in(file);
        return std::getline(in, text) && !text.empty();
      },
      std::chrono::seconds(5));
  return text;
}

// A tool must not outlive the installer that started it, however the installer ends: here it
// is killed while its tool runs. The tool also runs in a process group of its own.
TEST(SubprocessTest, AChildDiesWithTheProcessThatStartedIt) {
  testing::ScratchDir scratch;
  auto report = scratch / "child";
  pid_t installer = ::fork();
  ASSERT_GE(installer, 0);
  if (installer == 0) {
    auto status =
        runToExit(shell("echo \"$$ $(ps -o pgid= -p $$)\" > '" + report.string() + ".tmp'; mv '" +
                        report.string() + ".tmp' '" + report.string() + "'; exec sleep 30"));
    ::_exit(status ? 0 : 1);
  }
  std::string text = waitForText(report);
  ASSERT_FALSE(text.empty());
  pid_t tool = std::stoi(text);
  pid_t group = std::stoi(text.substr(text.find(' ')));
  EXPECT_EQ(group, tool);
  ::kill(installer, SIGKILL);
  ::waitpid(installer, nullptr, 0);
  bool died = waitUntil([&] { return isTerminated(tool); }, std::chrono::seconds(2));
  EXPECT_TRUE(died) << "the tool " << tool << " outlived its installer";
  if (!died) ::kill(tool, SIGKILL);
}

TEST(SubprocessTest, EachStreamReachesItsOwnHandler) {
  Collected out, err;
  auto launch = shell("printf 'one\\ntwo'; printf 'oops' >&2; sleep 0.05; printf '\\nthree\\n'");
  launch.standardOutput = out.handler();
  launch.standardError = err.handler();
  auto status = runToExit(std::move(launch));
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  // wait() returns after both pipes ended: nothing is still on its way.
  EXPECT_EQ(out.text, "one\ntwo\nthree\n");
  EXPECT_EQ(err.text, "oops");
  EXPECT_GE(out.chunks, 2);  // the pause splits the output into separate reads
}

TEST(SubprocessTest, MoreThanAPipeBufferOnBothStreamsNeverBlocksTheChild) {
  // 1 MiB on standard error with no handler, 1 MiB on standard output with one.
  std::atomic<size_t> outBytes{0};
  auto launch = shell("head -c 1048576 /dev/zero >&2; head -c 1048576 /dev/zero; exit 3");
  launch.standardOutput = [&](std::string_view chunk) { outBytes += chunk.size(); };
  auto status = runToExit(std::move(launch));
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 3);
  EXPECT_EQ(outBytes.load(), 1048576u);
}

TEST(SubprocessTest, ChildInheritsEnvironmentReadsNoInputAndMayGetAWorkingDirectory) {
  testing::ScratchDir scratch;
  ASSERT_EQ(setenv("LUMORA_SUBPROCESS_TEST", "inherited", 1), 0);
  Collected out;
  auto launch = shell("printf '%s|' \"$LUMORA_SUBPROCESS_TEST\"; pwd; cat");
  launch.standardOutput = out.handler();
  launch.workingDirectory = scratch.path();
  auto status = runToExit(std::move(launch));
  unsetenv("LUMORA_SUBPROCESS_TEST");
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  // `cat` ends at once: standard input is /dev/null.
  EXPECT_EQ(out.text, "inherited|" + std::filesystem::canonical(scratch.path()).string() + "\n");

  Collected inherited;
  auto here = shell("pwd");
  here.standardOutput = inherited.handler();
  ASSERT_TRUE(runToExit(std::move(here)));
  EXPECT_EQ(inherited.text, std::filesystem::current_path().string() + "\n");
}

TEST(SubprocessTest, WaitGivesTheSameStatusAgain) {
  auto process = Subprocess::start(shell("exit 7"));
  ASSERT_TRUE(process);
  EXPECT_GT((*process)->pid(), 0);
  EXPECT_EQ((*process)->wait(), 7);
  EXPECT_EQ((*process)->wait(), 7);
}

// The session id is field 6 of /proc/<pid>/stat (after the parenthesised name).
std::optional<long> sessionOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  auto close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 2));
  std::string state;
  long ppid = 0, group = 0, session = 0;
  fields >> state >> ppid >> group >> session;
  if (state == "Z") return std::nullopt;
  return session;
}

TEST(SubprocessTest, ADetachedProgramRunsInItsOwnSessionAndIsReapedWhenItEnds) {
  auto pid = spawnDetached("/bin/sleep", {"30"});
  ASSERT_TRUE(pid);
  ASSERT_TRUE(waitUntil([&] { return sessionOf(*pid) == *pid; }));
  ASSERT_EQ(kill(*pid, SIGTERM), 0);
  // Reaped by the background thread: no zombie stays behind.
  EXPECT_TRUE(waitUntil([&] { return !std::filesystem::exists("/proc/" + std::to_string(*pid)); }));

  auto missing = spawnDetached("/nonexistent/tool", {});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().as<PlatformError>()->code(), ENOENT);
}

}  // namespace
}  // namespace lumora

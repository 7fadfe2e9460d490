/*
 * Exercises SystemProcessRunner against real /bin/sh commands and against RecordingWorkspace. The
 * tests check the Main log lines through LogCapture, the error types runProcess returns, and the
 * two free helpers. Each test builds its own runner.
 */
#include "app/shared/system_process_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <mutex>

#include "engine/process_errors.h"
#include "platform/log/log_capture.h"
#include "platform/workspace/recording_workspace.h"

namespace lumora {
namespace {

using Strings = std::vector<std::string>;

// A runner for tools: nothing is opened, no login item written.
SystemProcessRunner toolRunner() {
  // Default Locations and a workspace that only records what it is asked to open.
  return SystemProcessRunner(Locations{}, std::make_shared<RecordingWorkspace>());
}

// Both the Launching and the Finished line come before the error is returned. The final call shows
// that the same runner can be reused and succeeds on exit 0.
TEST(SystemProcessRunnerTest, NonZeroExitIsTerminatedNon0AfterTheFinishedLine) {
  LogCapture logs;
  auto runner = toolRunner();
  auto result = runner.runProcess("/bin/sh", {"-c", "exit 2"});
  ASSERT_FALSE(result);
  auto* error = result.error().as<ProcessErrors>();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->launchPath(), "/bin/sh");
  EXPECT_EQ(error->exitCode(), 2);
  EXPECT_EQ(logs.messages("Main"),
            (Strings{R"(Launching process at /bin/sh with: ["-c", "exit 2"])",
                     "Finished process at /bin/sh with exit code: 2"}));
  EXPECT_TRUE(runner.runProcess("/bin/sh", {"-c", "exit 0"}));
}

TEST(SystemProcessRunnerTest, StandardErrorWithoutHandlerIsDrainedToTheEnd) {
  // Far more than a pipe holds: the tool would block forever if nobody read it.
  auto runner = toolRunner();
  // Sends 1048576 bytes to standard error with no handler given. The call returns only because a
  // null handler still leaves the reader emptying that pipe.
  EXPECT_TRUE(runner.runProcess("/bin/sh",
                                {"-c", "head -c 1048576 /dev/zero | tr '\\0' x >&2; echo done"}));
}

TEST(SystemProcessRunnerTest, HandlersGetTheirStreamsTextChunksOnly) {
  std::mutex mutex;
  std::string out, err;
  auto runner = toolRunner();
  // The first chunk of standard output is not UTF-8 and is dropped; the pause keeps it apart.
  auto result = runner.runProcess(
      "/bin/sh", {"-c", "printf '\\377\\376'; sleep 0.1; printf 'Grüße'; printf 'warn' >&2"},
      [&](const std::string& chunk) {
        std::lock_guard lock(mutex);
        out += chunk;
      },
      [&](const std::string& chunk) {
        std::lock_guard lock(mutex);
        err += chunk;
      });
  ASSERT_TRUE(result);
  // Only the later chunk arrives: the first printf's bytes FF FE fail isValidUTF8 and are dropped
  // whole.
  EXPECT_EQ(out, "Grüße");
  EXPECT_EQ(err, "warn");
}

// A missing executable fails at start with ENOENT, and its description names the path.
// "/nonexistent/osascript" is not the exact osascript path, so it goes to runToExit like any other
// tool.
TEST(SystemProcessRunnerTest, AToolThatCannotStartIsAnErrorWithoutFinishedLine) {
  LogCapture logs;
  auto runner = toolRunner();
  struct Case {
    const char* launchPath;
    int errnum;
  } cases[] = {{"/nonexistent/unzip", ENOENT}, {"/nonexistent/osascript", ENOENT}};
  for (const auto& c : cases) {
    auto result = runner.runProcess(c.launchPath, {"-e", "x"});
    ASSERT_FALSE(result) << c.launchPath;
    auto* error = result.error().as<PlatformError>();
    ASSERT_NE(error, nullptr) << c.launchPath;
    EXPECT_EQ(error->code(), c.errnum);
    EXPECT_NE(error->localizedDescription().find(c.launchPath), std::string::npos)
        << error->localizedDescription();
  }
  // Only the Launching lines appear, since neither failed start reaches the Finished line.
  EXPECT_EQ(logs.messages("Main"),
            (Strings{R"(Launching process at /nonexistent/unzip with: ["-e", "x"])",
                     R"(Launching process at /nonexistent/osascript with: ["-e", "x"])"}));
}

// Debian's osascript is never started: the stand-in answers, and what it cannot run fails like
// the tool, with its message on standard error.
TEST(SystemProcessRunnerTest, OsascriptGoesToTheStandIn) {
  // runOsascript answers "beep" with status 1 and a syntax-error message on standard error.
  LogCapture logs;
  auto runner = toolRunner();
  std::string err;
  auto result = runner.runProcess("/usr/bin/osascript", {"-e", "beep"}, nullptr,
                                  [&](const std::string& chunk) { err += chunk; });
  ASSERT_FALSE(result);
  auto* error = result.error().as<ProcessErrors>();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->exitCode(), 1);
  EXPECT_TRUE(err.starts_with("osascript: syntax error: ")) << err;
  // The three lines are the launch, the error message without its trailing newline, and Finished.
  // That is why the second line plus "\n" equals what the handler got.
  auto messages = logs.messages("Main");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1] + "\n", err);
  EXPECT_EQ(messages[2], "Finished process at /usr/bin/osascript with exit code: 1");
}

// Each case gets a fresh workspace and log capture. The cases are an app path, a web URL, a
// workspace failure giving exit 1, no arguments, an option refused while the later path still
// opens, and a relative path opened nowhere.
TEST(SystemProcessRunnerTest, OpenGoesToTheWorkspace) {
  struct Case {
    Strings arguments;
    bool workspaceSucceeds;
    Strings applications;
    Strings urls;
    int exitCode;
  } cases[] = {
      {{"/Applications/Lumora Browser.app"}, true, {"/Applications/Lumora Browser.app"}, {}, 0},
      {{"https://lumora.org/dmg"}, true, {}, {"https://lumora.org/dmg"}, 0},
      {{"/Applications/Lumora Browser.app"}, false, {"/Applications/Lumora Browser.app"}, {}, 1},
      {{}, true, {}, {}, 1},
      {{"-a", "/Applications/A.app"}, true, {"/Applications/A.app"}, {}, 1},
      {{"relative.app"}, true, {}, {}, 1},
  };
  for (const auto& c : cases) {
    LogCapture logs;
    auto workspace = std::make_shared<RecordingWorkspace>();
    if (!c.workspaceSucceeds) {
      // Makes the workspace's open calls fail with ENOENT; the attempt is still recorded, as the
      // third case expects.
      workspace->result = std::unexpected(PlatformError(error_domain::kPosix, ENOENT, "gone"));
    }
    SystemProcessRunner runner(Locations{}, workspace);
    auto result = runner.runProcess("/usr/bin/open", c.arguments);
    std::string label = printedArgumentList(c.arguments);

    Strings applications;
    for (const auto& path : workspace->applications()) applications.push_back(path.string());
    Strings urls;
    for (const auto& url : workspace->urls()) urls.push_back(url.absoluteString());
    EXPECT_EQ(applications, c.applications) << label;
    EXPECT_EQ(urls, c.urls) << label;
    // The Finished line appears in every case, failures included, because openWithWorkspace
    // returns a status rather than an error.
    EXPECT_TRUE(logs.contains(
        "Main", LogLevel::info,
        fmt::format("Finished process at /usr/bin/open with exit code: {}", c.exitCode)))
        << label;
    if (c.exitCode == 0) {
      EXPECT_TRUE(result) << label;
    } else {
      ASSERT_FALSE(result) << label;
      auto* error = result.error().as<ProcessErrors>();
      ASSERT_NE(error, nullptr) << label;
      EXPECT_EQ(error->launchPath(), "/usr/bin/open");
      EXPECT_EQ(error->exitCode(), c.exitCode);
    }
  }
}

// The raw strings show the escaped form. For example, the newline between "two" and "lines" prints
// as a backslash followed by n.
TEST(SystemProcessRunnerTest, ArgumentListIsPrintedWithEscapes) {
  struct Case {
    Strings arguments;
    const char* printed;
  } cases[] = {
      {{}, "[]"},
      {{"-qq", "/x.zip"}, R"(["-qq", "/x.zip"])"},
      {{"-o/tmp/a b/app"}, R"(["-o/tmp/a b/app"])"},
      {{"say \"hi\"", "C:\\dir", "two\nlines\ttab"},
       R"(["say \"hi\"", "C:\\dir", "two\nlines\ttab"])"},
  };
  for (const auto& c : cases) EXPECT_EQ(printedArgumentList(c.arguments), c.printed);
}

// Backspaces and percent signs are plain ASCII, and F0 9F 98 80 is a valid four-byte character.
// Each invalid case fails a different check in isValidUTF8.
TEST(SystemProcessRunnerTest, UTF8Validation) {
  struct Case {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain 42%", true},
      {"\b\b\b\b 42% 13 - Lumora Browser.app", true},
      {"Grüße \xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"\xFF", false},
      {"\xC3", false},              // cut short
      {"\xC0\xAF", false},          // overlong "/"
      {"\xE0\x80\xAF", false},      // overlong, three bytes
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xE2\x28\xA1", false},      // bad continuation
  };
  for (const auto& c : cases) EXPECT_EQ(isValidUTF8(c.bytes), c.valid) << c.bytes;
}

}  // namespace
}  // namespace lumora

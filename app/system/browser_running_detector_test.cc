#include "app/system/browser_running_detector.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "app/shared/shared_doubles.h"
#include "app/system/system_doubles.h"
#include "platform/log/log_capture.h"
#include "testing/bundle_fixture.h"
#include "testing/main_queue_test_base.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

// Where the detector is told the browser is installed (the system root "/").
const std::filesystem::path kInstalled = "/Applications/Lumora Browser.app";

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The running browsers the detector sees, changed by the test.
struct FakeProcessList {
  std::mutex mutex;
  std::vector<RunningProcess> processes;
  std::vector<pid_t> terminated;

  BrowserRunningDetector::Lookup lookup() {
    return [this] {
      std::lock_guard lock(mutex);
      return processes;
    };
  }
  BrowserRunningDetector::Terminator terminator() {
    return [this](pid_t pid) {
      std::lock_guard lock(mutex);
      terminated.push_back(pid);
      return true;
    };
  }
  void quitAll() {
    std::lock_guard lock(mutex);
    processes.clear();
  }
};

class BrowserRunningDetectorTest : public testing::MainQueueTestBase {
 protected:
  std::shared_ptr<BrowserRunningDetector> makeDetector() {
    return BrowserRunningDetector::create(shell, runner, kInstalled, list.lookup(),
                                          list.terminator(), 20ms);
  }

  FakeProcessList list;
  std::shared_ptr<testing::FakeApplicationShell> shell =
      std::make_shared<testing::FakeApplicationShell>();
  std::shared_ptr<testing::RecordingProcessRunner> runner =
      std::make_shared<testing::RecordingProcessRunner>();
  LogCapture logs;
};

TEST_F(BrowserRunningDetectorTest, FindsTheFirstLivingInstance) {
  auto detector = makeDetector();
  EXPECT_FALSE(detector->findRunningBrowser());

  // Our own process stands in for a living browser; a process id that is not in use for a gone one.
  list.processes = {{getpid(), "/Applications/Lumora Browser.app"},
                    {1, "/other/Lumora Browser.app"}};
  auto found = detector->findRunningBrowser();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->processIdentifier, getpid());
  EXPECT_EQ(found->bundleURL, Url::fileURL("/Applications/Lumora Browser.app", true));

  // One that has just quit does not hide another that still runs.
  list.processes = {{999999, "/Applications/Lumora Browser.app"},
                    {getpid(), "/x/Lumora Browser.app"}};
  found = detector->findRunningBrowser();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->processIdentifier, getpid());

  list.processes = {{999999, "/Applications/Lumora Browser.app"}};
  EXPECT_FALSE(detector->findRunningBrowser());
}

TEST_F(BrowserRunningDetectorTest, AbortOpensTheInstalledBrowserAndQuitsWithoutReleasing) {
  list.processes = {{getpid(), "/Applications/Lumora Browser.app"}};
  shell->alertResponse = kAlertFirstButtonReturn;
  auto detector = makeDetector();
  detector->askUserToQuitBrowser(*detector->findRunningBrowser());
  ASSERT_TRUE(runUntil([&] { return shell->terminateCount == 1; }));

  ASSERT_EQ(shell->alerts.size(), 1u);
  EXPECT_EQ(shell->alerts[0].message,
            (LocalizedText{"Browser is already installed & running", {"Lumora", "Lumora"}}));
  EXPECT_EQ(shell->alerts[0].buttons,
            (std::vector<LocalizedText>{{"Abort Reinstall", {}},
                                        {"Quit Browser & Continue Reinstall", {"Lumora"}}}));
  auto calls = runner->calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].launchPath, "/usr/bin/open");
  EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"/Applications/Lumora Browser.app"});
  EXPECT_TRUE(
      logs.contains("BrowserRunningDetector", LogLevel::info, "User selected to quit intaller"));
  EXPECT_FALSE(detector->semaphore().try_acquire_for(50ms));
  EXPECT_TRUE(list.terminated.empty());
}

TEST_F(BrowserRunningDetectorTest, ContinueAsksTheBrowserToQuitAndReleasesOnceItIsGone) {
  list.processes = {{getpid(), "/Applications/Lumora Browser.app"}};
  shell->alertResponse = kAlertSecondButtonReturn;
  auto detector = makeDetector();
  detector->askUserToQuitBrowser(*detector->findRunningBrowser());
  // It keeps polling while the browser runs.
  ASSERT_TRUE(runUntil(
      [&] { return logs.count("BrowserRunningDetector", "Waiting until browser quits") >= 3; }));
  EXPECT_FALSE(detector->semaphore().try_acquire());
  EXPECT_EQ(list.terminated, std::vector<pid_t>{getpid()});

  list.quitAll();
  ASSERT_TRUE(runUntil([&] {
    return logs.count("BrowserRunningDetector", "Browser finally terminated. Proceeding") == 1;
  }));
  runFor(100ms);  // later ticks, if any were left, would release again
  EXPECT_TRUE(detector->semaphore().try_acquire());
  EXPECT_FALSE(detector->semaphore().try_acquire());
  EXPECT_EQ(logs.count("BrowserRunningDetector", "Browser finally terminated. Proceeding"), 1u);
  EXPECT_EQ(shell->terminateCount, 0);
}

TEST_F(BrowserRunningDetectorTest, ContinueAsksEveryInstanceToQuit) {
  list.processes = {{getpid(), "/Applications/Lumora Browser.app"},
                    {getppid(), "/Applications/Lumora Browser.app"}};
  shell->alertResponse = kAlertSecondButtonReturn;
  auto detector = makeDetector();
  detector->askUserToQuitBrowser(*detector->findRunningBrowser());
  ASSERT_TRUE(runUntil(
      [&] { return logs.count("BrowserRunningDetector", "Waiting until browser quits") >= 1; }));
  {
    std::lock_guard lock(list.mutex);
    EXPECT_EQ(list.terminated, (std::vector<pid_t>{getpid(), getppid()}));
  }
  list.quitAll();
  ASSERT_TRUE(runUntil([&] { return detector->semaphore().try_acquire(); }));
}

// A browser that does not quit (another user's, or one that ignores the request) brings the
// question back instead of an endless silent wait; once it has gone, the flow goes on.
TEST_F(BrowserRunningDetectorTest, ABrowserThatStaysIsAskedAboutAgain) {
  list.processes = {{getpid(), "/Applications/Lumora Browser.app"}};
  shell->alertResponse = kAlertSecondButtonReturn;
  auto detector = BrowserRunningDetector::create(shell, runner, kInstalled, list.lookup(),
                                                 list.terminator(), 20ms, 100ms);
  detector->askUserToQuitBrowser(*detector->findRunningBrowser());
  ASSERT_TRUE(runUntil([&] { return shell->alerts.size() >= 2; }));
  EXPECT_TRUE(logs.contains("BrowserRunningDetector", LogLevel::info,
                            "Browser has not quit yet. Asking user again"));
  EXPECT_FALSE(detector->semaphore().try_acquire());
  {
    std::lock_guard lock(list.mutex);
    EXPECT_GE(list.terminated.size(), 2u);
  }
  list.quitAll();
  ASSERT_TRUE(runUntil([&] { return detector->semaphore().try_acquire(); }));
}

TEST(RunningApplicationsTest, FindsAProcessRunningABundlesScript) {
  testing::ScratchDir scratch;
  auto bundle = scratch / "Lumora Browser.app";
  testing::writeBundle(bundle, testing::browserInfo("1.0"));
  auto script = bundle / "Contents/MacOS/Lumora Browser";
  pid_t child = fork();
  if (child == 0) {
    execl(script.c_str(), script.c_str(), nullptr);
    _exit(127);
  }
  ASSERT_GT(child, 0);
  std::vector<RunningProcess> found;
  for (int i = 0; i < 200 && found.empty(); ++i) {
    std::this_thread::sleep_for(10ms);
    for (const auto& p : runningApplications("org.lumora.browser")) {
      if (p.pid == child) found.push_back(p);
    }
  }
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].bundlePath, bundle);
  EXPECT_FALSE(isTerminated(child));
  EXPECT_TRUE(terminateProcess(child));
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(isTerminated(child));
  EXPECT_TRUE(runningApplications("org.lumora.unknown").empty());
}

// Started detached from `argv`; reaped and ended by the caller.
pid_t startProcess(std::vector<std::string> argv, std::optional<uid_t> user = std::nullopt) {
  pid_t child = fork();
  if (child == 0) {
    if (user && (setgid(*user) != 0 || setuid(*user) != 0)) _exit(126);
    std::vector<char*> arguments;
    for (auto& argument : argv) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  return child;
}

// None of these runs the browser: the scan must pass them over.
TEST(RunningApplicationsTest, EditorsOtherScriptsAndOtherUsersAreNotTheBrowser) {
  testing::ScratchDir scratch;
  ::chmod(scratch.path().c_str(), 0755);
  auto bundle = scratch / "Lumora Browser.app";
  testing::writeBundle(bundle, testing::browserInfo("1.0"));
  auto script = bundle / "Contents/MacOS/Lumora Browser";
  fs::create_directories(bundle / "Contents/Resources");
  fs::copy_file(script, bundle / "Contents/Resources/helper");
  // Readable and runnable by the other user too.
  for (const auto& entry : fs::recursive_directory_iterator(scratch.path())) {
    fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
  }
  std::vector<pid_t> children = {
      // An editor-like program with the executable open.
      startProcess({"/usr/bin/tail", script.string(), "-f"}),
      // A script of the bundle that is not its executable.
      startProcess({"/bin/sh", (bundle / "Contents/Resources/helper").string()}),
  };
  if (geteuid() == 0) children.push_back(startProcess({script.string()}, 65534));
  std::this_thread::sleep_for(300ms);
  for (const auto& p : runningApplications("org.lumora.browser")) {
    EXPECT_EQ(std::find(children.begin(), children.end(), p.pid), children.end())
        << p.pid << " " << p.bundlePath;
  }
  for (size_t i = 0; i < children.size(); ++i) {
    EXPECT_FALSE(isTerminated(children[i])) << "child " << i << " ended early";
    kill(children[i], SIGKILL);
    waitpid(children[i], nullptr, 0);
  }
}

// A process that looks like root's (a setuid program another user started) is not root's, and
// nothing a process names is read in a way that can wait or fill memory: a scan of root's meets
// a script that is a FIFO both in another user's process and in one of its own, and returns.
TEST(RunningApplicationsTest, AnotherUsersSetuidProcessAndAFifoScriptHoldNothingUp) {
  if (geteuid() != 0) GTEST_SKIP() << "a process with another real user needs root";
  testing::ScratchDir scratch;
  ::chmod(scratch.path().c_str(), 0755);
  auto bundle = scratch / "Lumora Browser.app";
  testing::writeBundle(bundle, testing::browserInfo("1.0"));
  auto script = bundle / "Contents/MacOS/Lumora Browser";
  fs::remove(script);
  ASSERT_EQ(::mkfifo(script.c_str(), 0666), 0);
  auto start = [&](uid_t realUser) {
    pid_t child = fork();
    if (child == 0) {
      // Real user as given, effective user root: what a setuid-root program looks like.
      if (setresuid(realUser, 0, 0) != 0) _exit(126);
      execl("/bin/sh", "sh", script.c_str(), nullptr);
      _exit(127);
    }
    return child;
  };
  std::vector<pid_t> children = {start(65534), start(0)};
  std::this_thread::sleep_for(300ms);

  auto scanned = std::make_shared<std::promise<std::vector<RunningProcess>>>();
  auto found = scanned->get_future();
  std::thread([scanned] {
    scanned->set_value(runningApplications("org.lumora.browser"));
  }).detach();
  bool answered = found.wait_for(10s) == std::future_status::ready;
  for (pid_t child : children) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  ASSERT_TRUE(answered) << "the scan waits on a FIFO";
  for (const auto& p : found.get()) {
    EXPECT_EQ(std::find(children.begin(), children.end(), p.pid), children.end()) << p.pid;
  }
}

}  // namespace
}  // namespace lumora

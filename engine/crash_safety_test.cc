// Kills installations with SIGKILL at moments spread over the whole replacement (clean-up of
// earlier copies, the copy, the sync, the swap, the removal of the old copy) and checks after each
// kill that the destination holds the complete old or the complete new bundle, byte for byte.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "testing/file_tree.h"
#include "testing/scratch_dir.h"

extern char** environ;

namespace lumora {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKillsWanted = 48;
constexpr int kStepsPerPass = 48;
constexpr int kMaxAttempts = 200;

struct Run {
  bool killed;  // the kill ended it, rather than the installation
  int exitStatus;
  Clock::duration took;
};

class Installation {
 public:
  Installation(fs::path root, fs::path bundle)
      : root_(std::move(root)), bundle_(std::move(bundle)) {}

  // Runs the child; a delay kills it that long after the start, if it is still running.
  Run run(std::optional<Clock::duration> killAfter) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = LUMORA_CRASH_CHILD;
    std::string root = root_.string();
    std::string bundle = bundle_.string();
    char* argv[] = {program.data(), root.data(), bundle.data(), nullptr};
    pid_t pid = 0;
    auto start = Clock::now();
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
    if (killAfter) {
      std::this_thread::sleep_until(start + *killAfter);
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
            WIFEXITED(status) ? WEXITSTATUS(status) : -1, Clock::now() - start};
  }

 private:
  fs::path root_;
  fs::path bundle_;
};

TEST(CrashSafetyTest, AKilledReplacementLeavesTheCompleteOldOrNewBundle) {
  testing::ScratchDir scratch;
  fs::path root = scratch / "root";
  fs::path destination = root / "Applications/Lumora Browser.app";
  // A few hundred files and some 40 MB each, so that the copy lasts long enough to be hit often.
  fs::path bundles[2] = {scratch / "a/Lumora Browser.app", scratch / "b/Lumora Browser.app"};
  testing::writeBrowserTree(bundles[0], "1.0", 1, 300, 2 << 20);
  testing::writeBrowserTree(bundles[1], "2.0", 2, 320, 2 << 20);
  testing::TreeSnapshot snapshots[2] = {testing::snapshotTree(bundles[0]),
                                        testing::snapshotTree(bundles[1])};
  Installation installs[2] = {{root, bundles[0]}, {root, bundles[1]}};
  auto installed = [&]() -> int {
    auto now = testing::snapshotTree(destination);
    for (int i : {0, 1}) {
      if (!testing::treeDifference(now, snapshots[i])) return i;
    }
    return -1;
  };

  // Two full replacements measure how long one takes; the fixtures' own writes are flushed first
  // so that they do not lengthen the first measurement.
  ::sync();
  ASSERT_EQ(installs[0].run(std::nullopt).exitStatus, 0);
  ASSERT_EQ(installed(), 0);
  Clock::duration full = Clock::duration::max();
  for (int i : {1, 0}) {
    auto run = installs[i].run(std::nullopt);
    ASSERT_EQ(run.exitStatus, 0);
    ASSERT_EQ(installed(), i);
    full = std::min(full, run.took);
  }

  int kills = 0;
  int keptOld = 0;
  int gotNew = 0;
  int attempt = 0;
  for (; attempt < kMaxAttempts && (attempt < kStepsPerPass || kills < kKillsWanted); ++attempt) {
    // Increasing delays from the start to a little past the end of a replacement; later passes
    // fall between the earlier ones.
    int pass = attempt / kStepsPerPass;
    double step = (attempt % kStepsPerPass) + 1.0 / (pass + 2);
    auto delay = std::chrono::duration_cast<Clock::duration>(full * 1.05 * step / kStepsPerPass);
    int before = installed();
    ASSERT_NE(before, -1);
    int offered = 1 - before;

    auto run = installs[offered].run(delay);

    int after = installed();
    ASSERT_NE(after, -1) << "killed after " << std::chrono::duration<double>(delay).count()
                         << " s of " << std::chrono::duration<double>(full).count()
                         << " s: the destination holds neither bundle: "
                         << testing::treeDifference(testing::snapshotTree(destination),
                                                    snapshots[before])
                                .value_or("");
    if (!run.killed) {
      EXPECT_EQ(run.exitStatus, 0);
      EXPECT_EQ(after, offered);
      // Finished before the kill: the machine got faster, so the later delays shrink with it.
      full = std::min(full, run.took);
      continue;
    }
    ++kills;
    (after == before ? keptOld : gotNew)++;
  }
  std::cout << "[          ] " << kills << " kills in " << attempt << " runs of "
            << std::chrono::duration<double>(full).count() << " s each: " << keptOld
            << " left the old bundle, " << gotNew << " the new one\n";
  RecordProperty("kills", kills);
  EXPECT_GE(kills, kKillsWanted);
  EXPECT_GT(keptOld, 0);

  // The next complete installation clears every copy the killed ones left.
  int before = installed();
  ASSERT_EQ(installs[1 - before].run(std::nullopt).exitStatus, 0);
  EXPECT_EQ(installed(), 1 - before);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(destination.parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"Lumora Browser.app"});
}

}  // namespace
}  // namespace lumora

/*
 * Checks swapIntoPlace and the staging_names helpers against real folders in a scratch directory.
 * The swap tests run each case with both SwapMethod values, build the expected trees beside the
 * items they compare, and judge the outcome with treeDifference. The naming tests check how a
 * destination and a process id make the staging and replaced names, and which names ownerOf maps
 * back to a process. The last test makes names for an ended process, for this process and for a
 * running one, and checks which of them leftoverCopies reports.
 */
#include "engine/swap_into_place.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/staging_names.h"
#include "testing/file_tree.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::file;
using testing::treeDifference;
using testing::writeTree;

TEST(SwapIntoPlaceTest, PutsTheStagedCopyInPlaceAndGivesWhereTheOldOneWent) {
  // Four combinations: each method with an occupied and with an empty destination, each in a fresh
  // scratch folder.
  for (auto method : {SwapMethod::exchange, SwapMethod::renamePair}) {
    for (bool occupied : {true, false}) {
      SCOPED_TRACE(::testing::Message()
                   << "exchange " << (method == SwapMethod::exchange) << ", occupied " << occupied);
      testing::ScratchDir scratch;
      fs::path destination = scratch / "Lumora Browser.app";
      fs::path staged = staging_names::stagingPath(destination, ::getpid());
      // Expected trees are written separately because the swap moves the staged and old items, so
      // they cannot serve as their own reference.
      writeTree(scratch / "expected-new", {file("new.txt", "new")});
      writeTree(staged, {file("new.txt", "new")});
      if (occupied) {
        writeTree(scratch / "expected-old", {file("old.txt", "old")});
        writeTree(destination, {file("old.txt", "old")});
      }

      auto swapped = swapIntoPlace(staged, destination, method);

      ASSERT_TRUE(swapped) << swapped.error().localizedDescription();
      EXPECT_EQ(treeDifference(destination, scratch / "expected-new"), std::nullopt);
      // A replaced path is given only when there was something to replace.
      ASSERT_EQ(swapped->has_value(), occupied);
      if (occupied) {
        // The old item is moved aside within the same folder.
        EXPECT_EQ(swapped->value().parent_path(), scratch.path());
        EXPECT_EQ(treeDifference(swapped->value(), scratch / "expected-old"), std::nullopt);
      } else {
        EXPECT_FALSE(fs::exists(staged));
      }
    }
  }
}

TEST(SwapIntoPlaceTest, AMissingStagedCopyFailsAndLeavesTheDestination) {
  for (auto method : {SwapMethod::exchange, SwapMethod::renamePair}) {
    testing::ScratchDir scratch;
    fs::path destination = scratch / "Lumora Browser.app";
    writeTree(destination, {file("old.txt", "old")});
    writeTree(scratch / "expected-old", {file("old.txt", "old")});

    auto swapped = swapIntoPlace(scratch / "missing", destination, method);

    EXPECT_FALSE(swapped);
    // A failed swap leaves the destination holding its old tree.
    EXPECT_EQ(treeDifference(destination, scratch / "expected-old"), std::nullopt);
  }
}

TEST(StagingNamesTest, NamesCarryTheProcessId) {
  fs::path destination = "/root/Applications/Lumora Browser.app";
  EXPECT_EQ(staging_names::stagingPath(destination, 42),
            "/root/Applications/.Lumora Browser.app.installing-42");
  EXPECT_EQ(staging_names::replacedPath(destination, 42),
            "/root/Applications/.Lumora Browser.app.replaced-42");
  // Only a positive decimal id after this destination's own prefix gives an owner; an empty, zero,
  // negative or trailing-letter id, another bundle's name or the bundle itself give none.
  struct Case {
    const char* name;
    std::optional<pid_t> owner;
  } cases[] = {
      {".Lumora Browser.app.installing-42", 42},
      {".Lumora Browser.app.replaced-7", 7},
      {".Lumora Browser.app.installing-", std::nullopt},
      {".Lumora Browser.app.installing-0", std::nullopt},
      {".Lumora Browser.app.installing--3", std::nullopt},
      {".Lumora Browser.app.installing-12x", std::nullopt},
      {".Other.app.installing-42", std::nullopt},
      {"Lumora Browser.app", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(staging_names::ownerOf(destination, c.name), c.owner) << c.name;
  }
}

TEST(StagingNamesTest, LeftoversAreThoseOfEndedProcessesAndOurOwn) {
  testing::ScratchDir scratch;
  fs::path destination = scratch / "Lumora Browser.app";
  // A child that exits at once and is reaped, so its id belongs to an ended process.
  pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  fs::path ofEnded = staging_names::stagingPath(destination, ended);
  fs::path ours = staging_names::replacedPath(destination, ::getpid());
  // The parent is still running, so its staging copy must not be reported.
  fs::path ofRunning = staging_names::stagingPath(destination, ::getppid());
  for (const auto& path : {ofEnded, ours, ofRunning, scratch / "unrelated", destination}) {
    fs::create_directories(path);
  }

  auto found = staging_names::leftoverCopies(destination);

  // Both lists are sorted, so the order leftoverCopies gives does not matter.
  std::sort(found.begin(), found.end());
  std::vector<fs::path> expected = {ofEnded, ours};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace lumora

/*
 * Drives BrowserInstallerImpl end to end inside a scratch folder, whose "root/Applications"
 * receives the installed bundle. Each test writes an offered bundle, and often an installed one,
 * with writeBrowserTree. It then runs a fresh engine with a RecordingClient and a chosen
 * TreeCopier, and checks the results afterwards. These are the single outcome message, the
 * progress reports, the destination tree compared with the source or a kept copy, the names left
 * in the Applications folder, and the log lines captured under "BrowserInstaller". The copier
 * subclasses wrap PosixTreeCopier to slow each chunk, to fail after a full copy, or to count
 * copies and refuse moves.
 */
#include "engine/browser_installer_impl.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/browser_bundle_errors.h"
#include "engine/staging_names.h"
#include "platform/log/log_capture.h"
#include "testing/bundle_fixture.h"
#include "testing/file_tree.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::treeDifference;
using testing::writeBrowserTree;
using Clock = std::chrono::steady_clock;

// One progress report, stamped with its arrival time so a test can measure the spacing between
// reports.
struct Progress {
  double value;
  Clock::time_point at;
};
// NewInstall and Reinstall carry the URL reported by the matching finish callback, so a test can
// tell which one fired.
struct NewInstall {
  Url url;
};
struct Reinstall {
  Url url;
};
using Message = std::variant<Progress, NewInstall, Reinstall, PortableError>;

// Keeps every callback in arrival order as one Message, under a mutex because the vector is read
// through copies taken by messages().
class RecordingClient : public BrowserInstallerClient {
 public:
  void installationProgressCompletion(double completion) override {
    add(Progress{completion, Clock::now()});
  }
  void installationDidFinishWithNewInstallTo(const Url& url) override { add(NewInstall{url}); }
  void installationDidFinishWithReInstallTo(const Url& url) override { add(Reinstall{url}); }
  // Errors are kept in portable form, so they can be compared by value with an expected error's
  // portable().
  void installationDidErrorith(const Error& error) override { add(error.portable()); }

  std::vector<Message> messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }
  std::vector<Progress> progress() const {
    std::vector<Progress> values;
    // Keeps only the progress reports, in the order they arrived.
    for (const auto& m : messages()) {
      if (const auto* p = std::get_if<Progress>(&m)) values.push_back(*p);
    }
    return values;
  }
  // The outcome, after checking that it is the one and last message.
  Message outcome() const {
    // For example, [Progress 0.4, Progress 1.0, NewInstall] counts one outcome and ends with it,
    // so both expectations pass and NewInstall is returned.
    auto all = messages();
    size_t outcomes = std::count_if(all.begin(), all.end(), [](const Message& m) {
      return !std::holds_alternative<Progress>(m);
    });
    EXPECT_EQ(outcomes, 1u);
    EXPECT_FALSE(all.empty() || std::holds_alternative<Progress>(all.back()));
    // With no messages a default Progress is returned, so the caller's holds_alternative assertion
    // fails instead of reading past an empty vector.
    return all.empty() ? Message(Progress{}) : all.back();
  }

 private:
  void add(Message message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
  }
  mutable std::mutex mutex_;
  std::vector<Message> messages_;
};

// Copies everything, then fails as a last write would: the latest moment a copy can fail.
class FailingAtTheEndCopier : public TreeCopier {
 public:
  Result<void> copyTree(const fs::path& source, const fs::path& destination,
                        const BytesCopied& progress) override {
    // The real copy runs to completion, so every byte and progress report happens before EIO is
    // returned; a real copy error is passed on unchanged.
    auto copied = real_.copyTree(source, destination, progress);
    if (!copied) return copied;
    return std::unexpected(posixError(EIO));
  }

 private:
  PosixTreeCopier real_;
};

// Makes each chunk of the real copy take a while, so that the copy lasts long enough for
// several progress reports.
class SlowCopier : public TreeCopier {
 public:
  Result<void> copyTree(const fs::path& source, const fs::path& destination,
                        const BytesCopied& progress) override {
    // The lambda captures `progress` by reference, which lives for the whole copyTree call; each
    // forwarded report is delayed 25 ms.
    return real_.copyTree(source, destination, [&](uint64_t copied) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      progress(copied);
    });
  }

 private:
  PosixTreeCopier real_;
};

// The real copy and move, counting the copies; a move can be made to fail as one across file
// systems does.
class CountingCopier : public TreeCopier {
 public:
  explicit CountingCopier(bool movesFail = false) : movesFail_(movesFail) {}
  Result<void> copyTree(const fs::path& source, const fs::path& destination,
                        const BytesCopied& progress) override {
    ++copies;
    return real_.copyTree(source, destination, progress);
  }
  Result<void> moveTree(const fs::path& source, const fs::path& destination) override {
    // EXDEV is what a rename across file systems fails with, so this makes the engine take its
    // copy path instead of the move.
    if (movesFail_) return std::unexpected(posixError(EXDEV));
    return real_.moveTree(source, destination);
  }
  int copies = 0;

 private:
  bool movesFail_;
  PosixTreeCopier real_;
};

class BrowserInstallerImplTest : public ::testing::Test {
 protected:
  // The Applications folder lies under "root" in the scratch folder, so nothing outside the
  // scratch folder is touched.
  fs::path applications() const { return scratch / "root/Applications"; }
  fs::path destination() const { return applications() / "Lumora Browser.app"; }
  Url destinationURL() const { return Url::fileURL(destination(), true); }

  // A bundle offered for installation.
  Url offer(const std::string& version, unsigned seed) {
    // The seed names the folder, so offers with distinct seeds never share a path.
    fs::path bundle = scratch / ("offer-" + std::to_string(seed)) / "Lumora Browser.app";
    writeBrowserTree(bundle, version, seed);
    return Url::fileURL(bundle, true);
  }
  // An installed browser, with a copy of it kept aside in `installedBefore()` for comparison.
  void installed(const std::string& version, unsigned seed) {
    // Both trees are removed first so that nothing from an earlier case mixes in, and the same
    // version and seed make the kept copy equal to the installed one.
    fs::remove_all(destination());
    fs::remove_all(installedBefore());
    writeBrowserTree(destination(), version, seed);
    writeBrowserTree(installedBefore(), version, seed);
  }
  fs::path installedBefore() const { return scratch / "installed-before/Lumora Browser.app"; }

  // Each call builds a fresh engine with no source reader and no staged check. By default rootCopy
  // follows whether the test itself runs as root.
  std::shared_ptr<RecordingClient> run(
      const Url& source, bool skip,
      std::shared_ptr<TreeCopier> copier = std::make_shared<PosixTreeCopier>(),
      SourceUse sourceUse = SourceUse::copy, bool rootCopy = BrowserInstallerImpl::runsAsRoot()) {
    auto client = std::make_shared<RecordingClient>();
    BrowserInstallerImpl engine(destination(), std::move(copier), rootCopy, sourceUse);
    engine.setClient(client);
    // The installation runs on this thread, so every message has been recorded when the call
    // returns.
    engine.installOrUpdateFromAppFileURL(source, skip);
    return client;
  }

  // The sorted entry names let a test prove that no staging or set-aside copy remains; a missing
  // folder gives an empty list.
  std::vector<std::string> applicationsFolder() const {
    std::vector<std::string> names;
    if (!fs::exists(applications())) return names;
    for (const auto& entry : fs::directory_iterator(applications())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> lines() const { return capture.messages("BrowserInstaller"); }

  testing::ScratchDir scratch;
  LogCapture capture;
};

TEST_F(BrowserInstallerImplTest, NewInstallCopiesTheBundleAndReportsTheDestination) {
  Url source = offer("2.0", 2);

  auto client = run(source, false);

  auto outcome = client->outcome();
  ASSERT_TRUE(std::holds_alternative<NewInstall>(outcome));
  EXPECT_EQ(std::get<NewInstall>(outcome).url, destinationURL());
  auto progress = client->progress();
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back().value, 1.0);
  EXPECT_EQ(treeDifference(source.filePath(), destination()), std::nullopt);
  EXPECT_EQ(applicationsFolder(), std::vector<std::string>{"Lumora Browser.app"});
  // The absolute string of the destination URL is the form the engine logs.
  const std::string to = destinationURL().absoluteString();
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "Will try to install Browser from " + source.absoluteString(),
                         "Copying app to " + to,
                         "Copied at " + to,
                     }));
}

TEST_F(BrowserInstallerImplTest, ProgressIsBytesOverTotalAtMostEveryTenthOfASecondThenOne) {
  Url source = offer("2.0", 2);

  auto client = run(source, false, std::make_shared<SlowCopier>());

  ASSERT_TRUE(std::holds_alternative<NewInstall>(client->outcome()));
  auto progress = client->progress();
  // At 25 ms per chunk the copy lasts long enough for several reports spaced by 100 ms, plus the
  // final 1.0.
  ASSERT_GE(progress.size(), 4u) << "the slowed copy lasts over half a second";
  EXPECT_EQ(progress.back().value, 1.0);
  // The last report, 1.0, is left out; every earlier one lies strictly between 0 and 1 and grows.
  for (size_t i = 0; i + 1 < progress.size(); ++i) {
    EXPECT_GT(progress[i].value, 0.0);
    EXPECT_LT(progress[i].value, 1.0);
    if (i > 0) {
      EXPECT_GT(progress[i].value, progress[i - 1].value);
      // The engine spaces its reports by 100 ms on its own clock; they are stamped here on
      // arrival, which a loaded machine may delay by a few milliseconds more or less.
      EXPECT_GE(progress[i].at - progress[i - 1].at, std::chrono::milliseconds(90));
    }
  }
}

TEST_F(BrowserInstallerImplTest, AnInstalledBrowserIsReplacedUnlessItHasTheSameVersion) {
  struct Case {
    const char* name;
    const char* installedVersion;
    const char* offeredVersion;
    bool skip;
    bool replaced;
  } cases[] = {
      {"same version", "1.0", "1.0", false, false},
      {"same version, check skipped", "1.0", "1.0", true, true},
      {"lower version offered", "2.0", "1.5", false, true},
      {"versions differ only in case", "1.0b", "1.0B", false, true},
  };
  // The seed steps by two, so the installed and offered trees of each case come from different
  // seeds.
  unsigned seed = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A capture per case, so the expected lines are only this case's own and not the fixture
    // capture's whole history.
    LogCapture capture;
    installed(c.installedVersion, seed);
    Url source = offer(c.offeredVersion, seed + 1);
    seed += 2;
    struct stat before;
    // The inode is taken before the run, to prove that a skipped update keeps the very same folder
    // and not an equal copy.
    ASSERT_EQ(::stat(destination().c_str(), &before), 0);

    auto client = run(source, c.skip);

    auto outcome = client->outcome();
    // An installed browser always ends as Reinstall here, whether it was replaced or kept.
    ASSERT_TRUE(std::holds_alternative<Reinstall>(outcome));
    EXPECT_EQ(std::get<Reinstall>(outcome).url, destinationURL());
    const std::string to = destinationURL().absoluteString();
    std::vector<std::string> expected = {
        "Will try to install Browser from " + source.absoluteString(),
        fmt::format("Performing update from {} to {}", c.installedVersion, c.offeredVersion)};
    // The "1.0b" to "1.0B" case is replaced, so the version comparison here is case-sensitive.
    if (c.replaced) {
      EXPECT_EQ(treeDifference(source.filePath(), destination()), std::nullopt);
      EXPECT_EQ(client->progress().back().value, 1.0);
      if (c.skip) expected.push_back("Skipping version check");
      expected.insert(
          expected.end(),
          {"Performing update via replace from " + source.absoluteString() + " to " + to,
           "Copying app to " + to, "Copied at " + to, "Removed old app"});
    } else {
      struct stat after;
      ASSERT_EQ(::stat(destination().c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino) << "the installed folder itself stays";
      EXPECT_EQ(treeDifference(installedBefore(), destination()), std::nullopt);
      // A skipped update copies nothing and so reports no progress.
      EXPECT_TRUE(client->progress().empty());
      expected.push_back(std::string("Skipping update because it's the exact same version, ") +
                         c.offeredVersion);
    }
    EXPECT_EQ(capture.messages("BrowserInstaller"), expected);
    EXPECT_EQ(applicationsFolder(), std::vector<std::string>{"Lumora Browser.app"});
    fs::remove_all(installedBefore());
  }
}

TEST_F(BrowserInstallerImplTest, AnythingButAValidBrowserAtTheDestinationIsReplacedAsNewInstall) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> place;
    // True when the destination is a link to a valid browser, which the engine treats as an update
    // and not a new install.
    bool isInstalledBrowser;
  } cases[] = {
      {"bundle of another identifier",
       [](const fs::path& at) {
         auto info = testing::browserInfo("9.0");
         info["CFBundleIdentifier"] = "org.other.app";
         testing::writeBundle(at, info);
       },
       false},
      {"bundle without Info.plist", [](const fs::path& at) { testing::writeBundle(at, {}); },
       false},
      {"plain file",
       [](const fs::path& at) {
         testing::writeTree(at.parent_path(), {testing::file(at.filename().string(), "x")});
       },
       false},
      // A link that leads to a valid browser is an installed browser: the link is replaced, the
      // folder it leads to is left alone.
      {"link to a valid browser elsewhere",
       [this](const fs::path& at) {
         writeBrowserTree(scratch / "elsewhere.app", "1.0", 99);
         testing::writeTree(
             at.parent_path(),
             {testing::link(at.filename().string(), (scratch / "elsewhere.app").string())});
       },
       true},
  };
  Url source = offer("3.0", 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    // Each case writes its own kind of object at the destination before the run; the same offered
    // bundle serves every case.
    c.place(destination());

    auto client = run(source, false);

    auto outcome = client->outcome();
    if (c.isInstalledBrowser) {
      ASSERT_TRUE(std::holds_alternative<Reinstall>(outcome));
      // Only the link was replaced; the folder it led to keeps its bundle.
      EXPECT_TRUE(fs::exists(scratch / "elsewhere.app/Contents/Info.plist"));
    } else {
      ASSERT_TRUE(std::holds_alternative<NewInstall>(outcome));
      auto logged = capture.messages("BrowserInstaller");
      ASSERT_GE(logged.size(), 3u);
      // The first logged line is "Will try to install Browser from …", so the removal of the
      // invalid object is the second.
      EXPECT_EQ(logged[1], "Will try to remove already found browser app installed at " +
                               destinationURL().absoluteString());
      EXPECT_EQ(logged[2], "Copying app to " + destinationURL().absoluteString());
    }
    EXPECT_EQ(treeDifference(source.filePath(), destination()), std::nullopt);
    EXPECT_EQ(applicationsFolder(), std::vector<std::string>{"Lumora Browser.app"});
    // The installed copy is removed so that the next case starts from an empty destination.
    fs::remove_all(destination());
  }
}

TEST_F(BrowserInstallerImplTest, ANewBundleWithoutVersionFailsAndLeavesTheInstalledCopy) {
  installed("1.0", 4);
  fs::path bundle = scratch / "offer/Lumora Browser.app";
  auto info = testing::browserInfo("unused");
  info.erase("CFBundleShortVersionString");
  testing::writeBundle(bundle, info);
  Url source = Url::fileURL(bundle, true);

  auto client = run(source, false);

  auto outcome = client->outcome();
  ASSERT_TRUE(std::holds_alternative<PortableError>(outcome));
  // The error names the offered bundle's URL, and it comes before any copying, which is why no
  // progress is reported.
  EXPECT_EQ(std::get<PortableError>(outcome),
            BrowserBundleErrors::noShortVersionStringInInfoDictionary(source).portable());
  EXPECT_TRUE(client->progress().empty());
  // The installed browser is left exactly as the kept copy.
  EXPECT_EQ(treeDifference(installedBefore(), destination()), std::nullopt);
}

TEST_F(BrowserInstallerImplTest, WithoutAClientTheInstallationStillRuns) {
  Url source = offer("2.0", 5);

  // Default copier and no client: the engine must still install and log.
  BrowserInstallerImpl engine(destination());
  engine.installOrUpdateFromAppFileURL(source, false);

  EXPECT_EQ(treeDifference(source.filePath(), destination()), std::nullopt);
  // Without a client, the log's last line is the only sign of success.
  EXPECT_EQ(lines().back(), "Copied at " + destinationURL().absoluteString());
}

TEST_F(BrowserInstallerImplTest, ACopyErrorFailsAndLeavesTheDestinationAsItWas) {
  struct Case {
    const char* name;
    bool pipeInSource;
    bool browserInstalled;
    int errnum;
  } cases[] = {
      {"pipe in the source, browser installed", true, true, EOPNOTSUPP},
      {"pipe in the source, nothing installed", true, false, EOPNOTSUPP},
      {"copy fails at its end, browser installed", false, true, EIO},
      {"copy fails at its end, nothing installed", false, false, EIO},
  };
  unsigned seed = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    if (c.browserInstalled) installed("1.0", seed);
    Url source = offer("2.0", seed + 1);
    seed += 2;
    if (c.pipeInSource) {
      // A FIFO inside the bundle makes PosixTreeCopier fail with EOPNOTSUPP, which the case
      // expects.
      ASSERT_EQ(::mkfifo((source.filePath() / "Contents/Resources/pipe").c_str(), 0644), 0);
    }
    std::shared_ptr<TreeCopier> copier;
    if (c.pipeInSource) {
      copier = std::make_shared<PosixTreeCopier>();
    } else {
      copier = std::make_shared<FailingAtTheEndCopier>();
    }

    auto client = run(source, false, copier);

    auto outcome = client->outcome();
    ASSERT_TRUE(std::holds_alternative<PortableError>(outcome));
    EXPECT_EQ(std::get<PortableError>(outcome).domain, error_domain::kPosix);
    EXPECT_EQ(std::get<PortableError>(outcome).code, c.errnum);
    // Even when the failing copier has reported all its bytes, no report reaches 1.0, so 1.0 is
    // sent only on success.
    for (const auto& p : client->progress()) EXPECT_LT(p.value, 1.0);
    if (c.browserInstalled) {
      EXPECT_EQ(treeDifference(installedBefore(), destination()), std::nullopt);
      EXPECT_EQ(applicationsFolder(), std::vector<std::string>{"Lumora Browser.app"});
    } else {
      // With nothing installed before, a failed copy leaves no entry at all in the Applications
      // folder.
      EXPECT_EQ(applicationsFolder(), std::vector<std::string>{});
    }
    EXPECT_EQ(capture.count("BrowserInstaller", "Copied at " + destinationURL().absoluteString()),
              0u);
    // Both trees are removed so the next case decides again whether a browser is installed.
    fs::remove_all(destination());
    fs::remove_all(installedBefore());
  }
}

TEST_F(BrowserInstallerImplTest, CopiesLeftByEndedInstallationsAreRemovedByTheNextOne) {
  // A child that exits at once and is reaped gives the pid of a process that has ended.
  pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  // Three leftovers: a staging copy of the ended process, a replaced copy under this process's
  // pid, and a staging copy under the parent's pid, which is still running.
  fs::path ofEnded = staging_names::stagingPath(destination(), ended);
  fs::path ofOurs = staging_names::replacedPath(destination(), ::getpid());
  fs::path ofRunning = staging_names::stagingPath(destination(), ::getppid());
  for (const auto& leftover : {ofEnded, ofOurs, ofRunning}) {
    writeBrowserTree(leftover, "0.9", 6);
    // Contents is made read-only; the test expects removal to succeed despite it.
    ASSERT_EQ(::chmod((leftover / "Contents").c_str(), 0555), 0);
  }
  installed("1.0", 7);

  // The same version: even an installation that copies nothing clears what was left.
  auto client = run(offer("1.0", 8), false);

  ASSERT_TRUE(std::holds_alternative<Reinstall>(client->outcome()));
  EXPECT_FALSE(fs::exists(ofEnded));
  EXPECT_FALSE(fs::exists(ofOurs));
  EXPECT_TRUE(fs::exists(ofRunning)) << "a running installation's copy is not ours to remove";
  // The removal of the ended process's copy is logged exactly once.
  EXPECT_EQ(capture.count("BrowserInstaller", "Removed left-over copy at " + ofEnded.string()), 1u);
  EXPECT_EQ(treeDifference(installedBefore(), destination()), std::nullopt);
}

TEST_F(BrowserInstallerImplTest, AScratchBundleIsMovedIntoPlaceInsteadOfCopied) {
  struct Case {
    const char* name;
    const char* installedVersion;  // nothing installed when null
    bool rootCopy;
  } cases[] = {
      {"new install", nullptr, false},
      {"update", "1.0", false},
      {"new install as root", nullptr, true},
  };
  unsigned seed = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    fs::remove_all(destination());
    // seed++ is used for both trees, so the installed and offered bundles always differ in seed.
    if (c.installedVersion) installed(c.installedVersion, seed++);
    Url source = offer("2.0", seed++);
    // A snapshot is taken first, because a successful move leaves nothing at the source to compare
    // with.
    auto offered = testing::snapshotTree(source.filePath());
    auto copier = std::make_shared<CountingCopier>();

    auto client = run(source, false, copier, SourceUse::moveWhenPossible, c.rootCopy);

    auto outcome = client->outcome();
    ASSERT_FALSE(std::holds_alternative<PortableError>(outcome))
        << std::get<PortableError>(outcome).description;
    // Zero copies proves the bundle reached staging by a move alone, in user and root mode alike.
    EXPECT_EQ(copier->copies, 0);
    EXPECT_EQ(treeDifference(offered, testing::snapshotTree(destination())), std::nullopt);
    EXPECT_FALSE(fs::exists(source.filePath())) << "moved, not copied";
    EXPECT_EQ(client->progress().back().value, 1.0);
    EXPECT_EQ(applicationsFolder(), std::vector<std::string>{"Lumora Browser.app"});
    // The staging path is named after this process's pid, and the log records the move into it.
    fs::path staged = staging_names::stagingPath(destination(), ::getpid());
    EXPECT_EQ(capture.count("BrowserInstaller", "Moved the prepared app to " + staged.string() +
                                                    " instead of copying it"),
              1u);
    EXPECT_EQ(capture.count("BrowserInstaller", "Copied at " + destinationURL().absoluteString()),
              1u);
  }
}

TEST_F(BrowserInstallerImplTest, AScratchBundleThatCannotBeMovedIsCopied) {
  struct Case {
    const char* name;
    bool movesFail;  // as across file systems
    bool linkToIt;   // the URL names a link to the bundle's folder
  } cases[] = {
      {"on another file system", true, false},
      {"reached through a link", false, true},
  };
  unsigned seed = 50;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(destination());
    Url source = offer("2.0", seed++);
    if (c.linkToIt) {
      // The link, itself named "Lumora Browser.app", lies in its own folder and leads to the
      // offered bundle.
      fs::path link = scratch / ("link-" + std::to_string(seed)) / "Lumora Browser.app";
      fs::create_directories(link.parent_path());
      fs::create_symlink(source.filePath(), link);
      source = Url::fileURL(link, true);
    }
    auto offered = testing::snapshotTree(source.filePath());
    auto copier = std::make_shared<CountingCopier>(c.movesFail);

    // A user copy: a root copy refuses a link outright.
    auto client = run(source, false, copier, SourceUse::moveWhenPossible, false);

    ASSERT_TRUE(std::holds_alternative<NewInstall>(client->outcome()));
    // One copy shows the fallback from a failed or refused move to a copy.
    EXPECT_EQ(copier->copies, 1);
    // A copy leaves the scratch bundle untouched, even though moving it was allowed.
    EXPECT_EQ(treeDifference(offered, testing::snapshotTree(source.filePath())), std::nullopt)
        << "the source stays as it was";
    EXPECT_EQ(treeDifference(offered, testing::snapshotTree(destination())), std::nullopt);
    // The bundle's contents are installed, not the link that named it.
    EXPECT_FALSE(fs::is_symlink(destination()));
  }
}

// A root copy validates what it is about to swap in; a moved bundle that fails goes back.
TEST_F(BrowserInstallerImplTest, AMovedBundleThatFailsBeforeTheSwapGoesBackToItsFolder) {
  // A bundle without a short version string, offered for a root copy that may move it, fails
  // validation after the move.
  fs::path bundle = scratch / "offer/Lumora Browser.app";
  auto info = testing::browserInfo("unused");
  info.erase("CFBundleShortVersionString");
  testing::writeBundle(bundle, info);
  auto offered = testing::snapshotTree(bundle);

  auto client = run(Url::fileURL(bundle, true), false, std::make_shared<PosixTreeCopier>(),
                    SourceUse::moveWhenPossible, true);

  ASSERT_TRUE(std::holds_alternative<PortableError>(client->outcome()));
  // The moved bundle is back at its own path with an unchanged tree.
  EXPECT_EQ(treeDifference(offered, testing::snapshotTree(bundle)), std::nullopt);
  // Neither a staged nor an installed copy remains.
  EXPECT_EQ(applicationsFolder(), std::vector<std::string>{});
}

// A swap by two renames that was killed between them left no installed copy, only the old one
// under its replaced name: the next installation puts it back instead of deleting it.
TEST_F(BrowserInstallerImplTest, AnInstalledCopySetAsideByAKilledSwapIsPutBack) {
  // The pid of an ended process, as would be left by an installation killed mid-swap.
  pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  installed("1.0", 7);
  fs::path setAside = staging_names::replacedPath(destination(), ended);
  // The installed browser now lies only under the replaced name of that ended process, and the
  // destination is empty.
  fs::rename(destination(), setAside);

  // The offer has the installed version, so after the set-aside copy is put back nothing is copied
  // and the outcome is Reinstall.
  auto client = run(offer("1.0", 8), false);

  ASSERT_TRUE(std::holds_alternative<Reinstall>(client->outcome()));
  EXPECT_FALSE(fs::exists(setAside));
  // What is installed is the restored copy, equal to the kept tree, and not the offered one.
  EXPECT_EQ(treeDifference(installedBefore(), destination()), std::nullopt);
  EXPECT_EQ(capture.count("BrowserInstaller",
                          "Restored the installed copy set aside at " + setAside.string()),
            1u);
}

}  // namespace
}  // namespace lumora

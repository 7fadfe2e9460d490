// The safeguards of a copy made as root from a bundle somebody else supplied.
#include <gtest/gtest.h>

#include "engine/browser_installer_impl.h"
#include "testing/bundle_fixture.h"
#include "testing/file_tree.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::writeBrowserTree;

// Keeps the engine's reported outcome as a string to compare: "new", "re", or an error's portable
// domain and code, so failures are checked by number rather than by description text.
class OutcomeClient : public BrowserInstallerClient {
 public:
  void installationProgressCompletion(double) override {}
  void installationDidFinishWithNewInstallTo(const Url&) override { outcome = "new"; }
  void installationDidFinishWithReInstallTo(const Url&) override { outcome = "re"; }
  void installationDidErrorith(const Error& error) override {
    auto portable = error.portable();
    outcome = portable.domain + " " + std::to_string(portable.code);
  }
  std::string outcome;
};

// Copies, then gives the source another version, as a user racing the root copy would.
class SourceChangingCopier : public TreeCopier {
 public:
  // Runs the real root-mode copy, then rewrites the source bundle as version 6.6.6 once copying
  // has ended; the real copy's result is returned as it is.
  Result<void> copyTree(const fs::path& source, const fs::path& destination,
                        const BytesCopied& progress) override {
    auto copied = real_.copyTree(source, destination, progress);
    testing::writeBundle(source, testing::browserInfo("6.6.6"));
    return copied;
  }

 private:
  // The same root-mode copier a root install uses, so the source change races the same copy rules.
  PosixTreeCopier real_{PosixTreeCopier::Modes::rootInstalled};
};

class RootCopyTest : public ::testing::Test {
 protected:
  fs::path destination() const { return scratch / "root/Applications/Lumora Browser.app"; }
  // Each call builds a fresh engine and client, so one test can install several times into the
  // same destination and read only that run's outcome.
  std::string install(const fs::path& source, bool rootCopy,
                      std::shared_ptr<TreeCopier> copier = nullptr,
                      SourceUse sourceUse = SourceUse::copy) {
    auto client = std::make_shared<OutcomeClient>();
    BrowserInstallerImpl engine(destination(), std::move(copier), rootCopy, sourceUse);
    engine.setClient(client);
    engine.installOrUpdateFromAppFileURL(Url::fileURL(source, true), false);
    return client->outcome;
  }

  testing::ScratchDir scratch;
};

// Root installs for every user: no set-id bit, nobody but root writes, and what the owner may
// read or run, everybody may (a bundle unpacked under umask 077 still runs for all).
TEST_F(RootCopyTest, ARootCopyClearsSetIdAndForeignWriteBitsAUserCopyKeepsThem) {
  fs::path source = scratch / "offer/Lumora Browser.app";
  // Each entry gives the mode expected after a root copy and after a user copy for the resource of
  // that name written below; e.g. "setuid" 04755 becomes 0755 as root but keeps its set-id bit as
  // user, and "group" 0664 loses group write to 0644 as root.
  const struct {
    const char* name;
    mode_t rootCopy;
    mode_t userCopy;
  } items[] = {
      {"setuid", 0755, 04755}, {"setgid", 0755, 02711},    {"everyone", 0644, 0666},
      {"group", 0644, 0664},   {"shared", 01755, 03777},   {"owner only", 0755, 0700},
      {"private", 0644, 0600}, {"write only", 0200, 0200},
  };
  // All four pairings of copy or move with root or user start from an emptied destination and a
  // freshly written source.
  for (SourceUse use : {SourceUse::copy, SourceUse::moveWhenPossible}) {
    for (bool rootCopy : {true, false}) {
      SCOPED_TRACE(std::string(rootCopy ? "root " : "user ") +
                   (use == SourceUse::copy ? "copy" : "move"));
      fs::remove_all(destination());
      fs::remove_all(source);
      writeBrowserTree(source, "2.0", 1);
      testing::writeTree(source / "Contents/Resources", {
                                                            testing::file("setuid", "x", 04755),
                                                            testing::file("setgid", "x", 02711),
                                                            testing::file("everyone", "x", 0666),
                                                            testing::file("group", "x", 0664),
                                                            testing::folder("shared", 03777),
                                                            testing::file("owner only", "x", 0700),
                                                            testing::file("private", "x", 0600),
                                                            testing::file("write only", "x", 0200),
                                                        });
      ASSERT_EQ(install(source, rootCopy, nullptr, use), "new");
      auto installed = testing::snapshotTree(destination());
      for (const auto& item : items) {
        auto found = installed.items.find(std::string("Contents/Resources/") + item.name);
        ASSERT_NE(found, installed.items.end()) << item.name;
        // E.g. "owner only" 0700 becomes 0755 as root, while "write only" 0200 stays 0200 because
        // it has no read or run bit to spread to others.
        EXPECT_EQ(found->second.mode, rootCopy ? item.rootCopy : item.userCopy) << item.name;
      }
    }
  }
}

TEST_F(RootCopyTest, ARootCopyRefusesASourceThatIsNotARealFolder) {
  fs::path real = scratch / "real/Lumora Browser.app";
  writeBrowserTree(real, "2.0", 1);
  fs::create_directories(scratch / "offer");
  fs::create_symlink(real, scratch / "offer/Lumora Browser.app");
  testing::writeTree(scratch / "plain", {testing::file("Lumora Browser.app", "not a folder")});

  // A link to a real bundle, a plain file with the bundle's name, and a path with nothing at it.
  for (const fs::path& source : {scratch / "offer/Lumora Browser.app",
                                 scratch / "plain/Lumora Browser.app", scratch / "missing.app"}) {
    SCOPED_TRACE(source.string());
    EXPECT_EQ(install(source, true), "org.lumora.webinstaller.BrowserBundleErrors 1");
    EXPECT_FALSE(fs::exists(destination()));
  }
  // A user's own copy still follows the link to its folder, as it always did.
  EXPECT_EQ(install(scratch / "offer/Lumora Browser.app", false), "new");
}

TEST_F(RootCopyTest, AStagedCopyThatIsNotWhatWasValidatedIsNotSwappedIn) {
  writeBrowserTree(destination(), "1.0", 1);
  auto before = testing::snapshotTree(destination());
  fs::path source = scratch / "offer/Lumora Browser.app";
  writeBrowserTree(source, "2.0", 2);

  // The source turns into 6.6.6 right after the staged copy is written, so the staged copy no
  // longer matches the 2.0 source as it stood before copying.
  auto outcome = install(source, true, std::make_shared<SourceChangingCopier>());

  // A Cocoa-domain error is expected here, not the BrowserBundleErrors code that a refused source
  // gives.
  EXPECT_EQ(outcome, "NSCocoaErrorDomain 512");
  // No difference between the snapshots means the 1.0 install is byte for byte as before.
  EXPECT_EQ(testing::treeDifference(before, testing::snapshotTree(destination())), std::nullopt);
  // Only the installed bundle is left in the folder: the staged copy went.
  EXPECT_EQ(
      std::distance(fs::directory_iterator(destination().parent_path()), fs::directory_iterator()),
      1);
}

}  // namespace
}  // namespace lumora

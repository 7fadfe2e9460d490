/*
 * Tests the seal check, the seal-based copy admission and the digests a sealed copy records. Each
 * case starts from a fresh bundle written by testing::writeBrowserTree and sealed with the vendor
 * test key. Most tests are tables that pair a change to the bundle with the exact difference the
 * error must name, where an empty text means the bundle must pass. The trusted key list is read
 * once and shared by every test. Copies are made by PosixTreeCopier in its rootInstalled mode and
 * then checked under SealedModes::asInstalledByRoot, with the copy's top folder set to 0755 first.
 */
#include "engine/bundle_seal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/browser_bundle_errors.h"
#include "engine/sealed_copy.h"
#include "engine/tree_copy.h"
#include "platform/digest/sha256.h"
#include "platform/filesystem/unique_fd.h"
#include "testing/file_tree.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Reads the whole key file, PEM armour lines included, into one string, as writeBundleSeal and the
// trusted key list take it.
std::string keyText(const std::string& name) {
  std::ifstream in(fs::path(LUMORA_TEST_KEYS_DIR) / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The static local is read on the first call only and then shared by every test. Only the vendor
// test public key is in it, so a seal written with untrusted-ed25519.pem fails with "signature not
// trusted".
const std::vector<std::string>& trusted() {
  static const std::vector<std::string> keys = {keyText("vendor-test-ed25519.pub.pem")};
  return keys;
}

// Each test gets its own scratch folder, and each case within a test gets its own bundle under it.
class BundleSealTest : public ::testing::Test {
 protected:
  // A sealed browser bundle of version 2.0.
  fs::path sealedBundle(const std::string& name, const std::string& key = "vendor-test-ed25519.pem",
                        size_t files = 12) {
    // The bundle sits inside its own named folder, so a case can write a sibling such as other.app
    // beside it and cases never share a tree.
    fs::path bundle = scratch / name / "Lumora Browser.app";
    testing::writeBrowserTree(bundle, "2.0", 7, files, 64 * 1024);
    // EXPECT rather than ASSERT: gtest's ASSERT macros can only be used in functions that return
    // void, and this one returns the path.
    auto sealed = writeBundleSeal(bundle, keyText(key));
    EXPECT_TRUE(sealed) << sealed.error().localizedDescription();
    return bundle;
  }
  testing::ScratchDir scratch;
};

// Every change to a sealed bundle is found and named; the seal's own files are no entries.
TEST_F(BundleSealTest, EveryDifferenceFromTheSealIsNamed) {
  // Most cases change this one generated file, so the expected difference names its path.
  const std::string item = "Contents/Resources/group1/sub1/item1.bin";
  const struct {
    const char* name;
    std::function<void(const fs::path& bundle)> change;
    // Tested by its first character, so "" is the only passing case.
    const char* difference;  // empty: the bundle matches its seal
  } cases[] = {
      {"as sealed", [](const fs::path&) {}, ""},
      {"no seal", [](const fs::path& b) { fs::remove_all(b / kSealFolder); }, "no seal"},
      {"a signature by a key not trusted",
       [](const fs::path& b) { ASSERT_TRUE(writeBundleSeal(b, keyText("untrusted-ed25519.pem"))); },
       "signature not trusted"},
      {"a manifest changed after signing",
       [](const fs::path& b) {
         // Appending a single space changes the manifest's bytes, so the signature no longer
         // verifies. The error is "signature not trusted" and not a JSON complaint, because the
         // signature is checked before the manifest is parsed.
         std::ofstream(b / kSealFolder / "manifest.json", std::ios::app) << " ";
       },
       "signature not trusted"},
      {"a file's bytes changed, its size kept",
       [&](const fs::path& b) {
         // The file is opened for reading and writing without truncation, and one byte is
         // overwritten at offset 10. Its size stays as sealed, so only its SHA-256 can reveal the
         // change.
         std::fstream file(b / item, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(10);
         file.put('!');
       },
       "Contents/Resources/group1/sub1/item1.bin: SHA-256 differs"},
      {"a file grown", [&](const fs::path& b) { std::ofstream(b / item, std::ios::app) << "more"; },
       "Contents/Resources/group1/sub1/item1.bin: size differs"},
      {"a file added", [](const fs::path& b) { std::ofstream(b / "Contents/x") << "x"; },
       "unsealed entry Contents/x"},
      {"a file removed", [&](const fs::path& b) { fs::remove(b / item); },
       "missing entry Contents/Resources/group1/sub1/item1.bin"},
      {"a mode widened", [&](const fs::path& b) { ::chmod((b / item).c_str(), 0666); },
       "Contents/Resources/group1/sub1/item1.bin: mode differs"},
      {"a setuid bit", [&](const fs::path& b) { ::chmod((b / item).c_str(), 04755); },
       "Contents/Resources/group1/sub1/item1.bin: set-id or sticky bit"},
      {"a link's text changed",
       [](const fs::path& b) {
         // The link stays a link but gets other text, so the type check passes and only the link's
         // text differs.
         auto link = b / "Contents/Frameworks/Lumora.framework/Versions/Current";
         fs::remove(link);
         fs::create_symlink("/home", link);
       },
       "Contents/Frameworks/Lumora.framework/Versions/Current: link differs"},
      {"a FIFO added", [](const fs::path& b) { ::mkfifo((b / "Contents/pipe").c_str(), 0644); },
       "unsealed entry Contents/pipe"},
      {"a file swapped for a FIFO",
       [&](const fs::path& b) {
         // A FIFO at a sealed file's path is reported as an unacceptable kind of entry, not as a
         // type that differs from the seal.
         fs::remove(b / item);
         ::mkfifo((b / item).c_str(), 0644);
       },
       "Contents/Resources/group1/sub1/item1.bin: not a file, folder or link"},
      {"another version in Info.plist",
       [](const fs::path& b) {
         // A second tree of version 3.0 is written beside the bundle only to lend it its
         // Info.plist. Identifier and version are checked before the tree, so the error names the
         // version and not Info.plist's changed digest.
         testing::writeBrowserTree(b.parent_path() / "other.app", "3.0", 7, 12, 64 * 1024);
         fs::copy_file(b.parent_path() / "other.app/Contents/Info.plist", b / "Contents/Info.plist",
                       fs::copy_options::overwrite_existing);
       },
       "Version differs from Info.plist"},
  };
  // Numbers the cases so that each one gets its own folder: case-1, case-2, and so on.
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh bundle for each case keeps one case's change out of the next case's tree.
    fs::path bundle = sealedBundle("case-" + std::to_string(++number));
    c.change(bundle);

    auto checked = checkBundleSeal(bundle, trusted(), SealedModes::asUnpacked);

    if (*c.difference == '\0') {
      EXPECT_TRUE(checked) << checked.error().localizedDescription();
      continue;
    }
    ASSERT_FALSE(checked);
    // as<BrowserBundleErrors>() gives null for an error of another type, and ASSERT_NE stops the
    // case before that pointer is dereferenced.
    const auto* error = checked.error().as<BrowserBundleErrors>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind(), BrowserBundleErrors::Case::sealBroken);
    // The full text is a fixed prefix, then the bundle's file URL, then the difference exactly as
    // the table gives it.
    EXPECT_EQ(checked.error().localizedDescription(),
              "BundleError: Bundle does not match its seal at " +
                  Url::fileURL(bundle, true).absoluteString() + ": " + c.difference);
  }
}

// A bundle unpacked under a narrow umask still matches (the owner's bits are as sealed); root's
// copy of it matches as root installs it; neither matches the other's rule when it widens.
TEST_F(BundleSealTest, ModesAreHeldAsTheyAreUnpackedOrAsRootInstallsThem) {
  fs::path bundle = sealedBundle("narrow");
  // Removes every group and others bit from each entry, including the seal's own files. Links are
  // skipped because fs::permissions follows a link to its target.
  for (const auto& entry : fs::recursive_directory_iterator(bundle)) {
    if (entry.is_symlink()) continue;
    fs::permissions(entry.path(), fs::perms::group_all | fs::perms::others_all,
                    fs::perm_options::remove);
  }
  // The owner's bits are still as sealed, so asUnpacked accepts group and others bits that are
  // narrower than the seal.
  auto unpacked = checkBundleSeal(bundle, trusted(), SealedModes::asUnpacked);
  EXPECT_TRUE(unpacked) << unpacked.error().localizedDescription();

  fs::path copy = scratch / "root-copy/Lumora Browser.app";
  fs::create_directories(copy.parent_path());
  // Copies the narrowed bundle the way root installs it, with no options. The copy's top folder is
  // then set to 0755 before the check.
  ASSERT_TRUE(PosixTreeCopier(PosixTreeCopier::Modes::rootInstalled).copyTree(bundle, copy, {}));
  ::chmod(copy.c_str(), 0755);
  auto installed = checkBundleSeal(copy, trusted(), SealedModes::asInstalledByRoot);
  EXPECT_TRUE(installed) << installed.error().localizedDescription();
  // The narrowed original fails the root rule, which requires exactly rootInstalledMode of each
  // sealed mode.
  EXPECT_FALSE(checkBundleSeal(bundle, trusted(), SealedModes::asInstalledByRoot));
}

// A copy that admits by the seal refuses an entry the seal does not list, or of another type or
// size, before anything of it is written: a swollen or sparse file never makes root write.
TEST_F(BundleSealTest, ACopyAdmittedByTheSealWritesNothingTheSealDoesNotList) {
  const std::string item = "Contents/Resources/group1/sub1/item1.bin";
  const struct {
    const char* name;
    std::function<void(const fs::path& bundle)> change;
    const char* difference;  // empty: copied whole
    const char* neverWritten;
  } cases[] = {
      {"as sealed", [](const fs::path&) {}, "", ""},
      {"a sparse file added",
       [](const fs::path& b) {
         // The comma expression first creates an empty file through a temporary ofstream, then
         // resizes it to 2^32 bytes, which leaves it sparse. The admission refuses it by its name
         // before any byte of it is copied.
         fs::resize_file((std::ofstream(b / "Contents/huge"), b / "Contents/huge"), 1ull << 32);
       },
       "unsealed entry Contents/huge", "Contents/huge"},
      {"a file swollen", [&](const fs::path& b) { fs::resize_file(b / item, 1ull << 32); },
       "Contents/Resources/group1/sub1/item1.bin: size differs",
       "Contents/Resources/group1/sub1/item1.bin"},
      {"a folder where a file was",
       [&](const fs::path& b) {
         // The folder, which has a child, takes a sealed file's path, so the admission refuses it
         // as a type that differs.
         fs::remove(b / item);
         fs::create_directories(b / item / "inside");
       },
       "Contents/Resources/group1/sub1/item1.bin: type differs",
       "Contents/Resources/group1/sub1/item1.bin"},
  };
  // allowUnsealed is false, so only a sealed bundle is admitted.
  SealTrust trust{trusted(), false};
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path bundle = sealedBundle("copy-" + std::to_string(++number));
    c.change(bundle);
    fs::path copy = scratch / ("copied-" + std::to_string(number)) / "Lumora Browser.app";
    fs::create_directories(copy.parent_path());
    // The admission is asked about each source path before that path is written, so a refused
    // entry never reaches the copy.
    PosixTreeCopier copier(PosixTreeCopier::Modes::rootInstalled, std::nullopt,
                           [&](const fs::path& source) { return sealAdmission(source, trust); });

    auto copied = copier.copyTree(bundle, copy, {});

    if (*c.difference == '\0') {
      EXPECT_TRUE(copied) << copied.error().localizedDescription();
      continue;
    }
    ASSERT_FALSE(copied);
    EXPECT_EQ(copied.error().localizedDescription(),
              "BundleError: Bundle does not match its seal at " +
                  Url::fileURL(bundle, true).absoluteString() + ": " + c.difference);
    // symlink_status also catches an entry that would exist only as a dangling link, so nothing at
    // all may be found at that path.
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy / c.neverWritten)));
  }
}

// The helper's copy takes the digest of every file it writes, under the file's path inside the
// bundle: the check of the copy holds those digests against the seal, and a file whose bytes
// changed before the copy (its size kept, so the admission lets it through) is found there.
TEST_F(BundleSealTest, TheSealedCopysDigestsAreThoseOfTheBytesItWrote) {
  const std::string item = "Contents/Resources/group1/sub1/item1.bin";
  SealTrust trust{trusted(), false};
  for (bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "a file's bytes changed" : "as sealed");
    // A larger tree of 100 files, so that the copy hashes some files itself and not only through
    // the threads.
    fs::path bundle = sealedBundle(changed ? "changed" : "intact", "vendor-test-ed25519.pem", 100);
    ASSERT_TRUE(fs::is_regular_file(bundle / item));
    if (changed) {
      // The byte is changed before the copy, with the size kept, so the admission lets the file
      // through. The copier then records the digest of the changed bytes, and that digest differs
      // from the sealed one.
      std::fstream file(bundle / item, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(100);
      file.put('\x5a');
    }
    fs::path copy = scratch / (changed ? "changed-copy" : "intact-copy") / "Lumora Browser.app";
    fs::create_directories(copy.parent_path());
    // Shared by the copier, which fills it, and the check, which receives it as a raw pointer
    // through get().
    auto written = std::make_shared<WrittenDigests>();

    auto copied = makeSealedCopier(trust, std::nullopt, written)->copyTree(bundle, copy, {});
    ASSERT_TRUE(copied) << copied.error().localizedDescription();
    ::chmod(copy.c_str(), 0755);
    auto checked =
        checkBundleSeal(copy, trust.keys, SealedModes::asInstalledByRoot, false, written.get());

    if (changed) {
      ASSERT_FALSE(checked);
      // ends_with is used because the message begins with the copy's file URL.
      EXPECT_TRUE(
          checked.error().localizedDescription().ends_with(": " + item + ": SHA-256 differs"));
      continue;
    }
    EXPECT_TRUE(checked) << checked.error().localizedDescription();
    // More files than wait for the hashing threads at once: some were hashed by the copy itself.
    int files = 0;
    // is_regular_file follows links, so the is_symlink test is what keeps links to files out of
    // the count.
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
      if (!entry.is_regular_file() || entry.is_symlink()) continue;
      ++files;
      // The digests are keyed by the path relative to the copy's top folder, such as
      // Contents/Resources/group1/sub1/item1.bin.
      std::string inside = fs::relative(entry.path(), copy).string();
      UniqueFd fd(::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC));
      // Each file of the copy is read again, and its digest must equal the one the copier recorded
      // for that path.
      EXPECT_EQ(written->find(inside), sha256OfDescriptor(fd.get())) << inside;
    }
    // Ensures the walk actually reached many files, so the comparisons above covered more than a
    // handful.
    EXPECT_GT(files, 64);
  }
}

// A bundle unpacked from a package whose SHA-256 the vendor signed is held against its seal
// without its files' digests: everything else of the seal still holds.
TEST_F(BundleSealTest, AVouchedForBundleIsCheckedForAllButItsFilesDigests) {
  const std::string item = "Contents/Resources/group1/sub1/item1.bin";
  const struct {
    const char* name;
    std::function<void(const fs::path& bundle)> change;
    const char* difference;  // empty: the bundle passes
  } cases[] = {
      {"as sealed", [](const fs::path&) {}, ""},
      {"a file's bytes changed, its size kept",
       [&](const fs::path& b) {
         // Without a seek, the first byte is overwritten, and the size is kept. Under vouchedFor
         // no digest is taken, so this bundle passes.
         std::fstream file(b / item, std::ios::in | std::ios::out | std::ios::binary);
         file.put('\x5a');
       },
       ""},
      {"no seal", [](const fs::path& b) { fs::remove_all(b / kSealFolder); }, "no seal"},
      {"a signature by a key not trusted",
       [](const fs::path& b) { ASSERT_TRUE(writeBundleSeal(b, keyText("untrusted-ed25519.pem"))); },
       "signature not trusted"},
      {"a file swollen", [&](const fs::path& b) { fs::resize_file(b / item, 1 << 20); },
       "Contents/Resources/group1/sub1/item1.bin: size differs"},
      {"a file added", [](const fs::path& b) { std::ofstream(b / "Contents/extra") << "x"; },
       "unsealed entry Contents/extra"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path bundle = sealedBundle("vouched-" + std::to_string(++number));
    c.change(bundle);
    // No written digests are passed, and the file contents are vouched for, so only sizes, types,
    // modes and the listing are held against the seal.
    auto checked = checkBundleSeal(bundle, trusted(), SealedModes::asUnpacked, false, nullptr,
                                   SealedContents::vouchedFor);
    if (*c.difference == '\0') {
      EXPECT_TRUE(checked) << checked.error().localizedDescription();
      continue;
    }
    ASSERT_FALSE(checked);
    // The message is matched by its ending, which is the difference after ": ".
    EXPECT_TRUE(checked.error().localizedDescription().ends_with(std::string(": ") + c.difference))
        << checked.error().localizedDescription();
  }
}

// A vendor's test build may accept a bundle without a seal, never one whose seal is broken.
TEST_F(BundleSealTest, AllowingUnsealedBundlesAcceptsNoSealButNeverABrokenOne) {
  fs::path unsealed = sealedBundle("unsealed");
  fs::remove_all(unsealed / kSealFolder);
  // With allowUnsealed set, a bundle that has no seal folder at all passes.
  EXPECT_TRUE(checkBundleSeal(unsealed, trusted(), SealedModes::asUnpacked, true));
  fs::path broken = sealedBundle("broken");
  // This bundle keeps its seal but gains one unsealed file, so it fails even with unsealed bundles
  // allowed.
  std::ofstream(broken / "Contents/x") << "x";
  EXPECT_FALSE(checkBundleSeal(broken, trusted(), SealedModes::asUnpacked, true));
}

}  // namespace
}  // namespace lumora

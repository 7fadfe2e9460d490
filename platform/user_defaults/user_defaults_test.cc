/*
 * Tests the user-defaults suite against files in a scratch home: a rewrite keeps every untouched
 * key and the file's format, a missing suite reads as empty and is written only after a change,
 * and files or names it cannot take are refused. The fixture puts the suite file where open()
 * finds it under Locations::inside. Each test writes raw bytes there, opens the suite, and reads
 * the bytes back to see what it did on disk; refused files must come back byte for byte as
 * written.
 */
#include "platform/user_defaults/user_defaults.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "testing/scratch_dir.h"

namespace lumora {
namespace {

// Keys of every kind the user's preferences may hold beside the one this code changes.
constexpr const char* kPreferences = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>autohide</key><true/>
  <key>tilesize</key><real>48.5</real>
  <key>mod-count</key><integer>17</integer>
  <key>last-seen</key><date>2024-05-01T10:20:30Z</date>
  <key>blob</key><data>AAECAwQ=</data>
  <key>persistent-others</key><array><dict><key>tile-type</key><string>directory-tile</string></dict></array>
  <key>persistent-apps</key><array><dict><key>tile-data</key><dict><key>bundle-identifier</key><string>com.example.Mail</string></dict></dict></array>
</dict>
</plist>
)";

// Each test gets its own scratch directory, so suite files do not carry over between tests.
class UserDefaultsTest : public ::testing::Test {
 protected:
  std::filesystem::path suiteFile() const {
    // The file open() derives for the suite name every test uses, com.example.suite; tests read
    // and write it directly.
    return scratch / "home/Library/Preferences/com.example.suite.plist";
  }
  void writeSuite(const std::string& bytes) const {
    // A fresh scratch directory has no preferences folder, and the stream below could not create
    // the file without it.
    std::filesystem::create_directories(suiteFile().parent_path());
    // Binary mode writes serialized binary property lists and NUL bytes exactly as given.
    std::ofstream(suiteFile(), std::ios::binary) << bytes;
  }

  testing::ScratchDir scratch;
  // Declared after scratch because members are built in declaration order and this one needs
  // scratch.path().
  Locations locations = Locations::inside(scratch.path());
};

class UserDefaultsFormatTest : public UserDefaultsTest,
                               public ::testing::WithParamInterface<PropertyListFormat> {};

TEST_P(UserDefaultsFormatTest, WritingOneKeyKeepsEveryOtherKeyAndTheFileFormat) {
  auto original = PropertyList::parse(kPreferences);
  ASSERT_TRUE(original);
  // The same dictionary is stored in the format under test, so one test body covers reading and
  // writing both formats.
  writeSuite(original->serialized(GetParam()));

  auto suite = UserDefaults::open("com.example.suite", locations);
  ASSERT_TRUE(suite) << suite.error().localizedDescription();
  auto apps = suite->arrayForKey("persistent-apps");
  ASSERT_TRUE(apps);
  ASSERT_EQ(apps->size(), 1u);
  // arrayForKey returns a copy, so the suite changes only through setObject, which also marks it
  // for synchronize().
  apps->push_back(PropertyList::string("added"));
  suite->setObject(PropertyList::array(*apps), "persistent-apps");
  ASSERT_TRUE(suite->synchronize());

  std::string bytes = testing::readFileContents(suiteFile());
  // The rewrite keeps the format the file had, XML or binary.
  EXPECT_EQ(PropertyList::isBinary(bytes), GetParam() == PropertyListFormat::binary);
  auto written = PropertyList::parse(bytes);
  ASSERT_TRUE(written);
  // Every other key, one of each value kind, is compared through its XML form, which makes the
  // check independent of the format the file was written in.
  for (const char* key :
       {"autohide", "tilesize", "mod-count", "last-seen", "blob", "persistent-others"}) {
    ASSERT_TRUE(written->item(key)) << key;
    EXPECT_EQ(written->item(key)->serialized(PropertyListFormat::xml),
              original->item(key)->serialized(PropertyListFormat::xml))
        << key;
  }
  auto writtenApps = written->item("persistent-apps")->elements();
  // The one original entry plus the appended string: 1 + 1 = 2.
  ASSERT_EQ(writtenApps->size(), 2u);
  EXPECT_EQ(
      (*writtenApps)[0].serialized(PropertyListFormat::xml),
      original->item("persistent-apps")->elements()->at(0).serialized(PropertyListFormat::xml));
  EXPECT_EQ((*writtenApps)[1].stringValue(), "added");
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(suiteFile().parent_path()),
                          std::filesystem::directory_iterator()),
            1);
}

// Runs the format test once per format; the name generator gives readable case names instead of
// indices.
INSTANTIATE_TEST_SUITE_P(Formats, UserDefaultsFormatTest,
                         ::testing::Values(PropertyListFormat::xml, PropertyListFormat::binary),
                         [](const auto& info) {
                           return info.param == PropertyListFormat::xml ? "xml" : "binary";
                         });

TEST_F(UserDefaultsTest, AMissingSuiteIsEmptyAndIsWrittenOnlyWhenChanged) {
  auto suite = UserDefaults::open("com.example.suite", locations);
  ASSERT_TRUE(suite);
  EXPECT_FALSE(suite->arrayForKey("persistent-apps"));
  // Nothing was set, so synchronize() succeeds without creating the file.
  ASSERT_TRUE(suite->synchronize());
  EXPECT_FALSE(std::filesystem::exists(suiteFile()));

  suite->setObject(PropertyList::array({PropertyList::integer(0)}), "list");
  ASSERT_TRUE(suite->synchronize());
  std::string bytes = testing::readFileContents(suiteFile());
  // A suite that had no file is written in binary.
  EXPECT_TRUE(PropertyList::isBinary(bytes));
  auto reopened = UserDefaults::open("com.example.suite", locations);
  ASSERT_TRUE(reopened);
  ASSERT_TRUE(reopened->arrayForKey("list"));
  EXPECT_EQ(reopened->arrayForKey("list")->at(0).integerValue(), 0u);
}

TEST_F(UserDefaultsTest, AValueThatIsNotAnArrayGivesNoArray) {
  writeSuite(PropertyList::parse(kPreferences)->serialized(PropertyListFormat::xml));
  auto suite = UserDefaults::open("com.example.suite", locations);
  ASSERT_TRUE(suite);
  // A key holding a boolean and a key that is absent both give no array.
  EXPECT_FALSE(suite->arrayForKey("autohide"));
  EXPECT_FALSE(suite->arrayForKey("no-such-key"));
}

TEST_F(UserDefaultsTest, FilesThatAreNotADictionaryCannotBeOpened) {
  // Text that is no property list, and an XML and a binary property list whose root is not a
  // dictionary.
  for (std::string bytes : {std::string("not a property list"),
                            PropertyList::array().serialized(PropertyListFormat::xml),
                            PropertyList::string("x").serialized(PropertyListFormat::binary)}) {
    writeSuite(bytes);
    EXPECT_FALSE(UserDefaults::open("com.example.suite", locations)) << bytes;
    // A refused file is left exactly as it was written.
    EXPECT_EQ(testing::readFileContents(suiteFile()), bytes);
  }
}

// Preferences are the user's files, which anything may have written: bytes the parser would abort
// on (a NUL character in XML) or recurse through until the stack runs out are refused like any
// other file that is not a dictionary, and left as they are.
TEST_F(UserDefaultsTest, PreferencesTheParserCannotTakeSafelyCannotBeOpened) {
  const std::string head = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
  std::string deep = head + "<key>deep</key>";
  // 200000 nested arrays, closed in order, so the file is well formed and only its depth is at
  // issue.
  for (int i = 0; i < 200000; ++i) deep += "<array>";
  for (int i = 0; i < 200000; ++i) deep += "</array>";
  deep += "</dict></plist>";
  for (const std::string& bytes : {
           // The NUL goes in as a one-character string: appending a C string literal would stop at
           // it.
           head + "<key>a</key><string>before" + std::string(1, '\0') +
               "after</string></dict></plist>",
           deep,
       }) {
    writeSuite(bytes);
    EXPECT_FALSE(UserDefaults::open("com.example.suite", locations));
    EXPECT_EQ(testing::readFileContents(suiteFile()), bytes);
  }
}

TEST_F(UserDefaultsTest, NamesThatAreNotFileNamesAreRefused) {
  // The empty name, a parent reference, a name that leaves the folder and one with a separator.
  for (const char* name : {"", "..", "../escape", "a/b"}) {
    EXPECT_FALSE(UserDefaults::open(name, locations)) << name;
  }
}

TEST_F(UserDefaultsTest, AnExistingFileKeepsItsPermissions) {
  writeSuite(PropertyList::parse(kPreferences)->serialized(PropertyListFormat::xml));
  // A mode other than the default, so a rewritten file that took a fresh mode would show.
  std::filesystem::permissions(suiteFile(), std::filesystem::perms(0640));
  auto suite = UserDefaults::open("com.example.suite", locations);
  ASSERT_TRUE(suite);
  suite->setObject(PropertyList::string("x"), "new");
  ASSERT_TRUE(suite->synchronize());
  EXPECT_EQ(std::filesystem::status(suiteFile()).permissions(), std::filesystem::perms(0640));
}

}  // namespace
}  // namespace lumora

/*
 * Checks how bundles and property lists are read: XML and binary Info.plist files, refusal of
 * anything that is not a small regular file or that lies behind a link at Contents, and limits on
 * nesting depth applied before parsing. The helpers build XML and binary lists nested to a chosen
 * depth, and the binary one can optionally contain a cycle. The fixture writes a fresh bundle
 * before each test. The remaining tests cover NUL characters inside strings, the depth counter's
 * handling of broken input, and executable names that would escape Contents/MacOS.
 */
#include "platform/bundle/bundle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "platform/bundle/property_list_depth.h"
#include "testing/bundle_fixture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The dictionary is the first level and each array one more, so xmlNested(3) gives a dict holding
// two nested arrays; xmlNested(1) adds no array after the Deep key.
std::string xmlNested(size_t levels) {
  std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
  text += "<key>CFBundleIdentifier</key><string>org.lumora.browser</string><key>Deep</key>";
  for (size_t i = 1; i < levels; ++i) text += "<array>";
  for (size_t i = 1; i < levels; ++i) text += "</array>";
  return text + "</dict></plist>";
}

// A binary list: a dictionary {"Deep": [[[…]]]} whose arrays nest `levels` - 1 deep, with
// one-byte offsets' worth of objects kept small by two-byte references and offsets.
// With `cyclic`, the innermost array holds the outermost one instead of nothing.
std::string binaryNested(size_t levels, bool cyclic = false) {
  std::string body = "bplist00";
  std::vector<uint32_t> offsets;
  auto put16 = [&](uint32_t value) {
    body += static_cast<char>(value >> 8);
    body += static_cast<char>(value & 0xff);
  };
  // Object 0: the dictionary; 1: its key; 2…: the arrays, each holding the next.
  size_t arrays = levels - 1;
  offsets.push_back(static_cast<uint32_t>(body.size()));
  // Dictionary marker with one entry, followed by two-byte references to key object 1 and value
  // object 2.
  body += static_cast<char>(0xD1);
  put16(1);
  put16(2);
  offsets.push_back(static_cast<uint32_t>(body.size()));
  // ASCII string marker with a count of 4, then the four key characters.
  body +=
      "\x54"
      "Deep";
  for (size_t i = 0; i < arrays; ++i) {
    offsets.push_back(static_cast<uint32_t>(body.size()));
    // Array i is object i + 2, so it refers to object i + 3; the last array is empty, or with
    // `cyclic` refers back to object 2, the outermost array.
    if (i + 1 < arrays || cyclic) {
      body += static_cast<char>(0xA1);
      put16(static_cast<uint32_t>(i + 1 < arrays ? i + 3 : 2));
    } else {
      body += static_cast<char>(0xA0);
    }
  }
  // The table offset is taken before the offsets are appended; each offset goes in three bytes,
  // matching the offset size set in the trailer.
  uint64_t table = body.size();
  for (uint32_t offset : offsets) {
    body += static_cast<char>(offset >> 16);
    put16(offset & 0xffff);
  }
  // Bytes 16–23 stay zero, so the top object is object 0, the dictionary.
  std::string trailer(32, '\0');
  trailer[6] = 3;  // offset size
  trailer[7] = 2;  // reference size
  for (int i = 0; i < 8; ++i) {
    // The object count and table offset are stored as eight-byte big-endian values.
    trailer[8 + i] = static_cast<char>(offsets.size() >> (56 - 8 * i));
    trailer[24 + i] = static_cast<char>(table >> (56 - 8 * i));
  }
  return body + trailer;
}

class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::writeBundle(app, testing::browserInfo("1.2.3")); }

  fs::path plist() const { return app / "Contents" / "Info.plist"; }
  void replacePlist(const std::string& bytes) const {
    fs::remove(plist());
    std::ofstream(plist(), std::ios::binary) << bytes;
  }
  std::optional<std::string> identifier() const {
    auto bundle = Bundle::open(Url::fileURL(app, true));
    EXPECT_TRUE(bundle);
    return bundle ? bundle->bundleIdentifier() : std::nullopt;
  }

  testing::ScratchDir scratch;
  fs::path app = scratch / "Lumora Browser.app";
};

TEST_F(BundleTest, ReadsXmlAndBinaryInfoDictionaries) {
  // Both formats are written to the same path in turn, so each pass reads only what it just wrote.
  for (auto format : {PropertyListFormat::xml, PropertyListFormat::binary}) {
    ASSERT_TRUE(
        writePropertyListStrings(plist(), {{"CFBundleIdentifier", "org.lumora.browser"}}, format));
    EXPECT_EQ(identifier(), "org.lumora.browser");
  }
}

// None of these may hang, take long or exhaust memory: each is "no Info.plist".
TEST_F(BundleTest, AnInfoPlistThatIsNoSmallRegularFileIsNone) {
  fs::path real = scratch / "real.plist";
  ASSERT_TRUE(
      writePropertyListStrings(real, {{"CFBundleIdentifier", "x"}}, PropertyListFormat::xml));
  struct Case {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"fifo", [&] { ASSERT_EQ(::mkfifo(plist().c_str(), 0600), 0); }},
      {"link", [&] { fs::create_symlink(real, plist()); }},
      {"folder", [&] { fs::create_directory(plist()); }},
      {"8 GiB",
       [&] {
         // The file is grown to 8 GiB without writing data; the size check must refuse it before
         // any read.
         std::ofstream{plist()};
         fs::resize_file(plist(), 8ull << 30);
       }},
      {"one byte too long",
       [&] { std::ofstream(plist()) << std::string(kMaximumPropertyListSize + 1, ' '); }},
  };
  for (const auto& c : cases) {
    // remove_all also clears the folder left by the previous case.
    fs::remove_all(plist());
    c.make();
    // Opened on another thread so that a FIFO open that blocked would fail the 10 s wait rather
    // than hang the test.
    auto opened = std::async(std::launch::async, [&] { return Bundle::open(Url::fileURL(app)); });
    ASSERT_EQ(opened.wait_for(10s), std::future_status::ready) << c.name;
    auto bundle = opened.get();
    ASSERT_TRUE(bundle) << c.name;
    EXPECT_FALSE(bundle->infoDictionary()) << c.name;
  }
}

TEST_F(BundleTest, ALinkAtContentsIsNotFollowed) {
  fs::path other = scratch / "Other.app";
  fs::rename(app / "Contents", other);
  fs::create_directory_symlink(other, app / "Contents");
  auto bundle = Bundle::open(Url::fileURL(app, true));
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(bundle->infoDictionary());
}

TEST_F(BundleTest, NestingBeyondTheLimitIsRefusedBeforeParsing) {
  struct Case {
    std::string bytes;
    bool readable;
  } cases[] = {
      {xmlNested(kMaximumPropertyListDepth), true},
      {xmlNested(kMaximumPropertyListDepth + 1), false},
      {xmlNested(60000), false},
      {binaryNested(kMaximumPropertyListDepth), true},
      {binaryNested(kMaximumPropertyListDepth + 1), false},
      {binaryNested(150000), false},
  };
  for (const auto& c : cases) {
    ASSERT_LE(c.bytes.size(), kMaximumPropertyListSize);
    auto values = parsePropertyListStrings(c.bytes);
    EXPECT_EQ(values.has_value(), c.readable) << c.bytes.size();
    // Only the XML lists carry CFBundleIdentifier; binaryNested's dictionary holds nothing but
    // Deep.
    if (values && c.bytes.starts_with("<?xml")) {
      EXPECT_EQ(values->at("CFBundleIdentifier"), "org.lumora.browser");
    }
  }
}

// Found by fuzzing: a NUL inside a string made the parser's accessor abort the process.
TEST(PropertyListTest, AStringWithANulCharacterIsRefused) {
  std::string xml = xmlNested(1);
  // XML containing a NUL is refused by isSafePropertyListInput; binary input may hold NUL bytes in
  // general, so the depth walker's string check is what catches the NUL in the key at 559.
  xml.replace(xml.find("org.lumora"), 3, std::string("o\0g", 3));
  EXPECT_FALSE(parsePropertyListStrings(xml));
  std::string binary = binaryNested(2);
  binary.replace(binary.find("Deep"), 4, std::string("De\0p", 4));
  EXPECT_FALSE(parsePropertyListStrings(binary));
  EXPECT_TRUE(parsePropertyListStrings(binaryNested(2)));
}

TEST(PropertyListDepthTest, BrokenOrCyclicBinaryListsCountAsTooDeep) {
  std::string good = binaryNested(3);
  EXPECT_EQ(propertyListNestingDepth(good, 10), 3u);
  EXPECT_GT(propertyListNestingDepth(binaryNested(3, /*cyclic=*/true), 10), 10u);
  // Eight bytes are shorter than a header plus a 32-byte trailer, so the list counts as broken.
  EXPECT_GT(propertyListNestingDepth("bplist00", 10), 10u);
  // Dropping the last byte shifts where the trailer is read from, so the list no longer checks
  // out.
  EXPECT_GT(propertyListNestingDepth(good.substr(0, good.size() - 1), 10), 10u);
  // An empty <dict/> opens no level and plist is not counted, leaving only the array.
  EXPECT_EQ(propertyListNestingDepth("<plist><dict/><array></array></plist>", 10), 1u);
  // Names that merely start with dict or array are skipped.
  EXPECT_EQ(propertyListNestingDepth("<dictionary><arrays>", 10), 0u);
}

TEST_F(BundleTest, TheExecutableIsAFileNameInsideContentsMacOS) {
  // Parent references, dot names, paths with a slash, absolute paths and the empty name are all
  // rejected.
  for (const char* name : {"../../somewhere/script", "..", ".", "MacOS/x", "/bin/sh", ""}) {
    auto info = testing::browserInfo("1.2.3");
    info["CFBundleExecutable"] = name;
    ASSERT_TRUE(writePropertyListStrings(plist(), info, PropertyListFormat::xml));
    auto bundle = Bundle::open(Url::fileURL(app));
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->executablePath()) << name;
  }
  auto info = testing::browserInfo("1.2.3");
  info["CFBundleExecutable"] = "Lumora Browser";
  ASSERT_TRUE(writePropertyListStrings(plist(), info, PropertyListFormat::xml));
  EXPECT_EQ(Bundle::open(Url::fileURL(app))->executablePath(),
            app / "Contents" / "MacOS" / "Lumora Browser");
}

}  // namespace
}  // namespace lumora

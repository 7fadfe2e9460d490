/*
 * For each case, builds a small bundle in a fresh scratch folder and adds the case's links. It
 * checks that only links staying inside are accepted. A refused link must be reported with EPERM
 * and a message naming its full path. The cases cover framework version links, going up and back
 * down, a dangling link, absolute text, one ".." too many, re-entering by the bundle's own name, a
 * chain whose first link moves to the top, and a link to itself.
 */
#include "engine/bundle_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/file_tree.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::file;
using testing::folder;
using testing::link;

TEST(BundleLinksTest, OnlyLinksThatStayInsideTheBundleAreAccepted) {
  const struct {
    const char* name;
    std::vector<testing::TreeItem> links;
    const char* refused;  // the link named in the refusal; empty: accepted
  } cases[] = {
      {"no links", {}, ""},
      {"a framework's version links",
       {link("Contents/Frameworks/F.framework/Versions/Current", "A"),
        link("Contents/Frameworks/F.framework/F", "Versions/Current/F")},
       ""},
      {"up and down again inside", {link("Contents/MacOS/res", "../Resources")}, ""},
      {"dangling inside", {link("Contents/gone", "missing/file")}, ""},
      {"absolute", {link("Contents/MacOS", "/home/user/bin")}, "Contents/MacOS"},
      {"one level too far up", {link("Contents/up", "../..")}, "Contents/up"},
      {"at the top, out and back in by name",
       {link("Contents/back", "../../Lumora Browser.app/Contents")},
       "Contents/back"},
      // Lexically "d/x" inside; the kernel follows d/l first, to the top, and ".." leaves.
      {"a chain whose first link moves up",
       {link("Contents/d/l", "../.."), link("Contents/chain", "d/l/../x")},
       "Contents/chain"},
      {"a loop", {link("Contents/a", "a")}, "Contents/a"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScratchDir scratch;
    // Each case gets its own folder, so the trees of different cases never mix. The bundle's name
    // matches the one that the "back in by name" link uses.
    fs::path bundle = scratch / ("case-" + std::to_string(++number)) / "Lumora Browser.app";
    // These base items give the links something to point at: Resources for "../Resources", d for
    // the chain, and Versions/A/F for the framework links.
    std::vector<testing::TreeItem> items = {
        file("Contents/Info.plist", "<plist/>"), folder("Contents/Resources"), folder("Contents/d"),
        file("Contents/Frameworks/F.framework/Versions/A/F", "")};
    items.insert(items.end(), c.links.begin(), c.links.end());
    testing::writeTree(bundle, items);

    auto checked = checkBundleLinksStayInside(bundle);

    // Testing the first character tells the accepted cases (an empty string) from the refused
    // ones.
    if (*c.refused == '\0') {
      EXPECT_TRUE(checked) << checked.error().localizedDescription();
      continue;
    }
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.error().portable().code, EPERM);
    // The full description is the message, then ": ", then the system text for EPERM.
    EXPECT_EQ(checked.error().localizedDescription(),
              "The link " + (bundle / c.refused).string() +
                  " leads outside the bundle: Operation not permitted");
  }
}

}  // namespace
}  // namespace lumora

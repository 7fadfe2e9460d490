/*
 * Tests validatedBrowserVersion and browserBundleIdentifier against bundles written in the scratch
 * folder by testing::writeBundle. Each test builds its Info.plist from browserInfo with keys
 * changed or removed, or writes no Info.plist at all. Each failing case must report its own
 * BrowserBundleErrors case.
 */
#include "engine/bundle_validation.h"

#include <gtest/gtest.h>

#include "engine/browser_bundle_errors.h"
#include "testing/bundle_fixture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

using testing::browserInfo;
using testing::writeBundle;
using C = BrowserBundleErrors::Case;

class BundleValidationTest : public ::testing::Test {
 protected:
  Url bundleURL(const std::string& name) { return Url::fileURL(scratch / name, true); }
  testing::ScratchDir scratch;
};

// Both formats write to the same path, so the binary list replaces the XML one before the second
// check.
TEST_F(BundleValidationTest, ValidBrowserGivesItsVersionFromXmlAndBinaryLists) {
  for (auto format : {PropertyListFormat::xml, PropertyListFormat::binary}) {
    writeBundle(scratch / "Lumora Browser.app", browserInfo("126.0.1"), format);
    auto version = validatedBrowserVersion(bundleURL("Lumora Browser.app"));
    ASSERT_TRUE(version) << version.error().localizedDescription();
    EXPECT_EQ(*version, "126.0.1");
  }
}

TEST_F(BundleValidationTest, EachFailingCheckGivesItsCase) {
  // Starts from a valid Info.plist of version 1.0, sets the changed keys, then erases the removed
  // ones.
  auto info = [](std::map<std::string, std::string> changes,
                 std::vector<std::string> removed = {}) {
    auto values = browserInfo("1.0");
    for (auto& [k, v] : changes) values[k] = v;
    for (auto& k : removed) values.erase(k);
    return values;
  };
  // A null info writes a bundle without Info.plist. A null expected case means the bundle must be
  // valid.
  struct Case {
    const char* name;
    std::optional<std::map<std::string, std::string>> info;
    std::optional<C> expected;  // nothing: valid
  } cases[] = {
      {"upper-case identifier", info({{"CFBundleIdentifier", "ORG.LUMORA.BROWSER"}}), std::nullopt},
      {"no Info.plist", std::nullopt, C::noBundleID},
      {"no identifier", info({}, {"CFBundleIdentifier"}), C::noBundleID},
      {"longer identifier", info({{"CFBundleIdentifier", "org.lumora.browser.helper"}}),
       C::wrongBundleID},
      {"other identifier", info({{"CFBundleIdentifier", "org.other.browser"}}), C::wrongBundleID},
      {"no version", info({}, {"CFBundleShortVersionString"}),
       C::noShortVersionStringInInfoDictionary},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The names case0.app, case1.app and so on keep each case's bundle apart.
    std::string name = "case" + std::to_string(n++) + ".app";
    writeBundle(scratch / name, c.info);
    auto version = validatedBrowserVersion(bundleURL(name));
    if (!c.expected) {
      EXPECT_TRUE(version);
      continue;
    }
    ASSERT_FALSE(version);
    const auto* error = version.error().as<BrowserBundleErrors>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind(), *c.expected);
  }
}

// The identifier is compared in lowercase but reported as read, so 'Org.Other' keeps its capitals.
TEST_F(BundleValidationTest, WrongIdentifierKeepsWhatWasRead) {
  writeBundle(scratch / "a.app", [] {
    auto values = browserInfo("1.0");
    values["CFBundleIdentifier"] = "Org.Other";
    return values;
  }());
  auto version = validatedBrowserVersion(bundleURL("a.app"));
  ASSERT_FALSE(version);
  EXPECT_EQ(version.error().localizedDescription(),
            "BundleError: Wrong bundle ID. Got 'Org.Other', expected 'org.lumora.browser'");
}

TEST_F(BundleValidationTest, NothingThereIsNoBundle) {
  auto missing = bundleURL("missing.app");
  auto version = validatedBrowserVersion(missing);
  ASSERT_FALSE(version);
  EXPECT_EQ(version.error().as<BrowserBundleErrors>()->kind(), C::noBundle);
  auto identifier = browserBundleIdentifier(missing);
  ASSERT_FALSE(identifier);
  EXPECT_EQ(identifier.error().localizedDescription(),
            "BundleError: No bundle at " + missing.absoluteString());

  // A bundle without Info.plist gives browserBundleIdentifier an empty success, where
  // validatedBrowserVersion fails with noBundleID.
  writeBundle(scratch / "plain.app", std::nullopt);
  auto none = browserBundleIdentifier(bundleURL("plain.app"));
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->has_value());
}

}  // namespace
}  // namespace lumora

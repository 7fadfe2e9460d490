/*
 * Exercises SetAsDefaultManager against a scripted workspace double and a recording analytics
 * sender, over bundles that SetUp writes into a scratch directory. The tests check the order in
 * which isAlreadyDefault's comparisons decide, and that unreadable bundles fail before any
 * request. They also check the choice between the workspace request and the direct handler call by
 * system version, and how each workspace error ends. Table-driven tests replace workspace and
 * analytics for each case before calling manager(), so every case sees only its own requests,
 * probes and events.
 */
#include "app/system/set_as_default_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "app/shared/shared_doubles.h"
#include "engine/browser_bundle_errors.h"
#include "platform/default_applications/scripted_default_applications.h"
#include "platform/log/log_capture.h"
#include "testing/bundle_fixture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Chosen around the manager's thresholds: 14.0.0 is past both, 12.0.0 uses the workspace request
// but compares printed paths, and 11.7.10 takes the direct path.
constexpr OperatingSystemVersion kSonoma{14, 0, 0};
constexpr OperatingSystemVersion kMonterey{12, 0, 0};
constexpr OperatingSystemVersion kBigSur{11, 7, 10};

bool contains(const Strings& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SetAsDefaultManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // app and oldCopy get the same identifier from browserInfo, other has a foreign one, and the
    // two anonymous bundles have none.
    testing::writeBundle(app, testing::browserInfo("2.0.0"));
    testing::writeBundle(oldCopy, testing::browserInfo("1.0.0"));
    testing::writeBundle(
        other, std::map<std::string, std::string>{{"CFBundleIdentifier", "com.other.browser"}});
    testing::writeBundle(anonymous, std::map<std::string, std::string>{{"CFBundleName", "A"}});
    testing::writeBundle(anonymous2, std::map<std::string, std::string>{{"CFBundleName", "B"}});
    // A link to anonymous, so the two differ by plain path but share a canonical path.
    fs::create_directory_symlink(anonymous, scratch / "Link.app");
    // A plain file rather than a bundle, used as a current default that matches nothing.
    std::ofstream(scratch / "plain-browser.desktop") << "[Desktop Entry]\nExec=/bin/true\n";
  }

  // Builds a fresh manager from the fields as they are at call time, so replacing workspace or
  // analytics first takes effect.
  std::shared_ptr<SetAsDefaultManager> manager(OperatingSystemVersion version = kSonoma) {
    return SetAsDefaultManager::create(workspace, analytics, version);
  }

  // The values of the analytics events of this class, in order.
  Strings outcomes() const {
    Strings values;
    for (const auto& event : analytics->events()) {
      if (event.object == AnalyticsObject::browser &&
          event.action == AnalyticsAction::setAsDefault) {
        // An event without a value shows as "(none)", so it still fails a comparison visibly.
        values.push_back(event.value.value_or("(none)"));
      }
    }
    return values;
  }

  // The true flag makes a directory URL whose path() ends in "/", which the expected log lines
  // below strip.
  static Url dir(const fs::path& path) { return Url::fileURL(path, true); }

  testing::ScratchDir scratch;
  fs::path app = scratch / "Applications/Lumora Browser.app";
  fs::path oldCopy = scratch / "Old/Lumora Browser.app";
  fs::path other = scratch / "Other.app";
  fs::path anonymous = scratch / "Anonymous.app";
  fs::path anonymous2 = scratch / "Anonymous2.app";
  std::shared_ptr<ScriptedDefaultApplications> workspace =
      std::make_shared<ScriptedDefaultApplications>();
  std::shared_ptr<testing::RecordingAnalyticsSender> analytics =
      std::make_shared<testing::RecordingAnalyticsSender>();
};

TEST_F(SetAsDefaultManagerTest, TheFirstTestThatCanDecideDecides) {
  struct Case {
    const char* name;
    std::optional<Url> currentDefault;
    Url newBrowser;
    OperatingSystemVersion version;
    bool expected;
    std::optional<std::string> decidingLine;
  };
  const std::string anonymousPath = anonymous.string();
  // The x-app URLs give neither an identifier nor a canonical path, so only the plain-path step
  // can decide them.
  const Case cases[] = {
      {"same identifier elsewhere", dir(oldCopy), dir(app), kSonoma, true,
       "Default browser is already what we want with same bundle id. Not setting a new one"},
      {"different identifiers", dir(other), dir(app), kSonoma, false, std::nullopt},
      {"no identifiers, same canonical path", dir(scratch / "Link.app"), dir(anonymous), kSonoma,
       true, "Default browser is already what we want url-wise. Not setting a new one"},
      {"identifier on one side only, other path", dir(other), dir(anonymous), kSonoma, false,
       std::nullopt},
      {"no identifiers, other path", dir(anonymous2), dir(anonymous), kSonoma, false, std::nullopt},
      {"a desktop application as the default", Url::fileURL(scratch / "plain-browser.desktop"),
       dir(app), kSonoma, false, std::nullopt},
      {"no application opens web pages", std::nullopt, dir(app), kSonoma, false, std::nullopt},
      // Without a canonical path the plain paths decide: from 13.0.0 on as written, a trailing
      // "/" included; before, as printed.
      {"paths as written differ", Url::parse("x-app://" + anonymousPath), dir(anonymous), kSonoma,
       false, std::nullopt},
      {"printed paths equal", Url::parse("x-app://" + anonymousPath), dir(anonymous), kMonterey,
       true, "Default browser is already what we want. Not setting a new one"},
      {"paths as written equal", Url::parse("x-app://" + anonymousPath + "/"), dir(anonymous),
       kSonoma, true, "Default browser is already what we want. Not setting a new one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    workspace = std::make_shared<ScriptedDefaultApplications>();
    workspace->currentDefault = c.currentDefault;
    analytics = std::make_shared<testing::RecordingAnalyticsSender>();
    // Captures only messages logged while this object is alive, which is this case's call.
    LogCapture logs;

    auto answer = manager(c.version)->isAlreadyDefault(c.newBrowser);

    ASSERT_TRUE(answer) << answer.error().localizedDescription();
    EXPECT_EQ(*answer, c.expected);
    // Each call probes the workspace exactly once, with probeURL.
    EXPECT_EQ(workspace->probedURLs(), std::vector<Url>{SetAsDefaultManager::probeURL()});
    Strings expectedLines;
    if (c.currentDefault) {
      std::string path = c.currentDefault->path();
      // The logged itemPath has no trailing slash, so ".../Anonymous.app/" becomes
      // ".../Anonymous.app"; the size check keeps a lone "/".
      if (path.size() > 1 && path.back() == '/') path.pop_back();
      expectedLines.push_back("Detected current default browser " + path);
    }
    if (c.decidingLine) expectedLines.push_back(*c.decidingLine);
    EXPECT_EQ(logs.messages("SetAsDefaultManager"), expectedLines);
    // A "2" event is sent exactly when the answer is true, and no other event is sent.
    EXPECT_EQ(outcomes(), c.expected ? Strings{"2"} : Strings{});
  }
}

// A missing bundle on either side fails the first check with noBundle, so neither a workspace nor
// a Launch Services request is made.
TEST_F(SetAsDefaultManagerTest, ABundleThatCannotBeOpenedIsAnErrorAndNothingIsRequested) {
  struct Case {
    const char* name;
    Url currentDefault;
    Url newBrowser;
  } cases[] = {
      {"current default gone", dir(scratch / "Gone.app"), dir(app)},
      {"new browser gone", dir(other), dir(scratch / "Missing.app")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    workspace->currentDefault = c.currentDefault;
    int completions = 0;
    auto result = manager()->setBrowserAsDefault(c.newBrowser, [&] { ++completions; });
    ASSERT_FALSE(result);
    auto* error = result.error().as<BrowserBundleErrors>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind(), BrowserBundleErrors::Case::noBundle);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(workspace->workspaceRequests().empty());
    EXPECT_TRUE(workspace->launchServicesRequests().empty());
  }
}

TEST_F(SetAsDefaultManagerTest, AnAlreadyDefaultBrowserCompletesAtOnceWithoutARequest) {
  // oldCopy shares app's identifier, so the first comparison step already decides.
  workspace->currentDefault = dir(oldCopy);
  int completions = 0;
  ASSERT_TRUE(manager()->setBrowserAsDefault(dir(app), [&] { ++completions; }));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(workspace->workspaceRequests().empty());
  EXPECT_TRUE(workspace->launchServicesRequests().empty());
  EXPECT_EQ(outcomes(), Strings{"2"});
}

TEST_F(SetAsDefaultManagerTest, FromTwelveOnTheWorkspaceIsAskedAndItsAnswerCompletes) {
  // 13.6.1 lies between the two thresholds, so all three take the workspace path.
  for (auto version : {kSonoma, kMonterey, OperatingSystemVersion{13, 6, 1}}) {
    SCOPED_TRACE(version.major);
    workspace = std::make_shared<ScriptedDefaultApplications>();
    workspace->currentDefault = dir(other);
    analytics = std::make_shared<testing::RecordingAnalyticsSender>();
    LogCapture logs;
    // Atomic because the workspace's answer may run completion on another thread.
    std::atomic<int> completions{0};

    ASSERT_TRUE(manager(version)->setBrowserAsDefault(dir(app), [&] { ++completions; }));

    ASSERT_EQ(workspace->workspaceRequests().size(), 1u);
    EXPECT_EQ(workspace->workspaceRequests()[0].first, dir(app));
    EXPECT_EQ(workspace->workspaceRequests()[0].second, "http");
    EXPECT_TRUE(contains(logs.messages("SetAsDefaultManager"),
                         "Trying to pop default browser popup via NSWorkspace to " + app.string()));
    // Nothing completes before the request is answered, which shows the call returned while the
    // request was pending.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(outcomes().empty());

    // Answering without an error takes the success branch, which sends "1".
    ASSERT_TRUE(workspace->completeWorkspaceRequest(std::nullopt));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(outcomes(), Strings{"1"});
    EXPECT_TRUE(workspace->launchServicesRequests().empty());
  }
}

TEST_F(SetAsDefaultManagerTest, BeforeTwelveLaunchServicesIsCalledDirectly) {
  struct Case {
    fs::path browser;
    std::vector<std::pair<std::string, std::string>> requests;
    int completions;
  } cases[] = {
      {app, {{"http", "org.lumora.browser"}}, 1},
      // Without an identifier nothing can be asked, and the flow is never completed.
      {anonymous, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.browser.string());
    workspace = std::make_shared<ScriptedDefaultApplications>();
    workspace->currentDefault = dir(other);
    LogCapture logs;
    int completions = 0;
    ASSERT_TRUE(manager(kBigSur)->setBrowserAsDefault(dir(c.browser), [&] { ++completions; }));
    EXPECT_EQ(workspace->launchServicesRequests(), c.requests);
    EXPECT_EQ(completions, c.completions);
    EXPECT_TRUE(workspace->workspaceRequests().empty());
    EXPECT_TRUE(contains(logs.messages("SetAsDefaultManager"),
                         "Trying to pop default browser popup via LSSetDefault"));
    EXPECT_TRUE(outcomes().empty());
  }
}

// Every case fails the workspace request and differs only in the underlying error and in what the
// fallback then finds; only "declined" skips the fallback.
TEST_F(SetAsDefaultManagerTest, AFailedWorkspaceRequestEndsByItsUnderlyingError) {
  const PlatformError failure(error_domain::kCocoa, 512, "The setting could not be written.");
  const PlatformError declined(kOSStatusErrorDomain, kUserCanceledErr, "User canceled.");
  const std::vector<std::pair<std::string, std::string>> launchServices = {
      {"http", "org.lumora.browser"}};
  struct Case {
    const char* name;
    DefaultApplicationError error;
    fs::path browser;
    std::optional<Url> defaultAfterRequest;
    Strings outcomes;
    std::vector<std::pair<std::string, std::string>> launchServices;
    int completions;
    bool fallback;
  };
  const Case cases[] = {
      {"declined", {failure, declined}, app, std::nullopt, {"0"}, {}, 1, false},
      {"no underlying error",
       {failure, std::nullopt},
       app,
       std::nullopt,
       {"0"},
       launchServices,
       1,
       true},
      {"another status",
       {failure, PlatformError(kOSStatusErrorDomain, -50, "")},
       app,
       std::nullopt,
       {"0"},
       launchServices,
       1,
       true},
      {"-128 of another domain",
       {failure, PlatformError(error_domain::kCocoa, -128, "")},
       app,
       std::nullopt,
       {"0"},
       launchServices,
       1,
       true},
      {"the fallback finds it default already",
       {failure, std::nullopt},
       app,
       dir(oldCopy),
       {"2", "0"},
       {},
       1,
       true},
      {"the fallback cannot read the current default",
       {failure, std::nullopt},
       app,
       dir(scratch / "Gone.app"),
       {"0"},
       {},
       0,
       true},
      {"the fallback has no identifier to ask for",
       {failure, std::nullopt},
       anonymous,
       std::nullopt,
       {"0"},
       {},
       0,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    workspace = std::make_shared<ScriptedDefaultApplications>();
    workspace->currentDefault = dir(other);
    // When set, this is what the fallback's second check finds as the current default; Gone.app
    // makes that check fail, so the fallback does nothing but send "0".
    workspace->defaultAfterWorkspaceRequest = c.defaultAfterRequest;
    analytics = std::make_shared<testing::RecordingAnalyticsSender>();
    std::atomic<int> completions{0};
    ASSERT_TRUE(manager()->setBrowserAsDefault(dir(c.browser), [&] { ++completions; }));
    // Started after the request, so the first captured line is the top-level error message.
    LogCapture logs;

    ASSERT_TRUE(workspace->completeWorkspaceRequest(c.error));

    EXPECT_EQ(outcomes(), c.outcomes);
    EXPECT_EQ(workspace->launchServicesRequests(), c.launchServices);
    EXPECT_EQ(completions, c.completions);
    auto lines = logs.messages("SetAsDefaultManager");
    EXPECT_EQ(lines.at(0),
              "Couldn't set as default NSCocoaErrorDomain 512 The setting could not be written.");
    EXPECT_EQ(contains(lines, "Trying fallback method of setting default"), c.fallback);
    EXPECT_EQ(contains(lines, "User explicitly didn't set as default"), !c.fallback);
    // The underlying error, when present, is logged right after the top-level one.
    if (c.error.underlyingError) {
      EXPECT_EQ(lines.at(1),
                fmt::format("Couldn't set as default underlying {} {} {}",
                            c.error.underlyingError->domain(), c.error.underlyingError->code(),
                            c.error.underlyingError->localizedDescription()));
    }
  }
}

}  // namespace
}  // namespace lumora

// The default-browser setting against the desktop's real mechanism: GIO, on desktop entries and
// MIME-application lists in scratch XDG folders. GIO reads those folders once per process, so
// each test runs in a fresh child process that sets them first.

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "app/shared/shared_doubles.h"
#include "app/system/set_as_default_manager.h"
#include "platform/default_applications/gio_default_applications.h"
#include "platform/desktop_entry/desktop_entry.h"
#include "platform/environment/locations.h"
#include "testing/bundle_fixture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The default application's desktop id for a MIME type, as GIO answers.
std::string defaultFor(const std::string& type) {
  GAppInfo* info = g_app_info_get_default_for_type(type.c_str(), FALSE);
  if (!info) return "(none)";
  std::string id = g_app_info_get_id(info) ? g_app_info_get_id(info) : "(no id)";
  g_object_unref(info);
  return id;
}

// The program the default application of a MIME type runs.
std::string defaultProgramFor(const std::string& type) {
  GAppInfo* info = g_app_info_get_default_for_type(type.c_str(), FALSE);
  if (!info) return "";
  auto program = desktopExecProgram(g_app_info_get_commandline(info));
  g_object_unref(info);
  return program.value_or("");
}

bool waitFor(const std::atomic<int>& value, int wanted) {
  for (int i = 0; i < 1000 && value.load() != wanted; ++i) std::this_thread::sleep_for(10ms);
  return value.load() == wanted;
}

// A desktop as a user has it: a browser of the desktop (no bundle) for web pages, a mail program
// and an editor, chosen in the user's MIME-application list; nothing from the system's folders.
class GioDesktop {
 public:
  GioDesktop() {
    setenv("HOME", (scratch / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    setenv("XDG_DATA_DIRS", (scratch / "system-data").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (scratch / "system-config").c_str(), 1);
    entry("plain-browser.desktop", "/bin/true %u", "x-scheme-handler/http;x-scheme-handler/https;");
    entry("mail.desktop", "/bin/true %u", "x-scheme-handler/mailto;");
    entry("editor.desktop", "/bin/true %f", "text/plain;");
    fs::create_directories(scratch / "config");
    std::ofstream(scratch / "config/mimeapps.list")
        << "[Default Applications]\n"
           "x-scheme-handler/http=plain-browser.desktop\n"
           "x-scheme-handler/https=plain-browser.desktop\n"
           "x-scheme-handler/mailto=mail.desktop\n"
           "text/plain=editor.desktop\n";
  }
  // What the installer resolves from the same environment.
  Locations locations() const {
    auto locations = Locations::inside(scratch.path());
    locations.dataHome = scratch / "data";
    locations.configHome = scratch / "config";
    return locations;
  }

  void entry(const std::string& name, const std::string& exec, const std::string& types) {
    ASSERT_TRUE(writeDesktopEntry(
        scratch / "data/applications" / name,
        {{"Type", "Application"}, {"Name", name}, {"Exec", exec}, {"MimeType", types}}));
  }

  testing::ScratchDir scratch;
};

// Runs the body in a fresh child process and expects it to end without a failure.
void inFreshProcess(const std::function<void()>& body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(SetAsDefaultGioTest, TheWorkspaceRequestMakesTheBundleTheWebDefaultAndNothingElse) {
  inFreshProcess([] {
    GioDesktop desktop;
    auto app = desktop.scratch / "root/Applications/Lumora Browser.app";
    testing::writeBundle(app, testing::browserInfo("1.0.0"));
    auto analytics = std::make_shared<testing::RecordingAnalyticsSender>();
    auto workspace = std::make_shared<GioDefaultApplications>(desktop.locations());
    auto manager = SetAsDefaultManager::create(workspace, analytics, {14, 0, 0});
    EXPECT_EQ(workspace->applicationToOpenURL(SetAsDefaultManager::probeURL()),
              Url::fileURL(desktop.scratch / "data/applications/plain-browser.desktop"));

    std::atomic<int> completions{0};
    ASSERT_TRUE(manager->setBrowserAsDefault(Url::fileURL(app, true), [&] { ++completions; }));
    ASSERT_TRUE(waitFor(completions, 1));

    EXPECT_EQ(defaultFor("x-scheme-handler/http"), "org.lumora.browser.desktop");
    EXPECT_EQ(defaultFor("x-scheme-handler/https"), "org.lumora.browser.desktop");
    EXPECT_EQ(defaultProgramFor("x-scheme-handler/http"),
              (app / "Contents/MacOS/Lumora Browser").string());
    EXPECT_EQ(defaultFor("x-scheme-handler/mailto"), "mail.desktop");
    EXPECT_EQ(defaultFor("text/plain"), "editor.desktop");
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].value, "1");

    // Asked again, it is the default already: the bundle is what opens web pages.
    EXPECT_EQ(workspace->applicationToOpenURL(SetAsDefaultManager::probeURL()),
              Url::fileURL(app, true));
    ASSERT_TRUE(manager->setBrowserAsDefault(Url::fileURL(app, true), [&] { ++completions; }));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(analytics->events().back().value, "2");
  });
}

// The user's data folder is the one the composition root resolved, not one GIO is asked for.
TEST(SetAsDefaultGioTest, TheDesktopEntryGoesToTheDataFolderItIsHanded) {
  inFreshProcess([] {
    GioDesktop desktop;
    auto app = desktop.scratch / "root/Applications/Lumora Browser.app";
    testing::writeBundle(app, testing::browserInfo("1.0.0"));
    auto locations = desktop.locations();
    locations.dataHome = desktop.scratch / "handed-data";
    GioDefaultApplications applications(locations);
    auto entry = applications.registerBundle(Url::fileURL(app, true));
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry, desktop.scratch / "handed-data/applications/org.lumora.browser.desktop");
    EXPECT_TRUE(fs::is_regular_file(*entry));
    EXPECT_FALSE(fs::exists(desktop.scratch / "data/applications/org.lumora.browser.desktop"));
  });
}

TEST(SetAsDefaultGioTest, LaunchServicesFindsTheBundleInTheApplicationsFolder) {
  inFreshProcess([] {
    GioDesktop desktop;
    auto app = desktop.scratch / "root/Applications/Lumora Browser.app";
    testing::writeBundle(app, testing::browserInfo("1.0.0"));
    auto workspace = std::make_shared<GioDefaultApplications>(desktop.locations());

    EXPECT_EQ(workspace->setDefaultHandlerForURLScheme("http", "org.example.unknown"),
              kLSApplicationNotFoundErr);
    EXPECT_EQ(defaultFor("x-scheme-handler/http"), "plain-browser.desktop");

    auto manager = SetAsDefaultManager::create(
        workspace, std::make_shared<testing::RecordingAnalyticsSender>(), {11, 0, 0});
    int completions = 0;
    ASSERT_TRUE(manager->setBrowserAsDefault(Url::fileURL(app, true), [&] { ++completions; }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(defaultFor("x-scheme-handler/http"), "org.lumora.browser.desktop");
    EXPECT_EQ(defaultFor("x-scheme-handler/https"), "org.lumora.browser.desktop");
    EXPECT_EQ(defaultFor("x-scheme-handler/mailto"), "mail.desktop");
  });
}

TEST(SetAsDefaultGioTest, ABundleWithoutExecutableCannotBecomeTheDefault) {
  inFreshProcess([] {
    GioDesktop desktop;
    auto app = desktop.scratch / "Broken.app";
    testing::writeBundle(
        app, std::map<std::string, std::string>{{"CFBundleIdentifier", "org.example.broken"}});
    std::atomic<int> calls{0};
    std::optional<DefaultApplicationError> outcome;
    GioDefaultApplications(desktop.locations())
        .setDefaultApplication(Url::fileURL(app, true), "http",
                               [&](std::optional<DefaultApplicationError> error) {
                                 outcome = error;
                                 ++calls;
                               });
    ASSERT_TRUE(waitFor(calls, 1));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->underlyingError);
    EXPECT_NE(outcome->error.localizedDescription().find(app.string()), std::string::npos);
    EXPECT_EQ(defaultFor("x-scheme-handler/http"), "plain-browser.desktop");
  });
}

}  // namespace
}  // namespace lumora

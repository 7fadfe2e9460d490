/*
 * Tests the system workspace against bundles and scripts built in scratch directories: path
 * mapping under the system root, starting a bundle's executable, each refusal with its error code,
 * and handing a URL to an opener script. Started scripts report by writing marker files that the
 * test polls for.
 */
#include "platform/workspace/workspace.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "platform/bundle/bundle.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

bool writeInfo(const fs::path& bundle, const std::map<std::string, std::string>& info) {
  fs::create_directories(bundle / "Contents");
  return writePropertyListStrings(bundle / "Contents/Info.plist", info, PropertyListFormat::xml);
}

void writeScript(const fs::path& file, const std::string& body) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "#!/bin/sh\n" << body;
  chmod(file.c_str(), 0755);
}

// A bundle whose executable leaves its pid in `marker`, then runs until it is stopped.
void writeApplication(const fs::path& bundle, const fs::path& marker) {
  // The pid goes through a temporary file and mv, so the marker appears complete and is never read
  // half written; exec makes it the pid of sleep, which the test then stops.
  ASSERT_TRUE(writeInfo(
      bundle, {{"CFBundleIdentifier", "org.lumora.test"}, {"CFBundleExecutable", "Test App"}}));
  writeScript(bundle / "Contents/MacOS/Test App",
              "echo $$ > \"" + marker.string() + ".tmp\"; mv \"" + marker.string() + ".tmp\" \"" +
                  marker.string() + "\"\nexec sleep 30\n");
}

std::string waitForFile(const fs::path& file) {
  // Polls every 10 ms for up to 10 s; on timeout the file cannot be opened and the result is
  // empty.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WorkspaceTest, SystemLocationsResolveUnderTheSystemRoot) {
  struct Case {
    const char* given;
    const char* resolved;
  } cases[] = {
      {"/Applications/Lumora Browser.app", "/srv/root/Applications/Lumora Browser.app"},
      {"/Library/Other.app", "/srv/root/Library/Other.app"},
      {"/System/Applications/Utility.app", "/srv/root/System/Applications/Utility.app"},
      {"/tmp/out/package/app/Lumora Browser.app", "/tmp/out/package/app/Lumora Browser.app"},
      {"/ApplicationsOld/A.app", "/ApplicationsOld/A.app"},
      {"relative/Applications/A.app", "relative/Applications/A.app"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(resolvedApplicationPath(c.given, "/srv/root"), fs::path(c.resolved));
}

TEST(WorkspaceTest, OpeningAnApplicationStartsItsExecutableDetached) {
  testing::ScratchDir scratch;
  auto marker = scratch / "started";
  writeApplication(scratch / "Applications/Test.app", marker);

  // With the scratch folder as system root, "/Applications/Test.app" resolves to the bundle
  // written just above.
  SystemWorkspace workspace(scratch.path());
  ASSERT_TRUE(workspace.openApplication("/Applications/Test.app"));
  std::string pid = waitForFile(marker);
  ASSERT_FALSE(pid.empty());
  // Killing by the recorded pid checks that the program runs and ends it instead of leaving it to
  // sleep for 30 s.
  EXPECT_EQ(kill(std::stoi(pid), SIGTERM), 0);
}

TEST(WorkspaceTest, ApplicationsThatCannotBeOpenedAreErrors) {
  testing::ScratchDir scratch;
  // Cases: no Info.plist, no executable name, a named executable that is not there, a name
  // climbing out of the bundle, a link in Contents/MacOS, and a Contents/MacOS that is itself a
  // link.
  fs::create_directories(scratch / "NoPlist.app/Contents");
  ASSERT_TRUE(writeInfo(scratch / "NoExecutable.app", {{"CFBundleIdentifier", "org.lumora.test"}}));
  ASSERT_TRUE(writeInfo(scratch / "MissingExecutable.app", {{"CFBundleExecutable", "Gone"}}));
  // An executable named by a path, or a link in Contents/MacOS, that leads to a program elsewhere.
  auto marker = scratch / "started";
  writeApplication(scratch / "Elsewhere.app", marker);
  auto program = scratch / "Elsewhere.app/Contents/MacOS/Test App";
  ASSERT_TRUE(fs::exists(program));
  ASSERT_TRUE(
      writeInfo(scratch / "Escaping.app",
                {{"CFBundleExecutable", "../../../Elsewhere.app/Contents/MacOS/Test App"}}));
  ASSERT_TRUE(writeInfo(scratch / "LinkOut.app", {{"CFBundleExecutable", "Test"}}));
  fs::create_directories(scratch / "LinkOut.app/Contents/MacOS");
  fs::create_symlink(program, scratch / "LinkOut.app/Contents/MacOS/Test");
  ASSERT_TRUE(writeInfo(scratch / "MacOSLink.app", {{"CFBundleExecutable", "Test App"}}));
  fs::create_directory_symlink(scratch / "Elsewhere.app/Contents/MacOS",
                               scratch / "MacOSLink.app/Contents/MacOS");
  struct Case {
    const char* bundle;
    int errnum;
  } cases[] = {
      {"Missing.app", ENOENT},           {"NoPlist.app", ENOEXEC},  {"NoExecutable.app", ENOEXEC},
      {"MissingExecutable.app", ENOENT}, {"Escaping.app", ENOEXEC}, {"LinkOut.app", EACCES},
      {"MacOSLink.app", EACCES},
  };
  // Root "/" maps every absolute path to itself, so each case opens the scratch bundle as given.
  SystemWorkspace workspace("/");
  for (const auto& c : cases) {
    auto opened = workspace.openApplication(scratch / c.bundle);
    ASSERT_FALSE(opened) << c.bundle;
    EXPECT_EQ(opened.error().as<PlatformError>()->code(), c.errnum) << c.bundle;
  }
  // Gives any started program time to write the marker; its absence shows none of the refused
  // bundles ran the Elsewhere executable.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(marker));
}

TEST(WorkspaceTest, WebPagesGoToTheURLOpener) {
  testing::ScratchDir scratch;
  auto opener = scratch / "xdg-open";
  auto marker = scratch / "opened";
  // The opener script records its first argument the same way, through a temporary file and mv.
  writeScript(opener, "printf '%s' \"$1\" > \"" + marker.string() + ".tmp\"; mv \"" +
                          marker.string() + ".tmp\" \"" + marker.string() + "\"\n");
  SystemWorkspace workspace("/", opener);
  auto page = *Url::parse("https://lumora.org/download?lang=en");
  ASSERT_TRUE(workspace.openURL(page));
  // The query string arrives intact, so the URL reaches the opener as one whole argument.
  EXPECT_EQ(waitForFile(marker), page.absoluteString());

  // An opener path that does not exist fails at start with ENOENT.
  auto missing = SystemWorkspace("/", scratch / "none").openURL(page);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().as<PlatformError>()->code(), ENOENT);
}

}  // namespace
}  // namespace lumora

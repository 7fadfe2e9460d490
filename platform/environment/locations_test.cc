/*
 * Tests Locations against fake environments given as maps. It covers set values, fallbacks for
 * unset, empty or relative values, making a relative root absolute, and resolving system paths
 * under the root.
 */
#include "platform/environment/locations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace lumora {
namespace {

namespace fs = std::filesystem;

// A missing name reads as null, as getenv gives for an unset variable. The map outlives the call,
// so the returned pointers stay valid.
Locations readFrom(const std::map<std::string, std::string>& environment) {
  return Locations::fromEnvironment([&](const char* name) -> const char* {
    auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

TEST(LocationsTest, TheEnvironmentNamesTheFoldersAndUnsetOrRelativeValuesFallBack) {
  auto set = readFrom({{"HOME", "/home/ada"},
                       {"TMPDIR", "/var/tmp/ada"},
                       {"LUMORA_SYSTEM_ROOT", "/srv/root"},
                       {"XDG_CONFIG_HOME", "/etc/ada"},
                       {"XDG_DATA_HOME", "/data/ada"}});
  EXPECT_EQ(set.home, "/home/ada");
  EXPECT_EQ(set.temporaryFolder, "/var/tmp/ada");
  EXPECT_EQ(set.systemRoot, "/srv/root");
  EXPECT_EQ(set.configHome, "/etc/ada");
  EXPECT_EQ(set.dataHome, "/data/ada");

  // The desktop's rules ignore a relative base folder; the home's defaults stand in.
  auto fallen = readFrom({{"HOME", "/home/ada"},
                          {"XDG_CONFIG_HOME", "config"},
                          {"XDG_DATA_HOME", ""},
                          {"TMPDIR", ""}});
  // An empty TMPDIR is ignored like an unset one.
  EXPECT_EQ(fallen.temporaryFolder, "/tmp");
  // No LUMORA_SYSTEM_ROOT is given here, so the default root stands.
  EXPECT_EQ(fallen.systemRoot, "/");
  EXPECT_EQ(fallen.configHome, "/home/ada/.config");
  EXPECT_EQ(fallen.dataHome, "/home/ada/.local/share");

  // With no HOME set, the home stays "/".
  EXPECT_EQ(readFrom({}).home, "/");
}

TEST(LocationsTest, ARelativeSystemRootIsMadeAbsolute) {
  // A program that another starts (the agent under pkexec) runs in a folder of its own.
  auto locations = readFrom({{"LUMORA_SYSTEM_ROOT", "scratch/root"}});
  EXPECT_TRUE(locations.systemRoot.is_absolute());
  // The relative value is joined onto the working directory.
  EXPECT_EQ(locations.systemRoot, fs::current_path() / "scratch/root");
}

TEST(LocationsTest, SystemPathsResolveUnderTheRoot) {
  Locations locations;
  locations.systemRoot = "/tmp/scratch-root";
  EXPECT_EQ(locations.resolve("/Applications/Lumora Browser.app"),
            fs::path("/tmp/scratch-root/Applications/Lumora Browser.app"));
  EXPECT_EQ(locations.applicationsFolder(), fs::path("/tmp/scratch-root/Applications"));
  locations.systemRoot = "/";
  // With the root at "/", resolving changes nothing.
  EXPECT_EQ(locations.resolve("/Library/LaunchDaemons"), fs::path("/Library/LaunchDaemons"));
}

}  // namespace
}  // namespace lumora

/*
 * Checks parseConsoleOptions and ConsoleOptions::applyTo together: flags, choices and server URLs
 * are read from one argument list and merged into a ServerConfig, and each malformed list must
 * give exactly the message the user would see.
 */
#include "tools/console_installer/console_options.h"

#include <gtest/gtest.h>

namespace lumora::console {
namespace {

TEST(ConsoleOptionsTest, ReadsFlagsAndServers) {
  auto options = parseConsoleOptions({"--verbose", "--servers", "http://a", "--tessera-server",
                                      "http://t", "--prepare-only", "--add-to-dock",
                                      "--no-set-default-browser", "--open-at-login"});
  ASSERT_TRUE(options) << options.error();
  EXPECT_TRUE(options->verbose);
  EXPECT_TRUE(options->prepareOnly);
  EXPECT_FALSE(options->help);
  EXPECT_EQ(options->choices,
            InstallerChoices::of({InstallerOption::addToDock, InstallerOption::openAtLogin}));
  // Every field starts with its own placeholder, so the checks below show which ones applyTo
  // overwrote: --servers sets three, the later --tessera-server then replaces the attribution one,
  // and legalHost keeps its value.
  ServerConfig servers{.updateServer = "u",
                       .analyticsServer = "a",
                       .tesseraServer = "t",
                       .legalHost = "l",
                       .crashDsn = ""};
  options->applyTo(servers);
  EXPECT_EQ(servers.updateServer, "http://a");
  EXPECT_EQ(servers.analyticsServer, "http://a");
  EXPECT_EQ(servers.tesseraServer, "http://t");
  EXPECT_EQ(servers.legalHost, "l");
}

TEST(ConsoleOptionsTest, NamesWhatIsWrongWhereverItStands) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--prepare-only", "--bogus"}, "unknown option --bogus"},
      {{"--bogus", "--servers", "http://a"}, "unknown option --bogus"},
      {{"extra"}, "unknown option extra"},
      {{"--servers"}, "--servers needs a value"},
      {{"--no-such-choice"}, "unknown option --no-such-choice"},
      {{"--verbose", "--update-server"}, "--update-server needs a value"},
  };
  // Each case must fail with exactly this message; the expected message is also printed if a case
  // unexpectedly succeeds.
  for (const auto& c : cases) {
    auto options = parseConsoleOptions(c.arguments);
    ASSERT_FALSE(options) << c.error;
    EXPECT_EQ(options.error(), c.error);
  }
}

}  // namespace
}  // namespace lumora::console

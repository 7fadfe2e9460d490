/*
 * Checks parseConsoleOptions: flags landing in ConsoleOptions, server options applied to a
 * ServerConfig, later options overriding earlier ones, and the exact message for each kind of bad
 * command line.
 */
#include "app/console/console_options.h"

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
  EXPECT_FALSE(options->common.help);
  // --no-set-default-browser takes that choice out, and the two flags that turn choices on put
  // theirs in.
  EXPECT_EQ(options->choices,
            InstallerChoices::of({InstallerOption::addToDock, InstallerOption::openAtLogin}));
  // Each host starts with its own marker value, so the checks below show which ones the options
  // changed and which they left alone.
  ServerConfig servers{.updateServer = "u",
                       .analyticsServer = "a",
                       .tesseraServer = "t",
                       .legalHost = "l",
                       .crashDsn = ""};
  options->servers.applyTo(servers);
  EXPECT_EQ(servers.updateServer, "http://a");
  // --servers sets every server host; the later --tessera-server overrides only that one, and
  // legalHost is left untouched.
  EXPECT_EQ(servers.analyticsServer, "http://a");
  EXPECT_EQ(servers.tesseraServer, "http://t");
  EXPECT_EQ(servers.legalHost, "l");
}

TEST(ConsoleOptionsTest, ALaterOptionOverridesAnEarlierOne) {
  // Traced: dock on then off; update server a, then u, then b; default browser off then on. The
  // last word wins each time.
  auto options = parseConsoleOptions({"--add-to-dock", "--servers", "http://a", "--no-add-to-dock",
                                      "--update-server", "http://u", "--servers", "http://b",
                                      "--no-set-default-browser", "--set-default-browser"});
  ASSERT_TRUE(options) << options.error();
  EXPECT_EQ(options->choices, InstallerChoices::of({InstallerOption::setAsDefaultBrowser}));
  ServerConfig servers;
  options->servers.applyTo(servers);
  EXPECT_EQ(servers.updateServer, "http://b");
  EXPECT_EQ(servers.tesseraServer, "http://b");
  // Without flags, every choice is as the window shows it.
  EXPECT_EQ(parseConsoleOptions({})->choices, InstallerChoices::defaults());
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
      {{"--no", "--prepare-only", "-y"}, "--yes and --no exclude each other"},
  };
  for (const auto& c : cases) {
    auto options = parseConsoleOptions(c.arguments);
    // The case's expected error is printed on failure so that the case can be identified.
    ASSERT_FALSE(options) << c.error;
    EXPECT_EQ(options.error(), c.error);
  }
}

}  // namespace
}  // namespace lumora::console

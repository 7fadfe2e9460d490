/*
 * Tests the configuration's readers: that each runtime flag is on only for the exact text "true",
 * and that versionText adds the test-key warning line. They also check that the network settings
 * and the log switch come from the process environment, and that serverConfigurationProblem names
 * the first server that is not an http or https URL. The environment test saves every variable it
 * touches, sets each case's values from a cleared start, and puts the saved values back at the
 * end.
 */
#include "app/installer/installer_configuration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace lumora {
namespace {

TEST(InstallerConfigurationTest, EachFlagIsOnOnlyForTheExactTextTrue) {
  struct Case {
    std::map<std::string, std::string> env;
    RuntimeFlags expected;
  } cases[] = {
      {{}, {false, false, false}},
      {{{"DOWNLOADER_SKIP_ON_DISK_CACHE", "true"}}, {true, false, false}},
      {{{"INSTALLER_FORCE_NON_ADMIN", "true"}}, {false, true, false}},
      {{{"INSTALLER_SKIP_VERSION_CHECK", "true"}}, {false, false, true}},
      {{{"INSTALLER_FORCE_NON_ADMIN", "TRUE"}}, {false, false, false}},
      {{{"INSTALLER_FORCE_NON_ADMIN", "True"}}, {false, false, false}},
      {{{"INSTALLER_FORCE_NON_ADMIN", "1"}}, {false, false, false}},
      {{{"INSTALLER_SKIP_VERSION_CHECK", "true "}}, {false, false, false}},
  };
  for (const auto& c : cases) {
    // Each case gets a getenv over its own map, so the process environment is never read here. A
    // name missing from the map gives nullptr, as std::getenv does for an unset variable.
    auto flags = readRuntimeFlags([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(flags.skipOnDiskCache, c.expected.skipOnDiskCache);
    EXPECT_EQ(flags.forceNonAdmin, c.expected.forceNonAdmin);
    EXPECT_EQ(flags.skipExistingVersionCheck, c.expected.skipExistingVersionCheck);
  }
}

// A server that is not a web URL is named at start-up instead of failing somewhere later.
TEST(InstallerConfigurationTest, TheVersionSaysWhenTheTestVendorKeyIsTrusted) {
  // A default-built configuration, so only the version and the key switch affect versionText.
  InstallerConfiguration configuration;
  configuration.installerVersion = "1.2.3";
  configuration.trustsTestVendorKey = true;
  EXPECT_EQ(versionText("lumora-installer", configuration),
            "lumora-installer 1.2.3\ntrusting the test vendor key: not for release");
  configuration.trustsTestVendorKey = false;
  EXPECT_EQ(versionText("lumora-installer", configuration), "lumora-installer 1.2.3");
  // This build was configured without vendor keys: it trusts the repository's test key alone.
  auto built = InstallerConfiguration::fromBuildAndEnvironment();
  EXPECT_TRUE(built.trustsTestVendorKey);
  ASSERT_EQ(built.vendorKeys.size(), 1u);
  EXPECT_TRUE(built.vendorKeys[0].starts_with("-----BEGIN PUBLIC KEY-----"));
}

// The composition root reads the network's variables and the log switch once; what it read is
// what the run's sessions and its logging are handed.
TEST(InstallerConfigurationTest, TheNetworkSettingsAndTheLogSwitchComeFromTheEnvironment) {
  // The last case shows that an empty NO_PROXY gives empty exemptions, not nullopt, and that
  // LUMORA_LOG_STDERR=1 keeps logging on, while "0" in the case before turns it off. With nothing
  // set, logging to standard error is on.
  struct Case {
    std::map<std::string, std::string> env;
    std::string trustedFile;
    std::optional<std::string> exemptions;
    bool logToStandardError;
  } cases[] = {
      {{}, "", std::nullopt, true},
      {{{"SSL_CERT_FILE", "/etc/company.pem"}, {"no_proxy", "corp.example"}},
       "/etc/company.pem",
       "corp.example",
       true},
      {{{"CURL_CA_BUNDLE", "/etc/curl.pem"}, {"LUMORA_LOG_STDERR", "0"}},
       "/etc/curl.pem",
       std::nullopt,
       false},
      {{{"NO_PROXY", ""}, {"LUMORA_LOG_STDERR", "1"}}, "", "", true},
  };
  // Every variable any case sets. All of them are cleared before each case, so a value from one
  // case cannot reach the next.
  const char* names[] = {"SSL_CERT_FILE", "CURL_CA_BUNDLE", "no_proxy", "NO_PROXY",
                         "LUMORA_LOG_STDERR"};
  std::map<std::string, std::optional<std::string>> saved;
  for (const char* name : names) {
    const char* value = std::getenv(name);
    // An unset variable is saved as nullopt, so it is unset again at the end rather than set to an
    // empty value.
    saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  for (const auto& c : cases) {
    for (const char* name : names) ::unsetenv(name);
    for (const auto& [name, value] : c.env) ::setenv(name.c_str(), value.c_str(), 1);
    auto configuration = InstallerConfiguration::fromBuildAndEnvironment();
    std::string label;
    // The label names the case's variables, so a failing expectation shows which environment
    // produced it.
    for (const auto& [name, value] : c.env) label += name + "=" + value + " ";
    EXPECT_EQ(configuration.network.trustedAuthoritiesFile, c.trustedFile) << label;
    EXPECT_EQ(configuration.network.proxyExemptions, c.exemptions) << label;
    EXPECT_EQ(configuration.logToStandardError, c.logToStandardError) << label;
  }
  // A failed EXPECT does not stop the test, so the restore still runs after failing cases.
  for (const auto& [name, value] : saved) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
}

TEST(InstallerConfigurationTest, EveryServerMustBeAWebURL) {
  // Every field is valid here, including a plain-http loopback address with a port and a trailing
  // slash. The crash DSN is empty, and the expected nullopt shows it is not checked.
  const ServerConfig good{.updateServer = "https://update.example.com",
                          .analyticsServer = "http://127.0.0.1:8080/",
                          .tesseraServer = "https://match.example.com",
                          .legalHost = "https://legal.example.com",
                          .crashDsn = ""};
  EXPECT_EQ(serverConfigurationProblem(good), std::nullopt);

  struct Case {
    // A pointer to member selects the one field each case breaks. Every case starts from a copy of
    // `good`, so the expected message can only come from that field.
    std::string ServerConfig::*field;
    std::string value;
    std::string problem;
  } cases[] = {
      {&ServerConfig::updateServer, "", "The update server \"\" is not an http or https URL"},
      {&ServerConfig::analyticsServer, "not a url",
       "The analytics server \"not a url\" is not an http or https URL"},
      {&ServerConfig::tesseraServer, "file:///tmp/match",
       "The attribution server \"file:///tmp/match\" is not an http or https URL"},
      {&ServerConfig::legalHost, "ftp://legal.example.com",
       "The legal pages' host \"ftp://legal.example.com\" is not an http or https URL"},
  };
  for (const auto& c : cases) {
    ServerConfig servers = good;
    servers.*c.field = c.value;
    EXPECT_EQ(serverConfigurationProblem(servers), c.problem);
  }
}

}  // namespace
}  // namespace lumora

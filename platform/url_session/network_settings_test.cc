/*
 * Checks NetworkSettings::fromEnvironment against fake environments. Each test runs a table of
 * variable maps through readFrom, compares the resulting fields, and names the variables of a
 * failing case in the message. The tables fix three orders: SSL_CERT_FILE over CURL_CA_BUNDLE,
 * no_proxy over NO_PROXY, and TMPDIR, TMP, TEMP, TEMPDIR in that order. They also fix how an empty
 * value counts for each.
 */
#include "platform/url_session/network_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "testing/scratch_dir.h"

namespace lumora {
namespace {

// Stands in for getenv with a lookup in `environment`: a missing name gives nullptr, as an unset
// variable does. The returned pointer points into the map's string, which outlives the
// fromEnvironment call.
NetworkSettings readFrom(const std::map<std::string, std::string>& environment) {
  return NetworkSettings::fromEnvironment([&](const char* name) -> const char* {
    auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

TEST(NetworkSettingsTest, TrustComesFromOpenSslsVariablesThenCurlsBundle) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::string file;
    std::string folder;
  } cases[] = {
      {{}, "", ""},
      {{{"SSL_CERT_FILE", "/etc/company.pem"}}, "/etc/company.pem", ""},
      {{{"CURL_CA_BUNDLE", "/etc/curl.pem"}}, "/etc/curl.pem", ""},
      {{{"SSL_CERT_FILE", "/etc/company.pem"}, {"CURL_CA_BUNDLE", "/etc/curl.pem"}},
       "/etc/company.pem",
       ""},
      // An empty variable counts as unset.
      {{{"SSL_CERT_FILE", ""}, {"CURL_CA_BUNDLE", "/etc/curl.pem"}}, "/etc/curl.pem", ""},
      {{{"SSL_CERT_FILE", ""}, {"CURL_CA_BUNDLE", ""}, {"SSL_CERT_DIR", ""}}, "", ""},
      {{{"SSL_CERT_DIR", "/etc/company-certs"}}, "", "/etc/company-certs"},
      {{{"SSL_CERT_FILE", "/a.pem"}, {"SSL_CERT_DIR", "/certs"}}, "/a.pem", "/certs"},
  };
  for (const auto& c : cases) {
    auto settings = readFrom(c.environment);
    std::string name;
    // A std::map iterates sorted by name, so the message lists the variables alphabetically, e.g.
    // "CURL_CA_BUNDLE=/etc/curl.pem SSL_CERT_FILE= ".
    for (const auto& [variable, value] : c.environment) name += variable + "=" + value + " ";
    EXPECT_EQ(settings.trustedAuthoritiesFile, c.file) << name;
    EXPECT_EQ(settings.trustedAuthoritiesFolder, c.folder) << name;
  }
}

TEST(NetworkSettingsTest, TheUsersProxyExemptionsAreKeptAsWritten) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::optional<std::string> exemptions;
  } cases[] = {
      {{}, std::nullopt},
      {{{"no_proxy", "corp.example,.internal"}}, "corp.example,.internal"},
      {{{"NO_PROXY", "corp.example"}}, "corp.example"},
      {{{"no_proxy", "lower.example"}, {"NO_PROXY", "upper.example"}}, "lower.example"},
      // Set but empty exempts nothing, not even loopback.
      {{{"no_proxy", ""}}, ""},
      {{{"no_proxy", ""}, {"NO_PROXY", "upper.example"}}, ""},
      // The proxies themselves are libcurl's to read.
      {{{"https_proxy", "http://proxy.example:3128"}}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::string name;
    for (const auto& [variable, value] : c.environment) name += variable + "=" + value + " ";
    // The optional is compared whole: std::nullopt (no variable) and "" (a variable set but empty)
    // are different results.
    EXPECT_EQ(readFrom(c.environment).proxyExemptions, c.exemptions) << name;
  }
}

TEST(NetworkSettingsTest, TheTemporaryFolderIsTheFirstVariableSetWhenItNamesAFolder) {
  lumora::testing::ScratchDir scratch;
  auto first = (scratch / "first").string();
  auto second = (scratch / "second").string();
  auto file = (scratch / "file").string();
  auto missing = (scratch / "missing").string();
  // Four kinds of value: two real folders, a regular file, and a path never created. Every
  // expected result is one of the two folders or /tmp.
  std::filesystem::create_directories(first);
  std::filesystem::create_directories(second);
  std::ofstream(file) << "not a folder";
  struct Case {
    std::map<std::string, std::string> environment;
    std::filesystem::path folder;
  } cases[] = {
      {{}, "/tmp"},
      {{{"TMPDIR", first}}, first},
      {{{"TMP", first}}, first},
      {{{"TEMP", first}}, first},
      {{{"TEMPDIR", first}}, first},
      {{{"TMPDIR", first}, {"TMP", second}}, first},
      {{{"TEMP", second}, {"TEMPDIR", first}}, second},
      // The first one set decides, also when it names no folder.
      {{{"TMPDIR", missing}, {"TMP", second}}, "/tmp"},
      {{{"TMPDIR", file}}, "/tmp"},
      {{{"TMPDIR", ""}, {"TMP", second}}, "/tmp"},
  };
  // Unlike the trust variables, an empty TMPDIR still counts as set. It decides, names no folder,
  // and so gives /tmp although TMP names one.
  for (const auto& c : cases) {
    std::string name;
    for (const auto& [variable, value] : c.environment) name += variable + "=" + value + " ";
    EXPECT_EQ(readFrom(c.environment).temporaryDirectory, c.folder) << name;
  }
}

TEST(NetworkSettingsTest, ANetworkThatSaysNothingTrustsTheSystemAndExemptsLoopback) {
  // Default-constructed, not read from any environment: these are the values a session gets when
  // its main reads nothing.
  NetworkSettings settings;
  EXPECT_EQ(settings.trustedAuthoritiesFile, "");
  EXPECT_EQ(settings.trustedAuthoritiesFolder, "");
  EXPECT_EQ(settings.proxyExemptions, std::nullopt);
  EXPECT_EQ(settings.temporaryDirectory, "/tmp");
}

}  // namespace
}  // namespace lumora

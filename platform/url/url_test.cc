/*
 * Checks the URL value type: parsing an absolute URL into its parts, refusing malformed text,
 * building file URLs that escape and unescape their path, splitting the decoded path into
 * components, replacing a query, and the percent-encoding helpers. The path and query-value
 * encoders keep different sets of characters unescaped, and decoding a query value must give back
 * the original text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/url/url.h"

namespace lumora {
namespace {

TEST(UrlTest, ParsesTheParts) {
  auto url =
      Url::parse("https://Update.Lumora.org:8443/api/getLatest/x/mac/?update=false&arch=x64");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme(), "https");
  // The host comes back lower-cased, while the scheme and path keep their case.
  EXPECT_EQ(url->host(), "update.lumora.org");
  EXPECT_EQ(url->port(), 8443);
  EXPECT_EQ(url->encodedPath(), "/api/getLatest/x/mac/");
  EXPECT_EQ(url->query(), "update=false&arch=x64");
  // The trailing slash yields no empty last component: the last name before it is returned.
  EXPECT_EQ(url->lastPathComponent(), "mac");
}

TEST(UrlTest, RefusesTextThatIsNoAbsoluteUrl) {
  // Refused cases: no scheme, an empty scheme, a scheme starting with a digit, a port above 65535,
  // a port that is not all digits, and spaces in the host or path.
  for (const char* text : {"", "no scheme", "://host", "1http://host", "http://host:99999/",
                           "http://host:12ab/", "http://ho st/", "http://host/a b"}) {
    EXPECT_FALSE(Url::parse(text)) << text;
  }
}

TEST(UrlTest, FileUrlsEncodeAndDecodeTheirPath) {
  auto url = Url::fileURL("/Applications/Lumora Browser.app", true);
  EXPECT_EQ(url.absoluteString(), "file:///Applications/Lumora%20Browser.app/");
  EXPECT_TRUE(url.isFileURL());
  EXPECT_EQ(url.filePath(), std::filesystem::path("/Applications/Lumora Browser.app/"));
  EXPECT_EQ(url.itemPath(), std::filesystem::path("/Applications/Lumora Browser.app"));
  // The root keeps its one slash rather than losing it as a trailing slash.
  EXPECT_EQ(Url::fileURL("/").itemPath(), std::filesystem::path("/"));
  EXPECT_EQ(url.lastPathComponent(), "Lumora Browser.app");
  // A literal '%' in a file path is escaped when the URL is built, so decoding restores it instead
  // of reading "%.z" as an escape.
  EXPECT_EQ(Url::fileURL("/tmp/100%.zip").filePath(), std::filesystem::path("/tmp/100%.zip"));
}

TEST(UrlTest, PathComponentsFollowTheDecodedPath) {
  struct Case {
    const char* url;
    std::vector<std::string> components;
  } cases[] = {
      {"https://h", {}},
      {"https://h/", {"/"}},
      {"https://h/a/package.zip", {"/", "a", "package.zip"}},
      {"https://h/a%2Fb", {"/", "a", "b"}},
      {"https://h/a/..", {"/", "a", ".."}},
  };
  // Each case is assumed to parse; a failed parse would dereference an empty result.
  for (const auto& c : cases) EXPECT_EQ(Url::parse(c.url)->pathComponents(), c.components) << c.url;
}

TEST(UrlTest, ReplacesTheQuery) {
  auto url = Url::parse("https://h/match?old=1#frag")->withQuery("AppInstanceUid=abc");
  EXPECT_EQ(url.absoluteString(), "https://h/match?AppInstanceUid=abc#frag");
}

TEST(UrlTest, PathAndQueryValuesKeepTheirOwnAlphabets) {
  struct Case {
    std::string text, path, queryValue;
  } cases[] = {
      {"Lumora Browser.app", "Lumora%20Browser.app", "Lumora%20Browser.app"},
      {"a/b:c@d", "a/b:c@d", "a%2Fb%3Ac%40d"},
      {"x=1&y", "x=1&y", "x%3D1%26y"},
      {"-._~09AZaz", "-._~09AZaz", "-._~09AZaz"},
      {"\xC3\xA4?#%", "%C3%A4%3F%23%25", "%C3%A4%3F%23%25"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(percentEncodePath(c.text), c.path) << c.text;
    EXPECT_EQ(percentEncodeQueryValue(c.text), c.queryValue) << c.text;
    EXPECT_EQ(percentDecode(c.queryValue), c.text) << c.text;
  }
}

TEST(UrlTest, MalformedEscapesDoNotDecode) {
  EXPECT_EQ(percentDecode("a%20b"), "a b");
  // A truncated escape or non-hex digits make the whole decode fail rather than pass the text
  // through.
  EXPECT_FALSE(percentDecode("a%2"));
  EXPECT_FALSE(percentDecode("a%zz"));
}

}  // namespace
}  // namespace lumora

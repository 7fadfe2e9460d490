#include "platform/crash_reporting/envelope.h"

#include <gtest/gtest.h>

#include "platform/crash_reporting/dsn.h"

namespace lumora {
namespace {

TEST(DsnTest, ReadsTheKeyAndTheEnvelopeEndpoint) {
  struct Case {
    const char* dsn;
    const char* key;
    const char* endpoint;
  };
  const Case cases[] = {
      {"https://abc@crash.lumora.org/webinstaller-browser-macos/", "abc",
       "https://crash.lumora.org/api/webinstaller-browser-macos/envelope/"},
      {"https://abc@crash.lumora.org/42", "abc", "https://crash.lumora.org/api/42/envelope/"},
      {"http://abc:secret@127.0.0.1:8080/sub/path/7", "abc",
       "http://127.0.0.1:8080/sub/path/api/7/envelope/"},
  };
  for (const auto& c : cases) {
    auto dsn = Dsn::parse(c.dsn);
    ASSERT_TRUE(dsn) << c.dsn << ": " << dsn.error().localizedDescription();
    EXPECT_EQ(dsn->publicKey, c.key) << c.dsn;
    EXPECT_EQ(dsn->envelopeEndpoint(), c.endpoint) << c.dsn;
    EXPECT_EQ(dsn->text, c.dsn);
  }
  EXPECT_EQ(Dsn::parse("https://abc@h/1")->authHeader("lumora-installer/1.2.3"),
            "Sentry sentry_version=7, sentry_client=lumora-installer/1.2.3, sentry_key=abc");
}

TEST(DsnTest, RefusesWhatCannotBeSentTo) {
  for (const char* text :
       {"crash.lumora.org/1", "ftp://abc@h/1", "https://h/1", "https://@h/1", "https://abc@/1",
        "https://abc@h", "https://abc@h/", "https://abc@:80/1", "https://abc@h/1?x=1"}) {
    EXPECT_FALSE(Dsn::parse(text)) << text;
  }
}

TEST(EnvelopeTest, OneEventRoundTrips) {
  // A payload with a newline inside shows that the length, not the line, bounds an item.
  std::string payload = "{\"message\":\"two\\nlines\",\"n\":1}\n{\"x\":2}";
  auto envelope = Envelope::forEvent("0123456789abcdef0123456789abcdef", "https://k@h/1",
                                     "2026-12-12T20:15:03.123Z", payload);
  auto text = envelope.serialized();
  EXPECT_TRUE(text.starts_with(
      R"({"dsn":"https://k@h/1","event_id":"0123456789abcdef0123456789abcdef","sent_at":"2026-12-12T20:15:03.123Z"})"
      "\n"));
  auto parsed = Envelope::parse(text);
  ASSERT_TRUE(parsed) << parsed.error().localizedDescription();
  EXPECT_EQ(parsed->header, envelope.header);
  ASSERT_EQ(parsed->items.size(), 1u);
  EXPECT_EQ(parsed->items[0].header["type"], "event");
  EXPECT_EQ(parsed->items[0].header["content_type"], "application/json");
  EXPECT_EQ(parsed->items[0].header["length"], payload.size());
  EXPECT_EQ(parsed->items[0].payload, payload);
}

TEST(EnvelopeTest, ReadsItemsWithoutLengthAndRefusesMalformedOnes) {
  auto parsed =
      Envelope::parse("{}\n{\"type\":\"event\"}\n{\"a\":1}\n{\"type\":\"x\",\"length\":2}\nab");
  ASSERT_TRUE(parsed) << parsed.error().localizedDescription();
  ASSERT_EQ(parsed->items.size(), 2u);
  EXPECT_EQ(parsed->items[0].payload, "{\"a\":1}");
  EXPECT_EQ(parsed->items[1].payload, "ab");

  for (const char* text : {"", "not json\n", "[]\n", "{}\n{\"length\":1}\nx\n",
                           "{}\n{\"type\":\"event\",\"length\":50}\nshort\n",
                           "{}\n{\"type\":\"event\",\"length\":-1}\nx\n",
                           "{}\n{\"type\":\"event\",\"length\":2}\nabc\n", "{}\nnot a header\n"}) {
    EXPECT_FALSE(Envelope::parse(text)) << text;
  }
}

}  // namespace
}  // namespace lumora

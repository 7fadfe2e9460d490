/*
 * Tests the frame codec through FrameDecoder. Every value kind must round-trip, and frames must
 * reassemble whatever the size of each read. Each malformed body must cause a failure that later
 * bytes cannot clear, and an oversized header must fail on its own. encodeFrame must refuse what
 * the decoder would refuse. The helpers build headers and bodies by hand so malformed input can be
 * written byte by byte.
 */
#include "platform/xpc/xpc_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumora {
namespace {

// Each int is cut to its low byte, so 0xff becomes 255 and 'a' becomes 97.
std::vector<uint8_t> bytesOf(std::initializer_list<int> values) {
  std::vector<uint8_t> bytes;
  for (int value : values) bytes.push_back(static_cast<uint8_t>(value));
  return bytes;
}

// A frame header for a body of the given size, then the body.
std::vector<uint8_t> framed(const std::vector<uint8_t>& body) {
  auto size = static_cast<uint32_t>(body.size());
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(size >> 24), static_cast<uint8_t>(size >> 16),
                                static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)};
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// Drains the decoder and stops at the first empty result, whether more bytes are needed or the
// stream has failed.
std::vector<XpcFrame> decodeAll(FrameDecoder& decoder) {
  std::vector<XpcFrame> frames;
  while (auto frame = decoder.next()) frames.push_back(std::move(*frame));
  return frames;
}

// The cases include -0.0, infinity, a non-ASCII description, empty strings and an empty text, each
// of which must decode equal to what was encoded.
TEST(XpcFrameTest, EveryKindOfValueSurvivesTheRoundTrip) {
  const XpcFrame frames[] = {
      XpcGoodbye{},
      XpcMessage{"ping", {}},
      XpcMessage{"installOrUpdateFromAppFileURL:skipExistingVersionCheck:",
                 {XpcUrl{"file:///tmp/Lumora%20Browser.app/"}, XpcValue(true)}},
      XpcMessage{"installationProgressCompletion:", {XpcValue(0.25)}},
      XpcMessage{"installationProgressCompletion:",
                 {XpcValue(-0.0), XpcValue(std::numeric_limits<double>::infinity())}},
      XpcMessage{"installationDidErrorith:",
                 {XpcError{"org.lumora.browserInstallErrors", -1070, "Ünïcode ✓"}}},
      XpcMessage{"empties", {XpcUrl{""}, XpcError{"", 0, ""}, XpcValue(false)}},
      XpcMessage{"installOrUpdateFromAppFileURL:skipExistingVersionCheck:",
                 {XpcUrl{"file:///tmp/a.app/"}, XpcValue(false),
                  XpcValue(std::string("{\"Version\":\"2.5.0\"}")), XpcValue(std::string())}},
  };
  for (const auto& frame : frames) {
    auto bytes = encodeFrame(frame);
    ASSERT_TRUE(bytes);
    FrameDecoder decoder;
    decoder.feed(bytes->data(), bytes->size());
    auto decoded = decodeAll(decoder);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0], frame);
    EXPECT_FALSE(decoder.failure());
  }
}

TEST(XpcFrameTest, FramesArriveWhateverTheReadsCutThem) {
  std::vector<uint8_t> stream;
  std::vector<XpcFrame> sent;
  for (int i = 0; i < 5; ++i) {
    // The steps i / 4.0 give 0, 0.25, 0.5, 0.75 and 1, all exact in binary, so the equality
    // comparison after decoding is exact.
    sent.push_back(XpcMessage{"step", {XpcValue(i / 4.0)}});
    auto bytes = encodeFrame(sent.back());
    stream.insert(stream.end(), bytes->begin(), bytes->end());
  }
  sent.push_back(XpcGoodbye{});
  auto goodbye = encodeFrame(XpcGoodbye{});
  stream.insert(stream.end(), goodbye->begin(), goodbye->end());

  // Chunks of 1, 3 and 7 bytes split headers and bodies at many offsets, and the whole stream in
  // one feed puts several frames in a single buffer.
  for (size_t chunk : {size_t{1}, size_t{3}, size_t{7}, stream.size()}) {
    SCOPED_TRACE(chunk);
    FrameDecoder decoder;
    std::vector<XpcFrame> received;
    // Frames are drained after each feed, so feed compacts the buffer between partial frames.
    for (size_t at = 0; at < stream.size(); at += chunk) {
      decoder.feed(stream.data() + at, std::min(chunk, stream.size() - at));
      for (auto& frame : decodeAll(decoder)) received.push_back(std::move(frame));
    }
    EXPECT_EQ(received, sent);
    EXPECT_FALSE(decoder.failure());
  }
}

TEST(XpcFrameTest, MalformedBodiesFailTheStream) {
  // In the byte lists, 1 is the message kind, the next four bytes are the selector length and 'a'
  // is the one-letter selector. In "fewer arguments than counted", a count of 2 is followed by
  // only a true Boolean. In "URL longer than the body", the length 0xFFFFFFFF exceeds the body
  // limit.
  const struct {
    const char* name;
    std::vector<uint8_t> body;
  } cases[] = {
      {"empty body", {}},
      {"unknown kind", bytesOf({7})},
      {"bytes after a goodbye", bytesOf({2, 0})},
      {"empty selector", bytesOf({1, 0, 0, 0, 0, 0})},
      {"selector longer than the body", bytesOf({1, 0, 0, 0, 9, 'a', 0})},
      {"selector beyond its limit",
       [] {
         // The length word 0x00000101 is 257, one past kMaxSelectorBytes. The 257 letters and a
         // zero count make the body otherwise complete.
         std::vector<uint8_t> body = bytesOf({1, 0, 0, 1, 1});
         body.insert(body.end(), 257, 'a');
         body.push_back(0);
         return body;
       }()},
      {"no argument count", bytesOf({1, 0, 0, 0, 1, 'a'})},
      {"too many arguments", bytesOf({1, 0, 0, 0, 1, 'a', 17})},
      {"fewer arguments than counted", bytesOf({1, 0, 0, 0, 1, 'a', 2, 2, 1})},
      {"unknown tag", bytesOf({1, 0, 0, 0, 1, 'a', 1, 9, 0})},
      {"Boolean other than 0 or 1", bytesOf({1, 0, 0, 0, 1, 'a', 1, 2, 2})},
      {"short double", bytesOf({1, 0, 0, 0, 1, 'a', 1, 3, 0, 0, 0})},
      {"URL longer than the body", bytesOf({1, 0, 0, 0, 1, 'a', 1, 1, 0xff, 0xff, 0xff, 0xff})},
      {"error without its code", bytesOf({1, 0, 0, 0, 1, 'a', 1, 4, 0, 0, 0, 0})},
      {"bytes after the arguments", bytesOf({1, 0, 0, 0, 1, 'a', 1, 2, 1, 0})},
  };
  // A valid frame follows each malformed body in the same feed, so getting no frames shows that
  // the failure also blocks frames already buffered behind it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrameDecoder decoder;
    auto bytes = framed(c.body);
    auto good = encodeFrame(XpcMessage{"after", {}});
    bytes.insert(bytes.end(), good->begin(), good->end());
    decoder.feed(bytes.data(), bytes.size());
    EXPECT_TRUE(decodeAll(decoder).empty());
    ASSERT_TRUE(decoder.failure());
    // A failed stream stays failed, whatever follows.
    decoder.feed(good->data(), good->size());
    EXPECT_FALSE(decoder.next());
  }
}

TEST(XpcFrameTest, AnOversizedFrameFailsOnItsHeaderAlone) {
  FrameDecoder decoder;
  // Only the header is fed, announcing kMaxBodyBytes + 1 bytes, so the failure can only come from
  // the header check.
  uint32_t size = xpc_frame::kMaxBodyBytes + 1;
  std::vector<uint8_t> header = {static_cast<uint8_t>(size >> 24), static_cast<uint8_t>(size >> 16),
                                 static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)};
  decoder.feed(header.data(), header.size());
  EXPECT_FALSE(decoder.next());
  ASSERT_TRUE(decoder.failure());
  EXPECT_NE(decoder.failure()->find("exceeds the limit"), std::string::npos);
}

TEST(XpcFrameTest, EncodingRefusesWhatTheDecoderWouldRefuse) {
  EXPECT_FALSE(encodeFrame(XpcMessage{"", {}}));
  EXPECT_FALSE(encodeFrame(XpcMessage{std::string(257, 's'), {}}));
  EXPECT_FALSE(encodeFrame(XpcMessage{"many", std::vector<XpcValue>(17, XpcValue(true))}));
  // The URL alone fills kMaxBodyBytes, so once the kind, selector, count, tag and length word are
  // added the body passes the limit.
  EXPECT_FALSE(
      encodeFrame(XpcMessage{"huge", {XpcUrl{std::string(xpc_frame::kMaxBodyBytes, 'u')}}}));
  // The largest body that fits still goes.
  std::string fill(xpc_frame::kMaxBodyBytes - 1 - 4 - 3 - 1 - 1 - 4, 'u');
  auto largest = encodeFrame(XpcMessage{"fit", {XpcUrl{fill}}});
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->size(), 4 + xpc_frame::kMaxBodyBytes);
}

}  // namespace
}  // namespace lumora

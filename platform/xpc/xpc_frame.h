#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/xpc/xpc_message.h"

namespace lumora {

// What travels on a connection, one frame at a time: a 4-byte big-endian body length, then the
// body. A body is a kind byte followed, for a message, by the selector and the arguments:
//
//   message:  0x01, string selector, u8 count, count × (u8 tag, value)
//   goodbye:  0x02                    (the sender invalidates the connection and closes it)
//
//   string: u32 length + bytes; URL (tag 1): string; Boolean (tag 2): one byte, 0 or 1;
//   double (tag 3): the IEEE-754 bits as u64; error (tag 4): string domain, i64 code, string
//   description. Every integer is big-endian.
//
// Anything else (an unknown kind or tag, a length beyond the limits, bytes left over) is
// malformed, and a malformed frame ends the connection. The header stays free of the rest of the
// project so that the fuzz target builds it alone.
namespace xpc_frame {

inline constexpr uint32_t kMaxBodyBytes = 64 * 1024;
inline constexpr size_t kMaxSelectorBytes = 256;
inline constexpr size_t kMaxArguments = 16;

enum class Kind : uint8_t { message = 1, goodbye = 2 };

}  // namespace xpc_frame

// A decoded frame: a message, or the peer's goodbye.
struct XpcGoodbye {
  bool operator==(const XpcGoodbye&) const = default;
};
using XpcFrame = std::variant<XpcMessage, XpcGoodbye>;

// The frame's bytes, header included. A message beyond the limits is the caller's fault; it
// gives nothing.
std::optional<std::vector<uint8_t>> encodeFrame(const XpcFrame& frame);

// Decodes one body (without its length header); the text says what is wrong when it fails.
std::variant<XpcFrame, std::string> decodeFrameBody(const uint8_t* data, size_t size);

// Cuts a byte stream into frames. Feed it what each read delivered, then take the frames.
// Once it has failed it stays failed: the stream cannot be resynchronised.
class FrameDecoder {
 public:
  void feed(const uint8_t* data, size_t size);
  // The next complete frame, or nothing when more bytes are needed or the stream is malformed.
  std::optional<XpcFrame> next();
  // Why the stream is malformed; nothing while it is sound.
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  std::vector<uint8_t> buffer_;
  size_t consumed_ = 0;
  std::optional<std::string> failure_;
};

}  // namespace lumora

/*
 * Encodes frames into length-prefixed big-endian bytes and decodes them back, either one body at a
 * time or from a byte stream. Writer appends integers and length-prefixed strings to a growing
 * vector, and Reader walks a fixed buffer, refusing any read that would pass its end. writeValue
 * and readValue map each XpcValue alternative to a tag byte and its payload. encodeFrame and
 * decodeFrameBody wrap those values with the kind byte, selector and argument count. FrameDecoder
 * buffers fed bytes, reads each 4-byte length header, hands every complete body to decodeFrameBody
 * and keeps the first failure for good.
 */
#include "platform/xpc/xpc_frame.h"

#include <bit>
#include <cstring>

namespace lumora {
namespace {

// The enumerator values are the wire bytes; a byte cast to Tag that matches no enumerator falls
// through readValue's switch and yields nothing.
enum class Tag : uint8_t { url = 1, boolean = 2, real = 3, error = 4, text = 5 };

class Writer {
 public:
  void u8(uint8_t value) { bytes_.push_back(value); }
  void u32(uint32_t value) {
    // Most significant byte first: 0x00000102 is written as 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8) u8(static_cast<uint8_t>(value >> shift));
  }
  void u64(uint64_t value) {
    for (int shift = 56; shift >= 0; shift -= 8) u8(static_cast<uint8_t>(value >> shift));
  }
  // The length word counts bytes, not characters, so a multi-byte UTF-8 text is sent as its raw
  // bytes.
  void string(const std::string& text) {
    u32(static_cast<uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads a body; every read checks the bytes left, and the first shortfall fails the reader.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool u8(uint8_t& value) {
    // position_ never passes size_, so size_ - position_ is the count of bytes left and cannot
    // wrap.
    if (size_ - position_ < 1) return false;
    value = data_[position_++];
    return true;
  }
  bool u32(uint32_t& value) {
    if (size_ - position_ < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | data_[position_++];
    return true;
  }
  bool u64(uint64_t& value) {
    if (size_ - position_ < 8) return false;
    value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 8) | data_[position_++];
    return true;
  }
  bool string(std::string& text, size_t limit) {
    uint32_t length = 0;
    // The declared length is tested against the caller's limit before the bytes left, so a length
    // of 0xFFFFFFFF fails at once under any limit shown here.
    if (!u32(length) || length > limit || size_ - position_ < length) return false;
    text.assign(reinterpret_cast<const char*>(data_ + position_), length);
    position_ += length;
    return true;
  }
  bool atEnd() const { return position_ == size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

// Each value is one tag byte and then its payload: true becomes 02 01, and a URL "a" becomes 01 00
// 00 00 01 61.
void writeValue(Writer& writer, const XpcValue& value) {
  if (const auto* url = std::get_if<XpcUrl>(&value)) {
    writer.u8(static_cast<uint8_t>(Tag::url));
    writer.string(url->absoluteString);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    writer.u8(static_cast<uint8_t>(Tag::boolean));
    writer.u8(*flag ? 1 : 0);
  } else if (const auto* real = std::get_if<double>(&value)) {
    writer.u8(static_cast<uint8_t>(Tag::real));
    // bit_cast carries the exact IEEE-754 bits, so -0.0 and infinity come back bit for bit.
    writer.u64(std::bit_cast<uint64_t>(*real));
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    writer.u8(static_cast<uint8_t>(Tag::text));
    writer.string(*text);
  } else {
    const auto& error = std::get<XpcError>(value);
    writer.u8(static_cast<uint8_t>(Tag::error));
    writer.string(error.domain);
    // The signed code travels as its two's-complement u64 and readValue casts it back, so -1070
    // returns unchanged.
    writer.u64(static_cast<uint64_t>(error.code));
    writer.string(error.description);
  }
}

// Returns nothing on a short payload, an unknown tag or a Boolean byte above 1, and the caller
// turns that into a failure of the whole body.
std::optional<XpcValue> readValue(Reader& reader) {
  uint8_t tag = 0;
  if (!reader.u8(tag)) return std::nullopt;
  switch (static_cast<Tag>(tag)) {
    case Tag::url: {
      XpcUrl url;
      if (!reader.string(url.absoluteString, xpc_frame::kMaxBodyBytes)) return std::nullopt;
      return url;
    }
    case Tag::boolean: {
      uint8_t flag = 0;
      // Only 0 and 1 are accepted, so each decoded Boolean re-encodes to the byte it came from.
      if (!reader.u8(flag) || flag > 1) return std::nullopt;
      return XpcValue(flag == 1);
    }
    case Tag::real: {
      uint64_t bits = 0;
      if (!reader.u64(bits)) return std::nullopt;
      return XpcValue(std::bit_cast<double>(bits));
    }
    case Tag::error: {
      XpcError error;
      uint64_t code = 0;
      if (!reader.string(error.domain, xpc_frame::kMaxBodyBytes) || !reader.u64(code) ||
          !reader.string(error.description, xpc_frame::kMaxBodyBytes)) {
        return std::nullopt;
      }
      error.code = static_cast<int64_t>(code);
      return error;
    }
    case Tag::text: {
      std::string text;
      if (!reader.string(text, xpc_frame::kMaxBodyBytes)) return std::nullopt;
      return XpcValue(std::move(text));
    }
  }
  return std::nullopt;
}

}  // namespace

// Writes a zero length, then the body, then patches the header with the body size. A goodbye is 00
// 00 00 01 02. The message "ping" without arguments has a 10-byte body: kind 1, length word 4,
// four letters, count 0.
std::optional<std::vector<uint8_t>> encodeFrame(const XpcFrame& frame) {
  Writer writer;
  writer.u32(0);  // the length, filled in below
  if (const auto* message = std::get_if<XpcMessage>(&frame)) {
    if (message->selector.empty() || message->selector.size() > xpc_frame::kMaxSelectorBytes ||
        message->arguments.size() > xpc_frame::kMaxArguments) {
      return std::nullopt;
    }
    writer.u8(static_cast<uint8_t>(xpc_frame::Kind::message));
    writer.string(message->selector);
    // The argument count was checked above against kMaxArguments, so it fits in one byte.
    writer.u8(static_cast<uint8_t>(message->arguments.size()));
    for (const auto& value : message->arguments) writeValue(writer, value);
  } else {
    writer.u8(static_cast<uint8_t>(xpc_frame::Kind::goodbye));
  }
  auto& bytes = writer.bytes();
  size_t body = bytes.size() - 4;
  // The limit can only be checked here, once every argument has been written and the full body
  // size is known.
  if (body > xpc_frame::kMaxBodyBytes) return std::nullopt;
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(body >> (24 - 8 * i));
  return std::move(bytes);
}

// Failures come back as text. A goodbye must be a lone kind byte. A message needs a nonempty
// selector of at most kMaxSelectorBytes and at most kMaxArguments values, and the body must end
// right after the last value.
std::variant<XpcFrame, std::string> decodeFrameBody(const uint8_t* data, size_t size) {
  Reader reader(data, size);
  uint8_t kind = 0;
  if (!reader.u8(kind)) return std::string("empty frame");
  if (kind == static_cast<uint8_t>(xpc_frame::Kind::goodbye)) {
    if (!reader.atEnd()) return std::string("bytes after a goodbye");
    return XpcFrame(XpcGoodbye{});
  }
  if (kind != static_cast<uint8_t>(xpc_frame::Kind::message)) {
    return "unknown frame kind " + std::to_string(kind);
  }
  XpcMessage message;
  uint8_t count = 0;
  if (!reader.string(message.selector, xpc_frame::kMaxSelectorBytes) || message.selector.empty()) {
    return std::string("bad selector");
  }
  if (!reader.u8(count) || count > xpc_frame::kMaxArguments) {
    return std::string("bad argument count");
  }
  for (uint8_t i = 0; i < count; ++i) {
    auto value = readValue(reader);
    if (!value) return "bad argument " + std::to_string(i) + " of " + message.selector;
    message.arguments.push_back(std::move(*value));
  }
  if (!reader.atEnd()) return "bytes after the arguments of " + message.selector;
  return XpcFrame(std::move(message));
}

// Bytes fed after a failure are ignored. Compaction happens here and not in next, so the header
// pointer next takes into buffer_ stays valid while it decodes.
void FrameDecoder::feed(const uint8_t* data, size_t size) {
  if (failure_) return;
  // Drop what earlier frames used before the buffer grows.
  if (consumed_ > 0) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(consumed_));
    consumed_ = 0;
  }
  buffer_.insert(buffer_.end(), data, data + size);
}

// Each call takes at most one frame. consumed_ moves past a malformed body as well, but failure_
// then blocks every later call.
std::optional<XpcFrame> FrameDecoder::next() {
  if (failure_) return std::nullopt;
  size_t available = buffer_.size() - consumed_;
  if (available < 4) return std::nullopt;
  const uint8_t* header = buffer_.data() + consumed_;
  uint32_t length = (uint32_t{header[0]} << 24) | (uint32_t{header[1]} << 16) |
                    (uint32_t{header[2]} << 8) | uint32_t{header[3]};
  // An oversized frame fails as soon as its header arrives, before its bytes are buffered.
  if (length > xpc_frame::kMaxBodyBytes) {
    failure_ = "frame of " + std::to_string(length) + " bytes exceeds the limit";
    return std::nullopt;
  }
  // A partial body leaves consumed_ unchanged, so the next call reads the same header again once
  // more bytes have been fed.
  if (available - 4 < length) return std::nullopt;
  auto decoded = decodeFrameBody(header + 4, length);
  consumed_ += 4 + length;
  if (auto* failure = std::get_if<std::string>(&decoded)) {
    failure_ = std::move(*failure);
    return std::nullopt;
  }
  return std::get<XpcFrame>(std::move(decoded));
}

}  // namespace lumora

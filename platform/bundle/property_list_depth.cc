#include "platform/bundle/property_list_depth.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumora {
namespace {

// Tags are counted, not parsed: a "<dict>" inside a comment or a CDATA section only makes the
// count err on the side of refusing.
size_t xmlDepth(std::string_view text, size_t limit) {
  size_t depth = 0;
  size_t deepest = 0;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    std::string_view tag = text.substr(at + 1);
    bool closing = tag.starts_with('/');
    if (closing) tag.remove_prefix(1);
    size_t nameLength = tag.starts_with("dict") ? 4 : tag.starts_with("array") ? 5 : 0;
    if (nameLength == 0 || tag.size() <= nameLength) continue;
    char after = tag[nameLength];
    if (after != '>' && after != '/' && after != ' ' && after != '\t' && after != '\r' &&
        after != '\n') {
      continue;  // another element whose name starts alike
    }
    size_t end = tag.find('>');
    bool empty = end != std::string_view::npos && end > 0 && tag[end - 1] == '/';
    if (closing) {
      if (depth > 0) --depth;
    } else if (!empty) {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    }
  }
  return deepest;
}

uint64_t bigEndian(std::string_view bytes, size_t offset, size_t size) {
  uint64_t value = 0;
  for (size_t i = 0; i < size; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
  return value;
}

// The binary format: a trailer at the end names the offset table, the top object and the sizes
// of offsets and object references; arrays (0xA_), sets (0xC_) and dictionaries (0xD_) hold
// references to other objects.
class BinaryList {
 public:
  explicit BinaryList(std::string_view bytes) : bytes_(bytes) {}

  size_t depth(size_t limit) {
    const size_t broken = limit + 1;
    if (bytes_.size() < 8 + 32) return broken;
    size_t trailer = bytes_.size() - 32;
    offsetSize_ = static_cast<uint8_t>(bytes_[trailer + 6]);
    refSize_ = static_cast<uint8_t>(bytes_[trailer + 7]);
    objects_ = bigEndian(bytes_, trailer + 8, 8);
    uint64_t top = bigEndian(bytes_, trailer + 16, 8);
    tableOffset_ = bigEndian(bytes_, trailer + 24, 8);
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || objects_ == 0 ||
        top >= objects_ || tableOffset_ > trailer ||
        objects_ > (trailer - tableOffset_) / offsetSize_) {
      return broken;
    }

    // Depth-first over the containers, without recursion; heights (containers from an object
    // down, itself included) are kept so that shared objects are walked once.
    enum : uint8_t { unseen, open, done };
    std::vector<uint8_t> state(objects_, unseen);
    std::vector<uint32_t> height(objects_, 0);
    struct Frame {
      uint64_t object;
      std::vector<uint64_t> children;
      size_t next = 0;
      uint32_t tallest = 0;
    };
    std::vector<Frame> stack;
    auto enter = [&](uint64_t object) -> bool {
      auto children = childrenOf(object);
      if (!children) return false;
      state[object] = open;
      stack.push_back({object, std::move(*children)});
      return true;
    };
    if (!offsetOf(top)) return broken;
    if (!isContainer(top)) return holdsNul(top) ? broken : 0;
    if (!enter(top)) return broken;
    while (!stack.empty()) {
      if (stack.size() > limit) return broken;
      Frame& frame = stack.back();
      if (frame.next == frame.children.size()) {
        uint32_t finished = frame.tallest + 1;
        height[frame.object] = finished;
        state[frame.object] = done;
        stack.pop_back();
        if (!stack.empty()) stack.back().tallest = std::max(stack.back().tallest, finished);
        continue;
      }
      uint64_t child = frame.children[frame.next++];
      if (child >= objects_ || state[child] == open) return broken;  // out of range or a cycle
      if (state[child] == done) {
        if (stack.size() + height[child] > limit) return broken;
        frame.tallest = std::max(frame.tallest, height[child]);
        continue;
      }
      if (!isContainer(child)) {
        if (!offsetOf(child) || holdsNul(child)) return broken;
        state[child] = done;
        continue;
      }
      if (!enter(child)) return broken;
    }
    return std::min<size_t>(height[top], limit + 1);
  }

 private:
  std::optional<uint64_t> offsetOf(uint64_t object) const {
    uint64_t offset = bigEndian(bytes_, tableOffset_ + object * offsetSize_, offsetSize_);
    if (offset < 8 || offset >= tableOffset_) return std::nullopt;
    return offset;
  }

  // Whether a string object (ASCII 0x5_, UTF-16 0x6_) holds a NUL character, or does not fit.
  bool holdsNul(uint64_t object) const {
    auto offset = offsetOf(object);
    if (!offset) return true;
    uint8_t marker = static_cast<uint8_t>(bytes_[*offset]);
    uint8_t type = marker >> 4;
    if (type != 0x5 && type != 0x6) return false;
    uint64_t count = marker & 0x0F;
    uint64_t at = *offset + 1;
    if (count == 0x0F) {
      if (at >= tableOffset_) return true;
      uint8_t intMarker = static_cast<uint8_t>(bytes_[at]);
      if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3) return true;
      size_t size = size_t{1} << (intMarker & 0x0F);
      if (at + 1 + size > tableOffset_) return true;
      count = bigEndian(bytes_, at + 1, size);
      at += 1 + size;
    }
    uint64_t unit = type == 0x6 ? 2 : 1;
    if (count > (tableOffset_ - at) / unit) return true;
    for (uint64_t i = 0; i < count; ++i) {
      if (bigEndian(bytes_, at + i * unit, unit) == 0) return true;
    }
    return false;
  }

  bool isContainer(uint64_t object) const {
    auto offset = offsetOf(object);
    if (!offset) return false;
    uint8_t type = static_cast<uint8_t>(bytes_[*offset]) >> 4;
    return type == 0xA || type == 0xC || type == 0xD;
  }

  // The objects a container refers to (keys and values alike); none for other objects; nothing
  // when the object does not fit in the file.
  std::optional<std::vector<uint64_t>> childrenOf(uint64_t object) const {
    auto offset = offsetOf(object);
    if (!offset) return std::nullopt;
    uint8_t marker = static_cast<uint8_t>(bytes_[*offset]);
    uint8_t type = marker >> 4;
    if (type != 0xA && type != 0xC && type != 0xD) return std::vector<uint64_t>{};
    uint64_t count = marker & 0x0F;
    uint64_t at = *offset + 1;
    if (count == 0x0F) {
      // The count follows as an integer object: 0x1N and 2^N bytes.
      if (at >= tableOffset_) return std::nullopt;
      uint8_t intMarker = static_cast<uint8_t>(bytes_[at]);
      if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3) return std::nullopt;
      size_t size = size_t{1} << (intMarker & 0x0F);
      if (at + 1 + size > tableOffset_) return std::nullopt;
      count = bigEndian(bytes_, at + 1, size);
      at += 1 + size;
    }
    uint64_t references = type == 0xD ? count * 2 : count;
    if (count > tableOffset_ || references > (tableOffset_ - at) / refSize_) return std::nullopt;
    std::vector<uint64_t> children;
    children.reserve(references);
    for (uint64_t i = 0; i < references; ++i) {
      children.push_back(bigEndian(bytes_, at + i * refSize_, refSize_));
    }
    return children;
  }

  std::string_view bytes_;
  uint8_t offsetSize_ = 0;
  uint8_t refSize_ = 0;
  uint64_t objects_ = 0;
  uint64_t tableOffset_ = 0;
};

}  // namespace

size_t propertyListNestingDepth(std::string_view bytes, size_t limit) {
  if (bytes.starts_with("bplist00")) return BinaryList(bytes).depth(limit);
  return xmlDepth(bytes, limit);
}

}  // namespace lumora

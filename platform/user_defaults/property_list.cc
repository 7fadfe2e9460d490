/*
 * Wraps a libplist node in an owning value type: the static makers and parse create nodes, and the
 * destructor frees whatever node is still held. Copies go through plist_copy, so every instance
 * owns a separate tree. Nodes move into a parent (array, setItem) through release, which clears
 * node_ so the destructor leaves them alone. Accessors check type() first and return nothing on a
 * kind mismatch, which also covers a moved-from value.
 */
#include "platform/user_defaults/property_list.h"

#include <plist/plist.h>

#include <utility>

namespace lumora {

PropertyList PropertyList::string(std::string_view text) {
  return PropertyList(plist_new_string(std::string(text).c_str()));
}

PropertyList PropertyList::integer(uint64_t value) {
  return PropertyList(plist_new_uint(value));
}

PropertyList PropertyList::dictionary() {
  return PropertyList(plist_new_dict());
}

PropertyList PropertyList::array(std::vector<PropertyList> elements) {
  plist_t node = plist_new_array();
  // Each element gives up its node to the new array, so the vector's destructor frees nothing that
  // the array now holds.
  for (auto& element : elements) plist_array_append_item(node, element.release());
  return PropertyList(node);
}

std::optional<PropertyList> PropertyList::parse(std::string_view bytes) {
  if (!isSafePropertyListInput(bytes)) return std::nullopt;
  plist_t root = nullptr;
  // On bytes it cannot read, the parser leaves root null, and the check below turns that into no
  // value.
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  if (!root) return std::nullopt;
  return PropertyList(root);
}

bool PropertyList::isBinary(std::string_view bytes) {
  return plist_is_binary(bytes.data(), static_cast<uint32_t>(bytes.size())) != 0;
}

PropertyList::PropertyList(const PropertyList& other)
    : node_(other.node_ ? plist_copy(other.node_) : nullptr) {}

PropertyList& PropertyList::operator=(const PropertyList& other) {
  // Builds a deep copy first and then move-assigns it, so the old node is freed only after the
  // copy exists.
  if (this != &other) *this = PropertyList(other);
  return *this;
}

PropertyList::PropertyList(PropertyList&& other) noexcept : node_(other.release()) {}

PropertyList& PropertyList::operator=(PropertyList&& other) noexcept {
  if (this != &other) {
    if (node_) plist_free(node_);
    node_ = other.release();
  }
  return *this;
}

PropertyList::~PropertyList() {
  if (node_) plist_free(node_);
}

void* PropertyList::release() {
  return std::exchange(node_, nullptr);
}

PropertyList::Type PropertyList::type() const {
  // A null node, as left by a move or release, reports Type::other instead of reaching libplist.
  switch (node_ ? plist_get_node_type(node_) : PLIST_NONE) {
    case PLIST_DICT:
      return Type::dictionary;
    case PLIST_ARRAY:
      return Type::array;
    case PLIST_STRING:
      return Type::string;
    case PLIST_UINT:
      return Type::integer;
    case PLIST_BOOLEAN:
      return Type::boolean;
    default:
      return Type::other;
  }
}

std::optional<std::string> PropertyList::stringValue() const {
  if (type() != Type::string) return std::nullopt;
  char* text = nullptr;
  plist_get_string_val(node_, &text);
  if (!text) return std::nullopt;
  std::string value(text);
  // The string handed back is a malloc'd copy that is ours to free once it has been copied into
  // value.
  free(text);
  return value;
}

std::optional<uint64_t> PropertyList::integerValue() const {
  if (type() != Type::integer) return std::nullopt;
  uint64_t value = 0;
  plist_get_uint_val(node_, &value);
  return value;
}

std::optional<PropertyList> PropertyList::item(const std::string& key) const {
  if (type() != Type::dictionary) return std::nullopt;
  plist_t value = plist_dict_get_item(node_, key.c_str());
  if (!value) return std::nullopt;
  // Returns a deep copy, so changing the result leaves this dictionary as it was.
  return PropertyList(plist_copy(value));
}

void PropertyList::setItem(const std::string& key, PropertyList value) {
  if (type() != Type::dictionary) return;
  // The value's node passes to the dictionary; on a non-dictionary the early return leaves value
  // to free its own node.
  plist_dict_set_item(node_, key.c_str(), value.release());
}

std::optional<std::vector<PropertyList>> PropertyList::elements() const {
  if (type() != Type::array) return std::nullopt;
  std::vector<PropertyList> result;
  uint32_t count = plist_array_get_size(node_);
  result.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    // Each element is copied, so the vector owns independent nodes and never aliases this array's
    // children.
    result.push_back(PropertyList(plist_copy(plist_array_get_item(node_, i))));
  }
  return result;
}

std::string PropertyList::serialized(PropertyListFormat format) const {
  char* bytes = nullptr;
  uint32_t length = 0;
  if (format == PropertyListFormat::xml) {
    plist_to_xml(node_, &bytes, &length);
  } else {
    plist_to_bin(node_, &bytes, &length);
  }
  // Uses the explicit length because binary output can contain NUL bytes; a null buffer yields an
  // empty string.
  std::string result(bytes ? bytes : "", bytes ? length : 0);
  free(bytes);
  return result;
}

}  // namespace lumora

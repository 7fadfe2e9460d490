#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundle/bundle.h"

namespace lumora {

// A property-list value of any kind (a libplist node and everything below it), owned. Copies
// are deep, so a value taken out of a dictionary or array may be changed freely; kinds this
// class has no accessor for (dates, data, reals…) are carried along unchanged.
class PropertyList {
 public:
  enum class Type { dictionary, array, string, integer, boolean, other };

  static PropertyList string(std::string_view text);
  static PropertyList integer(uint64_t value);
  static PropertyList dictionary();
  static PropertyList array(std::vector<PropertyList> elements = {});
  // Parses XML or binary property-list bytes; nothing when they are neither, or when the parser
  // could not take them safely (isSafePropertyListInput).
  static std::optional<PropertyList> parse(std::string_view bytes);
  static bool isBinary(std::string_view bytes);

  PropertyList(const PropertyList& other);
  PropertyList& operator=(const PropertyList& other);
  PropertyList(PropertyList&& other) noexcept;
  PropertyList& operator=(PropertyList&& other) noexcept;
  ~PropertyList();

  Type type() const;
  std::optional<std::string> stringValue() const;
  std::optional<uint64_t> integerValue() const;

  // A dictionary's value for the key; nothing when this is not a dictionary or has no such key.
  std::optional<PropertyList> item(const std::string& key) const;
  // Sets a dictionary's value for the key (does nothing to other kinds).
  void setItem(const std::string& key, PropertyList value);
  // An array's elements; nothing when this is not an array.
  std::optional<std::vector<PropertyList>> elements() const;

  std::string serialized(PropertyListFormat format) const;

 private:
  explicit PropertyList(void* node) : node_(node) {}
  void* release();

  void* node_;
};

}  // namespace lumora

/*
 * Wraps the platform authorization calls: rights and environment entries are copied into item
 * arrays whose pointers stay valid for the call, failing statuses become AuthorizationError values
 * through a lookup table, and granted item sets are copied into owned rights before the platform's
 * set is freed. Authorization owns one reference from creation to destruction.
 */
#include "app/privileged/authorization.h"

#include <fmt/format.h>

#include <functional>
#include <unordered_map>

namespace lumora {
namespace {

using Case = AuthorizationError::Case;

// Built once, on first use (thread-safe as a function-local static), and only read afterwards.
const std::unordered_map<AuthorizationStatus, Case>& statusTable() {
  namespace s = authorization_status;
  static const std::unordered_map<AuthorizationStatus, Case> table = {
      {s::kInvalidSet, Case::invalidSet},
      {s::kInvalidRef, Case::invalidRef},
      {s::kInvalidTag, Case::invalidTag},
      {s::kInvalidPointer, Case::invalidPointer},
      {s::kDenied, Case::denied},
      {s::kCanceled, Case::canceled},
      {s::kInteractionNotAllowed, Case::interactionNotAllowed},
      {s::kInternal, Case::internalError},
      {s::kExternalizeNotAllowed, Case::externalizeNotAllowed},
      {s::kInternalizeNotAllowed, Case::internalizeNotAllowed},
      {s::kInvalidFlags, Case::invalidFlags},
      {s::kToolExecuteFailure, Case::toolExecuteFailure},
      {s::kToolEnvironmentError, Case::toolEnvironmentError},
      {s::kBadAddress, Case::badAddress},
  };
  return table;
}

const char* caseName(Case kind) {
  switch (kind) {
    case Case::other:
      return "other";
    case Case::invalidSet:
      return "invalidSet";
    case Case::invalidRef:
      return "invalidRef";
    case Case::invalidTag:
      return "invalidTag";
    case Case::invalidPointer:
      return "invalidPointer";
    case Case::denied:
      return "denied";
    case Case::canceled:
      return "canceled";
    case Case::interactionNotAllowed:
      return "interactionNotAllowed";
    case Case::internalError:
      return "internalError";
    case Case::externalizeNotAllowed:
      return "externalizeNotAllowed";
    case Case::internalizeNotAllowed:
      return "internalizeNotAllowed";
    case Case::invalidFlags:
      return "invalidFlags";
    case Case::toolExecuteFailure:
      return "toolExecuteFailure";
    case Case::toolEnvironmentError:
      return "toolEnvironmentError";
    case Case::badAddress:
      return "badAddress";
  }
  // Reached only for a value outside the enumerators, since every case returns above.
  return "?";
}

size_t hashItem(const std::string& name, const std::vector<int8_t>& value, uint32_t flags) {
  size_t hash = std::hash<std::string>()(name);
  // Each further field is folded in with a shift-and-add mix, so equal bytes under another name or
  // other flags usually hash differently; the value is hashed as raw bytes.
  hash ^= std::hash<std::string_view>()(
              std::string_view(reinterpret_cast<const char*>(value.data()), value.size())) +
          0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  hash ^= std::hash<uint32_t>()(flags) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash;
}

}  // namespace

AuthorizationEnvironmentEntry::AuthorizationEnvironmentEntry(std::string name,
                                                             std::string_view text)
    : name(std::move(name)) {
  // One slot more for the NUL pushed at the end: the text "Install" gives eight bytes.
  value.reserve(text.size() + 1);
  for (char c : text) value.push_back(static_cast<int8_t>(c));
  value.push_back(0);
}

size_t AuthorizationItemHash::operator()(const AuthorizationRight& item) const {
  return hashItem(item.name, item.value, item.flags);
}

size_t AuthorizationItemHash::operator()(const AuthorizationEnvironmentEntry& item) const {
  return hashItem(item.name, item.value, item.flags);
}

uint32_t authorizationFlags(const std::set<AuthorizationOption>& options) {
  uint32_t flags = authorization_flags::kDefaults;
  // Each option sets the bit at its enumerator's position: {interactionAllowed, extendRights}
  // gives kDefaults | 1 | 2.
  for (auto option : options) flags |= uint32_t{1} << static_cast<unsigned>(option);
  return flags;
}

AuthorizationError AuthorizationError::fromStatus(AuthorizationStatus status) {
  const auto& table = statusTable();
  auto found = table.find(status);
  // A status missing from the table, success included, becomes the other case while still carrying
  // its number.
  return AuthorizationError(found == table.end() ? Case::other : found->second, status);
}

std::string AuthorizationError::localizedDescription() const {
  return fmt::format("Authorization failed: {} ({})", caseName(kind_), status_);
}

PortableError AuthorizationError::portable() const {
  // Reported under the OSStatus domain, with the raw status as its code.
  return {"NSOSStatusErrorDomain", status_, localizedDescription()};
}

AuthorizationItemArray::AuthorizationItemArray(const AuthorizationRights& rights) {
  // Names and values are copied into entries_ first and build() then points the items at those
  // copies; entries_ must not grow afterwards, as reallocation would move the strings the items
  // point into.
  for (const auto& right : rights) entries_.push_back({right.name, right.value, right.flags});
  build();
}

AuthorizationItemArray::AuthorizationItemArray(const AuthorizationEnvironment& environment) {
  for (const auto& entry : environment) entries_.push_back({entry.name, entry.value, entry.flags});
  build();
}

void AuthorizationItemArray::build() {
  for (auto& entry : entries_) {
    // An empty value goes over as a null pointer with length zero rather than a pointer into an
    // empty vector.
    items_.push_back(AuthorizationItem{entry.name.c_str(), entry.value.size(),
                                       entry.value.empty() ? nullptr : entry.value.data(),
                                       entry.flags});
  }
  set_.count = static_cast<uint32_t>(items_.size());
  set_.items = items_.empty() ? nullptr : items_.data();
}

AuthorizationRights rightsFromItemSet(const AuthorizationItemSet& set) {
  AuthorizationRights rights;
  for (uint32_t i = 0; i < set.count; ++i) {
    const AuthorizationItem& item = set.items[i];
    std::vector<int8_t> value;
    // A null value or zero length gives an empty value; otherwise exactly valueLength bytes are
    // copied, with no terminator added.
    if (item.value && item.valueLength > 0) {
      const auto* bytes = static_cast<const int8_t*>(item.value);
      value.assign(bytes, bytes + item.valueLength);
    }
    // A null name becomes the empty string, and a right equal on all three fields to one already
    // inserted is dropped by the set.
    rights.insert(AuthorizationRight(item.name ? item.name : "", std::move(value), item.flags));
  }
  return rights;
}

Result<std::shared_ptr<Authorization>> Authorization::create(
    const AuthorizationAgentSettings& settings) {
  AuthorizationRef reference = nullptr;
  AuthorizationStatus status =
      createAuthorization(settings, nullptr, nullptr, authorization_flags::kDefaults, &reference);
  if (status != authorization_status::kSuccess || !reference) {
    // A success without a reference counts as a failure with that status.
    return std::unexpected(AuthorizationError::fromStatus(status));
  }
  // Plain new because the constructor is private, which make_shared cannot reach.
  return std::shared_ptr<Authorization>(new Authorization(reference));
}

Authorization::~Authorization() {
  freeAuthorization(authorizationRef_, authorization_flags::kDefaults);
}

Result<AuthorizationRights> Authorization::requestRights(
    const AuthorizationRights& rights, const AuthorizationEnvironment& environment,
    const std::set<AuthorizationOption>& options) {
  // The item arrays are locals that outlive the platform call, which reads through their pointers.
  AuthorizationItemArray rightItems(rights);
  AuthorizationItemArray environmentItems(environment);
  AuthorizationItemSet* granted = nullptr;
  AuthorizationStatus status =
      copyAuthorizationRights(authorizationRef_, rightItems.set(), environmentItems.set(),
                              authorizationFlags(options), &granted);
  if (status != authorization_status::kSuccess || !granted) {
    // A set handed back alongside a failure is still freed before the error is returned.
    if (granted) freeAuthorizationItemSet(granted);
    return std::unexpected(AuthorizationError::fromStatus(status));
  }
  // Copied into owned rights before the platform's set is freed on the next line.
  AuthorizationRights result = rightsFromItemSet(*granted);
  freeAuthorizationItemSet(granted);
  return result;
}

}  // namespace lumora

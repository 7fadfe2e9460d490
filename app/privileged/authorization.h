#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/authorization/authorization_services.h"
#include "platform/error/error.h"

namespace lumora {

// A right to ask for, or one that was granted. Equal and hashed on all three fields.
struct AuthorizationRight {
  std::string name;
  std::vector<int8_t> value;
  uint32_t flags = 0;

  explicit AuthorizationRight(std::string name) : name(std::move(name)) {}
  AuthorizationRight(std::string name, std::vector<int8_t> value, uint32_t flags)
      : name(std::move(name)), value(std::move(value)), flags(flags) {}
  bool operator==(const AuthorizationRight&) const = default;
};

// An entry of the environment a request is made in, such as the "prompt" text.
struct AuthorizationEnvironmentEntry {
  std::string name;
  std::vector<int8_t> value;
  uint32_t flags = 0;

  // The text's UTF-8 bytes followed by one NUL byte, which the value's length counts.
  AuthorizationEnvironmentEntry(std::string name, std::string_view text);
  AuthorizationEnvironmentEntry(std::string name, std::vector<int8_t> value, uint32_t flags)
      : name(std::move(name)), value(std::move(value)), flags(flags) {}
  bool operator==(const AuthorizationEnvironmentEntry&) const = default;
};

struct AuthorizationItemHash {
  size_t operator()(const AuthorizationRight& item) const;
  size_t operator()(const AuthorizationEnvironmentEntry& item) const;
};

using AuthorizationRights = std::unordered_set<AuthorizationRight, AuthorizationItemHash>;
using AuthorizationEnvironment =
    std::unordered_set<AuthorizationEnvironmentEntry, AuthorizationItemHash>;

enum class AuthorizationOption {
  interactionAllowed,  // 1
  extendRights,        // 2
  partialRights,       // 4
  destroyRights,       // 8
  preAuthorize,        // 16
};

// The flags of a set of options: the OR of their bits.
uint32_t authorizationFlags(const std::set<AuthorizationOption>& options);

// Every failing status of the authorization facility.
class AuthorizationError final : public ErrorValue {
 public:
  enum class Case {
    other,  // carries a status the table does not list
    invalidSet,
    invalidRef,
    invalidTag,
    invalidPointer,
    denied,
    canceled,
    interactionNotAllowed,
    internalError,
    externalizeNotAllowed,
    internalizeNotAllowed,
    invalidFlags,
    toolExecuteFailure,
    toolEnvironmentError,
    badAddress,
  };

  // A listed status gives its case, any other gives other(status).
  static AuthorizationError fromStatus(AuthorizationStatus status);

  Case kind() const { return kind_; }
  AuthorizationStatus status() const { return status_; }
  std::string localizedDescription() const override;
  PortableError portable() const override;

 private:
  AuthorizationError(Case kind, AuthorizationStatus status) : kind_(kind), status_(status) {}
  Case kind_;
  AuthorizationStatus status_;
};

// The item sets handed to the platform, built from a set of rights or entries: names and values
// live as long as the object.
class AuthorizationItemArray {
 public:
  explicit AuthorizationItemArray(const AuthorizationRights& rights);
  explicit AuthorizationItemArray(const AuthorizationEnvironment& environment);
  AuthorizationItemArray(const AuthorizationItemArray&) = delete;
  AuthorizationItemArray& operator=(const AuthorizationItemArray&) = delete;

  const AuthorizationItemSet* set() const { return &set_; }

 private:
  struct Entry {
    std::string name;
    std::vector<int8_t> value;
    uint32_t flags;
  };
  void build();
  std::vector<Entry> entries_;
  std::vector<AuthorizationItem> items_;
  AuthorizationItemSet set_;
};

// The rights of an item set the platform handed back: exactly valueLength bytes of each value.
AuthorizationRights rightsFromItemSet(const AuthorizationItemSet& set);

// Owns one authorization reference, freed when the last holder lets go of the object.
class Authorization {
 public:
  // An empty authorization.
  static Result<std::shared_ptr<Authorization>> create(const AuthorizationAgentSettings& settings);
  ~Authorization();
  Authorization(const Authorization&) = delete;
  Authorization& operator=(const Authorization&) = delete;

  // Blocks until the platform has answered, including any dialog shown to the user.
  Result<AuthorizationRights> requestRights(const AuthorizationRights& rights,
                                            const AuthorizationEnvironment& environment,
                                            const std::set<AuthorizationOption>& options);

  // For other platform calls; the caller does not free it.
  AuthorizationRef authorizationRef() const { return authorizationRef_; }

 private:
  explicit Authorization(AuthorizationRef reference) : authorizationRef_(reference) {}
  const AuthorizationRef authorizationRef_;
};

}  // namespace lumora

#pragma once

#include <memory>
#include <string>

#include "platform/error/error.h"
#include "platform/xpc/xpc_connection.h"

namespace lumora {

// One granted authorization of the privileged road. Releasing it (destroying it) ends what it
// started (the privileged agent).
class HelperAuthorization {
 public:
  virtual ~HelperAuthorization() = default;
  // Installs the helper tool as a root job that the helper connection reaches: true when it is
  // in place, false when the blessing reported success without putting it there, an error when
  // it failed.
  virtual Result<bool> blessHelper() = 0;
  // Removes the helper's job again.
  virtual Result<void> removeHelper() = 0;
};

// What the coordinator's privileged road is made of: the authorization, the blessing it allows
// and the connection to the blessed helper. Why an interface: the coordinator's decisions (what
// it reports, what it cleans up and in which order) are tested without an agent; the real one
// is AgentPrivilegedRoad, built by the composition root.
class PrivilegedRoad {
 public:
  virtual ~PrivilegedRoad() = default;
  // Asks for the right to bless the helper; the system may ask for an administrator's password
  // with `prompt`.
  virtual Result<std::unique_ptr<HelperAuthorization>> authorize(const std::string& prompt) = 0;
  // A connection to the blessed helper's service, not resumed yet.
  virtual std::unique_ptr<XpcConnection> connectToHelper() = 0;
};

}  // namespace lumora

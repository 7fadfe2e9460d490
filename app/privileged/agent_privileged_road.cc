/*
 * Implements the agent road: authorize creates an authorization through the agent and asks,
 * possibly with a dialog, for the bless right, then wraps it in an object that blesses or removes
 * the helper job under that reference; connectToHelper opens a connection to the helper's socket
 * under the same system root.
 */
#include "app/privileged/agent_privileged_road.h"

#include <filesystem>

#include "app/privileged/authorization.h"
#include "platform/service_management/service_locations.h"
#include "platform/service_management/service_management.h"

namespace lumora {
namespace {

// The agent behind one granted authorization; released with it.
class AgentHelperAuthorization final : public HelperAuthorization {
 public:
  AgentHelperAuthorization(std::shared_ptr<Authorization> authorization,
                           std::filesystem::path systemRoot)
      : authorization_(std::move(authorization)), locations_{std::move(systemRoot)} {}

  // A failed bless returns its error; a bless that succeeded yet left no job definition file or no
  // service socket gives false, not an error.
  Result<bool> blessHelper() override {
    auto label = AgentPrivilegedRoad::kHelperLabel;
    if (auto blessed = blessJob(label, authorization_->authorizationRef()); !blessed) {
      return std::unexpected(blessed.error());
    }
    std::error_code ec;
    // Both checks share one error code, and a check that errors reports false, which counts as not
    // blessed.
    return std::filesystem::is_regular_file(locations_.jobDefinition(label), ec) &&
           std::filesystem::is_socket(locations_.serviceSocket(label), ec);
  }

  Result<void> removeHelper() override {
    return removeJob(AgentPrivilegedRoad::kHelperLabel, authorization_->authorizationRef());
  }

 private:
  std::shared_ptr<Authorization> authorization_;
  const ServiceLocations locations_;
};

}  // namespace

Result<std::unique_ptr<HelperAuthorization>> AgentPrivilegedRoad::authorize(
    const std::string& prompt) {
  auto authorization = Authorization::create(agent_);
  if (!authorization) return std::unexpected(authorization.error());
  auto granted =
      (*authorization)
          ->requestRights(
              {AuthorizationRight(kBlessRight)}, {AuthorizationEnvironmentEntry("prompt", prompt)},
              {AuthorizationOption::interactionAllowed, AuthorizationOption::extendRights});
  if (!granted) return std::unexpected(granted.error());
  // The shared authorization moves into the helper object, so its reference stays alive for the
  // later bless and remove calls.
  return std::make_unique<AgentHelperAuthorization>(std::move(*authorization), agent_.systemRoot);
}

std::unique_ptr<XpcConnection> AgentPrivilegedRoad::connectToHelper() {
  return XpcConnection::toService(ServiceLocations{agent_.systemRoot}.serviceSocket(kHelperLabel));
}

}  // namespace lumora

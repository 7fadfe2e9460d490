#pragma once

#include <optional>

#include "engine/browser_installer.h"
#include "platform/xpc/xpc_connection.h"

// How the two protocols of browser_installer.h cross a connection: one message per call, named
// by the selector, with the call's arguments. Both programs use these, so both sides agree.
namespace lumora {

namespace browser_installer_selectors {
inline constexpr const char* kInstallOrUpdate =
    "installOrUpdateFromAppFileURL:skipExistingVersionCheck:";
inline constexpr const char* kProgress = "installationProgressCompletion:";
inline constexpr const char* kNewInstall = "installationDidFinishWithNewInstallTo:";
inline constexpr const char* kReinstall = "installationDidFinishWithReInstallTo:";
inline constexpr const char* kError = "installationDidErrorith:";
}  // namespace browser_installer_selectors

// The engine as the installer sees it over a connection (the remote object proxy). Calls return
// at once; the outcome comes back through the client exported on the same connection.
class BrowserInstallerRemoteProxy final : public BrowserInstaller {
 public:
  // `release`: sent with the request as two more arguments (manifest, signature), after the
  // URL and the flag.
  explicit BrowserInstallerRemoteProxy(XpcConnection& connection,
                                       std::optional<ReleaseEvidence> release = std::nullopt)
      : connection_(connection), release_(std::move(release)) {}
  void installOrUpdateFromAppFileURL(const Url& appFileURL, bool skipExistingVersionCheck) override;

 private:
  XpcConnection& connection_;
  const std::optional<ReleaseEvidence> release_;
};

// The installer's client as the helper sees it over a connection. Errors travel in their
// portable form.
class BrowserInstallerClientRemoteProxy final : public BrowserInstallerClient {
 public:
  explicit BrowserInstallerClientRemoteProxy(XpcConnection& connection) : connection_(connection) {}
  void installationProgressCompletion(double completion) override;
  void installationDidFinishWithNewInstallTo(const Url& appFileURL) override;
  void installationDidFinishWithReInstallTo(const Url& appFileURL) override;
  void installationDidErrorith(const Error& error) override;

 private:
  XpcConnection& connection_;
};

// Calls the exported object's method that the message names. False when the message is not one
// of the protocol's selectors with its arguments (the connection should then be ended).
// The request may carry the release's evidence as two more string arguments: it is given to
// `release` when asked for (and reset when the request carries none).
bool deliverToBrowserInstaller(const XpcMessage& message, BrowserInstaller& installer,
                               std::optional<ReleaseEvidence>* release = nullptr);
// An error arrives as a PlatformError carrying the (domain, code, description) that travelled.
bool deliverToBrowserInstallerClient(const XpcMessage& message, BrowserInstallerClient& client);

}  // namespace lumora

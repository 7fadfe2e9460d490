#include "helper/xpc_server.h"

#include <unistd.h>

#include "engine/browser_installer_impl.h"
#include "engine/browser_installer_xpc.h"
#include "engine/bundle_seal.h"
#include "engine/current_release.h"
#include "engine/sealed_copy.h"
#include "helper/confined_installer.h"
#include "platform/filesystem/file_system_identity.h"
#include "platform/log/logger.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("XPC");
  return *logger;
}

}  // namespace

// What lives as long as one connection: its engine, the remote proxy of the client, and the
// release evidence its request carried.
struct XPCServer::Session {
  Session(XpcConnection& connection, const std::filesystem::path& installedApplication,
          std::optional<FileSystemIdentity> reader, const SealTrust& seal, bool allowUnsigned)
      : engine(
            installedApplication,
            // Only what the seal lists, of its type and size, is copied at all; each file's
            // digest is taken as soon as it is written, beside the copy.
            makeSealedCopier(seal, reader, written), BrowserInstallerImpl::runsAsRoot(),
            SourceUse::copy, reader,
            // What root wrote must be what the vendor sealed, of the current release.
            [this, seal, allowUnsigned](const std::filesystem::path& staged) -> Result<void> {
              if (auto sealed = checkBundleSeal(staged, seal.keys, SealedModes::asInstalledByRoot,
                                                seal.allowUnsealed, written.get());
                  !sealed) {
                return sealed;
              }
              return checkCurrentRelease(staged, release, seal.keys, allowUnsigned,
                                         std::chrono::system_clock::now());
            }),
        client(std::make_shared<BrowserInstallerClientRemoteProxy>(connection)),
        confined(engine, client, installedApplication.parent_path(), std::move(reader)) {}
  // The digests of what the engine's copy wrote: declared before the engine that fills them.
  std::shared_ptr<WrittenDigests> written = std::make_shared<WrittenDigests>();
  BrowserInstallerImpl engine;
  std::shared_ptr<BrowserInstallerClientRemoteProxy> client;
  ConfinedInstaller confined;  // what the connection's messages reach
  // Set on the connection's thread as the request arrives, read there during the installation.
  std::optional<ReleaseEvidence> release;
};

bool XPCServer::shouldAcceptNewConnection(XpcConnection& connection, const PeerCredentials& peer) {
  if (peer.uid != 0 && peer.uid != allowedClient_) {
    log().error("Refusing connection from uid {} (pid {}): only uid {} or root may connect",
                peer.uid, peer.pid, allowedClient_);
    return false;
  }
  std::lock_guard lock(mutex_);
  if (session_) {
    log().error("Refusing connection from pid {}: a connection is being served", peer.pid);
    return false;
  }
  // Root's own requests read as root; anybody else's as that user.
  std::optional<FileSystemIdentity> reader;
  if (peer.uid != 0) {
    auto identity = FileSystemIdentity::ofUser(peer.uid);
    if (!identity) {
      log().error("Refusing connection from uid {}: {}", peer.uid,
                  identity.error().localizedDescription());
      return false;
    }
    reader = std::move(*identity);
  }
  log().info("should accept new connection");
  log().info("Creating new browser installed impl");
  auto session = std::make_shared<Session>(connection, installedApplication_, std::move(reader),
                                           seal_, allowUnsignedRelease_);
  connection.setMessageHandler([session, &connection](const XpcMessage& message) {
    if (!deliverToBrowserInstaller(message, session->confined, &session->release)) {
      log().error("Unexpected message {}, ending the connection", message.selector);
      connection.invalidate();
    }
  });
  // The process ends here, from the connection's thread: nothing is torn down on the way.
  connection.setInterruptionHandler([] {
    log().info("Connection interrupted. Exitting with 1");
    ::_exit(1);
  });
  connection.setInvalidationHandler([] {
    log().info("Connection invalidated. Exitting with 2");
    ::_exit(2);
  });
  // The client is in place before the first message can arrive.
  session->engine.setClient(session->client);
  connection.resume();
  session_ = std::move(session);
  return true;
}

}  // namespace lumora

#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/browser_installer.h"
#include "platform/filesystem/file_system_identity.h"

namespace lumora {

// The engine as the helper serves it: before an installation starts, the thread that runs it
// (and every thread it starts) is confined by the kernel to reading the source bundle and
// writing beneath the Applications folder (platform/sandbox). Defence in depth: should anything
// in the copy go wrong, root cannot open anything else by path. Where the kernel has no
// Landlock, that is logged and the installation runs as before; a confinement that cannot be
// set fails the installation with its error.
class ConfinedInstaller final : public BrowserInstaller {
 public:
  // `reader`: the client's file-system identity, with which the source is looked at.
  ConfinedInstaller(BrowserInstaller& engine, std::shared_ptr<BrowserInstallerClient> client,
                    std::filesystem::path applications, std::optional<FileSystemIdentity> reader)
      : engine_(engine),
        client_(std::move(client)),
        applications_(std::move(applications)),
        reader_(std::move(reader)) {}

  void installOrUpdateFromAppFileURL(const Url& appFileURL, bool skipExistingVersionCheck) override;

 private:
  BrowserInstaller& engine_;
  std::shared_ptr<BrowserInstallerClient> client_;
  const std::filesystem::path applications_;
  const std::optional<FileSystemIdentity> reader_;
};

}  // namespace lumora

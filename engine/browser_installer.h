#pragma once

#include <string>

#include "platform/error/error.h"
#include "platform/url/url.h"

// What crosses between the installer and the helper program: the engine's entry point and the
// messages it sends back. Both programs include this header, so it holds nothing that the helper
// must not link (no HTTP, no JSON, no Qt). The method names are the selector names and must stay
// as they are on both sides of the socket, "installationDidErrorith" included.
namespace lumora {

// The update answer's signed release manifest, its bytes as they came, with the base64 of its
// Ed25519 signature: the installer sends it with its request, and the helper installs only a
// bundle of the version it names, so that nobody can have root install another release than the
// current one (an older sealed one, say).
struct ReleaseEvidence {
  std::string manifest;
  std::string signature;
};

// Implemented by whoever started an installation; called by the engine. Progress messages come
// first, then exactly one of the three outcome messages per installation.
class BrowserInstallerClient {
 public:
  virtual ~BrowserInstallerClient() = default;

  // Copy progress from 0 to 1; 1.0 is sent once the copy has finished.
  virtual void installationProgressCompletion(double completion) = 0;
  // No valid browser was installed; the URL is the destination.
  virtual void installationDidFinishWithNewInstallTo(const Url& appFileURL) = 0;
  // An installed browser was found and replaced, or kept because it had the same version.
  virtual void installationDidFinishWithReInstallTo(const Url& appFileURL) = 0;
  // The error as the engine raised it. Where it crosses to another process it travels in its
  // portable form: BrowserInstallErrors as ("org.lumora.browserInstallErrors", errorCode, ""),
  // every other error as its own (domain, code, description).
  virtual void installationDidErrorith(const Error& error) = 0;
};

// Implemented by the engine (BrowserInstallerImpl), in process or served by the helper.
class BrowserInstaller {
 public:
  virtual ~BrowserInstaller() = default;

  // Installs or updates from the bundle at the file URL; with `skipExistingVersionCheck` an
  // installed copy of the same version is replaced too. Returns once the outcome has been sent.
  virtual void installOrUpdateFromAppFileURL(const Url& appFileURL,
                                             bool skipExistingVersionCheck) = 0;
};

}  // namespace lumora

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/error/error.h"
#include "tools/vendor_simulator/fault.h"
#include "tools/vendor_simulator/match_script.h"
#include "tools/vendor_simulator/request_log.h"

namespace lumora::simulator {

// The installer's application key and the disk image's, as the update server knows them.
inline constexpr const char* kInstallerAppKey = "5d1e7a2c-93b4-4c07-8e61-2f4a9b0c3d18";
inline constexpr const char* kFallbackDMGAppKey = "7b3f0e95-1c2d-4a6e-9f87-c04d5e6a2b91";
// The public key of the crash-report DSN that the simulator accepts.
inline constexpr const char* kCrashReportKey = "0f4c2b7e9a1d4e6f8b3c5a7d9e1f2a4b";

struct VendorSimulatorConfig {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  // Where the served packages lie; /packages/<file> streams <file> from here.
  std::filesystem::path packagesDirectory;
  // The package the latest-version endpoint names for each architecture.
  std::map<std::string, std::string> packageFiles = {{"x64", "package.zip"},
                                                     {"arm64", "package.zip"}};
  // The disk image the fallback endpoint names.
  std::string dmgFile = "LumoraBrowser.dmg";
  int64_t buildId = 4242;
  std::string version = "1.0.0";
  // The base of the package locations in the answers; empty: http://HOST:PORT.
  std::string publicUrl{};
  // Echo every request to stderr.
  bool echoRequests = true;
  // The raw data of the match endpoint's default answer.
  std::string matchRawData = "lumora-demo-attribution";
  std::vector<EndpointFault> faults{};
  // The Ed25519 private key (PEM file) that signs the answers' release manifests: the
  // repository's test key by default; nothing: the answers carry no Manifest and Signature.
  std::optional<std::filesystem::path> signingKey = testSigningKey();
  // How long a signed manifest holds from the moment it is answered.
  std::chrono::seconds manifestLifetime = std::chrono::hours(24);

  static std::filesystem::path testSigningKey();
};

// The vendor's update and package servers on one local HTTP server, with faults on demand and
// a log of every request. Tests start it in-process on a free loopback port; the program
// lumora-vendor-simulator runs it for the demo.
class VendorSimulator {
 public:
  // Binds and starts serving on a thread of its own.
  static Result<std::unique_ptr<VendorSimulator>> start(VendorSimulatorConfig config);
  ~VendorSimulator();
  VendorSimulator(const VendorSimulator&) = delete;
  VendorSimulator& operator=(const VendorSimulator&) = delete;

  int port() const { return port_; }
  // "http://HOST:PORT", the update server's base URL for the installer.
  std::string baseUrl() const;
  std::string latestUrl(const std::string& arch) const;
  std::string fallbackUrl() const;
  std::string packageUrl(const std::string& file) const;
  // A crash-report DSN for this simulator: http://<kCrashReportKey>@HOST:PORT/<project>/
  std::string crashDsn(const std::string& project = "webinstaller-browser-macos") const;

  // A fault stays until it is replaced or cleared.
  void setFault(Endpoint endpoint, Fault fault);
  void clearFaults();
  // Answers `location` as LocationUri of a latest-version endpoint (the MD5 stays that of the
  // configured file); nothing restores the simulator's own.
  void setLocationUri(Endpoint endpoint, std::optional<std::string> location);

  // Package requests wait from `holdPackages` until `releasePackages` (or stop), so that a test
  // can let other requests finish first.
  void holdPackages();
  void releasePackages();

  // The match endpoint's next answers, in order (replacing what was scripted before).
  void scriptMatchAnswers(std::vector<MatchAnswer> answers);

  std::vector<RecordedRequest> requests() const;
  // The requests whose path starts with `prefix`.
  std::vector<RecordedRequest> requestsTo(const std::string& prefix) const;
  // The requests that no route serves; a test expects none.
  std::vector<RecordedRequest> unexpectedRequests() const;
  void clearRequests();

  // Releases stalled requests and stops serving; the destructor does it too.
  void stop();

 private:
  struct Impl;
  explicit VendorSimulator(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace lumora::simulator

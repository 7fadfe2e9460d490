/*
 * Starts and owns the simulator. start reads the signing key, registers each route family and the
 * catch-all through one RouteTable, binds the port, and runs httplib's accept loop on its own
 * thread, returning only once that loop is running. The public methods forward to the
 * SimulatorState inside Impl, which the handlers reference, so Impl must live until the server
 * thread is joined. Stopping first signals the state, which frees stalled, delayed, held and
 * endless answers; it then stops the server and joins its thread, once only.
 */
#include "tools/vendor_simulator/vendor_simulator.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "tools/vendor_simulator/simulator_state.h"

namespace lumora::simulator {

// Members are destroyed in reverse order, so server goes before matchScript and state, which its
// handlers reference.
struct VendorSimulator::Impl {
  explicit Impl(VendorSimulatorConfig config) : state(std::move(config)) {}

  SimulatorState state;
  MatchScript matchScript;
  httplib::Server server;
  std::thread thread;
  std::once_flag stopOnce;
};

Result<std::unique_ptr<VendorSimulator>> VendorSimulator::start(VendorSimulatorConfig config) {
  auto impl = std::make_unique<Impl>(std::move(config));
  auto& state = impl->state;
  if (state.config.signingKey) {
    std::ifstream key(*state.config.signingKey);
    std::stringstream text;
    text << key.rdbuf();
    // An unreadable or empty key file fails with code 3.
    if (!key || text.str().empty()) {
      return std::unexpected(Error(PlatformError(
          "VendorSimulator", 3,
          fmt::format("cannot read the signing key {}", state.config.signingKey->string()))));
    }
    state.signingKeyPem = text.str();
  }
  RouteTable routes(impl->server, state);
  addLatestVersionRoutes(routes, state);
  addPackageRoutes(routes, state);
  addAttributionRoutes(routes, state, impl->matchScript);
  addCrashReportRoutes(routes, state);
  routes.finish();
  // httplib counts this timeout in seconds, so an idle keep-alive connection is held for at most
  // one second.
  impl->server.set_keep_alive_timeout(1);

  const auto& host = state.config.host;
  int port = state.config.port;
  // bind_to_any_port returns the chosen port, or -1 on failure. A failed bind_to_port is mapped to
  // -1, so both cases meet the check below. The error message shows the configured port, which is
  // 0 when any free port was asked for.
  if (port == 0) {
    port = impl->server.bind_to_any_port(host);
  } else if (!impl->server.bind_to_port(host, port)) {
    port = -1;
  }
  if (port <= 0) {
    return std::unexpected(Error(PlatformError(
        "VendorSimulator", 2, fmt::format("cannot listen on {}:{}", host, state.config.port))));
  }
  state.publicBase = state.config.publicUrl.empty() ? fmt::format("http://{}:{}", host, port)
                                                    : state.config.publicUrl;
  while (state.publicBase.ends_with('/')) state.publicBase.pop_back();
  // Connections made before the accept loop runs wait in the listen backlog. httplib's stop()
  // does nothing before the loop runs, so the loop must be running before anyone may stop it.
  impl->thread = std::thread([server = &impl->server] { server->listen_after_bind(); });
  while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  std::unique_ptr<VendorSimulator> simulator(new VendorSimulator(std::move(impl)));
  // The port actually bound, so baseUrl reports the one picked for port 0. Unlike packageUrl,
  // baseUrl ignores publicUrl.
  simulator->port_ = port;
  return simulator;
}

std::filesystem::path VendorSimulatorConfig::testSigningKey() {
  // The path is fixed when the program is built.
  return LUMORA_TEST_SIGNING_KEY;
}

VendorSimulator::VendorSimulator(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

void VendorSimulator::scriptMatchAnswers(std::vector<MatchAnswer> answers) {
  impl_->matchScript.set(std::move(answers));
}

VendorSimulator::~VendorSimulator() {
  stop();
}

std::string VendorSimulator::baseUrl() const {
  return fmt::format("http://{}:{}", impl_->state.config.host, port_);
}

// The query carries exactly the parameters answerLatest checks.
std::string VendorSimulator::latestUrl(const std::string& arch) const {
  return fmt::format("{}/api/getLatest/{}/mac/?update=false&channelprofilename=PROD&arch={}",
                     baseUrl(), kInstallerAppKey, arch);
}

std::string VendorSimulator::fallbackUrl() const {
  // answerLatest requires a known arch even for the fallback key, hence arch=x64.
  return fmt::format("{}/api/getLatest/{}/mac/?update=false&channelprofilename=PROD&arch=x64",
                     baseUrl(), kFallbackDMGAppKey);
}

std::string VendorSimulator::crashDsn(const std::string& project) const {
  // The crash-report key goes into the user part of the URL.
  return fmt::format("http://{}@{}:{}/{}/", kCrashReportKey, impl_->state.config.host, port_,
                     project);
}

std::string VendorSimulator::packageUrl(const std::string& file) const {
  return impl_->state.publicBase + "/packages/" + file;
}

void VendorSimulator::setFault(Endpoint endpoint, Fault fault) {
  impl_->state.setFault(endpoint, std::move(fault));
}

void VendorSimulator::clearFaults() {
  impl_->state.clearFaults();
}

void VendorSimulator::holdPackages() {
  impl_->state.hold(Endpoint::package);
}

void VendorSimulator::releasePackages() {
  impl_->state.release(Endpoint::package);
}

void VendorSimulator::setLocationUri(Endpoint endpoint, std::optional<std::string> location) {
  impl_->state.setLocation(endpoint, std::move(location));
}

std::vector<RecordedRequest> VendorSimulator::requests() const {
  return impl_->state.log.all();
}

// Matches on the path, so the query is ignored. Each call works on a fresh snapshot of the log.
std::vector<RecordedRequest> VendorSimulator::requestsTo(const std::string& prefix) const {
  std::vector<RecordedRequest> matching;
  for (auto& request : requests()) {
    if (request.path.starts_with(prefix)) matching.push_back(std::move(request));
  }
  return matching;
}

std::vector<RecordedRequest> VendorSimulator::unexpectedRequests() const {
  std::vector<RecordedRequest> unexpected;
  for (auto& request : requests()) {
    if (!request.expected) unexpected.push_back(std::move(request));
  }
  return unexpected;
}

void VendorSimulator::clearRequests() {
  impl_->state.log.clear();
}

void VendorSimulator::stop() {
  // call_once lets the destructor call stop after an explicit stop without repeating it. The state
  // is signalled first so handlers blocked in waits return, which lets the server stop and the
  // join finish.
  std::call_once(impl_->stopOnce, [this] {
    impl_->state.signalStop();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
  });
}

}  // namespace lumora::simulator

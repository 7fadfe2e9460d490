// lumora-vendor-simulator: the vendor's update and package servers on one local HTTP server.

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/log/logger.h"
#include "tools/vendor_simulator/vendor_simulator.h"

using lumora::simulator::VendorSimulator;
using lumora::simulator::VendorSimulatorConfig;

namespace {

// The "{}" in the text is filled with faultUsage(), listing the fault endpoints and kinds.
void printUsage(std::FILE* out) {
  fmt::print(
      out,
      "Usage: lumora-vendor-simulator --packages DIR [options]\n"
      "\n"
      "Plays the vendor's update server (GET /api/getLatest/<appkey>/mac/) and package\n"
      "server (GET /packages/<file>, streamed from DIR), analytics server (POST\n"
      "/v2/core?channel=PROD), attribution server (GET /match?AppInstanceUid=...) and\n"
      "crash-report server (POST /api/<project>/envelope/) on one local HTTP server, with\n"
      "faults on demand. Every request is written to standard error.\n"
      "\n"
      "Options:\n"
      "  --packages DIR        folder of the served files (required)\n"
      "  --host HOST           address to listen on (default 127.0.0.1)\n"
      "  --port PORT           port to listen on; 0 picks a free one (default 18080)\n"
      "  --package FILE        package named for both architectures (default package.zip)\n"
      "  --package-x64 FILE    package named for arch=x64\n"
      "  --package-arm64 FILE  package named for arch=arm64\n"
      "  --dmg FILE            disk image named by the fallback key (default "
      "LumoraBrowser.dmg)\n"
      "  --build-id N          BuildId of the answers (default 4242)\n"
      "  --version TEXT        Version of the answers (default 1.0.0)\n"
      "  --public-url URL      base of the package locations (default http://HOST:PORT)\n"
      "  --match-raw-data TEXT rawData of the match answer (default lumora-demo-attribution)\n"
      "  --fault ENDPOINT:KIND[:ARGUMENT]\n"
      "                        spoil an endpoint's answers; may be repeated\n"
      "{}"
      "  --signing-key FILE    Ed25519 private key (PEM) that signs the answers' release\n"
      "                        manifests (default: the repository's test key)\n"
      "  --unsigned            answer without Manifest and Signature\n"
      "  --manifest-expires SECONDS\n"
      "                        how long a signed manifest holds (default 86400; a negative\n"
      "                        value answers with one that has already expired)\n"
      "  --quiet               do not write requests to standard error\n"
      "  --help                show this text\n"
      "\n"
      "The first line on standard output is the base URL, for example\n"
      "http://127.0.0.1:18080; it serves until interrupted (SIGINT, SIGTERM).\n",
      lumora::simulator::faultUsage());
}

// Exits with status 2 for every usage error.
[[noreturn]] void fail(const std::string& message) {
  fmt::print(stderr, "lumora-vendor-simulator: {}\n(see --help)\n", message);
  std::exit(2);
}

// strtol with an end check rejects empty text and trailing characters such as "80x". Port 0 is
// accepted and means any free port.
int parsePort(const std::string& text) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0 || value > 65535) fail("bad port " + text);
  return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
  // Logging to standard error is switched on by an environment variable.
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  VendorSimulatorConfig config;
  config.port = 18080;
  bool havePackages = false;
  // Flags that take no value are handled first; every other flag takes the next argument, so later
  // flags override earlier ones.
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      printUsage(stdout);
      return 0;
    }
    if (flag == "--quiet") {
      config.echoRequests = false;
      continue;
    }
    if (flag == "--unsigned") {
      // --unsigned and --signing-key both set the same field, so whichever comes last wins.
      config.signingKey.reset();
      continue;
    }
    // A value flag given as the last argument has nothing to take.
    if (i + 1 >= argc) fail(fmt::format("{} needs a value", flag));
    std::string value = argv[++i];
    if (flag == "--packages") {
      config.packagesDirectory = value;
      havePackages = true;
    } else if (flag == "--host") {
      config.host = value;
    } else if (flag == "--port") {
      config.port = parsePort(value);
    } else if (flag == "--package") {
      // Replaces both entries, so "--package-x64 a --package b" serves b for x64; the order of the
      // flags matters.
      config.packageFiles = {{"x64", value}, {"arm64", value}};
    } else if (flag == "--package-x64") {
      config.packageFiles["x64"] = value;
    } else if (flag == "--package-arm64") {
      config.packageFiles["arm64"] = value;
    } else if (flag == "--dmg") {
      config.dmgFile = value;
    } else if (flag == "--build-id") {
      char* end = nullptr;
      // Only a whole decimal number is accepted; "42abc" fails.
      config.buildId = std::strtoll(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0') fail("bad build id " + value);
    } else if (flag == "--version") {
      config.version = value;
    } else if (flag == "--public-url") {
      config.publicUrl = value;
    } else if (flag == "--match-raw-data") {
      config.matchRawData = value;
    } else if (flag == "--signing-key") {
      config.signingKey = value;
    } else if (flag == "--manifest-expires") {
      char* end = nullptr;
      long long seconds = std::strtoll(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0') fail("bad number of seconds " + value);
      // Negative values are kept; they give manifests that have already expired.
      config.manifestLifetime = std::chrono::seconds(seconds);
    } else if (flag == "--fault") {
      auto fault = lumora::simulator::parseFault(value);
      // parseFault reports why the text is not a valid ENDPOINT:KIND[:ARGUMENT].
      if (!fault) fail(fault.error().localizedDescription());
      config.faults.push_back(*fault);
    } else {
      fail(fmt::format("unknown option {}", flag));
    }
  }
  // Checked after the loop so that --packages may appear anywhere.
  if (!havePackages) fail("--packages DIR is required");

  // Signals are taken by sigwait below, not by a handler, so that stopping runs normally.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Blocked before the server starts: threads created later inherit this mask, so no server thread
  // takes SIGINT or SIGTERM, and sigwait below receives them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  auto simulator = VendorSimulator::start(config);
  if (!simulator) fail(simulator.error().localizedDescription());
  // Standard output may be a pipe, which is fully buffered, so the flush makes the base URL reach
  // a reader at once.
  fmt::print("{}\n", (*simulator)->baseUrl());
  std::fflush(stdout);

  int received = 0;
  // Blocks until the first SIGINT or SIGTERM; which one arrived is not used.
  sigwait(&signals, &received);
  (*simulator)->stop();
  return 0;
}

/*
 * Serves the vendor's latest-version endpoint. A GET to /api/getLatest/<key>/mac/ is mapped to the
 * installer or the fallback endpoint by its app key, its query is checked, and a JSON answer is
 * built from the configuration and the served file's MD5. The endpoint's fault is taken once per
 * request and then applied in three places: answeredByFault may replace the whole answer, document
 * spoils single fields or the body's shape, and sendText applies the byte-limit faults to the
 * body. When a signing key is loaded, the answer also carries a manifest and its Ed25519
 * signature.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/digest/ed25519_signature.h"
#include "platform/text/rfc3339.h"

#include "tools/vendor_simulator/simulator_state.h"

namespace lumora::simulator {
namespace {

// Takes its argument by value and returns the changed copy. Each byte passes through unsigned
// char, which keeps toupper defined for bytes above 127.
std::string upperCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  return text;
}

// The manifest of the answer as the vendor signs it, over the answer's own build, version and
// MD5 (a wrong MD5 is signed as it is answered: the package check then finds it).
std::string manifestFor(SimulatorState& state, const nlohmann::ordered_json& answer,
                        const std::string& arch, const std::filesystem::path& file) {
  nlohmann::ordered_json manifest;
  manifest["BuildId"] = state.config.buildId;
  manifest["Version"] = state.config.version;
  manifest["Arch"] = arch;
  std::error_code error;
  // With the error_code overload a missing file does not throw; file_size returns uintmax_t(-1),
  // and that value ends up in Size.
  manifest["Size"] = static_cast<uint64_t>(std::filesystem::file_size(file, error));
  // A file with no SHA-256 digest is signed with an empty SHA256 rather than failing the answer.
  manifest["SHA256"] = state.digests.sha256(file).value_or("");
  manifest["MD5"] = answer.value("MD5", "");
  // A negative lifetime, as --manifest-expires allows, puts Expires in the past.
  manifest["Expires"] = rfc3339(std::chrono::system_clock::now() + state.config.manifestLifetime);
  return manifest.dump();
}

// Each spoiling fault overwrites a field after it was first set. Because ordered_json keeps a
// key's first position, the keys stay in the same order: BuildId as a string is still the first
// key.
std::string document(SimulatorState& state, Endpoint endpoint, const std::string& file,
                     const std::string& md5, const Fault& fault, const std::string& arch) {
  using K = Fault::Kind;
  if (fault.kind == K::notJson) {
    return "<html><body><h1>Service temporarily unavailable</h1></body></html>";
  }
  // A location set through setLocation wins; otherwise it is publicBase + "/packages/" + file, the
  // same URL packageUrl gives.
  auto location = state.locationFor(endpoint).value_or(state.publicBase + "/packages/" + file);
  nlohmann::ordered_json json;
  json["BuildId"] = state.config.buildId;
  if (fault.kind == K::buildIdAsString) json["BuildId"] = std::to_string(state.config.buildId);
  json["LocationUri"] = location;
  json["MD5"] = md5;
  if (fault.kind == K::wrongDigest) json["MD5"] = md5OfText("not the package");
  if (fault.kind == K::upperCaseDigest) json["MD5"] = upperCased(md5);
  json["Version"] = state.config.version;
  // Signing comes after the MD5 faults, so the manifest carries the spoiled MD5.
  if (state.signingKeyPem) {
    auto manifest = manifestFor(state, json, arch, state.config.packagesDirectory / file);
    auto signature = signEd25519(*state.signingKeyPem, manifest);
    json["Manifest"] = manifest;
    json["Signature"] = signature ? encodeBase64(*signature) : "";
  }
  // This runs after signing, so missingKey can also remove Manifest or Signature.
  if (fault.kind == K::missingKey) json.erase(fault.key);
  // fault.bytes is the nesting depth here, not a byte count.
  if (fault.kind == K::deepNesting) return withDeeplyNestedArray(json.dump(), fault.bytes);
  return json.dump();
}

void answerLatest(SimulatorState& state, const httplib::Request& request,
                  httplib::Response& response) {
  // The app key captured by the route pattern.
  const std::string key = request.matches[1];
  const auto& config = state.config;
  Endpoint endpoint;
  if (key == kInstallerAppKey) {
    endpoint = Endpoint::latest;
  } else if (key == kFallbackDMGAppKey) {
    endpoint = Endpoint::fallback;
  } else {
    response.status = 404;
    response.set_content(errorPage(404), "text/html");
    return;
  }

  // get_param_value yields an empty string for a missing parameter, so a request without arch
  // fails unless packageFiles has an empty key. The fallback endpoint needs a known arch as well,
  // though it serves the disk image.
  auto arch = request.get_param_value("arch");
  if (request.get_param_value("update") != "false" ||
      request.get_param_value("channelprofilename") != "PROD" ||
      !config.packageFiles.contains(arch)) {
    response.status = 400;
    response.set_content(errorPage(400), "text/html");
    return;
  }

  // The fault is taken before the file is checked, so a one-shot fault is used up even when the
  // answer then fails with 500.
  Fault fault = state.takeFault(endpoint);
  if (answeredByFault(response, state, fault)) return;

  const std::string file =
      endpoint == Endpoint::latest ? config.packageFiles.at(arch) : config.dmgFile;
  auto md5 = state.digests.md5(config.packagesDirectory / file);
  if (!md5) {
    response.status = 500;
    response.set_content("the simulator has no file " + file, "text/plain");
    return;
  }
  sendText(response, state, fault, document(state, endpoint, file, *md5, fault, arch),
           "application/json");
}

}  // namespace

// The pattern needs the trailing slash and exactly one path segment as the key. The handler holds
// the state by reference, so the state must outlive the server.
void addLatestVersionRoutes(RouteTable& routes, SimulatorState& state) {
  routes.get(R"(/api/getLatest/([^/]+)/mac/)",
             [&state](const httplib::Request& request, httplib::Response& response) {
               answerLatest(state, request, response);
             });
}

}  // namespace lumora::simulator

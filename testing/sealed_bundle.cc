/*
 * Seals bundles and signs release manifests with the private test key read from the file that
 * LUMORA_TEST_SEAL_KEY names. Failures become non-fatal GoogleTest failures, so the calling test
 * keeps running.
 */
#include "testing/sealed_bundle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/bundle_seal.h"
#include "platform/bundle/bundle.h"
#include "platform/digest/ed25519_signature.h"
#include "platform/text/rfc3339.h"

namespace lumora::testing {

namespace {

std::string testKey() {
  std::ifstream in(LUMORA_TEST_SEAL_KEY);
  std::stringstream key;
  key << in.rdbuf();
  return key.str();
}

}  // namespace

void sealWithTestKey(const std::filesystem::path& bundle) {
  auto sealed = writeBundleSeal(bundle, testKey());
  if (!sealed) ADD_FAILURE() << sealed.error().localizedDescription();
}

ReleaseEvidence releaseEvidenceFor(const std::filesystem::path& bundle) {
  auto info = Bundle::open(Url::fileURL(bundle, true));
  // A bundle that cannot be opened, or has no short version string, gives an empty Version in the
  // manifest.
  std::string version =
      info ? info->stringValue("CFBundleShortVersionString").value_or("") : std::string();
  std::string manifest = "{\"Version\":\"" + version + "\",\"Expires\":\"" +
                         rfc3339(std::chrono::system_clock::now() + std::chrono::hours(1)) + "\"}";
  // The manifest is signed exactly as built, so the JSON text must not be changed after this
  // point.
  auto signature = signEd25519(testKey(), manifest);
  if (!signature) ADD_FAILURE() << signature.error().localizedDescription();
  // When signing fails, the signature field is empty and the manifest comes back unsigned.
  return {manifest, signature ? encodeBase64(*signature) : ""};
}

}  // namespace lumora::testing

#include "testing/sealed_bundle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/bundle_seal.h"

namespace lumora::testing {

void sealWithTestKey(const std::filesystem::path& bundle) {
  std::ifstream in(LUMORA_TEST_SEAL_KEY);
  std::stringstream key;
  key << in.rdbuf();
  auto sealed = writeBundleSeal(bundle, key.str());
  if (!sealed) ADD_FAILURE() << sealed.error().localizedDescription();
}

}  // namespace lumora::testing

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/url/url.h"
#include "testing/scratch_dir.h"
#include "tools/vendor_simulator/vendor_simulator.h"

namespace lumora::testing {

// Starts the simulator quietly on a free loopback port with the given configuration; nullptr
// (and a test failure) when it cannot listen.
std::unique_ptr<simulator::VendorSimulator> startSimulator(simulator::VendorSimulatorConfig config);

// Serves a package of random bytes and a disk image from the vendor server simulator on a
// free loopback port; a test fails when the simulator received a request no route serves.
class VendorSimulatorFixture : public ::testing::Test {
 protected:
  static constexpr size_t kPackageSize = 3 * 1024 * 1024 + 123;

  void SetUp() override;
  void TearDown() override;

  Url latestUrl(const std::string& arch) const { return *Url::parse(simulator->latestUrl(arch)); }
  Url packageUrl() const { return *Url::parse(simulator->packageUrl("package.zip")); }
  // The requests that fetched the package.
  size_t packageRequests() const { return simulator->requestsTo("/packages/").size(); }

  ScratchDir scratch;
  std::string package;     // the served package's bytes
  std::string packageMd5;  // their digest, lower-case
  std::unique_ptr<simulator::VendorSimulator> simulator;
};

}  // namespace lumora::testing

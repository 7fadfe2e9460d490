/*
 * SetUp writes a seeded random package and a placeholder disk image, records the package's MD5,
 * and starts the simulator on that folder. TearDown reports every request no route served, then
 * stops it.
 */
#include "testing/vendor_simulator_fixture.h"

#include <fstream>
#include <random>

#include "tools/vendor_simulator/file_digest.h"

namespace lumora::testing {

std::unique_ptr<simulator::VendorSimulator> startSimulator(
    simulator::VendorSimulatorConfig config) {
  config.echoRequests = false;
  auto started = simulator::VendorSimulator::start(std::move(config));
  if (!started) {
    ADD_FAILURE() << started.error().localizedDescription();
    return nullptr;
  }
  return std::move(*started);
}

void VendorSimulatorFixture::SetUp() {
  auto folder = scratch / "packages";
  std::filesystem::create_directories(folder);
  // The fixed seed gives the same bytes, and so the same digest, in every run.
  std::mt19937 generator(42);
  package.resize(kPackageSize);
  for (auto& byte : package) byte = static_cast<char>(generator());
  std::ofstream(folder / "package.zip", std::ios::binary) << package;
  std::ofstream(folder / "LumoraBrowser.dmg", std::ios::binary) << "disk image";
  packageMd5 = md5OfText(package);

  simulator = startSimulator({.packagesDirectory = folder});
  // A fatal failure here keeps GoogleTest from running the test body. TearDown then sees a null
  // simulator and returns early.
  ASSERT_TRUE(simulator);
}

void VendorSimulatorFixture::TearDown() {
  if (!simulator) return;
  for (const auto& request : simulator->unexpectedRequests()) {
    ADD_FAILURE() << "unexpected request " << request.method << " " << request.target;
  }
  simulator->stop();
}

}  // namespace lumora::testing

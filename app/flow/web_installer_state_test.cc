/*
 * Pins the text form of every state case, and checks that ratioText reads back through std::stod
 * as the same double.
 */
#include <gtest/gtest.h>

#include "app/flow/web_installer_state.h"

namespace lumora {
namespace {

using S = WebInstallerState;

TEST(WebInstallerStateTest, TextForm) {
  struct Case {
    S state;
    const char* text;
  } cases[] = {
      {S::notStarted(), "notStarted"},
      {S::readyToInstall(), "readyToInstall"},
      {S::downloading(0), "downloading(ratio: 0.0)"},
      {S::downloading(0.25), "downloading(ratio: 0.25)"},
      {S::waitingForTessera(1.0), "waitingForTessera(ratio: 1.0)"},
      {S::unzippingMainZip(0.1), "unzippingMainZip(ratio: 0.1)"},
      {S::unarchivingBrowserVia7Z(0.42), "unarchivingBrowserVia7Z(ratio: 0.42)"},
      {S::installing(1.0 / 3), "installing(ratio: 0.3333333333333333)"},
      {S::installing(1e-05), "installing(ratio: 1e-05)"},
      {S::finished(false), "finished(didReinstall: false)"},
      {S::finished(true), "finished(didReinstall: true)"},
  };
  // Integral ratios gain ".0", 1/3 keeps all its shortest round-trip digits, and 1e-05 keeps its
  // exponent form.
  for (const auto& c : cases) EXPECT_EQ(c.state.text(), c.text);
}

TEST(WebInstallerStateTest, RatioTextReadsBackAsTheSameNumber) {
  for (double value : {0.0, 0.1, 0.2, 0.7, 1.0 / 3, 0.123456789012345, 1.0, 2.5e-7}) {
    // The produced text is printed on a mismatch; 2.5e-7 covers a value whose shortest form uses
    // an exponent.
    EXPECT_EQ(std::stod(ratioText(value)), value) << ratioText(value);
  }
}

}  // namespace
}  // namespace lumora

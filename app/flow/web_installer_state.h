#pragma once

#include <string>

namespace lumora {

// The pipeline's state. The case order is the tag order that the progress screen switches on.
class WebInstallerState {
 public:
  enum class Case {
    downloading,
    waitingForTessera,
    unzippingMainZip,
    unarchivingBrowserVia7Z,
    installing,
    finished,
    notStarted,
    readyToInstall,
  };

  static WebInstallerState downloading(double ratio) { return {Case::downloading, ratio}; }
  static WebInstallerState waitingForTessera(double ratio) {
    return {Case::waitingForTessera, ratio};
  }
  static WebInstallerState unzippingMainZip(double ratio) {
    return {Case::unzippingMainZip, ratio};
  }
  static WebInstallerState unarchivingBrowserVia7Z(double ratio) {
    return {Case::unarchivingBrowserVia7Z, ratio};
  }
  static WebInstallerState installing(double ratio) { return {Case::installing, ratio}; }
  static WebInstallerState finished(bool didReinstall) { return {Case::finished, 0, didReinstall}; }
  static WebInstallerState notStarted() { return {Case::notStarted}; }
  static WebInstallerState readyToInstall() { return {Case::readyToInstall}; }

  Case kind() const { return kind_; }
  // The payload of the five progress cases.
  double ratio() const { return ratio_; }
  bool didReinstall() const { return didReinstall_; }

  // "notStarted", "downloading(ratio: 0.25)", "finished(didReinstall: false)".
  std::string text() const;

  bool operator==(const WebInstallerState&) const = default;

 private:
  WebInstallerState(Case kind, double ratio = 0, bool didReinstall = false)
      : kind_(kind), ratio_(ratio), didReinstall_(didReinstall) {}

  Case kind_;
  double ratio_;
  bool didReinstall_;
};

// The shortest text that reads back as the same number, with at least one decimal.
std::string ratioText(double ratio);

}  // namespace lumora

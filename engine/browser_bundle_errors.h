#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/browser_error.h"
#include "platform/url/url.h"

namespace lumora {

// Raised by bundle inspection and, through it, by the unarchiver and the engine.
class BrowserBundleErrors final : public BrowserError {
 public:
  enum class Case {
    noBundle = 1,
    noBundleID,
    wrongBundleID,
    noInfoDictionary,
    noShortVersionStringInInfoDictionary,
    // The bundle is not what the vendor sealed (506).
    sealBroken,
  };
  static constexpr int64_t kErrorCodeBase = error_code_base::kBundle;

  static BrowserBundleErrors noBundle(Url at);
  static BrowserBundleErrors noBundleID(Url forBundleAt);
  static BrowserBundleErrors wrongBundleID(std::string got, std::string expected);
  static BrowserBundleErrors noInfoDictionary(Url forBundleAt);
  static BrowserBundleErrors noShortVersionStringInInfoDictionary(Url forBundleAt);
  // `difference`: the first difference found ("no seal", "Contents/x: SHA-256 differs", …).
  static BrowserBundleErrors sealBroken(Url forBundleAt, std::string difference);

  Case kind() const { return kind_; }
  const std::optional<Url>& url() const { return url_; }
  const std::string& got() const { return got_; }
  const std::string& expected() const { return expected_; }

  int64_t errorCode() const override { return static_cast<int64_t>(kind_); }
  int64_t errorCodeBase() const override { return kErrorCodeBase; }
  std::string errorDescription() const override;
  const char* typeName() const override { return "BrowserBundleErrors"; }

 private:
  BrowserBundleErrors(Case kind, std::optional<Url> url) : kind_(kind), url_(std::move(url)) {}
  Case kind_;
  std::optional<Url> url_;
  std::string got_;
  std::string expected_;
};

}  // namespace lumora

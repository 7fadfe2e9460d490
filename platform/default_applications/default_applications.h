#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// The domain of OSStatus codes, and the two this system reports.
inline constexpr const char* kOSStatusErrorDomain = "NSOSStatusErrorDomain";
inline constexpr int kUserCanceledErr = -128;             // the user declined
inline constexpr int kLSApplicationNotFoundErr = -10814;  // no application has the identifier
inline constexpr int kLSUnknownErr = -10810;              // the setting could not be written

// A failed request to change a default application, as the system reports it: the error, and
// the underlying error that says why, when there is one.
struct DefaultApplicationError {
  PlatformError error;
  std::optional<PlatformError> underlyingError;
};

// Why an interface: deciding and changing the default web browser must not touch the user's
// desktop in tests. The real one is GioDefaultApplications; ScriptedDefaultApplications
// (scripted_default_applications.h) is the double.
class DefaultApplications {
 public:
  virtual ~DefaultApplications() = default;

  // The application that would open the URL: the URL of its ".app" bundle, or of another
  // application's own file; nothing when no application would.
  virtual std::optional<Url> applicationToOpenURL(const Url& url) = 0;

  // Makes the application at the URL the default for URLs of the scheme. The handler runs
  // once, later, on another thread: with nothing when the setting was made.
  virtual void setDefaultApplication(
      const Url& applicationURL, const std::string& scheme,
      std::function<void(std::optional<DefaultApplicationError>)> completionHandler) = 0;

  // Makes the application with the bundle identifier the default for URLs of the scheme; the
  // status, 0 when the setting was made.
  virtual int32_t setDefaultHandlerForURLScheme(const std::string& scheme,
                                                const std::string& bundleIdentifier) = 0;
};

}  // namespace lumora

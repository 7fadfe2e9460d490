#pragma once

#include <string>

#include "platform/url/url.h"

namespace lumora {

// A critical alert with one button; texts are localization keys with one format argument.
struct CriticalAlert {
  std::string messageKey;
  std::string messageArgument;
  std::string buttonTitleKey;
};

// The response of an alert's first button.
inline constexpr int kAlertFirstButtonReturn = 1000;

// Why an interface: the flow shows its alert, opens web pages and quits without knowing the
// window system. The real one is the Qt application; the console front end has its own.
// Every call comes on the main queue.
class ApplicationShell {
 public:
  virtual ~ApplicationShell() = default;
  // Runs the alert modally and gives the response of the pressed button.
  virtual int runCriticalAlert(const CriticalAlert& alert) = 0;
  virtual void openURL(const Url& url) = 0;
  // Asks the application to quit (the quit itself may be deferred).
  virtual void terminate() = 0;
};

}  // namespace lumora

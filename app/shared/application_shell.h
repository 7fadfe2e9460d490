#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shared/localized_text.h"
#include "platform/url/url.h"

namespace lumora {

// A critical alert: a message and its buttons, first to last.
struct CriticalAlert {
  LocalizedText message;
  std::vector<LocalizedText> buttons;
  // Beside the message, in smaller print: what went wrong in plain words and what to try.
  std::optional<LocalizedText> informativeText = std::nullopt;
};

// The responses of an alert's first and second buttons.
inline constexpr int kAlertFirstButtonReturn = 1000;
inline constexpr int kAlertSecondButtonReturn = 1001;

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

#pragma once

#include <functional>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// Why these interfaces: the flow applies the user's options without knowing the desktop's
// mechanisms. The real ones are OpenAtStartupManager, DockManager and SetAsDefaultManager.

class LoginItemSetter {
 public:
  virtual ~LoginItemSetter() = default;
  virtual void addLoginItem(const Url& appFileURL) = 0;  // never fails outwardly
};

class DockSetter {
 public:
  virtual ~DockSetter() = default;
  virtual Result<void> addBrowserToDock(const Url& appFileURL) = 0;
};

class DefaultBrowserSetter {
 public:
  virtual ~DefaultBrowserSetter() = default;
  // Calls `completion` at most once, at once or later on another thread; some outcomes never
  // call it.
  virtual Result<void> setBrowserAsDefault(const Url& appFileURL,
                                           std::function<void()> completion) = 0;
};

}  // namespace lumora

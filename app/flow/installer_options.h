#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "app/shared/analytics_event.h"

namespace lumora {

// How an option row of the main window's "More" section is presented.
enum class MoreCheckboxState {
  visibleAndOnByDefault,
  visibleAndOffByDefault,
  hidden,
};

// The options the "More" section offers.
enum class InstallerOption { importSettings, openAtLogin, addToDock, setAsDefaultBrowser };

// One option: what the window's row, the console's flag and the manager read of it.
struct InstallerOptionDescription {
  InstallerOption option;
  // The console's flag without its dashes ("add-to-dock"; "--no-add-to-dock" turns it off);
  // empty for an option the console does not offer.
  std::string_view identifier;
  MoreCheckboxState presentation;
  // Reported with the user's choice when the install button is pressed.
  std::optional<AnalyticsObject> analyticsObject;
  // What the option does, for the console's help.
  std::string_view summary;
};

// Every option, in the order in which the manager reports and carries them out.
inline constexpr std::array<InstallerOptionDescription, 4> kInstallerOptions = {{
    {InstallerOption::importSettings, "", MoreCheckboxState::hidden, std::nullopt, ""},
    {InstallerOption::openAtLogin, "open-at-login", MoreCheckboxState::hidden, std::nullopt,
     "open the browser at login"},
    {InstallerOption::addToDock, "add-to-dock", MoreCheckboxState::visibleAndOnByDefault,
     AnalyticsObject::addToDock, "add the browser to the Dock"},
    {InstallerOption::setAsDefaultBrowser, "set-default-browser",
     MoreCheckboxState::visibleAndOnByDefault, AnalyticsObject::setDefault,
     "make the browser the default web browser"},
}};

constexpr const InstallerOptionDescription& describe(InstallerOption option) {
  for (const auto& description : kInstallerOptions) {
    if (description.option == option) return description;
  }
  return kInstallerOptions.front();  // every option is in the table
}

// The options the user chose, as the install press hands them over.
class InstallerChoices {
 public:
  InstallerChoices() = default;
  static InstallerChoices of(std::initializer_list<InstallerOption> chosen);
  // On where the option's row is shown checked.
  static InstallerChoices defaults();

  bool contains(InstallerOption option) const { return (bits_ & bit(option)) != 0; }
  void set(InstallerOption option, bool chosen);

  friend bool operator==(const InstallerChoices&, const InstallerChoices&) = default;

 private:
  static unsigned bit(InstallerOption option) { return 1u << static_cast<unsigned>(option); }

  unsigned bits_ = 0;
};

}  // namespace lumora

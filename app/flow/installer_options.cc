/*
 * Builds and edits the set of chosen options, one bit per option in bits_.
 */
#include "app/flow/installer_options.h"

namespace lumora {

InstallerChoices InstallerChoices::of(std::initializer_list<InstallerOption> chosen) {
  InstallerChoices choices;
  // Naming an option twice sets its bit twice, with no other effect.
  for (auto option : chosen) choices.set(option, true);
  return choices;
}

InstallerChoices InstallerChoices::defaults() {
  InstallerChoices choices;
  for (const auto& description : kInstallerOptions) {
    // Only rows shown and checked start chosen; with the table as given, that is addToDock and
    // setAsDefaultBrowser, while the hidden options start off.
    choices.set(description.option,
                description.presentation == MoreCheckboxState::visibleAndOnByDefault);
  }
  return choices;
}

void InstallerChoices::set(InstallerOption option, bool chosen) {
  if (chosen) {
    // The bit is 1 shifted by the enum's value: addToDock, value 2, is bit 4.
    bits_ |= bit(option);
  } else {
    bits_ &= ~bit(option);
  }
}

}  // namespace lumora

#pragma once

namespace lumora {

// How an option row of the main window's "More" section is presented.
enum class MoreCheckboxState {
  visible_and_on_by_default,
  visible_and_off_by_default,
  hidden,
};

}  // namespace lumora

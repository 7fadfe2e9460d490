#pragma once

namespace lumora {

// How an option row of the main window's "More" section is presented.
enum class MoreCheckboxState {
  visibleAndOnByDefault,
  visibleAndOffByDefault,
  hidden,
};

}  // namespace lumora

/*
 * Computes the main window's height with the More section open, from the option rows' states.
 */
#include "app/flow/runtime_config.h"

#include "app/flow/constants.h"

namespace lumora::runtime_config {

int expandedWindowHeight(const std::array<MoreCheckboxState, 4>& rows) {
  int height = constants::kCollapsedMainWindowHeight;
  for (auto row : rows) {
    // Only hidden rows add nothing. kOptionRows has two visible rows, so the height is the
    // collapsed height plus two row heights.
    if (row != MoreCheckboxState::hidden) height += constants::kOptionRowHeight;
  }
  return height;
}

int expandedWindowHeight() {
  return expandedWindowHeight(kOptionRows);
}

}  // namespace lumora::runtime_config

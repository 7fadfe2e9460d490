/*
 * Checks expandedWindowHeight against fixed pixel heights for the default call and for three mixes
 * of checkbox states; only visibility matters, since the on and off defaults count alike.
 */
#include "app/ui/window_layout.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(WindowLayoutTest, ExpandedHeightCountsVisibleRows) {
  using S = MoreCheckboxState;
  EXPECT_EQ(window_layout::expandedWindowHeight(), 682);
  EXPECT_EQ(window_layout::expandedWindowHeight({S::hidden, S::hidden, S::hidden, S::hidden}), 608);
  // From no visible checkbox (608) to two visible the height rises by 74, and the default call
  // matches this two-visible case.
  EXPECT_EQ(window_layout::expandedWindowHeight(
                {S::visibleAndOffByDefault, S::hidden, S::hidden, S::visibleAndOnByDefault}),
            682);
  EXPECT_EQ(
      window_layout::expandedWindowHeight({S::visibleAndOnByDefault, S::visibleAndOnByDefault,
                                           S::visibleAndOffByDefault, S::visibleAndOnByDefault}),
      756);
}

}  // namespace
}  // namespace lumora

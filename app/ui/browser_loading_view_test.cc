/*
 * Tests BrowserLoadingView by calling tick directly, so each call advances exactly one frame with
 * no timer involved. It also checks a timer-driven run, the painting of out-of-range and mirrored
 * ratios, and how animationSteps converts durations to whole 1/120 s steps or stops the process.
 */
#include "app/ui/browser_loading_view.h"

#include <gtest/gtest.h>

#include <QTest>

namespace lumora::ui {
namespace {

class LoadingViewTest : public ::testing::Test {
 protected:
  // Height 18 with corner radius 9 makes both ends fully round.
  LoadingViewTest() { bar.resize(300, 18); }

  QColor pixel(QPoint at) { return QColor(bar.grab().toImage().pixel(at)); }

  BrowserLoadingView bar;
};

TEST_F(LoadingViewTest, TwentyFourStepsReachTheTargetExactlyAndTheNextTickStops) {
  // Duration 0 gives 0 steps, so the ratio jumps straight to 0.8.
  bar.setRatio(0.8, 0);
  ASSERT_EQ(bar.loadedRatio(), 0.8);

  // 0.2 s is 24 steps of (1.0 - 0.8) / 24 each.
  bar.setRatio(1.0, 0.2);
  ASSERT_TRUE(bar.isAnimating());
  // The ticks are run here, without the event loop, so the timer adds none of its own.
  double previous = 0.8;
  for (int step = 1; step <= 23; ++step) {
    bar.tick();
    EXPECT_GT(bar.loadedRatio(), previous) << step;
    EXPECT_LT(bar.loadedRatio(), 1.0) << step;
    EXPECT_NEAR(bar.loadedRatio(), 0.8 + step * 0.2 / 24, 1e-12) << step;
    previous = bar.loadedRatio();
  }
  bar.tick();
  EXPECT_EQ(bar.loadedRatio(), 1.0);
  // The end is only detected on the next tick, when the counter 25 exceeds 24.
  EXPECT_TRUE(bar.isAnimating());
  bar.tick();
  EXPECT_FALSE(bar.isAnimating());
  EXPECT_EQ(bar.loadedRatio(), 1.0);
}

TEST_F(LoadingViewTest, ANewRatioDuringAnAnimationStartsFromTheValueReached) {
  bar.setRatio(1.0, 0.2);
  for (int step = 0; step < 12; ++step) bar.tick();
  // 12 of 24 steps from 0 to 1 gives 0.5.
  ASSERT_NEAR(bar.loadedRatio(), 0.5, 1e-12);

  bar.setRatio(0.0, 0.2);
  bar.tick();
  // The new run starts at 0.5, so its step is -0.5 / 24.
  EXPECT_NEAR(bar.loadedRatio(), 0.5 - 0.5 / 24, 1e-12);
  for (int step = 0; step < 23; ++step) bar.tick();
  EXPECT_EQ(bar.loadedRatio(), 0.0);
}

TEST_F(LoadingViewTest, TheTimerRunsTheAnimationToItsEnd) {
  bar.show();
  bar.setRatio(0.6, 0.2);
  EXPECT_TRUE(bar.isAnimating());
  // 24 frames take about 0.2 s; the timeout leaves plenty of room.
  QTRY_VERIFY_WITH_TIMEOUT(!bar.isAnimating(), 5000);
  EXPECT_EQ(bar.loadedRatio(), 0.6);
  EXPECT_EQ(bar.loadedRatioTarget(), 0.6);
}

TEST_F(LoadingViewTest, RatiosOutsideZeroToOneDrawAFullOrAnEmptyBar) {
  const QString loaded = "#2d6bf4";
  const QString notLoaded = "#e4e8f0";
  struct Case {
    double ratio;
    const char* left;
    const char* middle;
    const char* right;
  };
  const Case cases[] = {
      {1.7, "#2d6bf4", "#2d6bf4", "#2d6bf4"},  {1.0, "#2d6bf4", "#2d6bf4", "#2d6bf4"},
      {0.5, "#2d6bf4", "#e4e8f0", "#e4e8f0"},  {0.0, "#e4e8f0", "#e4e8f0", "#e4e8f0"},
      {-0.4, "#e4e8f0", "#e4e8f0", "#e4e8f0"},
  };
  for (const auto& c : cases) {
    bar.setRatio(c.ratio, 0);
    SCOPED_TRACE(c.ratio);
    // On a 300-wide bar, x = 12, 160 and 288 sample the left, middle and right; half loaded fills
    // 0 to 150, so 160 is unloaded.
    EXPECT_EQ(pixel({12, 9}).name(), c.left);
    EXPECT_EQ(pixel({160, 9}).name(), c.middle);
    EXPECT_EQ(pixel({288, 9}).name(), c.right);
  }
  // Radius 9: the corner pixel lies outside the bar.
  bar.setRatio(1.0, 0);
  EXPECT_NE(pixel({0, 0}).name(), loaded);
  EXPECT_NE(pixel({0, 0}).name(), notLoaded);
}

// Mirrored, for a language read right to left, the bar fills from the right.
TEST_F(LoadingViewTest, AMirroredBarFillsFromTheRight) {
  struct Case {
    Qt::LayoutDirection direction;
    const char* left;
    const char* right;
  };
  const Case cases[] = {{Qt::LeftToRight, "#2d6bf4", "#e4e8f0"},
                        {Qt::RightToLeft, "#e4e8f0", "#2d6bf4"}};
  for (const auto& c : cases) {
    bar.setLayoutDirection(c.direction);
    // 0.3 × 300 = 90 px loaded: 0–90 left to right, 210–300 mirrored.
    bar.setRatio(0.3, 0);
    SCOPED_TRACE(c.direction);
    EXPECT_EQ(pixel({12, 9}).name(), c.left);
    EXPECT_EQ(pixel({160, 9}).name(), "#e4e8f0");
    EXPECT_EQ(pixel({288, 9}).name(), c.right);
  }
}

TEST(AnimationStepsTest, StepsAreWholeFramesOfOneHundredTwentiethOfASecond) {
  // 0.2 × 120 = 24; 0.0125 × 120 = 1.5 truncates to 1; 0.008 × 120 = 0.96 truncates to 0.
  EXPECT_EQ(animationSteps(0.2), 24);
  EXPECT_EQ(animationSteps(1.0), 120);
  EXPECT_EQ(animationSteps(0.0125), 1);
  EXPECT_EQ(animationSteps(0.008), 0);
}

TEST(AnimationStepsDeathTest, ADurationWithoutAFiniteStepCountStopsTheProcess) {
  EXPECT_DEATH(animationSteps(std::numeric_limits<double>::infinity()), "cannot animate");
  EXPECT_DEATH(animationSteps(std::nan("")), "cannot animate");
  // 1e300 × 120 is past the 64-bit range.
  EXPECT_DEATH(animationSteps(1e300), "cannot animate");
}

}  // namespace
}  // namespace lumora::ui

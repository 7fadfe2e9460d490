#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace lumora::ui {

// The progress bar: a rounded bar whose loaded part moves towards each new ratio in steps of
// 1/120 second. A new ratio restarts the animation from the value reached, so bursts of progress
// never queue up work.
class BrowserLoadingView final : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kFramesPerSecond = 120;
  static constexpr double kCornerRadius = 9;

  // Looks up the two named colours; a missing one stops the process.
  explicit BrowserLoadingView(QWidget* parent = nullptr);

  // Animates the loaded part to `target` over `duration` seconds.
  void setRatio(double target, double duration);

  double loadedRatio() const { return loadedRatio_; }
  // The ratio the last setRatio asked for.
  double loadedRatioTarget() const { return loadedRatioTarget_; }
  // A ratio as assistive tools hear it: a percentage from 0 to 100.
  static double percentOf(double ratio) { return std::clamp(ratio, 0.0, 1.0) * 100; }
  bool isAnimating() const { return stepCount_ > 0; }

  // One frame of the animation: what the timer runs 120 times a second. Past the last step it
  // ends the animation.
  void tick();

  QSize sizeHint() const override { return {560, 18}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void scheduleNextTick();

  const QColor loadedColor_;
  const QColor notLoadedColor_;
  double loadedRatio_ = 0;
  double loadedRatioTarget_ = 0;

  // The running animation; no steps when none runs.
  double start_ = 0;
  double increment_ = 0;
  int64_t stepCount_ = 0;
  int64_t counter_ = 1;
  QElapsedTimer clock_;  // since the animation started; frames keep to its 1/120 s grid
  QTimer timer_;
};

// The number of 1/120-second steps in `duration` seconds, truncated. A duration whose count is
// not finite or does not fit a 64-bit integer stops the process.
int64_t animationSteps(double duration);

}  // namespace lumora::ui

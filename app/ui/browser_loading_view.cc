#include "app/ui/browser_loading_view.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/ui/control_accessibility.h"
#include "app/ui/fatal_error.h"
#include "app/ui/named_assets.h"

namespace lumora::ui {

int64_t animationSteps(double duration) {
  double steps = std::trunc(duration / (1.0 / BrowserLoadingView::kFramesPerSecond));
  // 2^63 is the first value out of range; every double below it converts exactly.
  if (!std::isfinite(steps) || steps >= 0x1p63 || steps < -0x1p63) {
    fatalError("The progress bar cannot animate over " + std::to_string(duration) + " seconds");
  }
  return static_cast<int64_t>(steps);
}

BrowserLoadingView::BrowserLoadingView(QWidget* parent)
    : QWidget(parent),
      loadedColor_(namedColor("Loading Bar Loaded")),
      notLoadedColor_(namedColor("Loading Bar Not Loaded")) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &BrowserLoadingView::tick);
  installControlAccessibility();
  // Focusable, so that the progress screen can hand it the focus and a screen reader reads it.
  setFocusPolicy(Qt::TabFocus);
}

void BrowserLoadingView::setRatio(double target, double duration) {
  timer_.stop();
  if (target != loadedRatioTarget_) {
    // Assistive tools hear where the installation is, once per new ratio.
    QAccessibleValueChangeEvent changed(this, percentOf(target));
    QAccessible::updateAccessibility(&changed);
  }
  loadedRatioTarget_ = target;
  int64_t steps = animationSteps(duration);
  if (steps <= 0) {
    // Less than one frame: there is nothing to animate, the bar shows the target at once.
    stepCount_ = 0;
    loadedRatio_ = target;
    update();
    return;
  }
  start_ = loadedRatio_;
  increment_ = (target - start_) / static_cast<double>(steps);
  stepCount_ = steps;
  counter_ = 1;
  clock_.start();
  scheduleNextTick();
}

void BrowserLoadingView::tick() {
  if (stepCount_ <= 0) return;
  if (counter_ > stepCount_) {
    timer_.stop();
    stepCount_ = 0;
    return;
  }
  // The last step lands on the target itself, whatever the rounding of the increments.
  loadedRatio_ = counter_ == stepCount_ ? loadedRatioTarget_
                                        : start_ + static_cast<double>(counter_) * increment_;
  update();
  ++counter_;
  scheduleNextTick();
}

void BrowserLoadingView::scheduleNextTick() {
  // Frame n is due n/120 s after the start; waiting for what is left of that keeps the rate at
  // 120 per second although timers count whole milliseconds.
  double dueMs = static_cast<double>(counter_) * 1000.0 / kFramesPerSecond;
  double waitMs = std::max(0.0, std::ceil(dueMs - static_cast<double>(clock_.elapsed())));
  timer_.start(static_cast<int>(waitMs));
}

void BrowserLoadingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QRectF bounds(rect());
  QPainterPath bar;
  bar.addRoundedRect(bounds, kCornerRadius, kCornerRadius);
  painter.fillPath(bar, notLoadedColor_);

  double ratio = std::clamp(loadedRatio_, 0.0, 1.0);
  if (!(ratio > 0)) return;  // nothing loaded (or no number at all)
  // The bar fills in the direction the language is read: from the right in a mirrored window.
  const double filled = bounds.width() * ratio;
  const double left = layoutDirection() == Qt::RightToLeft ? bounds.right() - filled : bounds.x();
  QPainterPath loaded;
  loaded.addRoundedRect(QRectF(left, bounds.y(), filled, bounds.height()), kCornerRadius,
                        kCornerRadius);
  painter.fillPath(bar.intersected(loaded), loadedColor_);
}

}  // namespace lumora::ui

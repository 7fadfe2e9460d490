/*
 * Draws the focus ring as an overlay placed in the focused control's parent, sized around the
 * control's rectangle, raised over it and painted as a rounded stroke.
 */
#include "app/ui/focus_ring.h"

#include <QPainter>
#include <QPen>

#include "app/ui/named_assets.h"

namespace lumora::ui {

FocusRing::FocusRing() {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::showAround(const QWidget& control, qreal controlCornerRadius) {
  QWidget* parent = control.parentWidget();
  if (!parent) return hide();
  showAround(*parent, control.geometry(), controlCornerRadius);
}

void FocusRing::showAround(QWidget& parent, const QRect& rect, qreal cornerRadius) {
  if (parentWidget() != &parent) setParent(&parent);
  constexpr int kOutset = kDistance + kWidth;
  // Grown by the gap plus the stroke, 4 per side, so a control 100 by 30 gets a ring 108 by 38.
  setGeometry(rect.adjusted(-kOutset, -kOutset, kOutset, kOutset));
  // The radius is that of the stroke's centre line: the control's radius plus the 2-point gap plus
  // half of the 2-point stroke.
  radius_ = cornerRadius + kDistance + kWidth / 2.0;
  raise();
  show();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(namedColor("Focus Ring"), kWidth));
  painter.setBrush(Qt::NoBrush);
  const qreal half = kWidth / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius_, radius_);
}

}  // namespace lumora::ui

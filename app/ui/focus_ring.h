#pragma once

#include <QWidget>

namespace lumora::ui {

// The keyboard focus ring of the hand-drawn controls: 2 points wide, 2 points away from the
// control's edge. A control cannot draw outside itself, so the ring is a sibling laid over it
// that lets every mouse event through.
class FocusRing final : public QWidget {
  Q_OBJECT

 public:
  FocusRing();

  // Shows the ring around the control, following the control's corner radius; hidden when the
  // control has no parent to draw in.
  void showAround(const QWidget& control, qreal controlCornerRadius);
  // Shows the ring around a rectangle of `parent` (a part of a control, such as a link).
  void showAround(QWidget& parent, const QRect& rect, qreal cornerRadius);

  static constexpr int kWidth = 2;
  static constexpr int kDistance = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal radius_ = 0;
};

}  // namespace lumora::ui

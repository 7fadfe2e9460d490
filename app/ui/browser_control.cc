/*
 * Implements the behaviour the hand-drawn controls share. Hover and press flags repaint when they
 * change. A left press followed by a left release always runs mouseUpBegins, but emits triggered
 * only when the release is inside. Space, Return and Enter run activate. A focus ring appears only
 * for keyboard focus; it is created on first use and re-placed on move, resize or radius change
 * while it is visible.
 */
#include "app/ui/browser_control.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/ui/control_accessibility.h"
#include "app/ui/focus_ring.h"

namespace lumora::ui {

BrowserControl::BrowserControl(QWidget* parent, qreal focusRingRadius)
    : QWidget(parent), focusRingRadius_(focusRingRadius) {
  installControlAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
}

BrowserControl::~BrowserControl() {
  // focusRing() makes the ring without a parent, so the control deletes it; QPointer yields null
  // if the ring is already gone.
  delete focusRing_.data();
}

void BrowserControl::activate() {
  // Same steps as a release inside, without touching the press flag.
  mouseUpBegins();
  update();
  emit triggered();
}

void BrowserControl::setHovering(bool hovering) {
  // Unchanged state skips the repaint.
  if (isHovering_ == hovering) return;
  isHovering_ = hovering;
  update();
}

void BrowserControl::enterEvent(QEnterEvent*) {
  setHovering(true);
}

void BrowserControl::leaveEvent(QEvent*) {
  setHovering(false);
}

void BrowserControl::mousePressEvent(QMouseEvent* event) {
  // Ignored presses go on to the parent widget.
  if (event->button() != Qt::LeftButton) return event->ignore();
  isMousePressed_ = true;
  update();
}

void BrowserControl::mouseMoveEvent(QMouseEvent* event) {
  // While the button is held the pointer belongs to this control, so leaving it is seen here.
  if (isMousePressed_) setHovering(rect().contains(event->position().toPoint()));
}

void BrowserControl::mouseReleaseEvent(QMouseEvent* event) {
  // A release with no recorded left press here is passed on, so nothing toggles.
  if (event->button() != Qt::LeftButton || !isMousePressed_) return event->ignore();
  // Runs before the press flag clears, so a subclass still sees the pressed state.
  mouseUpBegins();
  isMousePressed_ = false;
  update();
  if (rect().contains(event->position().toPoint())) emit triggered();
}

void BrowserControl::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Holding the key activates once, not on every repeat.
      if (!event->isAutoRepeat()) activate();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void BrowserControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The ring is for people who move with the keyboard; a click does not draw it.
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      focusRing().showAround(*this, focusRingRadius_);
      break;
    default:
      break;
  }
}

void BrowserControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (focusRing_) focusRing_->hide();
}

void BrowserControl::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Keeps a visible ring wrapped around the control's new position.
  if (focusRing_ && focusRing_->isVisible()) focusRing_->showAround(*this, focusRingRadius_);
}

void BrowserControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (focusRing_ && focusRing_->isVisible()) focusRing_->showAround(*this, focusRingRadius_);
}

void BrowserControl::setFocusRingRadius(qreal radius) {
  focusRingRadius_ = radius;
  if (focusRing_ && focusRing_->isVisible()) focusRing_->showAround(*this, focusRingRadius_);
}

FocusRing& BrowserControl::focusRing() {
  if (!focusRing_) focusRing_ = new FocusRing;
  return *focusRing_;
}

}  // namespace lumora::ui

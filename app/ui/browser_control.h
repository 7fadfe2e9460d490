#pragma once

#include <QPointer>
#include <QWidget>

namespace lumora::ui {

class FocusRing;

// What the installer's hand-drawn controls share: hover and press tracking, the action sent to
// the target when a click is released inside, keyboard focus with Space/Enter activation, and
// the focus ring. The action travels through the triggered() signal; whatever is connected to
// it is the control's target.
class BrowserControl : public QWidget {
  Q_OBJECT

 public:
  bool isHovering() const { return isHovering_; }
  bool isMousePressed() const { return isMousePressed_; }

  // What a click released inside does; also what Space, Enter and assistive tools do.
  void activate();

 signals:
  // The control's action.
  void triggered();

 protected:
  BrowserControl(QWidget* parent, qreal focusRingRadius);
  ~BrowserControl() override;

  // Step one of every mouse-up, wherever the pointer is released (the checkbox toggles here).
  virtual void mouseUpBegins() {}

  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  void setFocusRingRadius(qreal radius);

 private:
  void setHovering(bool hovering);
  FocusRing& focusRing();

  bool isHovering_ = false;
  bool isMousePressed_ = false;
  qreal focusRingRadius_;
  // A sibling drawn around the control, made on its first keyboard focus.
  QPointer<FocusRing> focusRing_;
};

}  // namespace lumora::ui

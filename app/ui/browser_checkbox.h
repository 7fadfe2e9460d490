#pragma once

#include <QString>

#include "app/ui/browser_control.h"

namespace lumora::ui {

// An option's checkbox, drawn with the six checkbox images of the asset catalogue. A click
// toggles the value wherever it is released; every change of the value (from code too) redraws
// and sends triggered(), and a click released inside sends it once more.
class BrowserCheckbox final : public BrowserControl {
  Q_OBJECT
  Q_PROPERTY(bool isChecked READ isChecked WRITE setIsChecked)

 public:
  explicit BrowserCheckbox(QWidget* parent = nullptr);

  bool isChecked() const { return isChecked_; }
  // Redraws and sends the action even when the value does not change.
  void setIsChecked(bool checked);

  // The image for the current state.
  QString imageName() const;

  QSize sizeHint() const override { return {16, 16}; }

 protected:
  void mouseUpBegins() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool isChecked_ = true;
};

// The checkbox image for a state; pressed wins over hovered.
QString checkboxImageName(bool checked, bool pressed, bool hovering);

}  // namespace lumora::ui

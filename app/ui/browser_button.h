#pragma once

#include <QColor>
#include <QString>

#include "app/ui/browser_control.h"

namespace lumora::ui {

// The install button: drawn in the product's named colours for its normal, hovered and pressed
// states, with its label in white. Sends triggered() when a click is released inside.
class BrowserButton final : public BrowserControl {
  Q_OBJECT
  Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius)
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  // Looks up the three named colours; a missing one stops the process.
  explicit BrowserButton(QWidget* parent = nullptr);

  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius);
  QString text() const { return text_; }
  void setText(const QString& text);

  // The background for the current state: pressed while the pointer is inside, hovered, or
  // normal (also while pressed after the pointer left).
  QColor backgroundColor() const;

  QSize sizeHint() const override { return {220, 44}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double cornerRadius_ = 0;
  QString text_;
  const QColor normalColor_;
  const QColor hoverColor_;
  const QColor pressColor_;
};

}  // namespace lumora::ui

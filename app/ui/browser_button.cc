/*
 * Paints the install button as a rounded rectangle filled with the colour for its current state,
 * with its label centred in white on top. It repaints whenever the corner radius or the text
 * changes.
 */
#include "app/ui/browser_button.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

#include "app/ui/named_assets.h"

namespace lumora::ui {

BrowserButton::BrowserButton(QWidget* parent)
    : BrowserControl(parent, 0),
      normalColor_(namedColor("Install Button Background Normal")),
      hoverColor_(namedColor("Install Button Background Hover")),
      pressColor_(namedColor("Install Button Background Press")) {
  // Colours are looked up once in the initializer list and never change afterwards.
  setCursor(Qt::PointingHandCursor);
}

void BrowserButton::setCornerRadius(double radius) {
  cornerRadius_ = radius;
  // The focus ring keeps the same radius as the painted corners.
  setFocusRingRadius(radius);
  update();
}

void BrowserButton::setText(const QString& text) {
  text_ = text;
  update();
  // Assistive tools are told the name changed each time the label changes.
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

QColor BrowserButton::backgroundColor() const {
  // Without hover the normal colour wins, even while the mouse is still pressed.
  if (!isHovering()) return normalColor_;
  return isMousePressed() ? pressColor_ : hoverColor_;
}

void BrowserButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
  painter.fillPath(shape, backgroundColor());

  QFont label = font();
  // A fixed pixel size, so the label does not follow the widget font's size.
  label.setPixelSize(15);
  label.setWeight(QFont::DemiBold);
  painter.setFont(label);
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace lumora::ui

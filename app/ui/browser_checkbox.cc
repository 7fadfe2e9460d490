/*
 * Draws a checkbox from named images picked by checked, pressed and hover state, built on
 * BrowserControl's tracking. Each left release runs mouseUpBegins, which toggles through
 * setIsChecked; that setter repaints, reports the change to assistive tools and emits triggered.
 */
#include "app/ui/browser_checkbox.h"

#include <QAccessible>
#include <QPainter>

#include "app/ui/named_assets.h"

namespace lumora::ui {
namespace {
// Passed to BrowserControl as the corner radius of the focus ring.
constexpr qreal kCornerRadius = 4;
}

QString checkboxImageName(bool checked, bool pressed, bool hovering) {
  // Example: checked, not pressed, hovering gives "CheckMarkCheckedHovered".
  QString state = pressed ? "Pressed" : hovering ? "Hovered" : "Enabled";
  return QString("CheckMark") + (checked ? "Checked" : "Unchecked") + state;
}

BrowserCheckbox::BrowserCheckbox(QWidget* parent) : BrowserControl(parent, kCornerRadius) {}

void BrowserCheckbox::setIsChecked(bool checked) {
  isChecked_ = checked;
  update();
  QAccessible::State changed;
  // Only the checked flag is set, marking which state changed.
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
  emit triggered();
}

QString BrowserCheckbox::imageName() const {
  return checkboxImageName(isChecked_, isMousePressed(), isHovering());
}

void BrowserCheckbox::mouseUpBegins() {
  setIsChecked(!isChecked_);
}

void BrowserCheckbox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  NamedImage::named(imageName()).render(painter, QRectF(rect()));
}

}  // namespace lumora::ui

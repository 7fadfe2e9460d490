/*
 * Implements the expander's input and its accessibility: a released left click inside it, Space,
 * Return or Enter all go through activate(), while setExpanded only records what the owner decided
 * and announces it.
 */
#include "app/ui/disclosure_button.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "app/ui/control_accessibility.h"

namespace lumora::ui {

DisclosureButton::DisclosureButton(QWidget* parent) : QWidget(parent) {
  installControlAccessibility();
  setFocusPolicy(Qt::StrongFocus);
}

void DisclosureButton::setExpanded(bool expanded) {
  // Setting the same value twice sends no event.
  if (expanded == expanded_) return;
  expanded_ = expanded;
  QAccessible::State changed;
  // Both flags are marked as changed, so a tool rereads each whichever way the state went.
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

QString DisclosureButton::text() const {
  auto* label = findChild<QLabel*>();
  return label ? label->text() : QString();
}

void DisclosureButton::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged outside before release is passed on rather than taken as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    activate();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void DisclosureButton::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    activate();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace lumora::ui

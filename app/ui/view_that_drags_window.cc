/*
 * A plain widget that starts the window system's move when it is pressed with the left mouse
 * button.
 */
#include "app/ui/view_that_drags_window.h"

#include <QMouseEvent>
#include <QWindow>

namespace lumora::ui {

ViewThatDragsWindow::ViewThatDragsWindow(QWidget* parent)
    : QWidget(parent), mover_([](QWindow& window) { return window.startSystemMove(); }) {}

void ViewThatDragsWindow::mousePressEvent(QMouseEvent* event) {
  QWindow* window = this->window()->windowHandle();
  // Any other button, or a widget with no native window yet, gets QWidget's default handling.
  if (event->button() != Qt::LeftButton || !window) return QWidget::mousePressEvent(event);
  mover_(*window);
}

}  // namespace lumora::ui

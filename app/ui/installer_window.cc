#include "app/ui/installer_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <algorithm>

#include "app/ui/control_accessibility.h"

namespace lumora::ui {

InstallerWindow::InstallerWindow(const QString& title, int width, int height)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      targetHeight_(height) {
  setWindowTitle(title);
  setFixedSize(width, height);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  installControlAccessibility();
}

void InstallerWindow::setContentView(QWidget* view) {
  if (contentView_ && contentView_ != view) contentView_->hide();
  contentView_ = view;
  view->setParent(this);
  layOutContent();
  view->show();
}

void InstallerWindow::setFrameHeight(int height, bool animate, FixedEdge fixedEdge) {
  if (resize_) resize_->stop();  // deletes itself when stopped
  targetHeight_ = height;
  fixedEdge_ = fixedEdge;
  QRect frame = geometry();
  fixedEdgeY_ = fixedEdge == FixedEdge::top ? frame.top() : frame.top() + frame.height();
  if (!animate || height == this->height()) {
    applyFrameHeight(height);
    return;
  }
  auto* resize = new QPropertyAnimation(this, "frameHeight", this);
  resize->setDuration(kResizeAnimationMs);
  resize->setStartValue(this->height());
  resize->setEndValue(height);
  resize->setEasingCurve(QEasingCurve::InOutQuad);
  resize_ = resize;
  resize->start(QAbstractAnimation::DeleteWhenStopped);
}

void InstallerWindow::applyFrameHeight(int height) {
  int top = fixedEdge_ == FixedEdge::top ? fixedEdgeY_ : fixedEdgeY_ - height;
  // Geometry, not move(): the fixed edge is the content's, whatever frame the system draws.
  setFixedSize(width(), height);
  setGeometry(geometry().x(), top, width(), height);
}

void InstallerWindow::center() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void InstallerWindow::closeFromApplication() {
  closingFromApplication_ = true;
  close();
}

void InstallerWindow::closeEvent(QCloseEvent* event) {
  if (!closingFromApplication_ && closeHandler_) {
    // Whatever the handler starts, this window goes now (it is never asked twice).
    closingFromApplication_ = true;
    closeHandler_();
  }
  event->accept();
}

void InstallerWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOutContent();
}

void InstallerWindow::layOutContent() {
  if (!contentView_) return;
  // A content view taller than the window is clipped at the bottom: that is how the "More"
  // section's rows disappear when the window shrinks.
  int height = std::max(this->height(), contentView_->minimumSizeHint().height());
  contentView_->setGeometry(0, 0, width(), height);
}

}  // namespace lumora::ui

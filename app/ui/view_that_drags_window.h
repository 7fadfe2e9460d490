#pragma once

#include <QWidget>
#include <functional>

class QWindow;

namespace lumora::ui {

// A background that moves its window when the user drags it, through the window system's own
// move (so the compositor keeps the window under the pointer).
class ViewThatDragsWindow final : public QWidget {
  Q_OBJECT

 public:
  using WindowMover = std::function<bool(QWindow&)>;

  explicit ViewThatDragsWindow(QWidget* parent = nullptr);

  // Replaces the system move, for tests.
  void setWindowMover(WindowMover mover) { mover_ = std::move(mover); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  WindowMover mover_;
};

}  // namespace lumora::ui

#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QPropertyAnimation;

namespace lumora::ui {

// The installer's one window: 800 points wide, closable, not resizable by the user, showing one
// content view at a time at its top left. Its height changes only through setFrameHeight, which
// keeps either the top or the bottom edge where it is.
class InstallerWindow final : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int frameHeight READ height WRITE applyFrameHeight)

 public:
  enum class FixedEdge { top, bottom };

  InstallerWindow(const QString& title, int width, int height);

  // Shows `view` in place of the current content view; the window owns it from now on and the
  // previous one stays alive, hidden.
  void setContentView(QWidget* view);
  QWidget* contentView() const { return contentView_; }

  // Changes the height, at once or over a short animation (the last request wins).
  void setFrameHeight(int height, bool animate, FixedEdge fixedEdge);
  // The height the window has or is animating to.
  int targetHeight() const { return targetHeight_; }

  // Places the window in the middle of its screen's available area.
  void center();

  // What the user's close button does; the window closes when it returns. Not called when the
  // application closes the window with closeFromApplication().
  void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
  void closeFromApplication();

  static constexpr int kResizeAnimationMs = 250;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyFrameHeight(int height);
  void layOutContent();

  QPointer<QWidget> contentView_;
  QPointer<QPropertyAnimation> resize_;
  FixedEdge fixedEdge_ = FixedEdge::top;
  int fixedEdgeY_ = 0;
  int targetHeight_;
  std::function<void()> closeHandler_;
  bool closingFromApplication_ = false;
};

}  // namespace lumora::ui

#pragma once

#include <QWidget>

namespace lumora::ui {

// The "More" expander: a label and its arrow that open and close the options below them. A click
// released inside, Space or Enter asks for the other state through `activated`; the owner decides
// and says what is shown with setExpanded, which assistive tools hear as expanded or collapsed.
class DisclosureButton final : public QWidget {
  Q_OBJECT

 public:
  explicit DisclosureButton(QWidget* parent = nullptr);

  bool isExpanded() const { return expanded_; }
  void setExpanded(bool expanded);
  // The text assistive tools name it by: that of its first label.
  QString text() const;
  // What a click does: asks for the other state.
  void activate() { emit activated(); }

 signals:
  void activated();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool expanded_ = false;
};

}  // namespace lumora::ui

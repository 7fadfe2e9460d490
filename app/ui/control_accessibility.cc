#include "app/ui/control_accessibility.h"

#include <QAccessibleWidget>

#include "app/ui/browser_button.h"
#include "app/ui/browser_checkbox.h"

namespace lumora::ui {
namespace {

class ControlAccessible final : public QAccessibleWidget {
 public:
  ControlAccessible(BrowserControl* control, QAccessible::Role role)
      : QAccessibleWidget(control, role) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
      if (auto* button = qobject_cast<BrowserButton*>(widget())) text = button->text();
    }
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (auto* checkbox = qobject_cast<BrowserCheckbox*>(widget())) {
      state.checkable = true;
      state.checked = checkbox->isChecked();
    }
    if (auto* control = qobject_cast<BrowserControl*>(widget())) {
      state.pressed = control->isMousePressed();
      state.hotTracked = control->isHovering();
    }
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{mainAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == mainAction()) {
      static_cast<BrowserControl*>(widget())->activate();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QString mainAction() const {
    return role() == QAccessible::CheckBox ? toggleAction() : pressAction();
  }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
  if (auto* checkbox = qobject_cast<BrowserCheckbox*>(object)) {
    return new ControlAccessible(checkbox, QAccessible::CheckBox);
  }
  if (auto* button = qobject_cast<BrowserButton*>(object)) {
    return new ControlAccessible(button, QAccessible::Button);
  }
  return nullptr;
}

}  // namespace

void installControlAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(controlFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace lumora::ui

/*
 * Supplies Qt accessibility interfaces for the installer's hand-drawn widgets through one factory,
 * which Qt consults whenever it needs an interface for an object. installControlAccessibility
 * registers the factory once per process through a function-local static. The factory tests the
 * object's class in a fixed order and wraps it in an interface that reads names and state from the
 * widget and routes press or toggle actions back to it. The legal sentence gets a static-text
 * interface whose link children are created on demand and registered with Qt; each child holds a
 * guarded pointer to the view, refers to its link by index, and uses only the view's public link
 * methods.
 */
#include "app/ui/control_accessibility.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "app/ui/browser_button.h"
#include "app/ui/browser_checkbox.h"
#include "app/ui/browser_loading_view.h"
#include "app/ui/browser_text_with_links.h"
#include "app/ui/disclosure_button.h"
#include "app/ui/installer_window.h"

namespace lumora::ui {
namespace {

// Serves both checkboxes and buttons. Each query checks the widget's class again with
// qobject_cast, and the role chosen by the factory decides the main action.
class ControlAccessible final : public QAccessibleWidget {
 public:
  ControlAccessible(BrowserControl* control, QAccessible::Role role)
      : QAccessibleWidget(control, role) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    // Only a missing name is filled in from the button's text, so an accessible name set on the
    // widget still wins.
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
    // Pressed and hot-tracked mirror the control's live mouse state, so each query reflects the
    // current press and hover.
    if (auto* control = qobject_cast<BrowserControl*>(widget())) {
      state.pressed = control->isMousePressed();
      state.hotTracked = control->isHovering();
    }
    return state;
  }

  QStringList actionNames() const override {
    // The main action leads the list, ahead of the base class's own actions.
    return QStringList{mainAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == mainAction()) {
      // The cast relies on the factory creating this interface only for checkboxes and buttons,
      // both passed in as BrowserControl.
      static_cast<BrowserControl*>(widget())->activate();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QString mainAction() const {
    // A checkbox toggles and anything else presses; actionNames and doAction both go through this,
    // so they always agree.
    return role() == QAccessible::CheckBox ? toggleAction() : pressAction();
  }
};

// One link of the legal sentence.
class LinkAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // Has no QObject of its own (object() is null) and refers to its link only by its position in
  // linkTexts(), checked again on every call.
  LinkAccessible(BrowserTextWithLinks* view, int index) : view_(view), index_(index) {}

  // Becomes invalid when the view is destroyed, which nulls the QPointer, or when the index falls
  // past the current list of links.
  bool isValid() const override { return view_ && index_ < view_->linkTexts().size(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    // value() returns an empty string for an index out of range instead of failing.
    QString link = view_->linkTexts().value(index_);
    if (kind == QAccessible::Name) return link;
    if (kind == QAccessible::Value) {
      auto url = view_->urlOf(link);
      return url ? QString::fromStdString(url->absoluteString()) : QString();
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    auto drawn = view_->drawnRectOf(view_->linkTexts().value(index_));
    if (!drawn) return {};
    // Maps only the top-left corner to screen coordinates and keeps the size, rounding the
    // fractional rectangle to whole pixels; before the first paint there is no drawn rectangle, so
    // it is empty.
    return QRect(view_->mapToGlobal(drawn->topLeft().toPoint()), drawn->size().toSize());
  }
  QAccessible::Role role() const override { return QAccessible::Link; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.linked = true;
    // Focused only when the view itself has keyboard focus and its focused link is this one.
    state.focused =
        isValid() && view_->hasFocus() && view_->focusedLink() == view_->linkTexts().value(index_);
    return state;
  }
  // Only the action interface is offered; every other type gives null.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& action) override {
    // Takes the same path as a click: openLink both reports the link and opens its page.
    if (action == pressAction() && isValid()) view_->openLink(view_->linkTexts().value(index_));
  }

 private:
  QPointer<BrowserTextWithLinks> view_;
  int index_;
};

// The legal sentence, with its links as children.
class TextWithLinksAccessible final : public QAccessibleWidget {
 public:
  explicit TextWithLinksAccessible(BrowserTextWithLinks* view)
      : QAccessibleWidget(view, QAccessible::StaticText) {}
  // The link interfaces are registered with Qt by id, and this deletes them when the sentence's
  // interface goes.
  ~TextWithLinksAccessible() override {
    for (auto id : links_) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return view()->text();
    return QAccessibleWidget::text(kind);
  }
  // The child count follows linkTexts(), so it changes if the set of links with a page changes.
  int childCount() const override { return static_cast<int>(view()->linkTexts().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Creates link interfaces lazily and fills every index up to the one asked for, so links_[i]
    // always holds link i and its id stays stable; for example, a first call to child(1) registers
    // both link 0 and link 1.
    while (links_.size() <= static_cast<size_t>(index)) {
      auto* link = new LinkAccessible(view(), static_cast<int>(links_.size()));
      links_.push_back(QAccessible::registerAccessibleInterface(link));
    }
    return QAccessible::accessibleInterface(links_[index]);
  }
  // Searches only the children already created; one not yet created cannot have been handed out.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < links_.size(); ++i) {
      if (QAccessible::accessibleInterface(links_[i]) == child) return static_cast<int>(i);
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    auto focused = view()->focusedLink();
    if (!view()->hasFocus() || !focused) return nullptr;
    // If the focused text is missing from the list, indexOf gives -1, and child(-1) returns null.
    return child(static_cast<int>(view()->linkTexts().indexOf(*focused)));
  }

 private:
  BrowserTextWithLinks* view() const { return static_cast<BrowserTextWithLinks*>(widget()); }

  // Mutable because the const child() fills this cache.
  mutable std::vector<QAccessible::Id> links_;
};

// The "More" expander: a button that says whether the options are open, and opens or closes
// them when pressed.
class DisclosureAccessible final : public QAccessibleWidget {
 public:
  explicit DisclosureAccessible(DisclosureButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) text = disclosure()->text();
    return text;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Always expandable; expanded and collapsed are each other's opposite, taken from the button's
    // current state.
    state.expandable = true;
    state.expanded = disclosure()->isExpanded();
    state.collapsed = !disclosure()->isExpanded();
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      disclosure()->activate();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  DisclosureButton* disclosure() const { return static_cast<DisclosureButton*>(widget()); }
};

// The progress bar, with the fraction it is heading for as a percentage: where the
// installation is, not where the animation has got to.
class ProgressAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ProgressAccessible(BrowserLoadingView* bar)
      : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  // Reports the target ratio rather than the animated one, converted through percentOf into the 0
  // to 100 range given below.
  QVariant currentValue() const override {
    return BrowserLoadingView::percentOf(bar()->loadedRatioTarget());
  }
  void setCurrentValue(const QVariant&) override {}  // read only
  QVariant maximumValue() const override { return 100.0; }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 0.0; }

 private:
  BrowserLoadingView* bar() const { return static_cast<BrowserLoadingView*>(widget()); }
};

// The first matching test wins, so the checkbox test comes before the button test. Returning null
// leaves the object to Qt's other factories and its default interfaces.
QAccessibleInterface* controlFactory(const QString&, QObject* object) {
  // A plain widget as a window reads as a filler; the installer's window is a frame.
  if (auto* window = qobject_cast<InstallerWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* disclosure = qobject_cast<DisclosureButton*>(object)) {
    return new DisclosureAccessible(disclosure);
  }
  if (auto* bar = qobject_cast<BrowserLoadingView*>(object)) {
    return new ProgressAccessible(bar);
  }
  if (auto* text = qobject_cast<BrowserTextWithLinks*>(object)) {
    return new TextWithLinksAccessible(text);
  }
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
  // A function-local static is initialised exactly once, even when first calls race, so the
  // factory is installed once however many controls call this.
  static const bool installed = [] {
    QAccessible::installFactory(controlFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace lumora::ui

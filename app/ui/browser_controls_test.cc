// The hand-drawn controls: their look in every state, the action on release, keyboard use and
// what assistive tools see.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "app/ui/browser_button.h"
#include "app/ui/browser_checkbox.h"
#include "app/ui/focus_ring.h"
#include "app/ui/view_that_drags_window.h"

namespace lumora::ui {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  // Returning false lets every paint event still reach the widget.
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

void enter(QWidget& widget) {
  // Sent straight to the widget, so hover changes without moving the real pointer.
  QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)));
  QCoreApplication::sendEvent(&widget, &event);
}

void leave(QWidget& widget) {
  QEvent event(QEvent::Leave);
  QCoreApplication::sendEvent(&widget, &event);
}

QString pixel(QWidget& widget, QPoint at) {
  // grab renders the widget offscreen; name() gives the "#rrggbb" form compared below.
  return QColor(widget.grab().toImage().pixel(at)).name();
}

// A window holding a checkbox with its label and the install button, in Tab order.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() {
    window.resize(400, 200);
    checkbox->setGeometry(20, 20, 16, 16);
    label->setGeometry(44, 20, 200, 16);
    // The buddy link is what gives the checkbox its accessible name in the accessibility test.
    label->setBuddy(checkbox);
    button->setGeometry(20, 80, 220, 44);
    button->setCornerRadius(8);
    button->setText("Install");
    // Counts every triggered emission, including those from setIsChecked.
    QObject::connect(checkbox, &BrowserControl::triggered, [this] { ++checkboxActions; });
    QObject::connect(button, &BrowserControl::triggered, [this] { ++buttonActions; });
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QWidget window;
  // A new checkbox starts checked.
  BrowserCheckbox* checkbox = new BrowserCheckbox(&window);
  QLabel* label = new QLabel("Add to Dock", &window);
  BrowserButton* button = new BrowserButton(&window);
  int checkboxActions = 0;
  int buttonActions = 0;
};

TEST_F(ControlsTest, ButtonColourFollowsHoverAndPress) {
  const QPoint inside(10, 22);  // clear of the label and the rounded corner
  EXPECT_EQ(button->backgroundColor().name(), "#2d6bf4");
  EXPECT_EQ(pixel(*button, inside), "#2d6bf4");

  enter(*button);
  EXPECT_EQ(button->backgroundColor().name(), "#255bd6");
  EXPECT_EQ(pixel(*button, inside), "#255bd6");

  QTest::mousePress(button, Qt::LeftButton, {}, inside);
  EXPECT_TRUE(button->isMousePressed());
  EXPECT_EQ(button->backgroundColor().name(), "#1d49ae");
  EXPECT_EQ(pixel(*button, inside), "#1d49ae");

  // The pointer is still inside after the release, so the colour goes back to the hover colour
  // rather than the normal one.
  QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
  EXPECT_EQ(buttonActions, 1);
  EXPECT_EQ(button->backgroundColor().name(), "#255bd6");
}

TEST_F(ControlsTest, ButtonDraggedOutAndReleasedSendsNothingAndTurnsNormalWhenLeft) {
  enter(*button);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
  // x = 300 is past the 220-wide button; while it is pressed, mouseMoveEvent clears hovering.
  QTest::mouseMove(button, QPoint(300, 10));
  EXPECT_FALSE(button->isHovering());
  EXPECT_TRUE(button->isMousePressed());
  EXPECT_EQ(button->backgroundColor().name(), "#2d6bf4");  // pressed, but the pointer is out
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, 10));
  // A release outside emits nothing.
  EXPECT_EQ(buttonActions, 0);
  EXPECT_FALSE(button->isMousePressed());
  EXPECT_EQ(pixel(*button, QPoint(10, 22)), "#2d6bf4");
}

TEST_F(ControlsTest, CheckboxImageForEveryState) {
  struct Case {
    bool checked, hovering, pressed;
    const char* image;
    const char* fill;  // inside the box, clear of the tick
  };
  // In each pair that differs only by hover, a press gives the same image.
  const Case cases[] = {
      {true, true, true, "CheckMarkCheckedPressed", "#1d49ae"},
      {true, false, true, "CheckMarkCheckedPressed", "#1d49ae"},
      {true, true, false, "CheckMarkCheckedHovered", "#255bd6"},
      {true, false, false, "CheckMarkCheckedEnabled", "#2d6bf4"},
      {false, true, true, "CheckMarkUncheckedPressed", "#e4e8f0"},
      {false, false, true, "CheckMarkUncheckedPressed", "#e4e8f0"},
      {false, true, false, "CheckMarkUncheckedHovered", "#ffffff"},
      {false, false, false, "CheckMarkUncheckedEnabled", "#ffffff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    checkbox->setIsChecked(c.checked);
    if (c.hovering) enter(*checkbox);
    if (c.pressed) QTest::mousePress(checkbox, Qt::LeftButton, {}, QPoint(8, 8));
    // Leave is sent after the press, so a pressed-but-not-hovering case ends unhovered whatever
    // the press did.
    if (!c.hovering) leave(*checkbox);
    EXPECT_EQ(checkbox->imageName(), c.image);
    EXPECT_EQ(pixel(*checkbox, {12, 12}), c.fill);
    // Releasing at (300, 300) lands outside the 16×16 box. It still toggles, but the next case
    // sets the value explicitly, so the toggle has no effect.
    if (c.pressed) QTest::mouseRelease(checkbox, Qt::LeftButton, {}, QPoint(300, 300));
    // Resets hover before the next case.
    leave(*checkbox);
  }
  // The border tells the hovered unchecked box from the plain one.
  checkbox->setIsChecked(false);
  EXPECT_EQ(pixel(*checkbox, {0, 8}), "#a9b0be");
  enter(*checkbox);
  EXPECT_EQ(pixel(*checkbox, {0, 8}), "#2d6bf4");
}

TEST_F(ControlsTest, CheckboxClickTogglesAndActsTwiceWhenReleasedInsideOnceWhenOutside) {
  ASSERT_TRUE(checkbox->isChecked());
  QTest::mouseClick(checkbox, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_FALSE(checkbox->isChecked());
  // Counted as 2: setIsChecked emits once, and the release inside emits once more.
  EXPECT_EQ(checkboxActions, 2);  // the value change, then the release inside

  QTest::mousePress(checkbox, Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseMove(checkbox, QPoint(200, 100));
  QTest::mouseRelease(checkbox, Qt::LeftButton, {}, QPoint(200, 100));
  EXPECT_TRUE(checkbox->isChecked());  // toggled wherever released
  // The earlier 2 plus the single emission from setIsChecked.
  EXPECT_EQ(checkboxActions, 3);       // only the value change
  EXPECT_FALSE(checkbox->isMousePressed());
}

TEST_F(ControlsTest, CheckboxWithoutTargetTogglesAndRedraws) {
  // Nothing is connected to this box's triggered.
  BrowserCheckbox lonely(&window);
  lonely.setGeometry(20, 150, 16, 16);
  lonely.show();
  PaintCounter paints(lonely);
  // Lets pending paints finish, so the baseline excludes the first show.
  QTest::qWait(20);
  int before = paints.count;
  QTest::mouseClick(&lonely, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_FALSE(lonely.isChecked());
  // Polls, because update() only schedules a paint.
  QTRY_VERIFY(paints.count > before);
  EXPECT_EQ(pixel(lonely, {12, 12}), "#ffffff");
}

TEST_F(ControlsTest, SettingTheCurrentValueAgainRedrawsAndActs) {
  PaintCounter paints(*checkbox);
  QTest::qWait(20);
  int before = paints.count;
  checkbox->setIsChecked(true);
  // The value stays true, yet triggered is still emitted.
  EXPECT_EQ(checkboxActions, 1);
  QTRY_VERIFY(paints.count > before);
}

TEST_F(ControlsTest, KeyboardMovesFocusInTabOrderAndActivatesLikeAClick) {
  QWidget::setTabOrder(checkbox, button);
  // TabFocusReason imitates keyboard focus, which also shows the ring.
  checkbox->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(checkbox->hasFocus());

  QTest::keyClick(checkbox, Qt::Key_Space);
  EXPECT_FALSE(checkbox->isChecked());
  // activate emits once through setIsChecked and once itself.
  EXPECT_EQ(checkboxActions, 2);  // as a click released inside

  QTest::keyClick(checkbox, Qt::Key_Tab);
  QTRY_VERIFY(button->hasFocus());
  QTest::keyClick(button, Qt::Key_Return);
  QTest::keyClick(button, Qt::Key_Enter);
  QTest::keyClick(button, Qt::Key_Space);
  // Return, Enter and Space each emit once.
  EXPECT_EQ(buttonActions, 3);
  QTest::keyClick(button, Qt::Key_A);
  // Other keys fall through to QWidget and emit nothing.
  EXPECT_EQ(buttonActions, 3);
}

TEST_F(ControlsTest, FocusRingSurroundsTheControlForKeyboardFocusOnly) {
  // Collects the visible FocusRing widgets found among the window's children.
  auto visibleRings = [this] {
    std::vector<FocusRing*> visible;
    for (auto* ring : window.findChildren<FocusRing*>()) {
      if (ring->isVisible()) visible.push_back(ring);
    }
    return visible;
  };
  button->setFocus(Qt::MouseFocusReason);
  QTRY_VERIFY(button->hasFocus());
  // Mouse focus shows no ring.
  EXPECT_TRUE(visibleRings().empty());

  checkbox->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(checkbox->hasFocus());
  ASSERT_EQ(visibleRings().size(), 1u);
  FocusRing* ring = visibleRings()[0];
  // The ring is the control's rectangle grown by 4 px on every side.
  EXPECT_EQ(ring->geometry(), checkbox->geometry().adjusted(-4, -4, 4, 4));
  // 2 points wide, 2 points away: the outermost two rows are the ring, the next two are clear.
  QImage drawn = ring->grab().toImage();
  // Sampling at x = 12 avoids the rounded corners.
  EXPECT_EQ(QColor(drawn.pixel(12, 0)).name(), "#2d6bf4");
  EXPECT_EQ(QColor(drawn.pixel(12, 1)).name(), "#2d6bf4");
  EXPECT_NE(QColor(drawn.pixel(12, 2)).name(), "#2d6bf4");

  button->setFocus(Qt::BacktabFocusReason);
  QTRY_VERIFY(button->hasFocus());
  // The checkbox's ring was hidden when it lost focus, so only the button's ring shows.
  ASSERT_EQ(visibleRings().size(), 1u);
  EXPECT_EQ(visibleRings()[0]->geometry(), button->geometry().adjusted(-4, -4, 4, 4));
  button->clearFocus();
  // clearFocus runs focusOutEvent, which hides the ring.
  EXPECT_TRUE(visibleRings().empty());
}

TEST_F(ControlsTest, AssistiveToolsSeeAButtonAndACheckBoxWithItsState) {
  QAccessibleInterface* buttonAccess = QAccessible::queryAccessibleInterface(button);
  ASSERT_NE(buttonAccess, nullptr);
  EXPECT_EQ(buttonAccess->role(), QAccessible::Button);
  EXPECT_EQ(buttonAccess->text(QAccessible::Name), "Install");
  EXPECT_TRUE(buttonAccess->state().focusable);
  buttonAccess->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The accessible press action emits exactly once.
  EXPECT_EQ(buttonActions, 1);

  QAccessibleInterface* boxAccess = QAccessible::queryAccessibleInterface(checkbox);
  ASSERT_NE(boxAccess, nullptr);
  EXPECT_EQ(boxAccess->role(), QAccessible::CheckBox);
  EXPECT_EQ(boxAccess->text(QAccessible::Name), "Add to Dock");  // from its label
  EXPECT_TRUE(boxAccess->state().checkable);
  EXPECT_TRUE(boxAccess->state().checked);
  boxAccess->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(checkbox->isChecked());
  // The state is read again, showing the toggle went through setIsChecked.
  EXPECT_FALSE(boxAccess->state().checked);
}

TEST(ViewThatDragsWindowTest, ALeftPressAnywhereOnTheBackgroundMovesTheWindow) {
  ViewThatDragsWindow background;
  background.resize(200, 100);
  auto* text = new QLabel("Lumora", &background);  // a label passes its presses on
  text->setGeometry(10, 10, 80, 20);
  std::vector<QWindow*> moved;
  background.setWindowMover([&](QWindow& window) {
    moved.push_back(&window);
    return true;
  });
  background.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&background));

  QTest::mousePress(&background, Qt::LeftButton, {}, QPoint(150, 50));
  QTest::mouseRelease(&background, Qt::LeftButton, {}, QPoint(150, 50));
  QTest::mousePress(text, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mousePress(&background, Qt::RightButton, {}, QPoint(150, 50));
  QTest::mouseRelease(&background, Qt::RightButton, {}, QPoint(150, 50));

  // The left presses on the background and on the label each move the window; the right press
  // moves nothing.
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0], background.windowHandle());
  EXPECT_EQ(moved[1], background.windowHandle());
}

}  // namespace
}  // namespace lumora::ui

/*
 * Exercises BrowserTextWithLinks in a real, shown window. A fixture places the view at (100, 40)
 * in a 600×100 window, gives it a legal host and recording analytics and workspace doubles, and
 * waits until the first paint has recorded the terms link's rectangle. Tests then click at drawn
 * rectangles, resize, tab through the links and query the accessibility tree, and check the
 * analytics events and the URLs the recording workspace received. Standalone tests without the
 * fixture render the view into an image per language, compare mirrored layouts, and check that a
 * click before any painting opens nothing.
 */
#include "app/ui/browser_text_with_links.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QTest>

#include "app/shared/shared_doubles.h"
#include "app/ui/focus_ring.h"
#include "app/ui/localization.h"
#include "platform/workspace/recording_workspace.h"

namespace lumora::ui {
namespace {

class TextWithLinksTest : public ::testing::Test {
 protected:
  // The final wait matters because drawnRectOf is empty until the first paint, and every click in
  // the tests aims at a drawn rectangle.
  TextWithLinksTest() {
    window.resize(600, 100);
    view->setGeometry(100, 40, 400, 40);
    view->setLegalHost("https://legal.example");
    view->setServices(analytics, workspace);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(view->drawnRectOf(view->eulaText()).has_value());
  }

  // Sends a press and then a release straight to the view, in the view's own coordinates; the
  // widget overrides only mouseReleaseEvent, and the press makes the pair an ordinary click.
  void clickAt(QPointF point) {
    QPointF global = view->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    QCoreApplication::sendEvent(view, &release);
  }

  // Turns the recorded Url values into strings so that they compare against literals.
  std::vector<std::string> openedURLs() const {
    std::vector<std::string> result;
    for (const auto& url : workspace->urls()) result.push_back(url.absoluteString());
    return result;
  }

  // Declared before the view, so the window exists when the view is created as its child; the
  // window then deletes the view through Qt's parent tree.
  QWidget window;
  BrowserTextWithLinks* view = new BrowserTextWithLinks(&window);
  std::shared_ptr<testing::RecordingAnalyticsSender> analytics =
      std::make_shared<testing::RecordingAnalyticsSender>();
  std::shared_ptr<RecordingWorkspace> workspace = std::make_shared<RecordingWorkspace>();
};

TEST_F(TextWithLinksTest, SentenceAndLinksComeFromTheStringTables) {
  EXPECT_EQ(view->eulaText(), "Terms of Service");
  EXPECT_EQ(view->ppText(), "Privacy Policy");
  EXPECT_TRUE(view->text().contains("Lumora Terms of Service"));
  EXPECT_EQ(view->urlOf("Terms of Service")->absoluteString(),
            "https://legal.example/terms-of-service");
  EXPECT_EQ(view->urlOf("Privacy Policy")->absoluteString(), "https://legal.example/privacy");
}

TEST_F(TextWithLinksTest, EachLinkSendsItsEventAndOpensItsPageAndTextElsewhereDoesNothing) {
  // Both rectangles exist because the fixture waited for the first paint.
  QRectF eula = *view->drawnRectOf(view->eulaText());
  QRectF privacy = *view->drawnRectOf(view->ppText());
  EXPECT_GT(eula.width(), 40);  // measured with the real font: several words long

  clickAt(eula.center());
  clickAt(privacy.center());
  clickAt(QPointF(1, 1));  // on the sentence's own words or the margin, not a link

  auto events = analytics->events();
  // Exactly two events: the click at (1, 1) adds none and opens no page.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], (AnalyticsEvent{AnalyticsCategory::webInstaller, AnalyticsObject::openEULA,
                                       AnalyticsAction::click}));
  EXPECT_EQ(events[1],
            (AnalyticsEvent{AnalyticsCategory::webInstaller, AnalyticsObject::openPrivacyPolicy,
                            AnalyticsAction::click}));
  EXPECT_EQ(openedURLs(), (std::vector<std::string>{"https://legal.example/terms-of-service",
                                                    "https://legal.example/privacy"}));
}

// The drawn rectangle acts as half open: the top-left point opens the page, points on the right or
// bottom edge do not, and a point 0.01 inside the bottom-right corner does.
TEST_F(TextWithLinksTest, ClicksOnTheLeftAndTopEdgesOpenOnTheRightAndBottomEdgesDoNot) {
  QRectF eula = *view->drawnRectOf(view->eulaText());
  clickAt(eula.topLeft());
  EXPECT_EQ(workspace->urls().size(), 1u);
  clickAt(QPointF(eula.right(), eula.center().y()));
  clickAt(QPointF(eula.center().x(), eula.bottom()));
  EXPECT_EQ(workspace->urls().size(), 1u);
  clickAt(QPointF(eula.right() - 0.01, eula.bottom() - 0.01));
  EXPECT_EQ(workspace->urls().size(), 2u);
}

TEST_F(TextWithLinksTest, LinesAreCentredAndWrapWithinTheView) {
  // At 400 points the sentence takes two lines, at 200 three; the terms link moves to the second.
  EXPECT_EQ(view->drawnRectOf(view->eulaText())->y(), 0);
  view->resize(200, 60);
  // QTRY because the new rectangles appear only after the resized view has been repainted; 16 and
  // 32 are one and two line heights (kLineHeight).
  QTRY_COMPARE(view->drawnRectOf(view->eulaText())->y(), 16.0);
  EXPECT_EQ(view->drawnRectOf(view->ppText())->y(), 32.0);
  for (const QString& link : view->linkTexts()) {
    QRectF rect = *view->drawnRectOf(link);
    EXPECT_GE(rect.left(), 0) << link.toStdString();
    EXPECT_LE(rect.right(), 200) << link.toStdString();
    // Every link starts on a line boundary, a whole multiple of 16.
    EXPECT_EQ(std::fmod(rect.top(), BrowserTextWithLinks::kLineHeight), 0);
  }
}

TEST_F(TextWithLinksTest, TabReachesEachLinkAndEnterOpensIt) {
  // A plain focusable widget placed just before the view in tab order, so that a Tab from it
  // enters the sentence the way keyboard navigation would.
  auto* before = new QWidget(&window);
  before->setFocusPolicy(Qt::StrongFocus);
  before->show();
  QWidget::setTabOrder(before, view);
  before->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(before->hasFocus());

  QTest::keyClick(before, Qt::Key_Tab);
  QTRY_VERIFY(view->hasFocus());
  EXPECT_EQ(view->focusedLink(), view->eulaText());
  // findChild searches the window's whole tree. The link's rectangle is moved by the view's
  // position (100, 40) because the ring's geometry is compared in the window's coordinates.
  auto ring = window.findChild<FocusRing*>();
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_TRUE(ring->geometry().contains(
      view->drawnRectOf(view->eulaText())->toAlignedRect().translated(view->pos())));

  // Inside the view, Tab moves from link to link instead of leaving the widget, and Return opens
  // whichever link has focus.
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_TRUE(view->hasFocus());
  EXPECT_EQ(view->focusedLink(), view->ppText());
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(openedURLs(), (std::vector<std::string>{"https://legal.example/privacy"}));
  ASSERT_EQ(analytics->events().size(), 1u);
  EXPECT_EQ(analytics->events()[0].object, AnalyticsObject::openPrivacyPolicy);

  QTest::keyClick(view, Qt::Key_Tab);  // past the last link the focus leaves the sentence
  EXPECT_FALSE(view->hasFocus());
  EXPECT_FALSE(ring->isVisible());
}

TEST_F(TextWithLinksTest, AssistiveToolsSeeTheSentenceWithTwoLinks) {
  // The sentence is named by its whole text and has one child per link that has a page; each child
  // gives its URL as its value and can be opened through the press action, with no mouse involved.
  QAccessibleInterface* sentence = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(sentence, nullptr);
  EXPECT_EQ(sentence->text(QAccessible::Name), view->text());
  ASSERT_EQ(sentence->childCount(), 2);
  QAccessibleInterface* eula = sentence->child(0);
  QAccessibleInterface* privacy = sentence->child(1);
  EXPECT_EQ(eula->role(), QAccessible::Link);
  EXPECT_EQ(eula->text(QAccessible::Name), "Terms of Service");
  EXPECT_EQ(eula->text(QAccessible::Value), "https://legal.example/terms-of-service");
  EXPECT_EQ(privacy->text(QAccessible::Name), "Privacy Policy");
  EXPECT_EQ(sentence->indexOfChild(privacy), 1);
  // Not empty, because the fixture already waited for the first paint.
  EXPECT_FALSE(eula->rect().isEmpty());

  privacy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(openedURLs(), (std::vector<std::string>{"https://legal.example/privacy"}));
}

// Whether a line runs under the whole of a link: a row of its drawn rectangle where nearly every
// pixel is inked, which glyphs alone never give.
bool underlined(const QImage& image, const QRectF& link) {
  // Scans only the lower half of the aligned rectangle, where an underline sits. A row counts when
  // at least nine tenths of its pixels are darker than gray 200, for example 90 of a
  // 100-pixel-wide link.
  const QRect area = link.toAlignedRect().intersected(image.rect());
  for (int y = area.top() + area.height() / 2; y <= area.bottom(); ++y) {
    int inked = 0;
    for (int x = area.left(); x <= area.right(); ++x) inked += qGray(image.pixel(x, y)) < 200;
    if (inked >= area.width() * 9 / 10) return true;
  }
  return false;
}

// The links are underlined in every language, also where their glyphs come from a font other
// than the sentence's own (Chinese, Japanese).
TEST(TextWithLinksUnderlineTest, EveryLinkIsUnderlinedInEveryLanguage) {
  // Covers scripts whose glyphs may come from other fonts, as well as right-to-left ones; no
  // services are set, because only drawing is checked.
  const QLocale languages[] = {
      QLocale(QLocale::English),
      QLocale(QLocale::German),
      QLocale(QLocale::Japanese),
      QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China),
      QLocale(QLocale::Arabic),
      QLocale(QLocale::Hebrew),
      QLocale(QLocale::Hindi),
      QLocale(QLocale::Thai)};
  for (const auto& language : languages) {
    SCOPED_TRACE(language.name().toStdString());
    installTranslations(language);
    BrowserTextWithLinks view;
    view.setLegalHost("https://legal.example");
    view.resize(420, 48);
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // render paints without the window being shown, and that painting is what records each link's
    // drawn rectangle.
    view.render(&image);
    for (const QString& link : view.linkTexts()) {
      auto rect = view.drawnRectOf(link);
      ASSERT_TRUE(rect.has_value()) << link.toStdString();
      EXPECT_TRUE(underlined(image, *rect)) << link.toStdString();
    }
  }
  // Puts English back so that later tests see the English strings.
  installTranslations(QLocale(QLocale::English));
}

// A right-to-left sentence is the same lines mirrored: its first word at the right.
TEST(TextWithLinksMirroredTest, ARightToLeftSentenceIsLaidOutFromTheRight) {
  // The layout direction follows the installed translation, as the assertion below checks.
  installTranslations("ar_EG.UTF-8");
  BrowserTextWithLinks view;
  view.resize(420, 48);
  ASSERT_EQ(view.layoutDirection(), Qt::RightToLeft);
  // layOut needs no painting. The same view is laid out twice with only the direction changed, so
  // each mirrored left edge must be 420 minus the left-to-right right edge; for example, a token
  // spanning 10 to 60 moves to 360 to 410.
  auto mirrored = view.layOut();
  view.setLayoutDirection(Qt::LeftToRight);
  auto placed = view.layOut();
  ASSERT_EQ(mirrored.size(), placed.size());
  ASSERT_FALSE(placed.empty());
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(placed[i].token.text.toStdString());
    EXPECT_EQ(mirrored[i].token, placed[i].token);
    EXPECT_DOUBLE_EQ(mirrored[i].rect.left(), 420 - placed[i].rect.right());
    EXPECT_EQ(mirrored[i].rect.y(), placed[i].rect.y());
  }
  EXPECT_GT(mirrored.front().rect.center().x(), 210) << "the first word is at the right";
  installTranslations(QLocale(QLocale::English));
}

// Nothing is shown or painted, so there are no drawn rectangles, and a release at (200, 5), where
// the sentence would sit, opens nothing.
TEST(TextWithLinksBeforeDrawingTest, AClickBeforeTheFirstDrawingDoesNothing) {
  BrowserTextWithLinks view;
  auto workspace = std::make_shared<RecordingWorkspace>();
  view.setServices(std::make_shared<testing::RecordingAnalyticsSender>(), workspace);
  view.resize(400, 40);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(200, 5), QPointF(200, 5), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &release);
  EXPECT_FALSE(view.drawnRectOf(view.eulaText()).has_value());
  EXPECT_TRUE(workspace->urls().empty());
}

}  // namespace
}  // namespace lumora::ui

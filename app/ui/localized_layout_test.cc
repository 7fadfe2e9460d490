// Every screen in every language of the string tables, and in the two pseudo-locales whose texts
// are half as long again (one of them mirrored, right to left): no text may be cut off by its
// view or a view around it, and no text may run into another text or an image. In a language
// read right to left the window is mirrored: the "More" arrow before its label, the check boxes
// after theirs, the bar filling from the right.

#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QFontDatabase>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <functional>

#include "app/shared/message_language.h"
#include "app/shared/shared_doubles.h"
#include "app/shared/string_tables.h"
#include "app/ui/browser_button.h"
#include "app/ui/browser_checkbox.h"
#include "app/ui/browser_text_with_links.h"
#include "app/ui/downloading_view_controller.h"
#include "app/ui/fake_installer_control.h"
#include "app/ui/image_view.h"
#include "app/ui/installer_window.h"
#include "app/ui/localization.h"
#include "app/ui/main_view_controller.h"
#include "app/ui/window_layout.h"
#include "platform/workspace/recording_workspace.h"

namespace lumora::ui {
namespace {

// What a view shows in the window: its text (empty for an image) and where it lies.
struct Shown {
  QString what;
  QRect rect;  // in the window's coordinates
};

QRect alignedText(const QWidget& widget, QSize text, Qt::Alignment alignment, QRect room) {
  return QStyle::alignedRect(widget.layoutDirection(), alignment, text, room);
}

class LayoutInspector {
 public:
  explicit LayoutInspector(QWidget& window) : window_(window) {}

  // Every problem of the window as it is now: texts cut off, texts running into each other.
  QStringList problems() {
    shown_.clear();
    problems_.clear();
    for (auto* widget : window_.findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(&window_)) continue;
      if (auto* label = qobject_cast<QLabel*>(widget)) inspect(*label);
      if (auto* button = qobject_cast<BrowserButton*>(widget)) inspect(*button);
      if (auto* legal = qobject_cast<BrowserTextWithLinks*>(widget)) inspect(*legal);
      if (qobject_cast<BrowserCheckbox*>(widget) || qobject_cast<ImageView*>(widget)) {
        add(*widget, "", widget->rect());
      }
    }
    for (size_t i = 0; i < shown_.size(); ++i) {
      for (size_t j = i + 1; j < shown_.size(); ++j) {
        if (shown_[i].rect.intersects(shown_[j].rect) &&
            !(shown_[i].what.isEmpty() && shown_[j].what.isEmpty())) {
          problems_ << QString("\"%1\" runs into \"%2\"").arg(shown_[i].what, shown_[j].what);
        }
      }
    }
    return problems_;
  }

 private:
  void inspect(const QLabel& label) {
    if (label.text().isEmpty() || label.pixmap().isNull() == false) return;
    QFontMetrics metrics(label.font());
    QRect room = label.contentsRect();
    QRect text =
        label.wordWrap()
            ? metrics.boundingRect(room, label.alignment() | Qt::TextWordWrap, label.text())
            : alignedText(label, metrics.size(Qt::TextSingleLine, label.text()), label.alignment(),
                          room);
    add(label, label.text(), text);
  }

  void inspect(const BrowserButton& button) {
    QFontMetrics metrics(button.font());
    QSize text = metrics.size(Qt::TextSingleLine, button.text());
    add(button, button.text(), alignedText(button, text, Qt::AlignCenter, button.rect()));
  }

  // Each word must fit; the sentence as a whole must keep clear of the rest.
  void inspect(const BrowserTextWithLinks& legal) {
    QRect sentence;
    for (const auto& [token, rect] : legal.layOut()) {
      if (token.text.isEmpty()) continue;
      add(legal, token.text, rect.toAlignedRect(), false);
      sentence |= rect.toAlignedRect();
    }
    add(legal, legal.text(), sentence);
  }

  // Records what the widget shows at `rect` (its own coordinates); a text must lie inside the
  // widget and every view around it, or part of it is cut off.
  void add(const QWidget& widget, const QString& what, QRect rect, bool overlapsChecked = true) {
    for (const QWidget* view = &widget; view && view != &window_; view = view->parentWidget()) {
      QRect inView = QRect(widget.mapTo(view, rect.topLeft()), rect.size());
      if (!what.isEmpty() && !view->rect().contains(inView)) {
        QString name =
            view->objectName().isEmpty() ? view->metaObject()->className() : view->objectName();
        problems_ << QString("\"%1\" is cut off by %2: %3x%4 at (%5, %6) in %7x%8")
                         .arg(what, name)
                         .arg(inView.width())
                         .arg(inView.height())
                         .arg(inView.x())
                         .arg(inView.y())
                         .arg(view->width())
                         .arg(view->height());
        return;
      }
    }
    if (overlapsChecked)
      shown_.push_back({what, QRect(widget.mapTo(&window_, rect.topLeft()), rect.size())});
  }

  QWidget& window_;
  std::vector<Shown> shown_;
  QStringList problems_;
};

struct Language {
  std::string name;
  std::function<void()> install;
  bool rightToLeft;
};

// Every table's language, then the pseudo-locale and its right-to-left twin.
std::vector<Language> allLanguages() {
  std::vector<Language> languages;
  for (const auto& table : stringTables()) {
    std::string name(table.language);
    languages.push_back({name, [name] { installTranslations(name); }, isRightToLeft(name)});
  }
  languages.push_back({"pseudo", [] { installPseudoTranslations(); }, false});
  languages.push_back({"pseudo-rtl", [] { installPseudoTranslations(Qt::RightToLeft); }, true});
  return languages;
}

// Where a view lies across the window: its horizontal centre in the window's coordinates.
int centreInWindow(const QWidget& window, const char* name) {
  auto* view = window.findChild<QWidget*>(name);
  if (!view) {
    ADD_FAILURE() << "no view " << name;
    return 0;
  }
  return view->mapTo(&window, view->rect().center()).x();
}

// The sides of the first screen's pairs: each a view that stands before its label in a
// left-to-right window and after it in a mirrored one.
QStringList sidesWrongFor(const QWidget& window, bool rightToLeft) {
  const std::pair<const char*, const char*> pairs[] = {
      {"addToDockCheckbox", "addToDockLabel"},
      {"setAsDefaultCheckbox", "setAsDefaultLabel"},
  };
  QStringList wrong;
  for (const auto& [view, label] : pairs) {
    bool viewLeft = centreInWindow(window, view) < centreInWindow(window, label);
    if (viewLeft == rightToLeft) wrong << QString("%1 on the wrong side of %2").arg(view, label);
  }
  // The arrow follows the word "More".
  bool arrowRight =
      centreInWindow(window, "arrowDownImageView") > centreInWindow(window, "moreLabel");
  if (arrowRight == rightToLeft) wrong << "the More arrow on the wrong side of its label";
  return wrong;
}

class LocalizedLayoutTest : public ::testing::Test {
 protected:
  ~LocalizedLayoutTest() override { installTranslations(QLocale(QLocale::English)); }

  // Lets the window's and the rows' animations end.
  static bool settle(QWidget& window) {
    return QTest::qWaitFor([&] { return window.findChildren<QAbstractAnimation*>().isEmpty(); },
                           3000);
  }

  std::shared_ptr<FakeInstallerControl> control = std::make_shared<FakeInstallerControl>();
};

TEST_F(LocalizedLayoutTest, EveryScreenFitsItsTextsInEveryLanguage) {
  GetLatestResponse metadata;
  metadata.Version = "124.0.6367.207";
  control->metadata = metadata;
  const WebInstallerState progressStates[] = {
      WebInstallerState::notStarted(), WebInstallerState::downloading(0.5),
      WebInstallerState::unzippingMainZip(0.5), WebInstallerState::installing(0.5)};
  const auto languages = allLanguages();
  ASSERT_GE(languages.size(), 44u);
  for (const auto& language : languages) {
    SCOPED_TRACE(language.name);
    language.install();
    InstallerWindow window("Lumora Installer", 800, window_layout::kCollapsedMainWindowHeight);
    window.show();
    auto* screen = new MainViewController(&window, control,
                                          std::make_shared<testing::RecordingAnalyticsSender>(),
                                          std::make_shared<RecordingWorkspace>(), "https://l.test");
    window.setContentView(screen);
    ASSERT_TRUE(settle(window));
    ASSERT_TRUE(screen->isMoreExpanded());
    QStringList problems = LayoutInspector(window).problems();
    EXPECT_TRUE(problems.isEmpty()) << "the first screen:\n" << problems.join("\n").toStdString();
    EXPECT_EQ(window.layoutDirection(), language.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    problems = sidesWrongFor(window, language.rightToLeft);
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();

    for (const auto& state : progressStates) {
      control->currentState = state;
      auto* progress = new DownloadingViewController(control, &window);
      window.setContentView(progress);
      window.setFrameHeight(window_layout::kProgressScreenWindowHeight, false,
                            InstallerWindow::FixedEdge::bottom);
      problems = LayoutInspector(window).problems();
      EXPECT_TRUE(problems.isEmpty()) << "the progress screen, " << state.text() << ":\n"
                                      << problems.join("\n").toStdString();
      auto* bar = window.findChild<QWidget*>("loadingView");
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->layoutDirection(), language.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
          << "the bar fills from the side the language starts at";
      delete progress;
    }
  }
}

// The inspector itself: a label too narrow for its text, and two texts on one spot.
TEST_F(LocalizedLayoutTest, FindsTextCutOffAndTextsRunningIntoEachOther) {
  QWidget window;
  window.resize(300, 100);
  QLabel narrow("A text far too long for its label", &window);
  narrow.setGeometry(10, 10, 60, 20);
  QLabel under("Under", &window);
  under.setGeometry(10, 40, 100, 20);
  QLabel over("Over", &window);
  over.setGeometry(12, 42, 100, 20);
  window.show();
  QStringList problems = LayoutInspector(window).problems();
  ASSERT_EQ(problems.size(), 2) << problems.join("\n").toStdString();
  EXPECT_TRUE(problems[0].startsWith("\"A text far too long for its label\" is cut off"));
  EXPECT_EQ(problems[1], "\"Under\" runs into \"Over\"");
}

// The side checks themselves: a left-to-right row seen as mirrored is found out, and so is a
// mirrored one seen as left to right.
TEST_F(LocalizedLayoutTest, FindsACheckBoxOrArrowOnTheWrongSide) {
  for (bool rightToLeft : {false, true}) {
    QWidget window;
    window.resize(400, 100);
    for (auto [name, x] :
         std::initializer_list<std::pair<const char*, int>>{{"addToDockCheckbox", 10},
                                                            {"addToDockLabel", 40},
                                                            {"setAsDefaultCheckbox", 10},
                                                            {"setAsDefaultLabel", 40},
                                                            {"moreLabel", 10},
                                                            {"arrowDownImageView", 60}}) {
      auto* view = new QWidget(&window);
      view->setObjectName(name);
      view->setGeometry(x, 10, 20, 20);
    }
    EXPECT_EQ(sidesWrongFor(window, rightToLeft).size(), rightToLeft ? 3 : 0);
  }
}

// Every script of the tables needs a font with its characters, or every one is drawn as a box.
TEST_F(LocalizedLayoutTest, AFontForEveryScriptOfTheTables) {
  for (auto system :
       {QFontDatabase::Japanese, QFontDatabase::SimplifiedChinese,
        QFontDatabase::TraditionalChinese, QFontDatabase::Korean, QFontDatabase::Latin,
        QFontDatabase::Greek, QFontDatabase::Cyrillic, QFontDatabase::Arabic, QFontDatabase::Hebrew,
        QFontDatabase::Thai, QFontDatabase::Devanagari, QFontDatabase::Bengali,
        QFontDatabase::Vietnamese}) {
    EXPECT_FALSE(QFontDatabase::families(system).isEmpty())
        << "no font for writing system " << system
        << " (Debian: fonts-wqy-zenhei, fonts-freefont-ttf, fonts-dejavu-core)";
  }
}

}  // namespace
}  // namespace lumora::ui

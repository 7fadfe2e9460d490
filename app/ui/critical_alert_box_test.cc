/*
 * Drives runCriticalAlertBox and QtApplicationShell through real modal message boxes. Because
 * exec() blocks, each test first queues a zero-delay timer that fires inside the box's event loop;
 * the timer records what the active modal box shows and presses a button by its title, or presses
 * Escape. The results are checked against the response numbers and against the recorded icon,
 * text, informative text, modality and left-to-right button titles, in English and in German.
 */
#include "app/ui/critical_alert_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/ui/localization.h"
#include "app/ui/qt_application_shell.h"
#include "platform/workspace/recording_workspace.h"

namespace lumora::ui {
namespace {

// What the box displayed, captured while it was still open.
struct SeenBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  QString informativeText;
  QStringList buttonsLeftToRight;
  bool modal = false;
};

// Once the box is up: records what it shows, then presses the button with `title` (or the
// Escape key when the title is empty).
void answerNextBox(SeenBox& seen, QString title) {
  // Captures seen by reference. The timer fires during the next runCriticalAlertBox call, while
  // the caller's seen is still alive.
  QTimer::singleShot(0, [&seen, title] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.icon = box->icon();
    seen.text = box->text();
    seen.informativeText = box->informativeText();
    seen.modal = box->isModal();
    auto buttons = box->buttons();
    // Sorts by on-screen x position, because the order of buttons() need not match the order in
    // which they are laid out.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
      return a->mapToGlobal(QPoint(0, 0)).x() < b->mapToGlobal(QPoint(0, 0)).x();
    });
    for (auto* button : buttons) {
      // Shown as written: an "&" of the title is escaped and makes no mnemonic.
      EXPECT_TRUE(button->shortcut().isEmpty()) << button->text().toStdString();
      // Turns the escaped "&&" back into "&", so the text compares with the alert's plain titles.
      seen.buttonsLeftToRight << QString(button->text()).replace("&&", "&");
    }
    if (title.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    for (auto* button : buttons) {
      // The title compared is the localized one shown on the button, not the alert's key.
      if (QString(button->text()).replace("&&", "&") == title) return button->click();
    }
    ADD_FAILURE() << "no button " << title.toStdString();
  });
}

// The message and the button titles are localization keys with arguments; the tests expect their
// localized forms, not the keys.
const CriticalAlert kRunningBrowser{
    {"Browser is already installed & running", {"Lumora", "Lumora"}},
    {{"Abort Reinstall", {}}, {"Quit Browser & Continue Reinstall", {"Lumora"}}}};

TEST(CriticalAlertBoxTest, ShowsTheLocalizedMessageAndButtonsInOrderAndAnswersByPosition) {
  struct Case {
    const char* press;
    int response;
  };
  for (auto [press, response] :
       {Case{"Abort Reinstall", 1000}, Case{"Quit Lumora Browser & Continue Reinstall", 1001}}) {
    SeenBox seen;
    answerNextBox(seen, press);
    EXPECT_EQ(runCriticalAlertBox(kRunningBrowser), response) << press;
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.text,
              "Lumora Browser is already installed and running. Quit Lumora Browser to reinstall "
              "it?");
    EXPECT_EQ(seen.buttonsLeftToRight,
              (QStringList{"Abort Reinstall", "Quit Lumora Browser & Continue Reinstall"}));
  }
}

// A failure's sentence stands beside the message, in the user's language; the message and the
// buttons are the same as without it.
TEST(CriticalAlertBoxTest, AFailuresSentenceIsShownBesideTheMessageInTheUsersLanguage) {
  const CriticalAlert failed{{"Browser could not be installed", {"Lumora"}},
                             {{"Ok", {}}},
                             LocalizedText{"There is not enough free disk space. Free some space "
                                           "and try again.",
                                           {}}};
  const struct {
    const char* locale;
    const char* message;
    const char* sentence;
  } cases[] = {
      {"en_US", "Lumora Browser could not be installed",
       "There is not enough free disk space. Free some space and try again."},
      {"de_DE", "Lumora Browser konnte nicht installiert werden",
       "Es ist nicht genug freier Speicherplatz vorhanden. Geben Sie Speicherplatz frei und "
       "versuchen Sie es erneut."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    installTranslations(QLocale(c.locale));
    SeenBox seen;
    // The button is pressed by its localized title, because the box shows the translation.
    answerNextBox(seen, localizedString("Ok"));
    runCriticalAlertBox(failed);
    EXPECT_EQ(seen.text, c.message);
    EXPECT_EQ(seen.informativeText, c.sentence);
  }
  installTranslations(QLocale("en_US"));
}

TEST(CriticalAlertBoxTest, EscapeEndsOnlyAnAlertWithASingleButton) {
  SeenBox seen;
  answerNextBox(seen, "");
  // With two buttons Escape does nothing; the box is still up and is answered afterwards.
  QTimer::singleShot(50, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->buttons().front()->click();
  });
  runCriticalAlertBox(kRunningBrowser);

  SeenBox single;
  answerNextBox(single, "");
  // With a single button, Escape ends the box with that button's response, 1000.
  EXPECT_EQ(runCriticalAlertBox({{"Browser could not be installed", {"Lumora"}}, {{"Ok", {}}}}),
            1000);
  EXPECT_EQ(single.text, "Lumora Browser could not be installed");
  EXPECT_EQ(single.buttonsLeftToRight, QStringList{"OK"});
}

TEST(QtApplicationShellTest, AlertsPagesAndTerminationGoWhereTheyBelong) {
  auto workspace = std::make_shared<RecordingWorkspace>();
  int terminations = 0;
  QtApplicationShell shell(workspace, [&] { ++terminations; });

  SeenBox seen;
  // The localized title of the "Download DMG" key is what the box shows, and the shell passes on
  // the first button's response unchanged.
  answerNextBox(seen, "Download the full installer");
  EXPECT_EQ(shell.runCriticalAlert(
                {{"Browser could not be installed", {"Lumora"}}, {{"Download DMG", {}}}}),
            kAlertFirstButtonReturn);

  auto url = *Url::parse("https://update.example/LumoraBrowser.dmg");
  shell.openURL(url);
  // From here on the recording workspace fails to open; the shell still records both calls and
  // does not raise.
  workspace->result = std::unexpected(Error(PlatformError("test", 1, "no opener")));
  shell.openURL(url);  // a failure is logged, not raised
  EXPECT_EQ(workspace->urls(), (std::vector<Url>{url, url}));

  // terminate calls the callback given at construction, once per call.
  shell.terminate();
  EXPECT_EQ(terminations, 1);
}

}  // namespace
}  // namespace lumora::ui

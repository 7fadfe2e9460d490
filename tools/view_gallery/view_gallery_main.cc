// lumora-view-gallery: renders every view and control state of the windowed installer to PNG
// files, on Qt's offscreen platform, for reviewing the look without a display.
//
//   lumora-view-gallery --output DIR [--scale 2]
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/flow/web_installer_state.h"
#include "app/installer/installer_configuration.h"
#include "app/shared/string_tables.h"
#include "app/ui/browser_button.h"
#include "app/ui/browser_checkbox.h"
#include "app/ui/browser_loading_view.h"
#include "app/ui/browser_text_with_links.h"
#include "app/ui/downloading_view_controller.h"
#include "app/ui/localization.h"
#include "app/ui/named_assets.h"
#include "ui_MainView.h"

namespace lumora::ui {
namespace {

// Writes each shot to FOLDER/NAME.png at the given scale. It remembers any write failure so main
// can exit with 1 after every shot has still been tried.
class Gallery {
 public:
  Gallery(QString folder, qreal scale) : folder_(std::move(folder)), scale_(scale) {}

  // Renders the widget (and what lies over it in its parent, such as a focus ring) to NAME.png.
  void save(QWidget& widget, const QString& name) {
    // The pixel size is the widget's size times the scale, and the device pixel ratio lets render
    // draw in logical coordinates; a 260x84 board at scale 2 becomes a 520x168 image.
    QImage image((QSizeF(widget.size()) * scale_).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale_);
    // The ARGB image starts uninitialized, so it is filled white before the widget paints over it.
    image.fill(Qt::white);
    widget.render(&image);
    QString path = QDir(folder_).filePath(name + ".png");
    // A failed write is reported and marked, but the function returns instead of stopping, so the
    // remaining shots are still saved.
    if (!image.save(path)) {
      std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
      failed_ = true;
      return;
    }
    std::printf("%s\n", qPrintable(path));
  }

  bool failed() const { return failed_; }

 private:
  QString folder_;
  qreal scale_;
  bool failed_ = false;
};

// Sends a synthetic enter event at (1,1) to put the widget into its hover state; the offscreen
// platform has no real pointer.
void enter(QWidget& widget) {
  QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(&widget, &event);
}

void leave(QWidget& widget) {
  QEvent event(QEvent::Leave);
  QCoreApplication::sendEvent(&widget, &event);
}

void mouse(QWidget& widget, QEvent::Type type, QPointF at) {
  // A press reports the left button as held and a release reports none, matching the buttons state
  // Qt gives after each event.
  Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

// Gives the widget keyboard focus as Tab would, once its window is active.
void focusByKeyboard(QWidget& widget) {
  widget.window()->activateWindow();
  // Waits at most 100 rounds of 10 ms for the window to become active, then goes on even if it
  // never does.
  for (int i = 0; i < 100 && !widget.window()->isActiveWindow(); ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // Activation may have focused it already, without the ring that keyboard focus draws.
  widget.clearFocus();
  widget.setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// A white, auto-filled, shown parent, so the saved board shows its child controls on a plain
// background; it returns the board so the call can be chained.
QWidget& whiteBoard(QWidget& board, QSize size) {
  board.resize(size);
  QPalette palette = board.palette();
  palette.setColor(QPalette::Window, Qt::white);
  board.setPalette(palette);
  board.setAutoFillBackground(true);
  board.show();
  return board;
}

void renderButton(Gallery& gallery) {
  QWidget board;
  whiteBoard(board, {260, 84});
  BrowserButton button(&board);
  button.setGeometry(20, 20, 220, 44);
  button.setCornerRadius(8);
  button.setText(localizedString("Install"));
  button.show();
  gallery.save(board, "button-normal");
  // Hover and press come before the focus shot, and release and leave undo them, so the
  // keyboard-focus image shows only the focus ring.
  enter(button);
  gallery.save(board, "button-hovered");
  mouse(button, QEvent::MouseButtonPress, {10, 10});
  gallery.save(board, "button-pressed");
  mouse(button, QEvent::MouseButtonRelease, {10, 10});
  leave(button);
  focusByKeyboard(button);
  gallery.save(board, "button-keyboard-focus");
}

void renderCheckboxes(Gallery& gallery) {
  // Two checked states times three interaction states gives six images, named by whatever
  // imageName() reports for each state.
  for (bool checked : {true, false}) {
    for (const char* state : {"Enabled", "Hovered", "Pressed"}) {
      QWidget board;
      whiteBoard(board, {220, 36});
      BrowserCheckbox checkbox(&board);
      checkbox.setGeometry(10, 10, 16, 16);
      QLabel label(localizedString("Add to Dock"), &board);
      label.setGeometry(36, 8, 180, 20);
      checkbox.show();
      label.show();
      checkbox.setIsChecked(checked);
      // Enabled gets no events, Hovered gets an enter, and Pressed gets an enter and a press with
      // no release, so the saved image is still pressed.
      if (QString(state) != "Enabled") enter(checkbox);
      if (QString(state) == "Pressed") mouse(checkbox, QEvent::MouseButtonPress, {8, 8});
      gallery.save(board, "checkbox-" + checkbox.imageName());
    }
  }
  QWidget board;
  whiteBoard(board, {220, 36});
  BrowserCheckbox checkbox(&board);
  checkbox.setGeometry(10, 10, 16, 16);
  checkbox.show();
  focusByKeyboard(checkbox);
  gallery.save(board, "checkbox-keyboard-focus");
}

void renderLoadingBar(Gallery& gallery) {
  // The ratio becomes the file suffix as a percentage, so 0.35 is saved as loading-bar-35.
  for (double ratio : {0.0, 0.35, 1.0}) {
    QWidget board;
    whiteBoard(board, {600, 38});
    BrowserLoadingView bar(&board);
    bar.setGeometry(20, 10, 560, 18);
    bar.show();
    bar.setRatio(ratio, 0);
    gallery.save(board, QString("loading-bar-%1").arg(qRound(ratio * 100)));
  }
}

// A progress source that never changes: a fixed state and, when a version is given, metadata with
// only Version set. setDelegate ignores its delegate, so the screen never gets updates.
class StillProgress : public InstallProgress {
 public:
  StillProgress(WebInstallerState state, std::optional<std::string> version) : state_(state) {
    if (version) {
      GetLatestResponse response;
      response.Version = *version;
      metadata_ = response;
    }
  }
  WebInstallerState state() const override { return state_; }
  std::optional<GetLatestResponse> latestMetadataResponse() const override { return metadata_; }
  void setDelegate(std::weak_ptr<WebInstallerDelegate>) override {}

 private:
  WebInstallerState state_;
  std::optional<GetLatestResponse> metadata_;
};

void renderProgressScreen(Gallery& gallery) {
  struct Shot {
    const char* name;
    WebInstallerState state;
    std::optional<std::string> version;
  };
  const Shot shots[] = {
      {"not-started", WebInstallerState::notStarted(), std::nullopt},
      {"downloading", WebInstallerState::downloading(0.6), "2.4.1"},
      {"optimizing", WebInstallerState::unarchivingBrowserVia7Z(0.5), "2.4.1"},
      {"installing", WebInstallerState::installing(0.5), "2.4.1"},
  };
  for (const auto& shot : shots) {
    DownloadingViewController screen(std::make_shared<StillProgress>(shot.state, shot.version));
    screen.resize(800, 561);
    // After showing, the loading view is ticked by hand until it stops animating, so the saved
    // frame shows the final ratio rather than a frame mid-transition.
    screen.show();
    while (screen.loadingView().isAnimating()) screen.loadingView().tick();
    gallery.save(screen, QString("progress-screen-") + shot.name);
  }
}

void renderLegalText(Gallery& gallery) {
  for (const char* language : {"en", "de", "ja", "ar"}) {
    installTranslations(language);
    QWidget board;
    whiteBoard(board, {460, 52});
    BrowserTextWithLinks text(&board);
    text.setLegalHost(serversFromBuild().legalHost);
    text.setGeometry(20, 10, 420, 32);
    text.show();
    QApplication::processEvents();
    gallery.save(board, QString("legal-text-") + language);
    // Checks the language that was actually installed, not the loop's name, so only the English
    // text gets the extra focus shot.
    if (installedLanguage() == "en") {
      focusByKeyboard(text);
      gallery.save(board, "legal-text-keyboard-focus");
    }
  }
  // Restores English so the next renders start from it.
  installTranslations(QLocale(QLocale::English));
}

// The first screen's layout as the interface file gives it, with the shipped option rows (import
// settings and open at login hidden), expanded, and collapsed unless only the language matters.
void renderMainView(Gallery& gallery, const QString& suffix = "", bool collapsedToo = true) {
  QWidget window;  // the collapsed window, shorter than the view it shows
  QWidget view;
  Ui::MainView ui;
  ui.setupUi(&view);
  // Each label's text from the interface file is used as a localization key and given the tab's
  // text colour.
  for (auto* label : view.findChildren<QLabel*>()) {
    label->setText(localizedString(label->text()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, namedColor("More Bottom Tab Text Foreground"));
    label->setPalette(palette);
  }
  ui.installButton->setText(localizedString(ui.installButton->text()));
  ui.legalTextView->setLegalHost(serversFromBuild().legalHost);
  QPalette background = view.palette();
  background.setColor(QPalette::Window, namedColor("More Bottom Tab Background"));
  view.setPalette(background);
  view.setAutoFillBackground(true);
  QPalette white = ui.background->palette();
  white.setColor(QPalette::Window, Qt::white);
  ui.background->setPalette(white);
  // Fixes the logo at width 400 and keeps its aspect ratio with integer division; an 800x200 image
  // becomes 400x100.
  const auto& logo = *ui.companyLogoImageView->image();
  ui.companyLogoImageView->setFixedSize(400,
                                        qRound(400 * logo.size().height() / logo.size().width()));
  // Deleting the two option rows takes them out of the layout, so the rows below move up.
  delete ui.importSettingsStackView;
  delete ui.runtAtStartupStackView;
  ui.addToDockCheckbox->setIsChecked(true);
  ui.setAsDefaultCheckbox->setIsChecked(false);

  view.resize(800, 682);
  view.show();
  QApplication::processEvents();
  gallery.save(view, "main-view-expanded" + suffix);
  // The language passes turn the collapsed shot off; its file name has no suffix, so saving it
  // again would overwrite the English one.
  if (!collapsedToo) return;
  // The 608-pixel window is 74 pixels shorter than the 682-pixel view, so the window's render cuts
  // off the bottom of the view.
  window.resize(800, 608);
  view.setParent(&window);
  view.move(0, 0);
  window.show();
  QApplication::processEvents();
  gallery.save(window, "main-view-collapsed");
  view.setParent(nullptr);
}

// The first screen and the progress screen in every language of the string tables (mirrored in
// those read right to left), and in the two pseudo-locales whose texts are half as long again.
void renderLanguages(Gallery& gallery) {
  std::vector<std::pair<QString, std::function<void()>>> languages;
  for (const auto& table : stringTables()) {
    std::string name(table.language);
    if (name == "en") continue;
    // The closure captures a copy of the name, because the closures run only after this loop has
    // finished.
    languages.emplace_back(QString::fromStdString(name), [name] { installTranslations(name); });
  }
  // The two pseudo-locales are added after the real tables; the second one also switches the
  // layout to right to left.
  languages.emplace_back("pseudo", [] { installPseudoTranslations(); });
  languages.emplace_back("pseudo-rtl", [] { installPseudoTranslations(Qt::RightToLeft); });
  for (const auto& [name, install] : languages) {
    install();
    renderMainView(gallery, "-" + name, false);
    DownloadingViewController screen(
        std::make_shared<StillProgress>(WebInstallerState::downloading(0.6), "2.4.1"));
    screen.resize(800, 561);
    screen.show();
    while (screen.loadingView().isAnimating()) screen.loadingView().tick();
    gallery.save(screen, "progress-screen-downloading-" + name);
  }
  // Restores English after the last language has been rendered.
  installTranslations(QLocale(QLocale::English));
}

void renderAlerts(Gallery& gallery) {
  struct Shot {
    const char* name;
    LocalizedText message;
    std::vector<LocalizedText> buttons;
  };
  const Shot shots[] = {
      {"alert-install-failed", {"Browser could not be installed", {"Lumora"}}, {{"Ok", {}}}},
      {"alert-download-full-installer",
       {"Browser could not be installed", {"Lumora"}},
       {{"Download DMG", {}}}},
      {"alert-browser-running",
       {"Browser is already installed & running", {"Lumora", "Lumora"}},
       {{"Abort Reinstall", {}}, {"Quit Browser & Continue Reinstall", {"Lumora"}}}},
  };
  for (const auto& shot : shots) {
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle("Lumora Installer");
    box.setText(localizedString(shot.message));
    for (const auto& title : shot.buttons) {
      // Doubling each & keeps titles such as "Browser & Continue" literal; a single & would be
      // taken as a mnemonic marker and vanish.
      box.addButton(localizedString(title).replace("&", "&&"), QMessageBox::ActionRole);
    }
    box.show();
    QApplication::processEvents();
    gallery.save(box, shot.name);
  }
}

}  // namespace
}  // namespace lumora::ui

int main(int argc, char** argv) {
  // The platform has to be set before QApplication is constructed, because the platform plugin is
  // chosen then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QString output;
  qreal scale = 2;
  QStringList arguments = application.arguments();
  // Any unknown argument, or an option missing its value, prints the usage and exits with 2.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--output" && i + 1 < arguments.size()) {
      output = arguments[++i];
    } else if (arguments[i] == "--scale" && i + 1 < arguments.size()) {
      scale = arguments[++i].toDouble();
    } else {
      std::fprintf(stderr, "usage: lumora-view-gallery --output DIR [--scale 2]\n");
      return 2;
    }
  }
  // mkpath creates every missing folder on the way and also succeeds when the folder already
  // exists.
  if (output.isEmpty() || scale <= 0 || !QDir().mkpath(output)) {
    std::fprintf(stderr, "usage: lumora-view-gallery --output DIR [--scale 2]\n");
    return 2;
  }

  // Resources and English translations have to be loaded before any widget is rendered.
  lumora::ui::loadUiResources();
  lumora::ui::installTranslations(QLocale(QLocale::English));
  lumora::ui::Gallery gallery(output, scale);
  lumora::ui::renderButton(gallery);
  lumora::ui::renderCheckboxes(gallery);
  lumora::ui::renderLoadingBar(gallery);
  lumora::ui::renderProgressScreen(gallery);
  lumora::ui::renderLegalText(gallery);
  lumora::ui::renderMainView(gallery);
  lumora::ui::renderAlerts(gallery);
  // Languages run last because they switch translations, even though they restore English when
  // done.
  lumora::ui::renderLanguages(gallery);
  // Exits with 1 if any PNG could not be written.
  return gallery.failed() ? 1 : 0;
}

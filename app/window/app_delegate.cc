/*
 * Wires the windowed installer together. The run is built first from a shell whose terminate
 * reaches the lifecycle, then come the window, the menu and the main view controller, and the
 * lifecycle's launch comes last. Every quit path calls the lifecycle's requestTermination or
 * windowWillClose; the lifecycle in turn calls back the close and quit functions passed to
 * makeRun_.
 */
#include "app/window/app_delegate.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "app/installer/run_outcome.h"
#include "app/ui/install_progress.h"
#include "app/ui/installer_window.h"
#include "app/ui/main_view_controller.h"
#include "app/ui/qt_application_shell.h"
#include "app/ui/window_layout.h"

namespace lumora::ui {

AppDelegate::AppDelegate(RunMaker makeRun, Settings settings, Quit quit)
    : makeRun_(std::move(makeRun)), settings_(std::move(settings)), quit_(std::move(quit)) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching() {
  // The shell's terminate and the lifecycle's requests reach the lifecycle through weak
  // references: the delegate owns the run, and a request may come while it goes.
  auto lifecycleSlot = std::make_shared<std::weak_ptr<ApplicationLifecycle>>();
  auto shell = std::make_shared<QtApplicationShell>(settings_.workspace, [lifecycleSlot] {
    if (auto lifecycle = lifecycleSlot->lock()) lifecycle->requestTermination();
  });
  run_ = makeRun_(shell, {.closeMainWindow =
                              [this] {
                                // The window is made after the run, so a close request may come
                                // when there is no window yet.
                                if (mainWindow_) mainWindow_->closeFromApplication();
                              },
                          .quit = [this] { quit_(exitStatus(run_.lifecycle->outcome())); }});
  *lifecycleSlot = run_.lifecycle;

  mainWindow_ = std::make_unique<InstallerWindow>(
      kApplicationName, window_layout::kWindowContentWidth, window_layout::kWindowContentHeight);
  mainWindow_->center();
  mainWindow_->setCloseHandler([lifecycle = std::weak_ptr(run_.lifecycle)] {
    if (auto alive = lifecycle.lock()) alive->windowWillClose();
  });
  buildMenu();
  mainWindow_->show();
  mainWindow_->raise();
  mainWindow_->activateWindow();

  viewController_ =
      new MainViewController(mainWindow_.get(), installerControlOf(run_.manager), run_.analytics,
                             settings_.workspace, settings_.legalHost);
  mainWindow_->setContentView(viewController_);

  // Launch comes last, once the window and its content view exist to receive what it queues.
  run_.lifecycle->launch();
}

void AppDelegate::terminate() {
  // Before launching there is no lifecycle, so the request is ignored.
  if (run_.lifecycle) run_.lifecycle->requestTermination();
}

void AppDelegate::buildMenu() {
  // A native menu bar where the desktop has a global one; elsewhere its actions still answer
  // their shortcuts in the window, and the window's context menu offers the same menu.
  menuBar_ = std::make_unique<QMenuBar>(nullptr);
  QMenu* applicationMenu = menuBar_->addMenu(kApplicationName);
  QAction* about = applicationMenu->addAction("About @@TO_REPLACE@@");
  about->setMenuRole(QAction::AboutRole);
  QObject::connect(about, &QAction::triggered, mainWindow_.get(), [this] { showAbout(); });
  applicationMenu->addSeparator();
  QAction* quit = applicationMenu->addAction("Quit @@TO_REPLACE@@");
  quit->setMenuRole(QAction::QuitRole);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // With ApplicationShortcut, Ctrl+Q answers in any of the application's windows, not only the
  // focused one.
  quit->setShortcutContext(Qt::ApplicationShortcut);
  QObject::connect(quit, &QAction::triggered, mainWindow_.get(), [this] { terminate(); });
  // This turns "Quit @@TO_REPLACE@@" into "Quit Lumora Installer".
  replaceMenuPlaceholders(*menuBar_, kApplicationName);

  // Adding the actions to the window lets their shortcuts work even where no menu bar is visible.
  mainWindow_->addActions(applicationMenu->actions());
  mainWindow_->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(mainWindow_.get(), &QWidget::customContextMenuRequested, applicationMenu,
                   [this, applicationMenu](const QPoint& at) {
                     // The request gives the point in window coordinates; popup needs screen
                     // coordinates.
                     applicationMenu->popup(mainWindow_->mapToGlobal(at));
                   });
}

void AppDelegate::showAbout() {
  QMessageBox::about(
      mainWindow_.get(), QString("About ") + kApplicationName,
      QString("%1 %2").arg(kApplicationName, QString::fromStdString(settings_.installerVersion)));
}

void replaceMenuPlaceholders(QMenuBar& menuBar, const QString& applicationName) {
  for (QAction* topLevel : menuBar.actions()) {
    QMenu* submenu = topLevel->menu();
    // A top-level action with no submenu has no items to rename.
    if (!submenu) continue;
    for (QAction* item : submenu->actions()) {
      QString title = item->text();
      // QString::replace changes title in place and returns it, so the new text is set directly.
      item->setText(title.replace("@@TO_REPLACE@@", applicationName));
    }
  }
}

}  // namespace lumora::ui

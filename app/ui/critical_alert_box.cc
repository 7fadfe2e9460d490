#include "app/ui/critical_alert_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "app/ui/localization.h"

namespace lumora::ui {

int runCriticalAlertBox(const CriticalAlert& alert, QWidget* parent) {
  QMessageBox box(parent ? parent : QApplication::activeWindow());
  box.setIcon(QMessageBox::Critical);
  box.setWindowTitle("Lumora Installer");
  box.setText(localizedString(alert.message));
  if (alert.informativeText) box.setInformativeText(localizedString(*alert.informativeText));
  box.setWindowModality(Qt::ApplicationModal);
  std::vector<QAbstractButton*> buttons;
  for (const auto& title : alert.buttons) {
    // One role for all, so that the box keeps them in the alert's order on every desktop.
    // "&" in a title is text, not the mark of a keyboard mnemonic.
    QString text = localizedString(title).replace("&", "&&");
    buttons.push_back(box.addButton(text, QMessageBox::ActionRole));
  }
  if (buttons.empty()) buttons.push_back(box.addButton(QMessageBox::Ok));
  if (auto* first = qobject_cast<QPushButton*>(buttons.front())) box.setDefaultButton(first);
  box.exec();

  for (size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return kAlertFirstButtonReturn + static_cast<int>(i);
  }
  return kAlertFirstButtonReturn;
}

}  // namespace lumora::ui

#pragma once

#include <QWidget>

#include "app/shared/application_shell.h"

namespace lumora::ui {

// Runs a critical alert as a modal message box over `parent` (or the active window): its
// localized message, its buttons left to right in the alert's order, and the response
// kAlertFirstButtonReturn (1000) for the first button, 1001 for the second and so on. Only a
// button ends it (Escape too, when there is only one). GUI thread only.
int runCriticalAlertBox(const CriticalAlert& alert, QWidget* parent = nullptr);

}  // namespace lumora::ui

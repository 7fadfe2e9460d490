#pragma once

namespace lumora::ui {

// Makes the hand-drawn controls known to assistive tools: the button as a push button named by
// its text, the checkbox as a check box with its state, the legal text's links as links; each
// can be pressed or toggled from the tool. Installed once, by the first control created.
void installControlAccessibility();

}  // namespace lumora::ui

#pragma once

namespace lumora::ui {

// Makes the hand-drawn controls known to assistive tools: the button as a push button named by
// its text, the checkbox as a check box with its state, the legal text's links as links, the
// "More" expander as a button that is expanded or collapsed, the progress bar as a progress bar
// with its value, the window as a frame; each control can be pressed or toggled from the tool.
// Installed once, by the first of them created.
void installControlAccessibility();

}  // namespace lumora::ui

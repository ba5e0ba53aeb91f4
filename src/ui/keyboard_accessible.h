#pragma once

namespace oskel::ui {

// Lets screen readers and test tools see each painted key of the keyboard frame as a button
// of its own, named by its three functions and pressed through the frame's signals. Safe to
// call more than once.
void InstallKeyboardAccessibility();

}  // namespace oskel::ui

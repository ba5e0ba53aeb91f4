#pragma once

namespace oskel::ui {

// Lets screen readers see the menu button as a button named "Menu" whose press action
// opens the popup menu. Safe to call more than once.
void InstallMenuButtonAccessibility();

}  // namespace oskel::ui

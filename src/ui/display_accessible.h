#pragma once

namespace oskel::ui {

// Lets screen readers read the display panel as one element named "Display": its value is
// the display as a person reads it, its description the lit annunciators. The digits and
// annunciator labels inside are not shown to them. Safe to call more than once.
void InstallDisplayAccessibility();

}  // namespace oskel::ui

#pragma once

#include <QString>

namespace oskel::ui {

// The help pages at the calculator's zoom: their style sheet's lengths and their tables'
// spacing are given in points and pixels, which a larger type alone would leave as they are.

// Every length in points or pixels of a style sheet at zoom percent ("10.5pt" at 200 %:
// "21pt"); pixels stay whole.
QString ZoomedStyleSheet(const QString& styleSheet, int percent);

// The cell spacing and padding of every table of a page at zoom percent, in whole pixels.
QString ZoomedTableSpacing(const QString& html, int percent);

}  // namespace oskel::ui

#pragma once

#include <QColor>
#include <QWidget>
#include <array>

#include "display/display_model.h"

class QLabel;

namespace oskel::ui {

class TDigit;

// The calculator's display panel "Panel2", 309 x 56: eleven digits over six annunciators.
class DisplayPanel : public QWidget {
public:
    explicit DisplayPanel(QWidget* parent = nullptr);

    // Digits and annunciators as the model says.
    void ShowModel(const DisplayModel& model);

    // 0..10 = Digit1..Digit11.
    TDigit* Digit(int index) const;
    // "stUser", "stF", "stG", "stGrad", "stRad" or "stPrgm"; nullptr for any other name.
    QLabel* Annunciator(const char* name) const;

    // RGB(146, 162, 131), the colour of the panel and of the digits' background.
    static QColor PanelColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<TDigit*, 11> Digits{};
    std::array<QLabel*, 6> Annunciators{};
};

}  // namespace oskel::ui

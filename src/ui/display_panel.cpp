#include "ui/display_panel.h"

#include <QLabel>
#include <QPainter>

#include "ui/t_digit.h"

namespace oskel::ui {

DisplayPanel::DisplayPanel(QWidget* parent) : QWidget(parent) {
    setFixedSize(309, 56);
    constexpr std::array<int, 11> lefts = {6, 32, 59, 86, 113, 140, 167, 194, 221, 248, 275};
    for (std::size_t i = 0; i < Digits.size(); ++i) {
        Digits[i] = new TDigit(this);
        Digits[i]->move(lefts[i], 4);
    }
    constexpr std::array<const char*, 6> names = {"stUser", "stF", "stG", "stGrad", "stRad", "stPrgm"};
    for (std::size_t i = 0; i < Annunciators.size(); ++i) {
        Annunciators[i] = new QLabel(this);
        Annunciators[i]->setObjectName(names[i]);
    }
}

void DisplayPanel::ShowModel(const DisplayModel& model) {
    for (std::size_t i = 0; i < Digits.size(); ++i) Digits[i]->SetState(model.Digits[i]);
}

TDigit* DisplayPanel::Digit(int index) const {
    return index >= 0 && index < 11 ? Digits[static_cast<std::size_t>(index)] : nullptr;
}

QLabel* DisplayPanel::Annunciator(const char* name) const {
    for (QLabel* label : Annunciators)
        if (label->objectName() == QLatin1String(name)) return label;
    return nullptr;
}

QColor DisplayPanel::PanelColour() {
    return {146, 162, 131};
}

void DisplayPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), PanelColour());
}

}  // namespace oskel::ui

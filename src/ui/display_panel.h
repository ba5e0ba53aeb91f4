#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <array>

#include "display/display_model.h"

class QLabel;

namespace oskel::ui {

class TDigit;

// The calculator's display panel "Panel2", 309 x 56 at 100 %: eleven digits over six
// annunciators.
// Screen readers know it as one element, "Display" (see display_accessible.h).
class DisplayPanel : public QWidget {
    Q_OBJECT

public:
    // Whether a change of what the display reads is told to assistive technology: not while
    // a program runs, or a screen reader would be flooded.
    enum class Announce { Yes, No };

    explicit DisplayPanel(QWidget* parent = nullptr);

    // Digits and annunciators as the model says.
    void ShowModel(const DisplayModel& model, Announce announce = Announce::Yes);

    // Shows the panel, its digits and annunciators at zoom percent, and takes that size.
    void SetZoom(int percent);

    // The display as a person reads it ("1.2345 -06", "Error 0") and the lit annunciators
    // ("f USER GRAD"), as last shown.
    const QString& SpokenText() const { return Spoken; }
    const QString& LitText() const { return Lit; }

    // 0..10 = Digit1..Digit11.
    TDigit* Digit(int index) const;
    // "stUser", "stF", "stG", "stGrad", "stRad" or "stPrgm"; nullptr for any other name.
    QLabel* Annunciator(const char* name) const;

    // RGB(146, 162, 131), the colour of the panel and of the digits' background.
    static QColor PanelColour();

private slots:
    void AnnounceValue();

signals:
    // A new value was told to assistive technology (with its value-changed event).
    void ValueAnnounced(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetAnnunciatorFonts();

    std::array<TDigit*, 11> Digits{};
    std::array<QLabel*, 6> Annunciators{};
    // Changes made by one command come out as one announcement, once control is back in the
    // event loop: a key that refreshes the display twice is told once.
    QTimer* AnnounceLater;
    QString Spoken;
    QString Lit;
    QString Announced;  // the value last told to assistive technology
    int Zoom = 0;
    int AnnunciatorFontZoom = 0;  // the zoom the annunciators' type was made for; 0 before
};

}  // namespace oskel::ui

/*
 * Builds the display panel from eleven TDigit widgets and six annunciator labels placed by the
 * face layout, and SetZoom scales them together. ShowModel copies a DisplayModel into them and
 * recomputes the spoken and lit strings. A change to the lit string raises a description event at
 * once. A value change goes through a zero-interval single-shot timer to AnnounceValue, which
 * speaks only when the string differs from the last one told. Annunciator fonts are built lazily,
 * at most once per zoom, when a label is first lit or already showing.
 */
#include "ui/display_panel.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "display/screen_text.h"
#include "ui/display_accessible.h"
#include "ui/face_qt.h"
#include "ui/fonts.h"
#include "ui/lcd_colours.h"
#include "ui/plain_text.h"
#include "ui/qt_text.h"
#include "ui/t_digit.h"
#include "ui/zoom.h"

namespace oskel::ui {

namespace {

// Annunciator i always takes the place with the same index, in the constructor, SetZoom and
// ShowModel alike.
const AnnunciatorPlace& PlaceOf(std::size_t index) {
    return AnnunciatorPlaces()[index];
}

QLabel* MakeAnnunciator(const AnnunciatorPlace& place, QWidget* parent) {
    QLabel* label = NewPlainLabel(ToQString(place.Caption), parent);
    label->setObjectName(ToQString(place.Name));
    label->setAlignment((place.Alignment == TextAlignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LcdInkColour());
    label->setPalette(palette);
    // Starts hidden, so no font is needed until a model lights it.
    label->hide();
    return label;
}

}  // namespace

DisplayPanel::DisplayPanel(QWidget* parent) : QWidget(parent), AnnounceLater(new QTimer(this)) {
    // Called from every panel's constructor before the panel can be queried; the header allows
    // repeated calls.
    InstallDisplayAccessibility();
    AnnounceLater->setSingleShot(true);
    // Interval 0 fires on the next pass of the event loop; restarting within the same pass still
    // leaves one pending shot.
    AnnounceLater->setInterval(0);
    connect(AnnounceLater, &QTimer::timeout, this, &DisplayPanel::AnnounceValue);
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (std::size_t i = 0; i < Digits.size(); ++i) {
        Digits[i] = new TDigit(this);
        Digits[i]->setObjectName(QStringLiteral("Digit%1").arg(i + 1));
    }
    for (std::size_t i = 0; i < Annunciators.size(); ++i) Annunciators[i] = MakeAnnunciator(PlaceOf(i), this);
    // Zoom starts at 0, so this call passes SetZoom's early return and performs the first layout.
    SetZoom(NormalZoom);
}

void DisplayPanel::SetZoom(int percent) {
    if (percent == Zoom) return;
    Zoom = percent;
    setFixedSize(Zoomed(ToQRect(FaceLayout::Display).size(), percent));
    for (std::size_t i = 0; i < Digits.size(); ++i) {
        Digits[i]->SetZoom(percent);
        Digits[i]->move(Zoomed(static_cast<int>(FaceLayout::DigitLefts[i]), percent),
                        Zoomed(static_cast<int>(FaceLayout::DigitTop), percent));
    }
    for (std::size_t i = 0; i < Annunciators.size(); ++i)
        Annunciators[i]->setGeometry(Zoomed(ToQRect(PlaceOf(i).Place), percent));
    // Fonts are remade only when a label is visible; otherwise ShowModel does it when one is first
    // lit.
    if (std::ranges::any_of(Annunciators, [](const QLabel* label) { return !label->isHidden(); }))
        SetAnnunciatorFonts();
    update();
}

// Only once one of them shows: the first font a start asks for reads the system's whole font
// configuration, which the calculator's window need not wait for to be mapped.
void DisplayPanel::SetAnnunciatorFonts() {
    // AnnunciatorFontZoom starts at 0, so the first call always builds the fonts, and later calls
    // at the same zoom do nothing.
    if (AnnunciatorFontZoom == Zoom) return;
    AnnunciatorFontZoom = Zoom;
    for (std::size_t i = 0; i < Annunciators.size(); ++i)
        Annunciators[i]->setFont(UiFont(AnnunciatorTextPixels * ZoomScale(Zoom), PlaceOf(i).Bold));
}

void DisplayPanel::ShowModel(const DisplayModel& model, Announce announce) {
    for (std::size_t i = 0; i < Digits.size(); ++i) Digits[i]->SetState(model.Digits[i]);
    for (std::size_t i = 0; i < Annunciators.size(); ++i) {
        // Each place holds a pointer to a member, naming which flag of model.Lit lights that
        // label.
        const bool lit = model.Lit.*PlaceOf(i).Lit;
        // The font is set before the label becomes visible, so it never shows at the wrong size.
        if (lit) SetAnnunciatorFonts();
        Annunciators[i]->setVisible(lit);
    }
    Spoken = ToQString(SpokenScreenText(model));
    // The description event is sent only when the lit string actually changed.
    if (QString lit = ToQString(LitAnnunciatorText(model.Lit)); lit != Lit) {
        Lit = std::move(lit);
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    // Announce::No cancels a shot still pending from this pass, yet Spoken is already updated. So
    // Yes then No says nothing, and the next Yes announces the newest reading.
    if (announce == Announce::No)
        AnnounceLater->stop();
    else
        AnnounceLater->start();
}

void DisplayPanel::AnnounceValue() {
    // A key that redraws without changing the reading sends no event and no signal.
    if (Spoken == Announced) return;
    Announced = Spoken;
    QAccessibleValueChangeEvent changed(this, Spoken);
    QAccessible::updateAccessibility(&changed);
    emit ValueAnnounced(Spoken);
}

// Out-of-range indices, such as -1 or 11, give nullptr rather than touching the array.
TDigit* DisplayPanel::Digit(int index) const {
    return index >= 0 && index < static_cast<int>(Digits.size()) ? Digits[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

QLabel* DisplayPanel::Annunciator(const char* name) const {
    // A linear search over the six labels by the object names set in MakeAnnunciator.
    for (QLabel* label : Annunciators)
        if (label->objectName() == QLatin1String(name)) return label;
    return nullptr;
}

QColor DisplayPanel::PanelColour() {
    return LcdPanelColour();
}

// The panel sits a little below the calculator's face: a shadowed upper-left edge and a
// light lower-right one.
void DisplayPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor panel = PanelColour();
    painter.fillRect(rect(), panel);
    // Each edge is as many whole pixels wide as the zoom makes one pixel.
    const int edge = qMax(1, Zoomed(1, Zoom));
    const int w = width();
    const int h = height();
    // Inner shadow strips go first and outer ones second. The light bottom and right strips are
    // painted last, so they cover the dark ones at the lower-left and upper-right corners. For 309
    // x 56 at edge 1, row 0 takes darker(170), row 1 from x 1 takes darker(125), and row 55 takes
    // lighter(118).
    painter.fillRect(edge, edge, w - 2 * edge, edge, panel.darker(125));
    painter.fillRect(edge, edge, edge, h - 2 * edge, panel.darker(125));
    painter.fillRect(0, 0, w, edge, panel.darker(170));
    painter.fillRect(0, 0, edge, h, panel.darker(170));
    painter.fillRect(0, h - edge, w, edge, panel.lighter(118));
    painter.fillRect(w - edge, 0, edge, h, panel.lighter(118));
}

}  // namespace oskel::ui

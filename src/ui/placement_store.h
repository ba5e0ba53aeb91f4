#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <system_error>

class QWidget;

namespace oskel::ui {

// The windows' places, sizes and states, kept in "Oskel.ini" beside the state file, one
// section per window ("frmMain", "frmRegisters", "frmMem", "frmProgMem"). A missing or
// unreadable file leaves the windows where they are.
class PlacementStore {
public:
    explicit PlacementStore(QString directory);

    QString FilePath() const { return Path; }

    // Puts the window where the file says (before or after it is first shown); a place off
    // every screen is brought onto the nearest one. False when the file has no such section.
    bool Restore(QWidget& window, const QString& section) const;
    // Writes the window's place into its section of the file at once; a window neither shown
    // nor placed yet leaves its section as it is.
    std::error_code Save(const QWidget& window, const QString& section) const;

    // Where a window with this frame goes so that it can be seen: unchanged when enough of it
    // lies on one of the screens, else moved into the screen nearest to it.
    static QPoint OnScreenPosition(const QRect& frame, const QList<QRect>& screens);

private:
    QString Path;
};

}  // namespace oskel::ui

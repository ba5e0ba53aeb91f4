#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "persistence/ini_file.h"

class QWidget;

namespace oskel::ui {

inline constexpr std::string_view PlacementFileName = "Oskel.ini";

// The windows' places, sizes and states, kept in "Oskel.ini" beside the state file, one
// section per window ("frmMain", "frmRegisters", "frmMem", "frmProgMem"). A missing or
// unreadable file leaves the windows where they are; with no folder nothing is kept. The
// file is read once for all the windows' restores and written once for all their saves.
class PlacementStore {
public:
    // A window and the section of its place.
    struct Placed {
        const QWidget* Window;
        QString Section;
    };

    explicit PlacementStore(const QString& directory);

    QString FilePath() const { return Path; }

    // Puts the window where the file says (before or after it is first shown); a place off
    // every screen is brought onto the nearest one. False when the file has no such section.
    bool Restore(QWidget& window, const QString& section) const;
    // Writes the windows' places into their sections of the file at once; a window neither
    // shown nor placed yet leaves its section as it is.
    std::error_code Save(std::span<const Placed> windows) const;
    std::error_code Save(const QWidget& window, const QString& section) const;

    // A setting kept beside a window's place, in its section (the main window's zoom and full speed);
    // the saves of the places keep it.
    std::optional<std::string> Value(const QString& section, std::string_view key) const;
    std::error_code SaveValue(const QString& section, std::string_view key, std::string_view value) const;

    // Where a window with this frame goes so that it can be seen: unchanged when enough of it
    // lies on one of the screens, else moved into the screen nearest to it.
    static QPoint OnScreenPosition(const QRect& frame, const QList<QRect>& screens);

private:
    const IniFile& StoredFile() const;
    // Reads the file anew, changes it and writes it whole.
    template <class Change>
    std::error_code Rewrite(Change change) const;
    static void WritePlaces(IniFile& file, std::span<const Placed> windows);

    QString Path;                           // empty: no folder, nothing is kept
    mutable std::optional<IniFile> Stored;  // the file as the restores read it
};

}  // namespace oskel::ui

#include "ui/placement_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "persistence/ini_file.h"

namespace oskel::ui {

namespace {

constexpr auto LeftKey = "Left";
constexpr auto TopKey = "Top";
constexpr auto WidthKey = "Width";
constexpr auto HeightKey = "Height";
constexpr auto StateKey = "State";

// The window states as the file names them.
constexpr std::array<std::pair<Qt::WindowState, const char*>, 3> StateNames{{
    {Qt::WindowNoState, "Normal"},
    {Qt::WindowMinimized, "Minimized"},
    {Qt::WindowMaximized, "Maximized"},
}};

// A window counts as visible when this much of it lies on one screen, enough to grab it.
constexpr int VisibleWidth = 60;
constexpr int VisibleHeight = 30;

std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

QList<QRect> AvailableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
    return screens;
}

Qt::WindowState StateNamed(const std::string& name) {
    for (const auto& [state, text] : StateNames) {
        if (name == text) return state;
    }
    return Qt::WindowNoState;
}

const char* NameOf(Qt::WindowStates states) {
    if (states.testFlag(Qt::WindowMinimized)) return StateNames[1].second;
    if (states.testFlag(Qt::WindowMaximized)) return StateNames[2].second;
    return StateNames[0].second;
}

long long SquaredDistance(const QRect& frame, const QRect& screen) {
    const QPoint centre = frame.center();
    const long long dx = std::max({screen.left() - centre.x(), 0, centre.x() - screen.right()});
    const long long dy = std::max({screen.top() - centre.y(), 0, centre.y() - screen.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

PlacementStore::PlacementStore(const QString& directory)
    : Path(directory.isEmpty() ? QString() : directory + QStringLiteral("/Oskel.ini")) {}

const IniFile& PlacementStore::StoredFile() const {
    if (!Stored) Stored = Path.isEmpty() ? IniFile() : IniFile::ReadIfPresent(FileSystemPath(Path)).File;
    return *Stored;
}

QPoint PlacementStore::OnScreenPosition(const QRect& frame, const QList<QRect>& screens) {
    const QSize needed(std::min(VisibleWidth, frame.width()), std::min(VisibleHeight, frame.height()));
    const QRect* nearest = nullptr;
    long long nearestDistance = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const QRect seen = frame.intersected(screen);
        if (seen.width() >= needed.width() && seen.height() >= needed.height()) return frame.topLeft();
        if (const long long distance = SquaredDistance(frame, screen); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &screen;
        }
    }
    if (nearest == nullptr) return frame.topLeft();
    // Into the screen, its top left corner first when the window is larger than the screen.
    const int x = std::max(nearest->left(), std::min(frame.left(), nearest->right() + 1 - frame.width()));
    const int y = std::max(nearest->top(), std::min(frame.top(), nearest->bottom() + 1 - frame.height()));
    return {x, y};
}

bool PlacementStore::Restore(QWidget& window, const QString& section) const {
    const IniFile& file = StoredFile();
    const std::string name = section.toStdString();
    if (!file.SectionExists(name)) return false;
    const bool resizable = window.minimumSize() != window.maximumSize();
    const QRect frame = window.frameGeometry();
    const QSize size = resizable ? QSize(file.ReadInteger(name, WidthKey, window.width()),
                                         file.ReadInteger(name, HeightKey, window.height()))
                                 : window.size();
    if (resizable && size.isValid()) window.resize(size);
    // The frame's margins stay as they are; only the place changes.
    const QRect wanted(
        file.ReadInteger(name, LeftKey, frame.left()), file.ReadInteger(name, TopKey, frame.top()),
        frame.width() - window.width() + size.width(), frame.height() - window.height() + size.height());
    window.move(OnScreenPosition(wanted, AvailableScreens()));
    const Qt::WindowState state = StateNamed(file.ReadString(name, StateKey, ""));
    if (state == Qt::WindowMinimized || (state == Qt::WindowMaximized && resizable))
        window.setWindowState(state);
    return true;
}

std::error_code PlacementStore::Save(const QWidget& window, const QString& section) const {
    const Placed one[] = {{&window, section}};
    return Save(one);
}

std::error_code PlacementStore::Save(std::span<const Placed> windows) const {
    if (Path.isEmpty()) return {};
    const std::filesystem::path path = FileSystemPath(Path);
    // Read anew: the file is written whole, and what another program put there stays.
    IniFile::ReadResult read = IniFile::ReadIfPresent(path);
    // A file that cannot be read is left as it is rather than replaced by these places.
    if (read.Failure) return read.Failure;
    IniFile& file = read.File;
    for (const auto& [window, section] : windows) {
        // A window neither shown nor placed in this run has no place of its own: the stored one stays.
        if (window->windowHandle() == nullptr && !window->testAttribute(Qt::WA_Moved)) continue;
        // A minimised or maximised window keeps its normal place for the next start. Places
        // are those of the frame, as move() takes them.
        const bool normalState = !window->isMinimized() && !window->isMaximized();
        const QRect normal = normalState ? window->geometry() : window->normalGeometry();
        const QPoint frameOffset = window->geometry().topLeft() - window->pos();
        const QPoint topLeft =
            normalState || !normal.isValid() ? window->pos() : normal.topLeft() - frameOffset;
        const QSize size = normal.isValid() ? normal.size() : window->size();
        file.ReplaceSection(section.toStdString(), {{LeftKey, std::to_string(topLeft.x())},
                                                    {TopKey, std::to_string(topLeft.y())},
                                                    {WidthKey, std::to_string(size.width())},
                                                    {HeightKey, std::to_string(size.height())},
                                                    {StateKey, NameOf(window->windowState())}});
    }
    const std::error_code failure = file.Save(path);
    if (!failure) Stored = std::move(file);
    return failure;
}

}  // namespace oskel::ui

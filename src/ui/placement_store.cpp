#include "ui/placement_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <utility>

#include "persistence/ini_file.h"
#include "ui/window_place.h"

namespace oskel::ui {

namespace {

std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

Area AreaOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

QList<Area> AvailableScreens() {
    QList<Area> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(AreaOf(screen->availableGeometry()));
    return screens;
}

WindowShow ShowOf(Qt::WindowStates states) {
    if (states.testFlag(Qt::WindowMinimized)) return WindowShow::Minimized;
    if (states.testFlag(Qt::WindowMaximized)) return WindowShow::Maximized;
    return WindowShow::Normal;
}

// What the window is and may become; without a minimum of its own, what its layout needs
// is its minimum.
WindowLimits LimitsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QSize hint = window.minimumSizeHint().expandedTo(QSize(0, 0));
    const QSize least(window.minimumWidth() > 0 ? window.minimumWidth() : hint.width(),
                      window.minimumHeight() > 0 ? window.minimumHeight() : hint.height());
    WindowLimits limits;
    limits.Frame = AreaOf(frame);
    limits.FrameWidth = frame.width() - window.width();
    limits.FrameHeight = frame.height() - window.height();
    limits.MinimumWidth = least.width();
    limits.MinimumHeight = least.height();
    limits.MaximumWidth = window.maximumWidth();
    limits.MaximumHeight = window.maximumHeight();
    limits.ToolWindow = window.windowType() == Qt::Tool;
    return limits;
}

// Each value fits in an int: it lies within a screen, or is one that was stored as an int.
int ToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

PlacementStore::PlacementStore(const QString& directory)
    : Path(directory.isEmpty() ? QString()
                               : directory + QLatin1Char('/') +
                                     QLatin1String(PlacementFileName.data(), PlacementFileName.size())) {}

const IniFile& PlacementStore::StoredFile() const {
    if (!Stored) Stored = Path.isEmpty() ? IniFile() : IniFile::ReadIfPresent(FileSystemPath(Path)).File;
    return *Stored;
}

QPoint PlacementStore::OnScreenPosition(const QRect& frame, const QList<QRect>& screens) {
    QList<Area> areas;
    for (const QRect& screen : screens) areas.append(AreaOf(screen));
    const auto [left, top] = OnScreenCorner(AreaOf(frame), areas);
    return {ToInt(left), ToInt(top)};
}

bool PlacementStore::Restore(QWidget& window, const QString& section) const {
    const std::optional<WindowPlace> place =
        RestoredPlace(StoredFile(), section.toStdString(), LimitsOf(window), AvailableScreens());
    if (!place) return false;
    const QSize size(ToInt(place->Width), ToInt(place->Height));
    if (size != window.size()) window.resize(size);
    window.move(ToInt(place->Left), ToInt(place->Top));
    if (place->Show == WindowShow::Minimized) window.setWindowState(Qt::WindowMinimized);
    if (place->Show == WindowShow::Maximized) window.setWindowState(Qt::WindowMaximized);
    return true;
}

std::error_code PlacementStore::Save(const QWidget& window, const QString& section) const {
    const Placed one[] = {{&window, section}};
    return Save(one);
}

template <class Change>
std::error_code PlacementStore::Rewrite(Change change) const {
    if (Path.isEmpty()) return {};
    const std::filesystem::path path = FileSystemPath(Path);
    // Read anew: the file is written whole, and what another program put there stays.
    IniFile::ReadResult read = IniFile::ReadIfPresent(path);
    // A file that cannot be read is left as it is rather than replaced by these values.
    if (read.Failure) return read.Failure;
    change(read.File);
    const std::error_code failure = read.File.Save(path);
    if (!failure) Stored = std::move(read.File);
    return failure;
}

std::error_code PlacementStore::Save(std::span<const Placed> windows) const {
    return Rewrite([&](IniFile& file) { WritePlaces(file, windows); });
}

void PlacementStore::WritePlaces(IniFile& file, std::span<const Placed> windows) {
    const std::string_view placeKeys[] = {LeftKey, TopKey, WidthKey, HeightKey, StateKey};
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
        std::vector<IniFile::Entry> entries{{LeftKey, std::to_string(topLeft.x())},
                                            {TopKey, std::to_string(topLeft.y())},
                                            {WidthKey, std::to_string(size.width())},
                                            {HeightKey, std::to_string(size.height())},
                                            {StateKey, ShowName(ShowOf(window->windowState()))}};
        // Other settings of the section (the zoom, full speed) stay.
        for (IniFile::Entry& entry : file.ReadSection(section.toStdString()))
            if (std::ranges::find(placeKeys, std::string_view(entry.first)) == std::end(placeKeys))
                entries.push_back(std::move(entry));
        file.ReplaceSection(section.toStdString(), entries);
    }
}

std::optional<std::string> PlacementStore::Value(const QString& section, std::string_view key) const {
    return StoredFile().ReadValue(section.toStdString(), key);
}

std::error_code PlacementStore::SaveValue(const QString& section, std::string_view key,
                                          std::string_view value) const {
    return Rewrite([&](IniFile& file) { file.WriteString(section.toStdString(), key, value); });
}

}  // namespace oskel::ui

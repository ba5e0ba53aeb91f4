/*
 * Turns a window's section of the settings file into a place on the current screens, using 64-bit
 * rectangles instead of Qt types. RestoredPlace reads the corner, the size when the window can be
 * resized, and the show state. ScreenFor picks the screen that shows enough of the frame, else the
 * nearest one; that screen bounds the size through ClampedLength. OnScreenCorner then pulls a
 * frame that no screen shows enough of into the nearest screen.
 */
#include "ui/window_place.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "persistence/ini_file.h"

namespace oskel::ui {

namespace {

// A window counts as visible when this much of it lies on one screen, enough to grab it.
constexpr long long VisibleWidth = 60;
constexpr long long VisibleHeight = 30;

constexpr std::array<std::pair<WindowShow, const char*>, 3> ShowNames{{
    {WindowShow::Normal, "Normal"},
    {WindowShow::Minimized, "Minimized"},
    {WindowShow::Maximized, "Maximized"},
}};

// Unknown or empty names read as Normal, as an unknown value reads as "Normal" in ShowName.
WindowShow ShowNamed(std::string_view name) {
    for (const auto& [show, text] : ShowNames) {
        if (name == text) return show;
    }
    return WindowShow::Normal;
}

}  // namespace

const char* ShowName(WindowShow show) {
    for (const auto& [known, text] : ShowNames) {
        if (show == known) return text;
    }
    return ShowNames[0].second;
}

namespace {

long long Overlap(long long start, long long length, long long otherStart, long long otherLength) {
    // The length two spans share, zero when they are apart: 0 + 100 and 80 + 50 share min(100,
    // 130) - max(0, 80) = 20.
    return std::max(0LL, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

// From the frame's centre to the screen; in floating point, as its square outgrows 64 bits.
double SquaredDistance(const Area& frame, const Area& screen) {
    const long long centreX = frame.Left + (frame.Width - 1) / 2;
    const long long centreY = frame.Top + (frame.Height - 1) / 2;
    // Per axis, the distance from the centre to the screen's nearest pixel, zero when the centre
    // lies within it. A centre at x 2000 and a screen from 0, 1920 wide, give 2000 - 1919 = 81.
    const auto dx = static_cast<double>(
        std::max({screen.Left - centreX, 0LL, centreX - (screen.Left + screen.Width - 1)}));
    const auto dy = static_cast<double>(
        std::max({screen.Top - centreY, 0LL, centreY - (screen.Top + screen.Height - 1)}));
    return dx * dx + dy * dy;
}

// The screen showing enough of the frame, else the nearest; null without screens.
const Area* ScreenFor(const Area& frame, std::span<const Area> screens, bool& seen) {
    // A frame smaller than 60 by 30 needs only to lie wholly across a screen in that direction.
    const long long neededWidth = std::min(VisibleWidth, frame.Width);
    const long long neededHeight = std::min(VisibleHeight, frame.Height);
    const Area* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const Area& screen : screens) {
        // The first screen showing enough wins at once. Otherwise the nearest is kept, the earlier
        // one on ties; an empty list gives null.
        if (Overlap(frame.Left, frame.Width, screen.Left, screen.Width) >= neededWidth &&
            Overlap(frame.Top, frame.Height, screen.Top, screen.Height) >= neededHeight) {
            seen = true;
            return &screen;
        }
        if (const double distance = SquaredDistance(frame, screen); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &screen;
        }
    }
    seen = false;
    return nearest;
}

// Within the screen less the frame, and at least the minimum (one pixel at least).
long long ClampedLength(long long wanted, long long minimum, long long maximum, long long screen) {
    const long long least = std::max(minimum, 1LL);
    // The minimum beats both the screen and the maximum: wanted 3000, maximum 4000, screen 1900
    // give 1900 with a minimum of 200, but 2000 with a minimum of 2000.
    return std::max(least, std::min({wanted, maximum, screen}));
}

}  // namespace

std::pair<long long, long long> OnScreenCorner(const Area& frame, std::span<const Area> screens) {
    bool seen = false;
    const Area* screen = ScreenFor(frame, screens, seen);
    if (seen || screen == nullptr) return {frame.Left, frame.Top};
    // Into the screen, its top left corner first when the window is larger than the screen.
    return {std::max(screen->Left, std::min(frame.Left, screen->Left + screen->Width - frame.Width)),
            std::max(screen->Top, std::min(frame.Top, screen->Top + screen->Height - frame.Height))};
}

std::optional<WindowPlace> RestoredPlace(const IniFile& file, std::string_view section,
                                         const WindowLimits& window, std::span<const Area> screens) {
    if (!file.SectionExists(section)) return std::nullopt;
    // The window's size without its frame, which the file stores and a fixed-size window keeps.
    const long long currentWidth = window.Frame.Width - window.FrameWidth;
    const long long currentHeight = window.Frame.Height - window.FrameHeight;
    const bool resizable =
        window.MinimumWidth != window.MaximumWidth || window.MinimumHeight != window.MaximumHeight;
    const auto stored = [&](std::string_view key, long long fallback) {
        return static_cast<long long>(file.ReadInteger(section, key, static_cast<int>(fallback)));
    };
    WindowPlace place;
    place.Width = resizable ? stored(WidthKey, currentWidth) : currentWidth;
    place.Height = resizable ? stored(HeightKey, currentHeight) : currentHeight;
    Area wanted{stored(LeftKey, window.Frame.Left), stored(TopKey, window.Frame.Top),
                place.Width + window.FrameWidth, place.Height + window.FrameHeight};
    if (resizable) {
        // The screen the window would go to bounds its size.
        bool seen = false;
        // The screen is chosen for the frame at its stored size, before clamping. With no screens,
        // only the window's own limits bound the size.
        const Area* screen = ScreenFor(wanted, screens, seen);
        constexpr long long unbounded = std::numeric_limits<int>::max();
        place.Width = ClampedLength(place.Width, window.MinimumWidth, window.MaximumWidth,
                                    screen ? screen->Width - window.FrameWidth : unbounded);
        place.Height = ClampedLength(place.Height, window.MinimumHeight, window.MaximumHeight,
                                     screen ? screen->Height - window.FrameHeight : unbounded);
        wanted.Width = place.Width + window.FrameWidth;
        wanted.Height = place.Height + window.FrameHeight;
    }
    std::tie(place.Left, place.Top) = OnScreenCorner(wanted, screens);
    place.Show = ShowNamed(file.ReadString(section, StateKey, ""));
    // A state the window cannot take falls back to Normal: a tool window is never restored
    // minimised, and a fixed-size one never maximised.
    if ((place.Show == WindowShow::Minimized && window.ToolWindow) ||
        (place.Show == WindowShow::Maximized && !resizable))
        place.Show = WindowShow::Normal;
    return place;
}

}  // namespace oskel::ui

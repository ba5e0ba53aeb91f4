#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace oskel {
class IniFile;
}

namespace oskel::ui {

// Where a window goes from what "Oskel.ini" says of it: without Qt, so that the placement
// file's hostile values can be fuzzed. Every sum is taken in 64 bits: a stored place is
// any 32-bit number.

// A rectangle in screen pixels: its top left corner and its size.
struct Area {
    long long Left = 0;
    long long Top = 0;
    long long Width = 0;
    long long Height = 0;
};

enum class WindowShow { Normal, Minimized, Maximized };

// The keys of a window's section, and the names of its shows.
inline constexpr const char* LeftKey = "Left";
inline constexpr const char* TopKey = "Top";
inline constexpr const char* WidthKey = "Width";
inline constexpr const char* HeightKey = "Height";
inline constexpr const char* StateKey = "State";
const char* ShowName(WindowShow show);

// What the window is now and may become.
struct WindowLimits {
    Area Frame;                 // where it is now, its frame included
    long long FrameWidth = 0;   // the frame's width beyond the window's, both sides
    long long FrameHeight = 0;  // the frame's height beyond the window's, caption included
    long long MinimumWidth = 0, MinimumHeight = 0;  // the window's own, without the frame
    long long MaximumWidth = 0, MaximumHeight = 0;
    bool ToolWindow = false;  // restored minimised, it could hide the calculator for good
};

// The window as restored: the frame's top left corner, the window's size without the frame
// (within the screen it goes to, and at least its minimum), and how it shows.
struct WindowPlace {
    long long Left = 0;
    long long Top = 0;
    long long Width = 0;
    long long Height = 0;
    WindowShow Show = WindowShow::Normal;
};

// The section's place for the window, brought onto the screens; none when the file has no
// such section. A window of fixed size keeps its size.
std::optional<WindowPlace> RestoredPlace(const IniFile& file, std::string_view section,
                                         const WindowLimits& window, std::span<const Area> screens);

// Where a window with this frame goes so that it can be seen: unchanged when enough of it
// lies on one of the screens, else moved into the screen nearest to it.
std::pair<long long, long long> OnScreenCorner(const Area& frame, std::span<const Area> screens);

}  // namespace oskel::ui

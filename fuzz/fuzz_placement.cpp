// Bytes as "Oskel.ini", the first one choosing the screens: every window's restored place
// lies on a screen (enough of it to grab), its size within the screen and at least its
// minimum, a fixed window keeps its size, a tool window never starts minimised, and every
// value fits the int that Qt takes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "persistence/ini_file.h"
#include "ui/window_place.h"

namespace {

using namespace oskel::ui;
using oskel::fuzz::Fail;

// One window the target restores: its section name in the ini text and the limits handed to
// RestoredPlace for it.
struct Window {
    const char* Section;
    WindowLimits Limits;
};

// Fills WindowLimits from positional arguments so that each row of Windows stays one line; Frame
// is the window's default outer area, and FrameWidth and FrameHeight are what Check adds to the
// client size to get the outer size.
WindowLimits Limits(Area frame, long long frameWidth, long long frameHeight, long long minimumWidth,
                    long long minimumHeight, long long maximumWidth, long long maximumHeight, bool tool) {
    WindowLimits limits;
    limits.Frame = frame;
    limits.FrameWidth = frameWidth;
    limits.FrameHeight = frameHeight;
    limits.MinimumWidth = minimumWidth;
    limits.MinimumHeight = minimumHeight;
    limits.MaximumWidth = maximumWidth;
    limits.MaximumHeight = maximumHeight;
    limits.ToolWindow = tool;
    return limits;
}

// Stands for no maximum; it lies below the 1 << 31 cap in Check, so that cap never changes the
// limit for these windows.
constexpr long long QtMost = 16777215;  // QWIDGETSIZE_MAX

// frmMain has equal minimum and maximum, so Check treats it as fixed; frmRegisters has a zero
// minimum, where Check still demands one pixel; frmProgMem starts left of zero and has a finite
// maximum.
const Window Windows[] = {
    {"frmMain", Limits({100, 100, 459, 289}, 0, 0, 459, 289, 459, 289, false)},
    {"frmRegisters", Limits({600, 100, 184, 122}, 4, 24, 0, 0, QtMost, QtMost, true)},
    {"frmMem", Limits({600, 300, 170, 300}, 0, 0, 120, 90, QtMost, QtMost, true)},
    {"frmProgMem", Limits({-300, 50, 194, 344}, 4, 24, 60, 80, 2000, 3000, true)},
};

// The fifth layout holds no screens, which turns off the screen-size and on-screen checks in
// Check.
const std::vector<std::vector<Area>> Layouts = {
    {{0, 0, 1920, 1080}},
    {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}},
    {{-1920, 0, 1920, 1080}, {0, 200, 1024, 768}},
    {{0, 24, 100, 50}},
    {},
};

// Reads four bytes from at as a big-endian value, with bytes past the end taken as zero: bytes 01
// 02 at position 0 give 0x01020000.
std::int32_t Int32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(at + i < bytes.size() ? bytes[at + i] : 0);
    return static_cast<std::int32_t>(value);
}

// A layout from the table, or one screen anywhere that the bytes after the first describe.
std::vector<Area> Screens(std::string_view& bytes) {
    // An empty input counts as choice 0, the first layout, and has nothing to remove.
    const unsigned char choice = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
    bytes.remove_prefix(bytes.empty() ? 0 : 1);
    // Choices go modulo one more than the table size: with five layouts, a byte of 5, 11, 17 and
    // so on picks the free screen, any other byte indexes the table.
    if (choice % (Layouts.size() + 1) < Layouts.size()) return Layouts[choice % (Layouts.size() + 1)];
    // Anywhere, at least 100 pixels each way, and within an int as Qt's screens are.
    const Area screen{Int32(bytes, 0) / 2, Int32(bytes, 4) / 2, 100 + Int32(bytes, 8) % 8000 + 8000,
                      100 + Int32(bytes, 12) % 8000 + 8000};
    // The bytes that described the screen are not part of the ini text, even when fewer than 16
    // remain.
    bytes.remove_prefix(std::min<std::size_t>(16, bytes.size()));
    // Width and height are 100 plus a remainder from -7999 to 7999 plus 8000, so 101 to 16099;
    // halving the corner coordinates keeps corner plus size within an int.
    return {screen};
}

bool FitsInt(long long value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Fails the run at the first rule the restored place breaks; a window counts as fixed only when
// its minimum equals its maximum in both width and height.
void Check(const WindowPlace& place, const Window& window, const std::vector<Area>& screens) {
    const WindowLimits& limits = window.Limits;
    if (!FitsInt(place.Left) || !FitsInt(place.Top) || !FitsInt(place.Width) || !FitsInt(place.Height))
        Fail("a value out of an int's range");
    const bool resizable =
        limits.MinimumWidth != limits.MaximumWidth || limits.MinimumHeight != limits.MaximumHeight;
    // The outer frame is the client size plus the frame's extra: a frmRegisters client 180 wide
    // gives a frame 184 wide.
    const Area frame{place.Left, place.Top, place.Width + limits.FrameWidth,
                     place.Height + limits.FrameHeight};
    // A fixed window's outer size must match its table Frame exactly, whatever size the file held.
    if (!resizable && (frame.Width != limits.Frame.Width || frame.Height != limits.Frame.Height))
        Fail("a window of fixed size resized");
    if (resizable) {
        // A zero minimum still needs one pixel, so frmRegisters restored at width 0 fails.
        if (place.Width < std::max(limits.MinimumWidth, 1LL) ||
            place.Height < std::max(limits.MinimumHeight, 1LL))
            Fail("smaller than the window's minimum");
        // The allowed maximum is capped at 2^31 but never below the minimum, so a minimum above
        // the maximum still passes at the minimum.
        if (place.Width > std::max(limits.MinimumWidth, std::min(limits.MaximumWidth, 1LL << 31)) ||
            place.Height > std::max(limits.MinimumHeight, std::min(limits.MaximumHeight, 1LL << 31)))
            Fail("larger than the window's maximum");
        long long widest = 0;
        long long highest = 0;
        for (const Area& screen : screens) {
            // The largest client area any single screen leaves once the frame is taken off: a
            // 1920-wide screen with a 4-pixel frame allows 1916.
            widest = std::max(widest, screen.Width - limits.FrameWidth);
            highest = std::max(highest, screen.Height - limits.FrameHeight);
        }
        // Being larger than every screen is allowed only at the minimum, since the window cannot
        // shrink below it to fit.
        if (!screens.empty() &&
            ((place.Width > widest && place.Width > std::max(limits.MinimumWidth, 1LL)) ||
             (place.Height > highest && place.Height > std::max(limits.MinimumHeight, 1LL))))
            Fail("larger than every screen");
    }
    // The restored corner must be the very corner OnScreenCorner gives for this frame, so placing
    // the window again would move nothing.
    if (!screens.empty() && OnScreenCorner(frame, screens) != std::pair(place.Left, place.Top))
        Fail("not on a screen");
    if (limits.ToolWindow && place.Show == WindowShow::Minimized) Fail("a tool window restored minimised");
    if (!resizable && place.Show == WindowShow::Maximized) Fail("a window of fixed size maximised");
}

}  // namespace

// Screens consumes the leading byte, and 16 more for a free screen, before the rest is parsed as
// the ini text; a window with no restored place is skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<Area> screens = Screens(bytes);
    const oskel::IniFile file(bytes);
    for (const Window& window : Windows) {
        if (const auto place = RestoredPlace(file, window.Section, window.Limits, screens))
            Check(*place, window, screens);
    }
    return 0;
}

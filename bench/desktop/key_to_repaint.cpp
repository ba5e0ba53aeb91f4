// Sends one key to a window and measures how long the window takes to show a change in a
// rectangle of its picture. Used by bench/desktop_bench.sh: a key that stops a running
// program must change the display soon.
//
//   key_to_repaint WINDOW X Y WIDTH HEIGHT KEYSYM
//
// Prints the milliseconds from sending the key to the first changed picture, or fails after
// two seconds without a change. The key goes as xdotool's "key --window" sends it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct Watched {
    Window Target;
    int X, Y;
    unsigned Width, Height;
};

std::vector<char> Picture(Display* display, const Watched& region) {
    const auto destroy = [](XImage* image) { XDestroyImage(image); };  // a macro in Xutil.h
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, region.Target, region.X, region.Y, region.Width, region.Height, AllPlanes,
                  ZPixmap),
        destroy);
    if (!image) return {};
    const std::size_t size = static_cast<std::size_t>(image->bytes_per_line) * region.Height;
    return std::vector<char>(image->data, image->data + size);
}

void SendKey(Display* display, Window target, KeyCode keycode) {
    XKeyEvent event{};
    event.display = display;
    event.window = target;
    event.root = DefaultRootWindow(display);
    event.subwindow = None;
    event.time = CurrentTime;
    event.same_screen = True;
    event.keycode = keycode;
    for (const int type : {KeyPress, KeyRelease}) {
        event.type = type;
        XSendEvent(display, target, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent*>(&event));
    }
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: key_to_repaint WINDOW X Y WIDTH HEIGHT KEYSYM\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "key_to_repaint: no display\n");
        return 1;
    }
    const Watched region{static_cast<Window>(std::strtoul(argv[1], nullptr, 0)), std::atoi(argv[2]),
                         std::atoi(argv[3]), static_cast<unsigned>(std::atoi(argv[4])),
                         static_cast<unsigned>(std::atoi(argv[5]))};
    const KeySym keysym = XStringToKeysym(argv[6]);
    const KeyCode keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    const std::vector<char> before = Picture(display, region);
    if (keycode == 0 || before.empty()) {
        std::fprintf(stderr, "key_to_repaint: no such key or window\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point sent = Clock::now();
    SendKey(display, region.Target, keycode);
    while (Clock::now() - sent < std::chrono::seconds(2)) {
        if (Picture(display, region) != before) {
            const std::chrono::duration<double, std::milli> taken = Clock::now() - sent;
            std::printf("%.1f\n", taken.count());
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));  // leave the processor to the window
    }
    std::fprintf(stderr, "key_to_repaint: the picture did not change\n");
    return 1;
}

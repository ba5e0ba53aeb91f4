#pragma once

#include <span>

namespace oskel::ui {

// The window's icon at the sizes a frame, a task bar and a notification area show, rendered from
// its SVG at build time (resources/icons): so the start reads ready pixels and draws no SVG.
struct IconPixels {
    int Size;                   // of each side, in pixels
    const unsigned char* Rgba;  // Size x Size pixels, row after row: R, G, B, A, premultiplied
};

// Every size made, smallest first.
std::span<const IconPixels> WindowIconPixels();

}  // namespace oskel::ui

#pragma once

#include <string>

namespace oskel::web {

// Everything the page needs to draw and name the calculator, as one JSON object: the
// layout, the colours, the segment outlines, the annunciators and every key with its
// labels, place, accessible name and help texts. It never changes while the page runs.
std::string FaceJson();

}  // namespace oskel::web

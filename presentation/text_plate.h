// Plates behind texts drawn on the scene: a shade, dark or light, just opaque enough that the text stands a
// given contrast apart from it whatever the scene behind shows (bright noon sky, the shaded corners, a lit
// ground or the night).
#pragma once

#include <string_view>

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace presentation {

struct Plate {
  runtime::Colour colour;
  double alpha = 0;
  // Whether the text is still added to the plate: where added light cannot stand far enough apart from
  // any plate, the text is laid plainly on it instead.
  bool additive = false;
};

// The least opaque plate under which `text` (added to what lies under it when `additive`) stands `ratio`
// apart from the plate whatever lies behind the plate: a dark one, or a light one of `light_shade`.
Plate plate_for(runtime::Colour text, bool additive, double ratio, runtime::Colour light_shade);
Plate plate_for(runtime::Colour text, bool additive, double ratio);
// The least opacity of a plate of `shade` under which `text` stands `ratio` apart over any backdrop; above 1
// when none does.
double plate_alpha(runtime::Colour text, runtime::Colour shade, double ratio);

// The box a text covers as the canvas lays it out, by its alignment.
runtime::Box text_extent(runtime::Canvas& canvas, std::string_view s, double x, double y,
                         const runtime::TextStyle& style);

// Draws a text on its own plate. `additive` says the canvas adds this text to what lies under it.
void draw_plated_text(runtime::Canvas& canvas, std::string_view s, double x, double y,
                      const runtime::TextStyle& style, double ratio, bool additive = false);

}  // namespace presentation

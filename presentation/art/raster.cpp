// Cairo surfaces over runtime::Image pixels.
#include "presentation/art/raster.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace presentation::art {

// Lets Cairo draw directly into the pixel buffer of a runtime::Image, which starts out
// transparent. The buffer must stay in place while the surface exists, so taking the image ends
// drawing first and only then moves the pixels out. The ellipse helper only adds to a path,
// leaving paint to its caller.
runtime::Image blank_image(int width, int height) {
  runtime::Image img;
  img.width = width;
  img.height = height;
  img.argb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  return img;
}

Raster::Raster(double width, double height, double resolution)
    : image_(blank_image(static_cast<int>(std::lround(width * resolution)),
                         static_cast<int>(std::lround(height * resolution)))),
      resolution_(resolution) {
  // ARGB32 rows are always width * 4 bytes, the layout of runtime::Image.
  surface_ =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image_.argb.data()),
                                          CAIRO_FORMAT_ARGB32, image_.width, image_.height, image_.width * 4);
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, resolution, resolution);
}

Raster::~Raster() {
  finish();
}

// The flush completes pending writes to the pixels. Clearing both pointers lets the destructor
// call this again after take without effect.
void Raster::finish() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) {
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
  }
  cr_ = nullptr;
  surface_ = nullptr;
}

runtime::Image Raster::take() {
  finish();
  return std::move(image_);
}

void ellipse_path(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
  // Without a new sub-path, a line would join the previous point to the ellipse.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
}

}  // namespace presentation::art

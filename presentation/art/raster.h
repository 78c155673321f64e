// A Cairo context drawing straight into a runtime::Image, in logical units scaled by the resolution.
#pragma once

#include <cairo.h>

#include "runtime/image.h"

namespace presentation::art {

class Raster {
 public:
  // An image of round(width * resolution) by round(height * resolution) pixels, cleared to transparent.
  Raster(double width, double height, double resolution);
  ~Raster();
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;

  cairo_t* cr() const { return cr_; }
  double resolution() const { return resolution_; }
  // Ends drawing and hands the pixels over; the raster is spent afterwards.
  runtime::Image take();

 private:
  void finish();
  runtime::Image image_;
  double resolution_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

// An image of the given pixel size, transparent.
runtime::Image blank_image(int width, int height);

// Adds an ellipse centred on (x, y) with radii rx and ry, turned by `angle` radians, as a new sub-path.
void ellipse_path(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0);

}  // namespace presentation::art

// Pixel work on finished pictures: compositing layers, counting coverage, hit masks, greyed copies.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "runtime/image.h"
#include "runtime/sprite_registry.h"

namespace presentation::art {

// Paints img over the context's target at the device origin, through the current clip.
void paint_image(cairo_t* cr, const runtime::Image& img, double alpha = 1);
// Paints img with its top-left corner at device pixel (x, y), scaled.
void paint_image_at(cairo_t* cr, const runtime::Image& img, double x, double y, double scale);

// Pixels whose alpha is at least the threshold.
std::size_t coverage(const runtime::Image& img, std::uint8_t threshold);

// The tap shape of a picture drawn at resolution 1: alpha at least the threshold.
constexpr std::uint8_t kMaskAlpha = 96;
std::shared_ptr<const runtime::HitMask> mask_of(const runtime::Image& img);

// The union of several pictures' tap shapes (all the same size).
std::shared_ptr<const runtime::HitMask> mask_of_all(const runtime::Image* images, std::size_t count);

// A greyed, dimmed copy: what a locked ground looks like.
runtime::Image greyed(const runtime::Image& img, double brightness);
void grey_in_place(runtime::Image& img, double brightness);

}  // namespace presentation::art

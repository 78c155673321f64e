// Compositing, coverage and mask extraction over premultiplied ARGB32 pixels.
#include "presentation/art/image_ops.h"

#include "runtime/packed_art.h"

namespace presentation::art {

namespace {

// Composites finished premultiplied images onto a cairo target and reads their alpha for counts
// and hit masks. Both public painters end in the same routine, which wraps the image's own pixels
// in a temporary surface, drops the caller's transform but keeps its clip, and restores the
// context before letting the surface go. Counting and masking share one test on the whole 32-bit
// pixel, so they agree on what a threshold means.
void paint(cairo_t* cr, const runtime::Image& img, double x, double y, double scale, double alpha) {
  // Cairo only reads the pixels here; the surface never outlives the call.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(img.argb.data()));
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, img.width, img.height, img.width * 4);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  if (scale != 1) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  if (alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

}  // namespace

void paint_image(cairo_t* cr, const runtime::Image& img, double alpha) {
  paint(cr, img, 0, 0, 1, alpha);
}

void paint_image_at(cairo_t* cr, const runtime::Image& img, double x, double y, double scale) {
  paint(cr, img, x, y, scale, 1);
}

std::size_t coverage(const runtime::Image& img, std::uint8_t threshold) {
  std::size_t n = 0;
  const std::uint32_t* p = img.argb.data();
  const std::uint32_t* end = p + img.argb.size();
  const std::uint32_t limit = static_cast<std::uint32_t>(threshold) << 24;
  // Alpha is the top byte, so comparing whole words compares alpha whatever the colour: threshold
  // 96 gives the limit 0x60000000, which alpha 96 reaches and alpha 95, at most 0x5FFFFFFF, does
  // not.
  for (; p != end; ++p) n += *p >= limit;
  return n;
}

std::shared_ptr<const runtime::HitMask> mask_of(const runtime::Image& img) {
  return mask_of_all(&img, 1);
}

std::shared_ptr<const runtime::HitMask> mask_of_all(const runtime::Image* images, std::size_t count) {
  // The first image sets the mask's size, so count must be at least 1.
  const int w = images[0].width, h = images[0].height;
  auto mask = std::make_shared<runtime::HitMask>(w, h);
  const std::uint32_t limit = static_cast<std::uint32_t>(kMaskAlpha) << 24;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t* p = images[i].argb.data();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x, ++p)
        if (*p >= limit) mask->set(x, y, true);
  }
  return mask;
}

runtime::Image greyed(const runtime::Image& img, double brightness) {
  runtime::Image out = img;
  grey_in_place(out, brightness);
  return out;
}

void grey_in_place(runtime::Image& out, double brightness) {
  runtime::grey_in_place(out.argb, brightness);
}

}  // namespace presentation::art

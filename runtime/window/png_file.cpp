// PNG output through Cairo, whose ARGB32 layout is the one the renderer's surface holds.
#include "runtime/window/png_file.h"

#include <cairo.h>

#include <cstring>
#include <vector>

namespace runtime::window {

bool write_png(const std::uint32_t* pixels, int width, int height, int pitch,
               const std::filesystem::path& file) {
  if (width <= 0 || height <= 0) return false;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  std::vector<unsigned char> data(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data.data() + static_cast<std::size_t>(y) * stride);
    const auto* src = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) +
                                                             static_cast<std::size_t>(y) * pitch);
    // The picture is opaque; whatever alpha the renderer left is not part of it.
    for (int x = 0; x < width; ++x) row[x] = src[x] | 0xFF000000u;
  }
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(data.data(), CAIRO_FORMAT_ARGB32, width, height, stride);
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace runtime::window

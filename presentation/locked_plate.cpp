// Greying pixels, and the locked plates made from the packed plates.
#include "presentation/locked_plate.h"

#include <algorithm>

#include "runtime/packed_art.h"

namespace presentation {

void grey_in_place(std::vector<std::uint32_t>& argb, double brightness) {
  const auto k = static_cast<std::uint32_t>(std::clamp(brightness, 0.0, 1.0) * 256);
  for (std::uint32_t& p : argb) {
    const std::uint32_t v = p, a = v >> 24;
    // Luma of premultiplied channels stays premultiplied.
    std::uint32_t y = (((v >> 16) & 255) * 77 + ((v >> 8) & 255) * 151 + (v & 255) * 28) >> 8;
    y = (y * k) >> 8;
    if (y > a) y = a;
    p = (a << 24) | (y << 16) | (y << 8) | y;
  }
}

runtime::PackedSprite locked_plate(const runtime::PackedSprite& plate) {
  runtime::PackedSprite locked = plate;
  // Frames packed as changes on an earlier one are made on its pixels, so every one is unpacked in order.
  std::vector<std::vector<std::uint32_t>> pixels(plate.distinct.size());
  for (std::size_t i = 0; i < plate.distinct.size(); ++i) {
    const runtime::PackedFrame& f = plate.distinct[i];
    pixels[i] = f.base < 0 ? runtime::unpack(f)
                           : runtime::unpack(f, plate.distinct[static_cast<std::size_t>(f.base)],
                                             pixels[static_cast<std::size_t>(f.base)]);
  }
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    runtime::PackedFrame& f = locked.distinct[i];
    std::vector<std::uint32_t> grey = pixels[i];
    grey_in_place(grey, kLockedBrightness);
    f.base = -1;
    f.bytes =
        grey.empty() ? std::vector<std::uint8_t>{} : runtime::packed_bytes(grey, runtime::Packing::fast);
  }
  return locked;
}

}  // namespace presentation

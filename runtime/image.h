// A picture in memory: premultiplied ARGB32 pixels, the layout Cairo draws into and textures are made from.
#pragma once

#include <cstdint>
#include <vector>

namespace runtime {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  // row by row, width * height pixels

  std::uint8_t alpha_at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return static_cast<std::uint8_t>(
        argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] >>
        24);
  }
};

}  // namespace runtime

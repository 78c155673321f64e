// Cutting frames to their ink and compressing them with zlib at its fastest level, which shrinks this flat
// vector art some tenfold at a few hundred megabytes a second.
#include "runtime/window/packed_art.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace runtime::window {

namespace {

// The smallest rectangle holding every pixel that is not fully transparent; empty when there is none.
PackedFrame ink_bounds(const Image& image) {
  // The bounds start inside out, so the first inked row sets all four, and an x1 still at -1 after
  // the loop means no ink was found.
  int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* row =
        image.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
    int first = 0;
    while (first < image.width && (row[first] >> 24) == 0) ++first;
    if (first == image.width) continue;
    // This scan needs no bound check: the row is known to hold an inked pixel, so it stops at
    // `first` at the latest.
    int last = image.width - 1;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  PackedFrame f;
  if (x1 < 0) return f;
  // Both edges are inclusive, hence the + 1: ink in columns 3 to 7 gives x 3 and w 5.
  f.x = x0, f.y = y0, f.w = x1 - x0 + 1, f.h = y1 - y0 + 1;
  return f;
}

PackedFrame pack_frame(const Image& image) {
  // The rows are read by raw pointer below, so an image with fewer pixels than its size claims is
  // packed as an empty frame.
  if (image.width <= 0 || image.height <= 0 ||
      image.argb.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return {};
  PackedFrame f = ink_bounds(image);
  if (f.w == 0) return f;
  std::vector<std::uint32_t> ink;
  ink.reserve(static_cast<std::size_t>(f.w) * static_cast<std::size_t>(f.h));
  for (int y = f.y; y < f.y + f.h; ++y) {
    const std::uint32_t* row = image.argb.data() +
                               static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                               static_cast<std::size_t>(f.x);
    ink.insert(ink.end(), row, row + f.w);
  }
  const auto raw = static_cast<uLong>(ink.size() * sizeof(std::uint32_t));
  // zlib takes the buffer's capacity in `size` and puts the written length back there.
  // compressBound is the worst case, so the buffer cannot be too small for the data.
  uLongf size = compressBound(raw);
  f.bytes.resize(size);
  if (compress2(f.bytes.data(), &size, reinterpret_cast<const Bytef*>(ink.data()), raw, Z_BEST_SPEED) != Z_OK)
    return {};
  f.bytes.resize(size);
  f.bytes.shrink_to_fit();
  return f;
}

}  // namespace

PackedSprite pack(SpriteFrames drawn) {
  PackedSprite out;
  out.info = drawn.info;
  out.resolution = drawn.resolution;
  out.first_frame = drawn.first_frame;
  out.part = drawn.part;
  Image* previous = nullptr;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  auto let_go = [](Image& image) { std::vector<std::uint32_t>().swap(image.argb); };
  for (Image& image : drawn.frames) {
    // `previous` stays on the first frame of a run and keeps its pixels, so each frame is compared
    // with the last distinct one. Drawn frames A A B A give `frames` 0 0 1 2 and three entries in
    // `distinct`: the later A is packed again, since only neighbours are compared.
    if (previous && previous->width == image.width && previous->height == image.height &&
        previous->argb.size() == image.argb.size() &&
        std::memcmp(previous->argb.data(), image.argb.data(), image.argb.size() * 4) == 0) {
      out.frames.push_back(out.frames.back());
      let_go(image);
      continue;
    }
    // Only now can the old pixels go, as the comparison above still read them.
    if (previous) let_go(*previous);
    previous = &image;
    out.frames.push_back(static_cast<int>(out.distinct.size()));
    out.distinct.push_back(pack_frame(image));
  }
  if (previous) let_go(*previous);
  return out;
}

std::vector<std::uint32_t> unpack(const PackedFrame& frame) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frame.w) * static_cast<std::size_t>(frame.h));
  if (pixels.empty()) return pixels;
  auto size = static_cast<uLongf>(pixels.size() * sizeof(std::uint32_t));
  // The length is checked as well as the status, because a valid stream may hold fewer bytes than
  // w * h pixels need.
  if (uncompress(reinterpret_cast<Bytef*>(pixels.data()), &size, frame.bytes.data(),
                 static_cast<uLong>(frame.bytes.size())) != Z_OK ||
      size != pixels.size() * sizeof(std::uint32_t))
    return {};
  return pixels;
}

std::size_t packed_size(const PackedSprite& sprite) {
  std::size_t n = 0;
  for (const PackedFrame& f : sprite.distinct) n += f.bytes.size();
  return n;
}

}  // namespace runtime::window

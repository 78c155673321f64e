// Cutting frames to their ink and compressing them with zlib: at its fastest level this flat vector art
// shrinks some tenfold at a few hundred megabytes a second. Packed small, for art packed once and shipped,
// zlib works hardest and a frame that differs from the one before in a few places (a building's
// construction steps) keeps only its changes, which pack several times smaller.
#include "runtime/packed_art.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace runtime {

namespace {

// The smallest rectangle holding every pixel that is not fully transparent; empty when there is none.
PackedFrame ink_bounds(const Image& image) {
  int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* row =
        image.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
    int first = 0;
    while (first < image.width && (row[first] >> 24) == 0) ++first;
    if (first == image.width) continue;
    int last = image.width - 1;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  PackedFrame f;
  if (x1 < 0) return f;
  f.x = x0, f.y = y0, f.w = x1 - x0 + 1, f.h = y1 - y0 + 1;
  return f;
}

// The image's pixels in the frame's rectangle, row by row.
std::vector<std::uint32_t> pixels_in(const Image& image, const PackedFrame& f) {
  std::vector<std::uint32_t> ink;
  ink.reserve(static_cast<std::size_t>(f.w) * static_cast<std::size_t>(f.h));
  for (int y = f.y; y < f.y + f.h; ++y) {
    const std::uint32_t* row = image.argb.data() +
                               static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                               static_cast<std::size_t>(f.x);
    ink.insert(ink.end(), row, row + f.w);
  }
  return ink;
}

std::vector<std::uint8_t> compressed(const std::vector<std::uint32_t>& pixels, int level) {
  const auto raw = static_cast<uLong>(pixels.size() * sizeof(std::uint32_t));
  uLongf size = compressBound(raw);
  std::vector<std::uint8_t> bytes(size);
  if (compress2(bytes.data(), &size, reinterpret_cast<const Bytef*>(pixels.data()), raw, level) != Z_OK)
    return {};
  bytes.resize(size);
  bytes.shrink_to_fit();
  return bytes;
}

bool whole(const Image& image) {
  return image.width > 0 && image.height > 0 &&
         image.argb.size() >= static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

PackedFrame pack_frame(const Image& image, int level) {
  if (!whole(image)) return {};
  PackedFrame f = ink_bounds(image);
  if (f.w == 0) return f;
  f.bytes = compressed(pixels_in(image, f), level);
  if (f.bytes.empty()) return {};
  return f;
}

// Packs the frame as its changes on `base` (an image of the same size, distinct frame `base_index`) when
// they take fewer bytes than the frame alone.
void pack_as_changes(PackedFrame& f, const Image& image, const Image& base, int base_index, int level) {
  if (f.w == 0 || !whole(base) || base.width != image.width || base.height != image.height) return;
  std::vector<std::uint32_t> changes = pixels_in(image, f);
  const std::vector<std::uint32_t> before = pixels_in(base, f);
  for (std::size_t i = 0; i < changes.size(); ++i) changes[i] ^= before[i];
  std::vector<std::uint8_t> bytes = compressed(changes, level);
  if (bytes.empty() || bytes.size() >= f.bytes.size()) return;
  f.bytes = std::move(bytes);
  f.base = base_index;
}

bool same(const Image& a, const Image& b) {
  return a.width == b.width && a.height == b.height && a.argb.size() == b.argb.size() &&
         std::memcmp(a.argb.data(), b.argb.data(), a.argb.size() * 4) == 0;
}

// The frame's bytes inflated: its pixels, or its changes on its base.
std::vector<std::uint32_t> inflated(const PackedFrame& frame) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frame.w) * static_cast<std::size_t>(frame.h));
  if (pixels.empty()) return pixels;
  auto size = static_cast<uLongf>(pixels.size() * sizeof(std::uint32_t));
  if (uncompress(reinterpret_cast<Bytef*>(pixels.data()), &size, frame.bytes.data(),
                 static_cast<uLong>(frame.bytes.size())) != Z_OK ||
      size != pixels.size() * sizeof(std::uint32_t))
    return {};
  return pixels;
}

}  // namespace

PackedSprite pack(SpriteFrames drawn, Packing packing) {
  const bool small = packing == Packing::small;
  const int level = small ? Z_BEST_COMPRESSION : Z_BEST_SPEED;
  PackedSprite out;
  out.info = drawn.info;
  out.resolution = drawn.resolution;
  out.first_frame = drawn.first_frame;
  out.part = drawn.part;
  Image* previous = nullptr;
  auto let_go = [](Image& image) { std::vector<std::uint32_t>().swap(image.argb); };
  for (Image& image : drawn.frames) {
    if (previous && same(*previous, image)) {
      out.frames.push_back(out.frames.back());
      let_go(image);
      continue;
    }
    PackedFrame f = pack_frame(image, level);
    if (small && previous)
      pack_as_changes(f, image, *previous, static_cast<int>(out.distinct.size()) - 1, level);
    if (previous) let_go(*previous);
    previous = &image;
    out.frames.push_back(static_cast<int>(out.distinct.size()));
    out.distinct.push_back(std::move(f));
  }
  // The last frame is what a finished building shows for ever: it is made from its own bytes alone.
  if (previous && out.distinct.back().base >= 0) out.distinct.back() = pack_frame(*previous, level);
  if (previous) let_go(*previous);
  return out;
}

std::vector<std::uint32_t> unpack(const PackedFrame& frame) {
  if (frame.base >= 0) return {};
  return inflated(frame);
}

std::vector<std::uint32_t> unpack(const PackedFrame& frame, const PackedFrame& base,
                                  const std::vector<std::uint32_t>& base_pixels) {
  if (frame.base < 0) return inflated(frame);
  if (base_pixels.size() != static_cast<std::size_t>(base.w) * static_cast<std::size_t>(base.h)) return {};
  std::vector<std::uint32_t> pixels = inflated(frame);
  if (pixels.empty()) return pixels;
  // Outside the base's ink the base is transparent, nothing: the changes are the pixels there.
  const int x0 = std::max(frame.x, base.x), x1 = std::min(frame.x + frame.w, base.x + base.w);
  const int y0 = std::max(frame.y, base.y), y1 = std::min(frame.y + frame.h, base.y + base.h);
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row =
        pixels.data() + static_cast<std::size_t>(y - frame.y) * static_cast<std::size_t>(frame.w);
    const std::uint32_t* before =
        base_pixels.data() + static_cast<std::size_t>(y - base.y) * static_cast<std::size_t>(base.w);
    for (int x = x0; x < x1; ++x) row[x - frame.x] ^= before[x - base.x];
  }
  return pixels;
}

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

std::size_t packed_size(const PackedSprite& sprite) {
  std::size_t n = 0;
  for (const PackedFrame& f : sprite.distinct) n += f.bytes.size();
  return n;
}

}  // namespace runtime

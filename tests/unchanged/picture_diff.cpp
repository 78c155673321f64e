// tarrowmark_picture_diff: shrinks a screenshot to the small size its reference is kept at and compares the
// two within a tolerance, saying where they differ.
//   tarrowmark_picture_diff shrink SHOT.png SMALL.png
//   tarrowmark_picture_diff compare SHOT.png REFERENCE.png SMALL.png DIFF.png
// compare writes the shrunk shot to SMALL.png and, when they differ, DIFF.png: the reference greyed with
// the differing pixels in red. Exit 0 when alike, 1 when they differ, 2 on an error.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 480, kHeight = 270;
// A pixel differs when a channel is further off than this; pictures differ when more pixels than kAllowed do.
constexpr int kTolerance = 12;
constexpr long kAllowed = 20;
// The report's map of where: one character for each cell of kCellsX by kCellsY.
constexpr int kCellsX = 32, kCellsY = 18;

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

bool read_png(const std::string& path, Picture& out) {
  Surface s(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(s.get());
  out.width = cairo_image_surface_get_width(s.get());
  out.height = cairo_image_surface_get_height(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  const unsigned char* data = cairo_image_surface_get_data(s.get());
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<std::size_t>(y) * out.width + x] =
          reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x] & 0xffffff;
  return true;
}

bool write_png(const std::string& path, const Picture& p) {
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height), cairo_surface_destroy);
  cairo_surface_flush(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x] =
          p.pixels[static_cast<std::size_t>(y) * p.width + x];
  cairo_surface_mark_dirty(s.get());
  return cairo_surface_write_to_png(s.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

int channel(std::uint32_t pixel, int shift) {
  return static_cast<int>((pixel >> shift) & 0xff);
}

// The mean of each block of source pixels; the shot must be a whole multiple of the small size.
bool shrink(const Picture& in, Picture& out) {
  if (in.width % kWidth != 0 || in.height % kHeight != 0 || in.width / kWidth != in.height / kHeight)
    return false;
  const int f = in.width / kWidth;
  out = {kWidth, kHeight, std::vector<std::uint32_t>(static_cast<std::size_t>(kWidth) * kHeight)};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < f; ++dy)
        for (int dx = 0; dx < f; ++dx) {
          const std::uint32_t p = in.pixels[static_cast<std::size_t>(y * f + dy) * in.width + x * f + dx];
          for (int c = 0; c < 3; ++c) sum[c] += channel(p, 16 - 8 * c);
        }
      std::uint32_t mean = 0;
      for (int c = 0; c < 3; ++c)
        mean = mean << 8 | static_cast<std::uint32_t>((sum[c] + f * f / 2) / (f * f));
      out.pixels[static_cast<std::size_t>(y) * kWidth + x] = mean;
    }
  }
  return true;
}

bool shrink_shot(const std::string& shot, Picture& small) {
  Picture full;
  if (!read_png(shot, full)) {
    std::fprintf(stderr, "picture_diff: cannot read %s\n", shot.c_str());
    return false;
  }
  if (!shrink(full, small)) {
    std::fprintf(stderr, "picture_diff: %s is %dx%d, not a whole multiple of %dx%d\n", shot.c_str(),
                 full.width, full.height, kWidth, kHeight);
    return false;
  }
  return true;
}

// 0 alike, 1 differ; the report goes to stdout.
int compare(const Picture& shot, const Picture& ref, const std::string& diff_path) {
  long differing = 0;
  int worst = 0, left = kWidth, top = kHeight, right = -1, bottom = -1;
  std::vector<bool> cells(kCellsX * kCellsY, false);
  Picture diff = ref;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
      int off = 0;
      for (int shift = 0; shift <= 16; shift += 8)
        off = std::max(off, std::abs(channel(shot.pixels[i], shift) - channel(ref.pixels[i], shift)));
      worst = std::max(worst, off);
      const int grey =
          (channel(ref.pixels[i], 16) + channel(ref.pixels[i], 8) + channel(ref.pixels[i], 0)) / 6;
      diff.pixels[i] = static_cast<std::uint32_t>(grey * 0x010101);
      if (off <= kTolerance) continue;
      diff.pixels[i] = 0xff0000;
      ++differing;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
      cells[static_cast<std::size_t>(y * kCellsY / kHeight) * kCellsX + x * kCellsX / kWidth] = true;
    }
  }
  if (differing <= kAllowed) {
    std::printf("alike: %ld pixels off by more than %d (up to %ld allowed), largest difference %d\n",
                differing, kTolerance, kAllowed, worst);
    return 0;
  }
  // In the game's 1920 by 1080 units, four per small pixel.
  std::printf(
      "%ld of %d pixels differ by more than %d of 255 (largest %d), within x %d..%d, y %d..%d of "
      "1920x1080:\n",
      differing, kWidth * kHeight, kTolerance, worst, left * 4, right * 4 + 3, top * 4, bottom * 4 + 3);
  for (int cy = 0; cy < kCellsY; ++cy) {
    std::string row = "  |";
    for (int cx = 0; cx < kCellsX; ++cx)
      row += cells[static_cast<std::size_t>(cy) * kCellsX + cx] ? '#' : '.';
    std::printf("%s|\n", row.c_str());
  }
  if (!write_png(diff_path, diff)) std::fprintf(stderr, "picture_diff: cannot write %s\n", diff_path.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 3 && a[0] == "shrink") {
    Picture small;
    if (!shrink_shot(a[1], small)) return 2;
    return write_png(a[2], small) ? 0 : 2;
  }
  if (a.size() == 5 && a[0] == "compare") {
    Picture small, ref;
    if (!shrink_shot(a[1], small)) return 2;
    if (!write_png(a[3], small)) return 2;
    if (!read_png(a[2], ref) || ref.width != kWidth || ref.height != kHeight) {
      std::fprintf(stderr, "picture_diff: no %dx%d reference at %s\n", kWidth, kHeight, a[2].c_str());
      return 2;
    }
    return compare(small, ref, a[4]);
  }
  std::fprintf(stderr,
               "usage: tarrowmark_picture_diff shrink SHOT.png SMALL.png\n"
               "       tarrowmark_picture_diff compare SHOT.png REFERENCE.png SMALL.png DIFF.png\n");
  return 2;
}

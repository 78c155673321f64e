// Sampling a picture at a coarse grid as its texture would be sampled, and checking the grid's shading
// against every pixel.
#include "runtime/window/smooth_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime::window {

namespace {

constexpr int kSteps[] = {32, 16};  // pixels between mesh points, coarsest first
// How far, per channel, the shading may stray from a pixel: a smooth picture's own rounding to whole levels
// strays up to two from the smooth shades it stands for.
constexpr double kLevels = 2.5;

using Channels = std::array<double, 4>;  // a, r, g, b

Channels channels(std::uint32_t p) {
  return {static_cast<double>(p >> 24), static_cast<double>((p >> 16) & 0xFF),
          static_cast<double>((p >> 8) & 0xFF), static_cast<double>(p & 0xFF)};
}

// The picture at a point of its own (pixel centres at i + 0.5), smoothed and held at its edges, as a
// texture sampler gives it.
Channels sample(const std::vector<std::uint32_t>& px, int w, int h, double x, double y) {
  const double fx = std::clamp(x - 0.5, 0.0, w - 1.0), fy = std::clamp(y - 0.5, 0.0, h - 1.0);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
  const double tx = fx - x0, ty = fy - y0;
  auto at = [&](int xx, int yy) { return channels(px[static_cast<std::size_t>(yy) * w + xx]); };
  const Channels a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
  Channels out{};
  for (int k = 0; k < 4; ++k)
    out[k] = (a[k] * (1 - tx) + b[k] * tx) * (1 - ty) + (c[k] * (1 - tx) + d[k] * tx) * ty;
  return out;
}

std::vector<float> stops(int length, int step) {
  std::vector<float> out;
  for (int v = 0; v < length; v += step) out.push_back(static_cast<float>(v));
  out.push_back(static_cast<float>(length));
  return out;
}

std::optional<SmoothMesh> try_step(const std::vector<std::uint32_t>& px, int w, int h, int step) {
  SmoothMesh m;
  m.xs = stops(w, step);
  m.ys = stops(h, step);
  const int columns = static_cast<int>(m.xs.size()), rows = static_cast<int>(m.ys.size());
  std::vector<Channels> points;
  points.reserve(static_cast<std::size_t>(columns) * rows);
  for (float y : m.ys)
    for (float x : m.xs) points.push_back(sample(px, w, h, x, y));
  // Every pixel against the shading of the triangle it lies in: each cell is cut from its top left corner
  // to its bottom right one, as the triangles are drawn.
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      const Channels& tl = points[static_cast<std::size_t>(r * columns + c)];
      const Channels& tr = points[static_cast<std::size_t>(r * columns + c + 1)];
      const Channels& bl = points[static_cast<std::size_t>((r + 1) * columns + c)];
      const Channels& br = points[static_cast<std::size_t>((r + 1) * columns + c + 1)];
      const double x0 = m.xs[static_cast<std::size_t>(c)], cw = m.xs[static_cast<std::size_t>(c) + 1] - x0;
      const double y0 = m.ys[static_cast<std::size_t>(r)], ch = m.ys[static_cast<std::size_t>(r) + 1] - y0;
      bool ink = false;
      for (int y = static_cast<int>(y0); y < static_cast<int>(y0 + ch); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x0 + cw); ++x) {
          const double fx = (x + 0.5 - x0) / cw, fy = (y + 0.5 - y0) / ch;
          const Channels p = channels(px[static_cast<std::size_t>(y) * w + x]);
          if (p[0] > 0) ink = true;
          for (int k = 0; k < 4; ++k) {
            const double shade = fx >= fy ? tl[k] + fx * (tr[k] - tl[k]) + fy * (br[k] - tr[k])
                                          : tl[k] + fy * (bl[k] - tl[k]) + fx * (br[k] - bl[k]);
            if (std::fabs(shade - p[k]) > kLevels) return std::nullopt;
          }
        }
      if (!ink && tl[0] == 0 && tr[0] == 0 && bl[0] == 0 && br[0] == 0) continue;
      const int i = r * columns + c;
      m.triangles.insert(m.triangles.end(), {i, i + 1, i + columns + 1, i, i + columns + 1, i + columns});
    }
  m.colours.reserve(points.size());
  for (const Channels& p : points) {
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    m.colours.push_back(byte(p[0]) << 24 | byte(p[1]) << 16 | byte(p[2]) << 8 | byte(p[3]));
  }
  return m;
}

}  // namespace

std::optional<SmoothMesh> smooth_mesh(const std::vector<std::uint32_t>& pixels, int w, int h) {
  if (w * h < kSmallestMeshed || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
    return std::nullopt;
  for (int step : kSteps)
    if (auto m = try_step(pixels, w, h, step)) return m;
  return std::nullopt;
}

}  // namespace runtime::window

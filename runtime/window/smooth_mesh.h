// A smooth picture (a glow, a shade) as a coarse mesh of coloured points: drawn as shaded triangles with no
// texture, it costs a GPU or a CPU rasteriser far less than a smoothed texture over the same pixels. A
// picture gets a mesh only when the mesh's shading comes within a few levels of every one of its pixels,
// no further than the picture's own rounding strays from the smooth shades it was drawn from.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace runtime::window {

struct SmoothMesh {
  std::vector<float> xs, ys;           // the points' columns and rows, in pixels of the picture (0 to w, h)
  std::vector<std::uint32_t> colours;  // premultiplied ARGB at each point, row by row
  std::vector<int> triangles;          // three point indices each, leaving out cells with no ink
};

// Pictures of fewer pixels cost too little as textures to gain from a mesh.
constexpr int kSmallestMeshed = 256 * 256;

// The mesh of a w by h picture of premultiplied ARGB pixels, or nothing when the picture is too small to
// gain or not smooth enough.
std::optional<SmoothMesh> smooth_mesh(const std::vector<std::uint32_t>& pixels, int w, int h);

}  // namespace runtime::window

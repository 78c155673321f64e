// Big sprites drawn by their inked parts only, and copies that land texel for pixel sampled nearest, give
// the picture of whole, smoothed copies; smooth big sprites drawn as meshes of colours come within a few
// levels of it. On an accelerated renderer (OpenGL through the off-screen video driver; skipped where there
// is none).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/packed_art.h"
#include "runtime/window/sdl_canvas.h"
#include "runtime/window/sdl_session.h"
#include "runtime/window/smooth_mesh.h"
#include "tests/window/accelerated_window.h"

namespace {

using runtime::Colour;
using runtime::window::SdlCanvas;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kBlob = 1, kVignette = 2, kGlow = 3;

// Premultiplied ARGB of one colour at an opacity.
std::uint32_t premultiplied(double a, int r, int g, int b) {
  auto c = [a](int v) { return static_cast<std::uint32_t>(std::lround(v * a)); };
  return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// A soft-edged diamond with empty corners and a hole (a floating plate), and a frame-sized shade that is
// empty in the middle (a vignette): both big enough to be cut into parts.
runtime::SpriteFrames big_sprite(int id) {
  runtime::SpriteFrames s;
  const int w = id == kBlob ? 700 : kWidth, h = id == kBlob ? 430 : kHeight;
  s.info.width = w, s.info.height = h, s.info.origin_x = w / 2.0, s.info.origin_y = h / 2.0;
  s.resolution = 1;
  runtime::Image image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = std::fabs(x - w / 2.0) / (w / 2.0), dy = std::fabs(y - h / 2.0) / (h / 2.0);
      double a = 0;
      if (id == kBlob) {
        const double d = dx + dy, hole = std::hypot(dx - 0.3, dy);
        a = std::clamp((1 - d) * 12, 0.0, 1.0) * std::clamp((hole - 0.12) * 20, 0.0, 1.0);
        // A hard-edged bar in the corner that ends where a tile does, beside an empty one.
        if (x < 64 && y < 20) a = 1;
      } else {
        a = std::clamp((std::hypot(dx, dy) - 0.8) * 1.5, 0.0, 1.0);
      }
      if (a > 0)
        image.argb[static_cast<std::size_t>(y) * w + x] =
            premultiplied(a, 60 + x * 190 / w, 200 - y * 150 / h, (x ^ y) & 0xFF);
    }
  s.frames.push_back(std::move(image));
  return s;
}

// A warm glow that fades out before its edges (a daylight overlay), in premultiplied pixels.
runtime::Image glow_image(int w, int h) {
  runtime::Image image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = std::hypot((x + 0.5 - w * 0.42) / (w * 0.6), (y + 0.5 - h * 0.36) / (w * 0.42));
      const double t = std::clamp(d, 0.0, 1.0), a = 0.6 * (1 - t * t * (3 - 2 * t));
      if (a > 0) image.argb[static_cast<std::size_t>(y) * w + x] = premultiplied(a, 255, 226, 170);
    }
  return image;
}

runtime::SpriteFrames glow_sprite() {
  runtime::SpriteFrames s;
  s.info.width = 1280, s.info.height = 720, s.info.origin_x = 640, s.info.origin_y = 360;
  s.resolution = 1;
  s.frames.push_back(glow_image(1280, 720));
  return s;
}

// The same sprites texel for pixel, scaled, tinted, faded, additive and mirrored, over shapes.
void draw_scene(SdlCanvas& canvas) {
  canvas.set_background(Colour{90, 150, 200});
  canvas.begin_picture({kWidth, kHeight});
  canvas.rect(100, 100, 900, 700, Colour{240, 220, 120}, 0.8);
  canvas.sprite(kBlob, 0, 960, 540, 2, 2, 0, runtime::kWhite, 1);
  canvas.sprite(kBlob, 0, 400, 300, 1, 1, 0, runtime::kWhite, 1);
  canvas.sprite(kBlob, 0, 1500.4, 800.7, 1.5, 1.5, 0, Colour{255, 180, 120}, 0.6);
  canvas.sprite(kBlob, 0, 1300, 250, 1, 1, 0, runtime::kWhite, 0.5);
  canvas.set_additive(true);
  canvas.sprite(kBlob, 0, 700, 800, 0.8, 0.8, 0, runtime::kWhite, 0.4);
  canvas.set_additive(false);
  canvas.sprite(kBlob, 0, 1200, 600, -1, 1, 0, runtime::kWhite, 1);
  canvas.sprite(kBlob, 0, 300, 900, 1, 1, 20, runtime::kWhite, 1);
  canvas.sprite(kVignette, 0, 960, 540, 1, 1, 0, runtime::kWhite, 1);
  // Texel for pixel again, last: the scaled copies above must still have been smoothed.
  canvas.sprite(kBlob, 0, 1600, 200, 1, 1, 0, runtime::kWhite, 0.7);
  canvas.text("Accumulate $700 of profit", 1300, 40, {});
  canvas.end_picture();
}

// The glow stretched over the picture as the daylight lays it, and a small one added.
void draw_glow_scene(SdlCanvas& canvas) {
  canvas.set_background(Colour{36, 47, 51});
  canvas.begin_picture({kWidth, kHeight});
  canvas.rect(300, 200, 1500, 900, Colour{120, 160, 90}, 1);
  canvas.sprite(kGlow, 0, 960, 540, 1.5, 1.5, 0, runtime::kWhite, 0.7);
  canvas.set_additive(true);
  canvas.sprite(kGlow, 0, 500, 400, 0.5, 0.5, 0, Colour{200, 220, 255}, 0.5);
  canvas.set_additive(false);
  canvas.end_picture();
}

struct Difference {
  int worst = 0;
  long differing = 0;  // channels
};

Difference difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  Difference out;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8) {
      const int d =
          std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
      out.worst = std::max(out.worst, d);
      if (d > 0) ++out.differing;
    }
  return out;
}

TEST(SmoothMesh, OnlyBigSmoothPicturesGetOne) {
  const runtime::Image glow = glow_image(1280, 720);
  const auto mesh = runtime::window::smooth_mesh(glow.argb, glow.width, glow.height);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->colours.size(), mesh->xs.size() * mesh->ys.size());
  EXPECT_EQ(mesh->xs.back(), 1280.f);
  EXPECT_EQ(mesh->ys.back(), 720.f);
  // Cells that fade out to nothing are left out.
  EXPECT_LT(mesh->triangles.size(), (mesh->xs.size() - 1) * (mesh->ys.size() - 1) * 6);

  runtime::Image lined = glow;
  for (int x = 0; x < lined.width; ++x)
    lined.argb[static_cast<std::size_t>(300 * lined.width + x)] = 0xFFFFFFFF;
  EXPECT_FALSE(runtime::window::smooth_mesh(lined.argb, lined.width, lined.height)) << "a sharp line";
  const runtime::Image small = glow_image(200, 120);
  EXPECT_FALSE(runtime::window::smooth_mesh(small.argb, small.width, small.height)) << "too small to gain";
}

TEST(SparedShading, PartsNearestCopiesAndMeshesDrawThePictureOfWholeCopies) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  runtime::window::SdlSession session(SDL_INIT_VIDEO);
  ASSERT_TRUE(session.ok()) << SDL_GetError();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  runtime::window::testing::AcceleratedWindow window(kWidth, kHeight);
  if (!window.renderer) GTEST_SKIP() << "no accelerated renderer here: " << SDL_GetError();
  std::vector<std::uint32_t> whole, spared, glow_whole, glow_spared;
  {
    std::string error;
    auto canvas = SdlCanvas::make(
        window.renderer,
        [](double, const runtime::PackedArtSink& sink) {
          sink(kBlob, runtime::pack(big_sprite(kBlob)));
          sink(kVignette, runtime::pack(big_sprite(kVignette)));
          sink(kGlow, runtime::pack(glow_sprite()));
        },
        error);
    ASSERT_TRUE(canvas) << error;
    canvas->use_art_resolution(1);
    canvas->set_sparing(false);
    draw_scene(*canvas);
    whole = window.read_back();
    canvas->set_sparing(true);
    draw_scene(*canvas);
    spared = window.read_back();
    canvas->set_sparing(false);
    draw_glow_scene(*canvas);
    glow_whole = window.read_back();
    canvas->set_sparing(true);
    draw_glow_scene(*canvas);
    glow_spared = window.read_back();
  }

  const Difference d = difference(whole, spared);
  // Rounding apart at most, where a part's edge meets its neighbour's.
  EXPECT_LE(d.worst, 1) << d.differing << " channels differ in " << window.name();
  EXPECT_LE(d.differing, kWidth * kHeight / 1000);
  // The glow's mesh strays no further than the glow's own rounding; a glow drawn out of place, or without
  // its tint or fade, is off by tens of levels.
  const Difference g = difference(glow_whole, glow_spared);
  EXPECT_LE(g.worst, 3) << g.differing << " channels differ in the glow";
  long inked = 0;
  for (std::uint32_t p : spared) inked += (p & 0xFFFFFF) != 0x5A96C8;
  EXPECT_GT(inked, kWidth * kHeight / 4) << "the scene was drawn";
}

}  // namespace

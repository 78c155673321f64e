// A canvas moved onto a renderer made anew (as after a browser's lost WebGL context) draws the picture it
// drew before: the art and the text made again, surfaces gone for their owners to make anew under new
// numbers, the background kept. On an accelerated renderer, as in the browser (OpenGL through the
// off-screen video driver; skipped where there is none).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/packed_art.h"
#include "runtime/window/sdl_canvas.h"
#include "runtime/window/sdl_session.h"
#include "tests/window/accelerated_window.h"

namespace {

using runtime::Colour;
using runtime::window::SdlCanvas;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSmall = 1, kBig = 2;

// A square of stripes (small), and a picture-sized frame inked only round its edge (cut into parts).
runtime::SpriteFrames sprite(int id) {
  runtime::SpriteFrames s;
  const int w = id == kSmall ? 64 : 1920, h = id == kSmall ? 64 : 1080;
  s.info.width = w, s.info.height = h, s.info.origin_x = w / 2.0, s.info.origin_y = h / 2.0;
  s.resolution = 1;
  runtime::Image image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool ink =
          id == kSmall ? (x / 8 + y / 8) % 2 == 0 : x < 120 || y < 80 || x >= w - 120 || y >= h - 80;
      if (ink)
        image.argb[static_cast<std::size_t>(y) * w + x] =
            0xFF000000u | (x * 255 / w) << 16 | 0x60 << 8 | 0x30;
    }
  s.frames.push_back(std::move(image));
  return s;
}

// A frame of the game as its owners draw it: a surface made (and drawn on) where none exists.
void draw(SdlCanvas& canvas, int& surface) {
  canvas.begin_picture({kWidth, kHeight});
  if (!canvas.surface_exists(surface)) {
    surface = canvas.create_surface(300, 200);
    canvas.set_target(surface);
    canvas.clear_target(Colour{20, 40, 60}, 1);
    canvas.circle(150, 100, 20, Colour{250, 200, 40}, 1);
    canvas.text("Voyage log", 20, 20, {});
    canvas.reset_target();
  }
  canvas.rect(100, 100, 700, 500, Colour{200, 120, 60}, 0.7);
  canvas.sprite(kBig, 0, 960, 540, 1, 1, 0, runtime::kWhite, 1);
  canvas.sprite(kSmall, 0, 400, 300, 2, 2, 0, Colour{255, 200, 200}, 0.8);
  canvas.circle(1500, 700, 12, Colour{40, 220, 90}, 1);
  canvas.text("Accumulate $700 of profit", 1200, 60, {});
  canvas.draw_surface(surface, 1000, 600, 1);
  canvas.end_picture();
}

TEST(RenewedRenderer, TheCanvasDrawsTheSamePictureOnTheNewRenderer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  runtime::window::SdlSession session(SDL_INIT_VIDEO);
  ASSERT_TRUE(session.ok()) << SDL_GetError();
  runtime::window::testing::AcceleratedWindow window(kWidth, kHeight);
  if (!window.renderer) GTEST_SKIP() << "no accelerated renderer here: " << SDL_GetError();
  std::vector<std::uint32_t> before, after;
  int surface = 0, old_surface = 0;
  bool surface_kept = true;
  {
    std::string error;
    auto canvas = SdlCanvas::make(
        window.renderer,
        [](double, const runtime::PackedArtSink& sink) {
          sink(kSmall, runtime::pack(sprite(kSmall)));
          sink(kBig, runtime::pack(sprite(kBig)));
        },
        error);
    ASSERT_TRUE(canvas) << error;
    canvas->use_art_resolution(1);
    canvas->set_background(Colour{90, 150, 200});
    draw(*canvas, surface);
    before = window.read_back();
    old_surface = surface;

    canvas->release_renderer();
    SDL_DestroyRenderer(window.renderer);
    window.renderer = SDL_CreateRenderer(window.window, -1, window.kFlags);
    ASSERT_TRUE(window.renderer) << SDL_GetError();
    canvas->use_renderer(window.renderer);
    surface_kept = canvas->surface_exists(old_surface);
    draw(*canvas, surface);
    after = window.read_back();
  }

  EXPECT_FALSE(surface_kept) << "a surface of the old renderer";
  EXPECT_GT(surface, old_surface) << "a surface made anew takes a new number";
  long differing = 0;
  for (std::size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
  EXPECT_EQ(differing, 0) << "pixels unlike the picture drawn on the old renderer";
}

}  // namespace

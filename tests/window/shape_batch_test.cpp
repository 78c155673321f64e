// Shapes and small discs batched into one geometry call draw the same picture as drawn one call each, on
// an accelerated renderer (OpenGL through the off-screen video driver; skipped where there is none).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/window/sdl_canvas.h"
#include "runtime/window/sdl_session.h"
#include "tests/window/accelerated_window.h"

namespace {

using runtime::Colour;
using runtime::window::SdlCanvas;

constexpr int kWidth = 480, kHeight = 270;

// Particles of mixed colours and opacities, plain and additive, between which a rectangle, a line, a
// triangle, a large circle and a text break the batches, on the screen and on a surface.
void draw_scene(SdlCanvas& canvas) {
  canvas.set_background(Colour{40, 90, 140});
  canvas.begin_picture({kWidth, kHeight});
  for (int i = 0; i < 300; ++i) {
    const Colour c{static_cast<std::uint8_t>(i * 37 % 256), static_cast<std::uint8_t>(i * 91 % 256),
                   static_cast<std::uint8_t>(i * 53 % 256)};
    canvas.set_additive(i % 50 >= 40);
    canvas.circle(40 + (i * 61) % 1840, 40 + (i * 23) % 1000, 6 + i % 20, c, 0.2 + (i % 8) / 10.0);
    if (i % 60 == 7) canvas.rect(100 + i, 100, 1700 - i, 1000, Colour{250, 240, 200}, 0.5);
    if (i % 45 == 3) canvas.line(0, i * 3, 1920, 1080 - i * 3, 5, Colour{20, 200, 60}, 0.7);
    if (i % 70 == 11) canvas.triangle(900, 100, 1200, 700, 600, 800, Colour{200, 30, 30}, 0.4);
    if (i % 90 == 13) canvas.circle(960, 540, 200, Colour{255, 255, 255}, 0.3);
    if (i % 100 == 17) canvas.text("Accumulate $700 of profit", 100 + i, 900, {});
  }
  canvas.set_additive(false);
  const int surface = canvas.create_surface(600, 300);
  canvas.set_target(surface);
  canvas.clear_target(Colour{0, 0, 0}, 0);
  for (int i = 0; i < 50; ++i) canvas.circle(20 + i * 11, 150, 10, Colour{255, 200, 0}, 0.8);
  canvas.reset_target();
  for (int i = 0; i < 50; ++i) canvas.circle(20 + i * 37, 1000, 12, Colour{0, 255, 200}, 0.6);
  canvas.draw_surface(surface, 1200, 600, 1);
  canvas.end_picture();
}

TEST(ShapeBatching, TheBatchedPictureIsTheOneDrawnCallByCall) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  runtime::window::SdlSession session(SDL_INIT_VIDEO);
  ASSERT_TRUE(session.ok()) << SDL_GetError();
  runtime::window::testing::AcceleratedWindow r(kWidth, kHeight);
  if (!r.renderer) GTEST_SKIP() << "no accelerated renderer here: " << SDL_GetError();
  std::string error;
  auto canvas = SdlCanvas::make(r.renderer, nullptr, error);
  ASSERT_TRUE(canvas) << error;

  canvas->set_batching(false);
  draw_scene(*canvas);
  const auto one_by_one = r.read_back();
  canvas->set_batching(true);
  draw_scene(*canvas);
  const auto batched = r.read_back();

  int differing = 0, worst = 0;
  for (std::size_t i = 0; i < batched.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int d = std::abs(static_cast<int>((batched[i] >> shift) & 0xFF) -
                             static_cast<int>((one_by_one[i] >> shift) & 0xFF));
      worst = std::max(worst, d);
      if (d > 1) ++differing;
    }
  }
  EXPECT_LE(worst, 1) << differing << " channels differ by more than 1 in " << r.name();
  // The scene is not empty: particles were drawn over the background.
  int coloured = 0;
  for (std::uint32_t p : batched) coloured += (p & 0xFFFFFF) != 0x285A8C;
  EXPECT_GT(coloured, kWidth * kHeight / 10);
}

}  // namespace

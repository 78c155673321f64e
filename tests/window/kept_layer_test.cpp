// The kept layer leaves the picture as it was: a game drawn from it and the same game drawn call by call
// give the same frames, through construction, price steps, day and night and an open map panel, to
// within the rounding of laying a translucent layer.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "presentation/game_assets.h"
#include "runtime/window/window_backend.h"

namespace {

namespace fs = std::filesystem;

// The frames looked at: the first-run page open over rising scaffolds, prices stepping, deep night with the
// pages closed, dawn, and the map panel gliding open and open.
constexpr long kShots[] = {40, 150, 300, 420, 560, 640, 700};

std::vector<std::uint32_t> read_png(const fs::path& file) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  std::vector<std::uint32_t> pixels;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      pixels.insert(pixels.end(), row, row + w);
    }
  }
  cairo_surface_destroy(s);
  return pixels;
}

// The shots of one game, seeded alike, drawn with the kept layer or without it.
std::vector<std::vector<std::uint32_t>> play(bool kept_layer, const fs::path& folder) {
  runtime::WindowOptions options;
  options.assets = presentation::game_assets();
  options.offscreen = true;
  options.kept_layer = kept_layer;
  // The five first-run pages paged away before night, the map button pressed at frame 600.
  for (long f = 200; f < 210; f += 2) {
    options.script.push_back({f, runtime::PointerAction::press, 1700, 600});
    options.script.push_back({f + 1, runtime::PointerAction::release, 1700, 600});
  }
  options.script.push_back({600, runtime::PointerAction::press, 1850, 1040});
  options.script.push_back({601, runtime::PointerAction::release, 1850, 1040});
  std::unique_ptr<runtime::Platform> platform = runtime::make_window_platform(options);
  std::vector<std::vector<std::uint32_t>> shots;
  if (!platform) return shots;
  app::GameSession::Config config;
  config.save_dir = folder / (kept_layer ? "kept" : "plain");
  config.seed = 21;
  config.durable = false;
  app::GameSession session(config, platform.get());
  session.set_script(options.script);
  const fs::path file = folder / "shot.png";
  for (long shot : kShots) {
    session.run(shot - session.frames_run());
    if (!runtime::save_screenshot(*platform, file)) return {};
    shots.push_back(read_png(file));
  }
  return shots;
}

TEST(KeptLayer, FramesDrawnFromItEqualFramesDrawnCallByCall) {
  const fs::path folder = fs::temp_directory_path() / ("tarrowmark-kept-" + std::to_string(::getpid()));
  const auto kept = play(true, folder), plain = play(false, folder);
  fs::remove_all(folder);
  ASSERT_EQ(kept.size(), std::size(kShots));
  ASSERT_EQ(plain.size(), kept.size());
  for (std::size_t s = 0; s < kept.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "frame " << kShots[s]);
    ASSERT_EQ(kept[s].size(), 1920u * 1080u);
    ASSERT_EQ(plain[s].size(), kept[s].size());
    int worst = 0;
    long differ = 0;
    for (std::size_t i = 0; i < kept[s].size(); ++i) {
      const std::uint32_t a = kept[s][i], b = plain[s][i];
      int d = 0;
      for (int shift = 0; shift < 24; shift += 8)
        d = std::max(d,
                     std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
      worst = std::max(worst, d);
      if (d > 0) ++differ;
    }
    // Where the layer is translucent over the sky (the plate's edges, its fading underside) laying it
    // rounds apart from blending each call onto the sky: a few levels on a few pixels in a hundred.
    // Anything drawn from a stale layer is off by far more, and over far more of the picture.
    EXPECT_LE(worst, 8);
    EXPECT_LE(differ, 1920 * 1080 / 50);
  }
}

}  // namespace

// Day contrast as a picture shows it: at frames across the daylight cycle, on the ground in play, on the map
// and on the help pages, every text the frame lays out stands at least 3:1 apart from the pixels that lie
// behind it. The texts are laid out but left undrawn, so the picture holds exactly what is behind them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/pause_menu.h"
#include "presentation/contrast.h"
#include "presentation/daylight.h"
#include "presentation/game_assets.h"
#include "runtime/layout_report.h"
#include "runtime/window/offscreen_platform.h"
#include "runtime/window/window_backend.h"

namespace {

namespace fs = std::filesystem;
using runtime::Colour;

Colour seen_on(Colour text, double alpha, bool additive, Colour behind) {
  auto ch = [&](std::uint8_t t, std::uint8_t b) {
    const double v = additive ? b + t * alpha : b + (t - b) * alpha;
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
  };
  return {ch(text.r, behind.r), ch(text.g, behind.g), ch(text.b, behind.b)};
}

// The contrast that nine in ten of the pixels behind the text reach (a stray particle may cross any text).
double contrast_behind(runtime::window::OffscreenPlatform& p, const runtime::LaidText& t) {
  std::vector<double> ratios;
  const int l = std::max(0, static_cast<int>(t.box.left)), r = std::min(1919, static_cast<int>(t.box.right));
  const int top = std::max(0, static_cast<int>(t.box.top)),
            b = std::min(1079, static_cast<int>(t.box.bottom));
  for (int y = top; y <= b; y += 2)
    for (int x = l; x <= r; x += 2) {
      const Colour behind = p.pixel(x, y);
      ratios.push_back(presentation::contrast_ratio(seen_on(t.colour, t.alpha, t.additive, behind), behind));
    }
  if (ratios.empty()) return 21;
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() / 10];
}

// Plays the cycle and checks every text against `ratio`; `settings` is the Settings.txt the game starts with.
void check_across_the_day(const std::string& settings, double ratio) {
  const fs::path folder = fs::temp_directory_path() / ("tarrowmark-contrast-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "Settings.txt") << settings;
  runtime::WindowOptions options;
  options.assets = presentation::game_assets();
  options.offscreen = true;
  options.first_drawn_frame = 1 << 30;
  // The tutorial stays on its first page over the first day; then the map opens and, in the second day,
  // the help pages of the pause menu.
  const app::MenuBox gear = app::PauseMenu::gear(1920, 1080);
  const app::MenuBox help = app::PauseMenu::row(static_cast<int>(app::PauseMenu::Item::help), 1920, 1080);
  auto tap = [&](long f, double x, double y) {
    options.script.push_back({f, runtime::PointerAction::press, x, y});
    options.script.push_back({f + 1, runtime::PointerAction::release, x, y});
  };
  tap(601, 1850, 1040);
  tap(1201, (gear.left + gear.right) / 2, (gear.top + gear.bottom) / 2);
  tap(1205, (help.left + help.right) / 2, (help.top + help.bottom) / 2);
  std::string why;
  std::unique_ptr<runtime::Platform> platform = runtime::make_window_platform(options, &why);
  ASSERT_TRUE(platform) << why;
  ASSERT_NE(settings.find("high_contrast 1") != std::string::npos, ratio == presentation::kReadableContrast);
  auto& shots = dynamic_cast<runtime::window::OffscreenPlatform&>(*platform);
  runtime::LayoutReport report;
  shots.set_layout_report(&report);
  shots.set_text_hidden(true);
  app::GameSession::Config config;
  config.save_dir = folder;
  config.seed = 5;
  config.durable = false;
  app::GameSession session(config, platform.get());
  // Noon, dusk, night falling, deepest night, dawn; the same on the map; the help page at dusk.
  const std::vector<long> frames{150, 300, 330, 450, 590, 750, 900, 1050, 1190, 1210};
  int checked = 0;
  for (long frame : frames) {
    shots.set_first_drawn_frame(frame);
    session.run(frame - session.frames_run());
    const double daylight = presentation::daylight_factor(static_cast<double>(frame));
    for (const runtime::LaidText& t : report.texts) {
      if (t.alpha < 0.99) continue;  // fading in or out
      ++checked;
      EXPECT_GE(contrast_behind(shots, t), ratio)
          << "frame " << frame << " (daylight " << daylight << "): \"" << t.text << '"';
    }
  }
  EXPECT_GE(checked, 30);
  fs::remove_all(folder);
  presentation::set_high_contrast(false);
}

TEST(DayContrast, EveryTextStandsApartFromItsBackdropAcrossTheDay) {
  check_across_the_day("", presentation::kReadableContrast);
}

// With the player's "High contrast" every text's plate holds it 4.5:1 apart, and the calmer sky changes
// nothing of that.
TEST(DayContrast, HighContrastHoldsEveryTextFourAndAHalfApart) {
  check_across_the_day("high_contrast 1\ncalmer_days 1\n", presentation::kHighContrast);
}

}  // namespace

// Texts and touch areas measured from the game's own layout report, in the window's pixels: in a window of
// a phone held sideways (844 by 390) no text is below 12 pixels and no touch area below 44 by 44, on the
// play screen, its tutorial, the pause menu and the prestige view; at 1920 by 1080 the buttons keep their
// own sizes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "app/game_session.h"
#include "app/pause_menu.h"
#include "grounds/ground.h"
#include "panel/map_panel.h"
#include "presentation/game_assets.h"
#include "runtime/window/offscreen_platform.h"
#include "runtime/window/window_backend.h"

namespace {

namespace fs = std::filesystem;

struct Least {
  double text = 1e9, touch_w = 1e9, touch_h = 1e9;
  int texts = 0, touches = 0;
};

// The smallest text size and touch sides in a report's JSON.
Least least_of(const std::string& json) {
  Least l;
  const std::regex text(R"("size":([0-9.]+))"),
      touch(R"("name":"[^"]*","x":[-0-9.]+,"y":[-0-9.]+,"w":([0-9.]+),"h":([0-9.]+))");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), text); it != std::sregex_iterator(); ++it) {
    l.text = std::min(l.text, std::stod((*it)[1]));
    ++l.texts;
  }
  for (auto it = std::sregex_iterator(json.begin(), json.end(), touch); it != std::sregex_iterator(); ++it) {
    l.touch_w = std::min(l.touch_w, std::stod((*it)[1]));
    l.touch_h = std::min(l.touch_h, std::stod((*it)[2]));
    ++l.touches;
  }
  return l;
}

// The play screen with its first tutorial page, then the pause menu, in a window of the given size.
std::vector<std::string> layouts(runtime::Size window, const std::string& settings = "") {
  const fs::path folder = fs::temp_directory_path() / ("tarrowmark-layout-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "Settings.txt") << settings;
  runtime::WindowOptions options;
  options.assets = presentation::game_assets();
  options.offscreen = true;
  // Esc opens the menu: the gear's place depends on the scale being tested.
  std::string why;
  std::unique_ptr<runtime::Platform> platform = runtime::make_window_platform(options, &why);
  EXPECT_TRUE(platform) << why;
  if (!platform) return {};
  auto& shots = dynamic_cast<runtime::window::OffscreenPlatform&>(*platform);
  shots.set_window_pixels(window);
  platform->report_layout();
  app::GameSession::Config config;
  config.save_dir = folder;
  config.seed = 9;
  config.durable = false;
  app::GameSession session(config, platform.get());
  std::vector<std::string> out;
  session.run(60);
  out.push_back(platform->layout_json(session.game().ui.scale));
  shots.press_keys_at(61, runtime::Keys{.escape = true});
  session.run(3);
  EXPECT_TRUE(session.menu().open());
  out.push_back(platform->layout_json(session.game().ui.scale));
  // With the cash for a prestige, the prestige button (at the bottom left, in the screen's units) opens the
  // prestige view.
  shots.press_keys_at(65, runtime::Keys{.escape = true});
  session.run(3);
  grounds::Ground& ground = *session.game().current();
  ground.cash = ground.prestige_require * 2;
  const double u = session.game().ui.scale;
  const double x = 100 * u, y = (session.game().g.HH - 50) * u;
  shots.set_script({{70, runtime::PointerAction::press, x, y}, {71, runtime::PointerAction::release, x, y}});
  session.run(30);
  EXPECT_EQ(session.game().panel->stat, 1);
  out.push_back(platform->layout_json(session.game().ui.scale));
  EXPECT_NE(out.back().find("take prestige"), std::string::npos);
  EXPECT_NE(out.back().find("Prestige effect"), std::string::npos) << "the view's own texts are measured too";
  fs::remove_all(folder);
  return out;
}

// With larger text as without; larger text draws the play screen larger still, and the menu as large as its
// rows fit.
TEST(SmallWindowLayout, TextsAndTouchAreasStayReadableAndTouchable) {
  for (const char* settings : {"", "larger_text 1\n"})
    for (const std::string& json : layouts({844, 390}, settings)) {
      SCOPED_TRACE(settings);
      const Least l = least_of(json);
      EXPECT_GE(l.texts, 3) << json;
      EXPECT_GE(l.touches, 3) << json;
      EXPECT_GE(l.text, 12) << json;
      EXPECT_GE(l.touch_w, 44) << json;
      EXPECT_GE(l.touch_h, 44) << json;
    }
}

TEST(SmallWindowLayout, FullSizeWindowKeepsTheButtonsAsTheyAre) {
  const std::string play = layouts({1920, 1080}).at(0);
  EXPECT_NE(play.find(R"("ui_scale":1.00)"), std::string::npos);
  EXPECT_NE(play.find(R"("name":"map button","x":1720.00,"y":980.00,"w":200.00,"h":100.00)"),
            std::string::npos)
      << play;
  EXPECT_NE(play.find(R"("name":"gear","x":0.00,"y":124.00,"w":104.00,"h":96.00)"), std::string::npos)
      << play;
}

}  // namespace

// The game played by keys: the arrows follow the isometric grid, Enter taps what the ring frames through
// the same rules as a touch, Esc backs out of what is open before it pauses, Tab changes areas, the ring
// hides for the pointer and comes back for a key, and any key leaves the title.
#include "app/focus_ring.h"

#include <gtest/gtest.h>

#include "expeditions/ship.h"
#include "grounds/level_guide.h"
#include "panel/map_panel.h"
#include "recording_canvas.h"
#include "test_session.h"

namespace {

using app::FocusArea;
using app::FocusMove;
using app::FocusTarget;
using runtime::Keys;

TEST(FocusMoves, ArrowsKeepToTheLinesOfTheIsometricGrid) {
  // A 4 by 4 grid as the grounds lay it: a column is a step down-right, a row a step down-left.
  std::vector<FocusTarget> targets;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      FocusTarget t;
      t.area = FocusArea::ground;
      t.id = 4 * r + c;
      const double x = 900 + (c - r) * 155, y = 400 + (r + c) * 75;
      t.ring = {x - 120, y - 60, x + 120, y + 60};
      targets.push_back(t);
    }
  // A button of another area right beside the grid is never reached by an arrow.
  FocusTarget button;
  button.area = FocusArea::hud;
  button.ring = {1300, 600, 1400, 700};
  targets.push_back(button);

  struct Case {
    int from;
    FocusMove move;
    int to;  // -1: nothing that way
  };
  const Case cases[] = {
      {5, FocusMove::up, 1},
      {5, FocusMove::down, 9},
      {5, FocusMove::left, 4},
      {5, FocusMove::right, 6},
      {0, FocusMove::up, -1},
      {0, FocusMove::right, 1},
      {15, FocusMove::down, -1},
      // The side corners: nothing further out, and on along the grid's edge.
      {3, FocusMove::right, -1},
      {3, FocusMove::down, 7},
      {12, FocusMove::left, -1},
      {12, FocusMove::up, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " " << static_cast<int>(c.move));
    const auto to = app::next_in_direction(targets, static_cast<std::size_t>(c.from), c.move);
    EXPECT_EQ(to ? static_cast<int>(*to) : -1, c.to);
  }
}

class KeysTest : public testing_support::GameTest {
 protected:
  app::GameSession& start() { return launch(7, &platform); }
  // Keys that go down in the next frame, which is run.
  void press(Keys keys, int times = 1) {
    for (int i = 0; i < times; ++i) {
      platform.press_keys_at(session->frames_run() + 1, keys);
      run(1);
    }
  }
  std::optional<FocusTarget> ring() { return session->focus().focused(game()); }
  panel::MapPanel& panel() { return panel::map_panel_of(game()); }
  // Past the tutorial, with buildings standing on the first ground.
  void read_the_tutorial() {
    run(10);
    press({.confirm = true}, 5);
    run(610);
  }

  runtime::HeadlessPlatform platform;
};

TEST_F(KeysTest, EnterTurnsTheTutorialThenBuysWhatTheRingFrames) {
  start();
  run(10);
  const double cash = ground(0).cash;
  press({.confirm = true}, 5);
  run(10);  // a key pressed while a tap is under way taps after it
  EXPECT_EQ(controller().tutorial, 5);
  EXPECT_EQ(ground(0).cash, cash) << "a page turned by a key taps nothing under the ring";
  run(600);

  // The cheapest standing building the cash can buy.
  const estates::Estate* target = nullptr;
  for (const estates::Estate* e : ground(0).asseti)
    if (e->stat == 1 && e->frame_speed == 0 && e->owner == 0 && e->real_price <= ground(0).cash &&
        (!target || e->real_price < target->real_price))
      target = e;
  ASSERT_NE(target, nullptr);
  const int order = static_cast<int>(target->order);

  press({.down = true});  // shows the ring, where it was: the first site
  ASSERT_TRUE(session->focus().shown());
  ASSERT_EQ(ring()->id, 0);
  press({.down = true}, order / 4);
  press({.right = true}, order % 4);
  ASSERT_EQ(ring()->area, FocusArea::ground);
  ASSERT_EQ(ring()->id, order);
  press({.confirm = true});
  run(1);
  EXPECT_EQ(target->owner, 1) << "Enter bought the framed building";

  // The pointer moving hides the ring; the next key only brings it back, on the same building.
  platform.set_script({{session->frames_run() + 1, runtime::PointerAction::move, 300, 900}});
  run(1);
  EXPECT_FALSE(session->focus().shown());
  press({.left = true});
  EXPECT_TRUE(session->focus().shown());
  EXPECT_EQ(ring()->id, order);

  // Tab goes to the HUD and Shift+Tab back to the ground, where the ring stood.
  press({.next_area = true});
  EXPECT_EQ(ring()->area, FocusArea::hud);
  press({.previous_area = true});
  EXPECT_EQ(ring()->area, FocusArea::ground);
  EXPECT_EQ(ring()->id, order);
}

TEST_F(KeysTest, EscBacksOutOfWhatIsOpenThenPauses) {
  start();
  read_the_tutorial();
  press({.down = true});  // shows the ring

  // The map, by its button: Tab to the HUD's gear, Down to the map button.
  press({.next_area = true});
  press({.down = true});
  ASSERT_EQ(ring()->id, static_cast<int>(app::HudButton::map));
  press({.confirm = true});
  run(30);
  EXPECT_EQ(panel().stat, 2);
  EXPECT_EQ(ring()->area, FocusArea::map) << "the ring goes to what opened";
  EXPECT_EQ(ring()->id, 0) << "on the ground in play";
  press({.escape = true});
  run(30);
  EXPECT_EQ(panel().stat, 0) << "Esc left the map";
  EXPECT_FALSE(session->menu().open());

  // The inventory row: Enter on an item pulls it up and uses it, Esc lets the row sink.
  controller().inven = {3, 4};
  run(1);
  press({.next_area = true});
  while (ring()->id != static_cast<int>(app::HudButton::inventory)) press({.left = true});
  press({.confirm = true});
  run(20);
  ASSERT_EQ(panel().show_inven, 1);
  ASSERT_EQ(ring()->area, FocusArea::inventory);
  press({.confirm = true});
  run(20);
  EXPECT_EQ(controller().inven, std::vector<double>{4}) << "the first item was used";
  press({.escape = true});
  EXPECT_EQ(panel().show_inven, 0.3);

  // The prestige view: Esc closes it by its button.
  ground(0).cash = ground(0).prestige_require + 1;
  run(20);
  press({.next_area = true});
  while (ring()->area != FocusArea::hud) press({.next_area = true});
  while (ring()->id != static_cast<int>(app::HudButton::prestige)) press({.left = true});
  press({.confirm = true});
  run(20);
  ASSERT_EQ(panel().stat, 1);
  EXPECT_EQ(ring()->area, FocusArea::prestige);
  press({.escape = true});
  EXPECT_EQ(panel().stat, 0.3);
  run(20);

  // Nothing open: Esc pauses.
  press({.escape = true});
  EXPECT_TRUE(session->menu().open());
}

TEST_F(KeysTest, TheShipsPanelByKeys) {
  start();
  run(10);
  controller().tutorial = 5;
  game().g.THEME = 9;
  game().g.THEME_ID = &ground(9);
  ground(9).animation = 0;
  ground(9).tutorial = grounds::guide_steps(9);
  expeditions::Ship& ship = *game().ship;
  game().g.CAMERAX = 960 - ship.xstart;
  game().g.CAMERAY = 900 - ship.ystart;
  run(2);

  // The ship moors beyond the grid's lower left: left of its leftmost site.
  press({.down = true});
  press({.down = true});
  ASSERT_EQ(ring()->id, 4);
  press({.left = true});
  ASSERT_EQ(ring()->picture, &ship);
  press({.confirm = true});
  run(15);
  ASSERT_EQ(ship.show_ship, 1);
  ASSERT_EQ(ring()->area, FocusArea::ship) << "the ring goes to the route rows";
  EXPECT_EQ(ring()->id, 0);
  press({.down = true});
  EXPECT_EQ(ring()->id, 1);
  press({.confirm = true});
  run(2);
  EXPECT_EQ(ship.stat, 1) << "Enter on a route row sent the ship out";
  press({.escape = true});
  run(15);
  EXPECT_EQ(ship.show_ship, 0) << "Esc closed the panel by a tap on the ship";
  EXPECT_FALSE(session->menu().open());
}

TEST_F(KeysTest, OnAGrownScreenTheRingStillFramesTheMapButton) {
  start();
  read_the_tutorial();
  press({.down = true});
  press({.next_area = true});
  press({.down = true});
  // A small window: the screen's elements drawn 1.29 times their size, the screen's own units shrinking.
  game().ui.scale = 1.29;
  game().g.WW = 1920 / 1.29;
  game().g.HH = 1080 / 1.29;
  const std::optional<FocusTarget> t = ring();
  ASSERT_TRUE(t && t->id == static_cast<int>(app::HudButton::map));
  testing_support::RecordingCanvas canvas;
  session->focus().draw(game(), canvas);
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const testing_support::DrawCall& d : canvas.calls) {
    if (d.op != testing_support::Op::line) continue;
    left = std::min({left, d.v[0], d.v[2]});
    right = std::max({right, d.v[0], d.v[2]});
    top = std::min({top, d.v[1], d.v[3]});
    bottom = std::max({bottom, d.v[1], d.v[3]});
  }
  // Round the button's picture, and within the picture: the ring is in picture units, as the window is.
  EXPECT_LE(left, t->ring.left);
  EXPECT_GE(right, t->ring.right);
  EXPECT_LE(top, t->ring.top);
  EXPECT_GE(bottom, t->ring.bottom);
  EXPECT_LE(right, 1920);
  EXPECT_LE(bottom, 1080);
}

TEST_F(KeysTest, AnyKeyLeavesTheTitle) {
  app::GameSession::Config config;
  config.save_dir = folder;
  config.seed = 7;
  config.durable = false;
  config.title_first = true;
  session = std::make_unique<app::GameSession>(config, &platform);
  run(20);
  ASSERT_EQ(game().controller, nullptr);
  press({.any = true});
  run(2);
  EXPECT_NE(game().controller, nullptr);
}

}  // namespace

// The expedition panel: opening and closing by the ship, the route rows, the voyage log and the
// maintenance countdown of a ship come home.
#include "expeditions/expedition_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "expeditions/ship.h"
#include "panel/map_panel.h"
#include "presentation/sprite_ids.h"
#include "recording_canvas.h"
#include "recording_platform.h"
#include "test_session.h"

namespace {

using expeditions::Ship;
using testing_support::Op;
using testing_support::RecordingCanvas;

class ExpeditionPanelTest : public testing_support::GameTest {
 protected:
  // The Island played, its ship in the middle of the view.
  Ship& on_island() {
    launch();
    run(10);
    controller().tutorial = 5;
    game().g.THEME = 9;
    game().g.THEME_ID = &ground(9);
    ground(9).animation = 0;
    Ship& s = *game().ship;
    game().g.CAMERAX = 960 - s.xstart;
    game().g.CAMERAY = 900 - s.ystart;
    run(1);
    return s;
  }
  // A point on the ship's picture.
  std::pair<double, double> on_ship(const Ship& s) {
    for (double dy = 0; dy < 90; dy += 2)
      for (double dx = -60; dx < 60; dx += 2)
        if (s.hit(s.x + dx, s.y - dy)) return {s.x + dx, s.y - dy};
    ADD_FAILURE() << "no point of the ship's picture found";
    return {s.x, s.y};
  }
  void tap_ship(const Ship& s) {
    auto [x, y] = on_ship(s);
    tap(x, y);
    run(1);
  }
  void open(Ship& s) {
    tap_ship(s);
    run(12);
    ASSERT_EQ(s.show_ship, 1);
  }
  // The panel's drawing this frame, taken apart from the game's own frames.
  RecordingCanvas drawn(Ship& s) {
    RecordingCanvas c;
    expeditions::draw_expedition_panel(s, c);
    return c;
  }
};

TEST_F(ExpeditionPanelTest, TheShipOpensAndClosesThePanelButNotWhileItSlides) {
  Ship& s = on_island();
  tap_ship(s);
  EXPECT_EQ(s.show_ship, 0.6);
  EXPECT_TRUE(expeditions::ship_panel_open(game())) << "the Island's estates ignore taps now";
  run(3);
  tap_ship(s);
  EXPECT_EQ(s.show_ship, 0.6) << "a press during the slide does nothing";
  run(10);
  EXPECT_EQ(s.show_ship, 1);
  tap_ship(s);
  EXPECT_EQ(s.show_ship, 0.3);
  run(12);
  EXPECT_EQ(s.show_ship, 0);
}

TEST_F(ExpeditionPanelTest, RouteRowsAreBrightWithMoreRumThanTheyLoadAndAllCanBeTapped) {
  Ship& s = on_island();
  controller().rum = controller().rum_show = 800;
  tap_ship(s);
  // A press on a row while the panel slides up finds no row.
  const double top = s.y - 500;
  tap(s.x, top + 45 + 60);
  run(1);
  EXPECT_EQ(s.stat, 0);
  run(12);
  ASSERT_EQ(s.show_ship, 1);
  RecordingCanvas c = drawn(s);
  const auto rects = c.all(Op::rect);
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(rects[1]->alpha, 0.5) << "Neighbor trading";
  EXPECT_EQ(rects[2]->alpha, 0.2) << "Multiple trading: 800 is not above 800";
  EXPECT_EQ(rects[3]->alpha, 0.2);
  EXPECT_NE(c.find_text("> 20 Days"), nullptr);
  EXPECT_NE(c.find_text("2000 Rums"), nullptr);
  // A dim row sends the ship out too.
  tap(s.x, top + 45 + 140 * 2 + 60);
  run(2);
  EXPECT_EQ(s.stat, 1);
  EXPECT_GT(s.ship_rum, 799) << "all 800 loaded, one frame of it burnt";
  EXPECT_EQ(controller().rum, 0);
}

// Where the lowest route row lies over the ship's picture, the row takes the press and the ship sails.
TEST_F(ExpeditionPanelTest, ARouteRowOverTheShipSendsTheShipOut) {
  Ship& s = on_island();
  open(s);
  const double row_top = s.y - 500 + 45 + 140 * 2;
  double px = 0, py = 0;
  for (double y = row_top + 2; y < row_top + 130 && px == 0; y += 2)
    for (double x = s.x - 188; x < s.x + 178 && px == 0; x += 2)
      if (s.hit(x, y)) px = x, py = y;
  ASSERT_NE(px, 0) << "the ship's picture reaches into the third row";
  tap(px, py);
  run(1);
  EXPECT_EQ(s.stat, 1) << "sent out on the third route";
  EXPECT_EQ(s.show_ship, 1) << "the panel stays open, now on the log";
}

TEST_F(ExpeditionPanelTest, TheShipsSpotAnswersNothingOnTheMapView) {
  Ship& s = on_island();
  const auto [px, py] = on_ship(s);
  ground(9).animation = 2;
  game().panel->stat = 2;
  tap(px, py);
  run(3);
  EXPECT_EQ(s.show_ship, 0);
}

TEST_F(ExpeditionPanelTest, TheCooldownRunsOnlyWhileThePanelShowsIt) {
  Ship& s = on_island();
  s.stat = 2;
  s.ship_cool = 1500;
  s.ship = {0, 1, 3, 6, 7, 8};
  run(30);
  EXPECT_EQ(s.ship_cool, 1500) << "panel closed";
  open(s);
  RecordingCanvas c = drawn(s);
  const double cool = s.ship_cool;
  EXPECT_NE(c.find_text("Maintainance cooldown#" + std::to_string(static_cast<int>((cool + 1) / 30))),
            nullptr);
  // Five items: a column of four, then one in a second column.
  const auto items = c.sprites(static_cast<int>(presentation::Sprite::item));
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[3]->v[0], items[0]->v[0]);
  EXPECT_EQ(items[4]->v[0], items[0]->v[0] + 120);
  EXPECT_EQ(items[4]->v[1], items[0]->v[1]);
  s.ship_cool = 2;
  run(2);
  EXPECT_EQ(s.stat, 0) << "maintenance done: docked again";
  EXPECT_TRUE(s.ship.empty());
}

TEST_F(ExpeditionPanelTest, TheLogScrollsByDragAndFollowsNewLines) {
  testing_support::RecordingPlatform platform;
  launch(3, &platform);
  run(10);
  game().g.THEME = 9;
  game().g.THEME_ID = &ground(9);
  ground(9).animation = 0;
  Ship& s = *game().ship;
  game().g.CAMERAX = 960 - s.xstart;
  game().g.CAMERAY = 900 - s.ystart;
  controller().rum = 0;
  s.depart(0);
  s.timer[0] = -1;
  // 60 lines of 20 pixels and the empty one after the last break: 1220 high, 820 more than the 400 shown.
  for (int i = 0; i < 60; ++i) s.log("Line.#");
  run(1);
  ASSERT_EQ(s.log_height, 1220);
  EXPECT_EQ(s.scroll, -820) << "a new line shows the bottom";

  auto script = [&](std::vector<std::pair<runtime::PointerAction, std::pair<double, double>>> steps) {
    std::vector<runtime::PointerEvent> events;
    long f = session->frames_run();
    for (auto& [action, at] : steps) events.push_back({++f, action, at.first, at.second});
    platform.inner_.set_script(events);
    run(static_cast<long>(steps.size()));
  };
  auto [sx, sy] = on_ship(s);
  script({{runtime::PointerAction::press, {sx, sy}}, {runtime::PointerAction::release, {sx, sy}}});
  run(12);
  ASSERT_EQ(s.show_ship, 1);
  const double x = s.x, y = s.y - 200;
  script({{runtime::PointerAction::press, {x, y}},
          {runtime::PointerAction::hold, {x, y + 100}},
          {runtime::PointerAction::hold, {x, y + 100}},
          {runtime::PointerAction::hold, {x, y + 100}},
          {runtime::PointerAction::release, {x, y + 100}}});
  EXPECT_NEAR(s.scroll, -820 + 3 * 100 * 0.2, 1e-9) << "20 a frame while held 100 below the press";
  s.log("Something new.#");
  run(1);
  EXPECT_EQ(s.scroll, -(s.log_height - 400)) << "a new line brings the view back to the bottom";
  const double bottom = s.scroll;

  // While closing, a drag does not scroll.
  script({{runtime::PointerAction::press, {sx, sy}}, {runtime::PointerAction::release, {sx, sy}}});
  ASSERT_EQ(s.show_ship, 0.3);
  script({{runtime::PointerAction::press, {x, y}},
          {runtime::PointerAction::hold, {x, y + 100}},
          {runtime::PointerAction::release, {x, y + 100}}});
  EXPECT_EQ(s.scroll, bottom);
}

// Frames that nobody sees (a minimised window, the frames before a screenshot) draw nothing into the log's
// picture: the first frame that shows draws it.
TEST_F(ExpeditionPanelTest, TheLogPictureIsDrawnInTheFirstFrameThatShows) {
  testing_support::RecordingPlatform platform;
  launch(3, &platform);
  platform.canvas_.hidden = true;
  run(10);
  Ship& s = *game().ship;
  s.depart(0);
  s.timer[0] = -1;
  s.log("Set sail.#");
  run(5);
  platform.canvas_.hidden = false;
  run(1);
  EXPECT_NE(platform.canvas_.find_text(s.event_log), nullptr);
  run(1);
  EXPECT_EQ(platform.canvas_.find_text(s.event_log), nullptr) << "drawn once, then kept";
}

// A renderer made anew (a browser's WebGL context lost and restored) takes every surface with it: the log
// gets a new one and is drawn into it again. Losing it is forced by pointing the ship at one that never was.
TEST_F(ExpeditionPanelTest, ALostLogPictureIsDrawnAgainIntoANewSurface) {
  testing_support::RecordingPlatform platform;
  launch(3, &platform);
  run(10);
  Ship& s = *game().ship;
  s.depart(0);
  s.timer[0] = -1;
  s.log("Set sail.#");
  run(2);
  const int before = s.log_surface;
  s.log_surface = -5;
  run(1);
  EXPECT_NE(s.log_surface, -5);
  EXPECT_NE(s.log_surface, before);
  run(1);
  EXPECT_NE(platform.canvas_.find_text(s.event_log), nullptr) << "drawn again";
}

}  // namespace

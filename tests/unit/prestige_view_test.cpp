// The prestige view (its content, its button and its fade) and the inventory row (rise, pick, drag, use).
#include "panel/prestige_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "panel/inventory_row.h"
#include "panel/map_panel.h"
#include "presentation/sprite_ids.h"
#include "recording_canvas.h"
#include "test_session.h"

namespace {

using testing_support::Op;
using testing_support::RecordingCanvas;

class PrestigeViewTest : public testing_support::GameTest {
 protected:
  panel::MapPanel& panel() { return panel::map_panel_of(game()); }
  void start() {
    launch();
    run(10);
    controller().tutorial = 5;
  }
  // Opens the view with the ground's cash at `cash`, then waits for the fade to end.
  void open_view(double cash) {
    ground(0).cash = ground(0).prestige_require + 1;
    tap(100, 1050);
    run(20);
    ASSERT_EQ(panel().stat, 1);
    ground(0).cash = cash;
  }
  RecordingCanvas content() {
    RecordingCanvas c;
    panel::draw_prestige_content(c, ground(0), game().g.WW);
    return c;
  }
  void press(double x, double y) {
    tap(x, y);
    run(2);
  }
};

TEST_F(PrestigeViewTest, HalfWayThereShowsHalfABarAndAButtonThatDoesNotReact) {
  start();
  open_view(ground(0).prestige_require / 2);
  RecordingCanvas c = content();
  const auto rects = c.all(Op::rect);
  ASSERT_GE(rects.size(), 3u);
  const double ww = game().g.WW - 100;
  EXPECT_DOUBLE_EQ(rects[1]->v[2], 32 + 0.5 * (ww - 64)) << "the green part of the bar";
  ASSERT_NE(c.find_text("50% complete"), nullptr);
  EXPECT_NE(c.find_text("Every objective give 1 more permits."), nullptr);
  EXPECT_NE(c.find_text("$1000000"), nullptr);
  EXPECT_EQ(rects[2]->colour, runtime::Colour::hex(0xC0C0C0));
  press(game().g.WW / 2, 900);
  EXPECT_EQ(ground(0).prestige, 0);
  EXPECT_EQ(panel().stat, 1);
}

TEST_F(PrestigeViewTest, ThePressOnTheButtonAsDrawnTakesThePrestigeAndTheViewFadesOut) {
  start();
  open_view(ground(0).prestige_require * 2);
  EXPECT_EQ(content().all(Op::rect)[2]->colour, runtime::Colour::hex(0x1CAB00));
  // Beside the button as the screen shows it (centred at x 960, y 850 to 950) nothing happens.
  for (auto [x, y] : {std::pair{1100.0, 975.0}, std::pair{855.0, 900.0}, std::pair{960.0, 955.0}}) {
    press(x, y);
    EXPECT_EQ(ground(0).prestige, 0) << x << "," << y;
  }
  press(960, 900);
  EXPECT_EQ(ground(0).prestige, 1);
  EXPECT_DOUBLE_EQ(ground(0).cash, 300 * 1.2);
  EXPECT_EQ(panel().stat, 0.3);
  run(15);
  EXPECT_EQ(panel().stat, 0);
  // Below the new price, the prestige button is no longer drawn.
  RecordingCanvas screen;
  panel().draw_screen(screen);
  EXPECT_TRUE(screen.sprites(static_cast<int>(presentation::Sprite::prestige)).empty());
}

TEST_F(PrestigeViewTest, TheSurfaceIsMadeWhenTheViewFirstOpensAndAgainWhenLost) {
  start();
  EXPECT_FALSE(game().world().platform().canvas().surface_exists(panel().upg));
  open_view(0);
  EXPECT_TRUE(game().world().platform().canvas().surface_exists(panel().upg));
  const int before = panel().upg;
  // The headless canvas keeps surfaces; losing one is forced by pointing the panel at one that never was.
  panel().upg = -5;
  run(1);
  EXPECT_NE(panel().upg, -5);
  EXPECT_NE(panel().upg, before);
}

class InventoryRowTest : public PrestigeViewTest {
 protected:
  void hold(double items_count) {
    controller().inven.clear();
    for (int i = 1; i <= items_count; ++i) controller().inven.push_back(i);
  }
  void open_row() {
    tap(960, 1050);
    run(1);
    ASSERT_EQ(panel().show_inven, 0.6);
  }
  // Presses at (x, y), drags to (tx, ty) over a few frames and lets go there.
  void drag(double x, double y, double tx, double ty) {
    const long f = session->frames_run();
    session->set_script({{f + 1, runtime::PointerAction::press, x, y},
                         {f + 4, runtime::PointerAction::hold, (x + tx) / 2, (y + ty) / 2},
                         {f + 8, runtime::PointerAction::hold, tx, ty},
                         {f + 12, runtime::PointerAction::release, tx, ty}});
    run(12);
  }
};

TEST_F(InventoryRowTest, ThreeItemsRiseOneAfterAnotherInTwentyFourFrames) {
  start();
  hold(3);
  open_row();
  run(22);
  EXPECT_EQ(panel().show_inven, 0.6);
  run(1);
  EXPECT_EQ(panel().show_inven, 1);
  const double ww = 1920, hh = 1080;
  struct Case {
    double q;
    double y0, y1, y2;
  };
  for (Case c : {Case{0, 1280, 1280, 1280}, Case{8.0 / 24, 1080, 1280, 1280},
                 Case{16.0 / 24, 1080, 1080, 1280}, Case{1, 1080, 1080, 1080}}) {
    EXPECT_NEAR(panel::row_place(0, 3, c.q, ww, hh).y, c.y0, 1e-9) << c.q;
    EXPECT_NEAR(panel::row_place(1, 3, c.q, ww, hh).y, c.y1, 1e-9) << c.q;
    EXPECT_NEAR(panel::row_place(2, 3, c.q, ww, hh).y, c.y2, 1e-9) << c.q;
  }
  EXPECT_EQ(panel::row_place(0, 3, 1, ww, hh).x, 760);
  EXPECT_EQ(panel::row_place(2, 3, 1, ww, hh).x, 1160);
}

TEST_F(InventoryRowTest, AnItemDraggedUpIsUsedAndOneLetGoInTheRowIsPutBack) {
  start();
  hold(2);  // "Green coins", then item 2
  open_row();
  run(20);
  ASSERT_EQ(panel().show_inven, 1);
  const double left = panel::row_place(0, 2, 1, 1920, 1080).x;
  drag(left, 1000, left + 50, 950);  // let go inside the bottom strip
  EXPECT_EQ(controller().inven.size(), 2u);
  EXPECT_EQ(panel().show_inven, 1) << "a press that picks an item does not close the row";
  run(10);
  EXPECT_EQ(panel().inspect, -1);

  const double sell_before = ground(0).sell_bonus_durat;
  drag(left, 1000, 600, 500);
  ASSERT_EQ(controller().inven.size(), 1u);
  EXPECT_EQ(controller().inven[0], 2) << "the others close up";
  EXPECT_NE(ground(0).sell_bonus_durat, sell_before) << "Green coins was used on the ground";
  run(10);
  EXPECT_EQ(panel().inspect, -1);

  // The last one used: the row is gone from the next frame on.
  const double only = panel::row_place(0, 1, 1, 1920, 1080).x;
  drag(only, 1000, 600, 500);
  EXPECT_TRUE(controller().inven.empty());
  run(1);
  EXPECT_EQ(panel().show_inven, 0);
}

TEST_F(InventoryRowTest, AnEmptyEntryIsNeitherDrawnNorPicked) {
  start();
  controller().inven = {0, 3};
  open_row();
  run(20);
  ASSERT_EQ(panel().show_inven, 1);
  RecordingCanvas screen;
  panel().draw_screen(screen);
  const auto items = screen.sprites(static_cast<int>(presentation::Sprite::item));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->frame, 2);
  drag(panel::row_place(0, 2, 1, 1920, 1080).x, 1000, 600, 500);
  EXPECT_EQ(controller().inven.size(), 2u);
}

}  // namespace

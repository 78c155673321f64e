// The map panel: the map button's zoom out and back, the prestige button's threshold, the camera glide
// and the sleep of what lies off screen afterwards.
#include "panel/map_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_session.h"

namespace {

using testing_support::GameTest;

class PanelTest : public GameTest {
 protected:
  panel::MapPanel& panel() { return panel::map_panel_of(game()); }
  // Tests run at least one frame after this before they read the panel.
  void press_map_button() { tap(1900, 1060); }
};

TEST_F(PanelTest, MapButtonZoomsOutAndBackFromWhereItGot) {
  launch();
  run(10);
  press_map_button();
  run(1);
  EXPECT_EQ(ground(0).animation, 2);
  EXPECT_EQ(panel().stat, 2);
  run(5);
  const double runner = ground(0).runner;
  // Six frames after the press the zoom is still partway, between 0 and 20, so the second press
  // below interrupts it.
  EXPECT_GT(runner, 0);
  EXPECT_LT(runner, 20);
  press_map_button();
  run(1);
  EXPECT_EQ(ground(0).animation, 3) << "pressed during the zoom-out: zoom back in";
  EXPECT_EQ(panel().stat, 0);
  // The zoom back starts from the runner it had reached; a restart from the full 20 would fail
  // here.
  EXPECT_LE(ground(0).runner, runner);
  run(30);
  EXPECT_EQ(ground(0).animation, 0);
  EXPECT_DOUBLE_EQ(ground(0).scale, 1);
}

TEST_F(PanelTest, PrestigeButtonNeedsMoreCashThanThePrice) {
  launch();
  run(10);
  // Cash equal to the price is not enough: the tap leaves stat at 0, and one more unit of cash
  // opens the view.
  ground(0).cash = ground(0).prestige_require;
  tap(100, 1050);
  run(1);
  EXPECT_EQ(panel().stat, 0);
  ground(0).cash += 1;
  tap(100, 1050);
  run(1);
  EXPECT_EQ(panel().stat, 0.6);
  run(16);
  EXPECT_EQ(panel().stat, 1);
  press_map_button();
  run(1);
  EXPECT_EQ(panel().stat, 2) << "the map replaces the prestige view at once";
}

TEST_F(PanelTest, GlideStopsJustShortOfItsTargetAndSleepsWhatIsOffScreen) {
  launch();
  run(10);
  panel().cam_x_to = 1000;
  panel().cam_y_to = 0;
  panel().move_camera = 1;
  run(25);
  EXPECT_EQ(panel().move_camera, 0);
  // The glide covers 0.99692 of the distance, here 1000 from a camera at 0, and does not snap to
  // the target when it ends.
  EXPECT_NEAR(game().g.CAMERAX, 996.92, 0.005);
  // Grounds now wholly off screen stand still: their objective cooldown does not move.
  auto& island = ground(9);
  EXPECT_FALSE(island.active());
  // A known value set by hand, so that a single tick in the ten frames would show.
  island.objective_cool = 500;
  run(10);
  EXPECT_EQ(island.objective_cool, 500);
  press_map_button();  // opening the map wakes everything
  run(2);
  EXPECT_TRUE(island.active());
  EXPECT_LT(island.objective_cool, 500);
}

TEST_F(PanelTest, DraggingTheMapMovesTheCameraByThePointer) {
  launch();
  run(10);
  ground(0).animation = 2;
  const long f = session->frames_run();
  // Script frames are absolute, hence the offsets from the frames already run.
  session->set_script({{f + 1, runtime::PointerAction::press, 500, 500},
                       {f + 2, runtime::PointerAction::hold, 540, 470},
                       {f + 3, runtime::PointerAction::hold, 600, 450},
                       {f + 4, runtime::PointerAction::release, 600, 450}});
  run(5);
  // The holds add up: 40 then 60 across, -30 then -20 down.
  EXPECT_EQ(game().g.CAMERAX, 100);
  EXPECT_EQ(game().g.CAMERAY, -50);
  EXPECT_EQ(panel().tx, -1);
}

}  // namespace

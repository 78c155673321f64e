// Awkward input for the map panel and the camera: presses that hit no area, several presses in one frame,
// a drag that leaves the window, and a window resized during a glide.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "panel/map_panel.h"
#include "test_session.h"

namespace {

using runtime::PointerAction;
using testing_support::GameTest;

class PanelInput : public GameTest {
 protected:
  panel::MapPanel& panel() { return panel::map_panel_of(game()); }
  void expect_sane() {
    const std::set<double> stats{0, 0.6, 1, 0.3, 2};
    EXPECT_TRUE(stats.count(panel().stat)) << panel().stat;
    EXPECT_TRUE(panel().move_camera == 0 || panel().move_camera == 1 || panel().move_camera == 2);
    EXPECT_TRUE(std::isfinite(game().g.CAMERAX) && std::isfinite(game().g.CAMERAY));
    for (int i = 0; i < 10; ++i) {
      const auto& g = ground(i);
      EXPECT_TRUE(g.animation >= 0 && g.animation <= 3) << i;
      EXPECT_TRUE(g.runner >= 0 && g.runner <= 20) << i << ": " << g.runner;
    }
  }
};

TEST_F(PanelInput, PressesOutsideEveryAreaChangeNothing) {
  launch();
  run(10);
  // Nowhere near a button; the buttons' areas run on past the window's edges, so these stay clear of them.
  const std::pair<double, double> points[] = {{960, 540},  {500, 300},  {1500, 900}, {-500, 540},
                                              {960, -300}, {5000, 540}, {960, 4000}};
  for (auto [x, y] : points) {
    tap(x, y);
    run(2);
  }
  EXPECT_EQ(panel().stat, 0);
  EXPECT_EQ(game().g.CAMERAX, 0);
  EXPECT_EQ(ground(0).animation, 1);
  expect_sane();
}

TEST_F(PanelInput, SeveralPressesInOneFrameActOnce) {
  launch();
  run(10);
  const long f = session->frames_run();
  // Map button, prestige button and inventory button all pressed in the same frame: the pointer ends on
  // the last, and only one button acts.
  session->set_script({{f + 1, PointerAction::press, 1900, 1060},
                       {f + 1, PointerAction::press, 100, 1050},
                       {f + 1, PointerAction::press, 960, 1050},
                       {f + 2, PointerAction::release, 960, 1050}});
  run(3);
  EXPECT_EQ(panel().stat, 0);
  EXPECT_EQ(ground(0).animation, 1);
  expect_sane();
}

TEST_F(PanelInput, DragThatLeavesTheWindowStillEndsCleanly) {
  launch();
  run(10);
  tap(1900, 1060);  // to the map
  run(25);
  ASSERT_EQ(ground(0).animation, 2);
  const long f = session->frames_run();
  session->set_script({{f + 1, PointerAction::press, 500, 500},
                       {f + 2, PointerAction::hold, -3000, 5000},
                       {f + 3, PointerAction::release, -3000, 5000},
                       {f + 5, PointerAction::press, 800, 800},
                       {f + 6, PointerAction::hold, 810, 790},
                       {f + 7, PointerAction::release, 810, 790}});
  run(8);
  EXPECT_EQ(game().g.CAMERAX, -3500 + 10);
  EXPECT_EQ(game().g.CAMERAY, 4500 - 10);
  EXPECT_EQ(panel().tx, -1);
  expect_sane();
  // And the map button still brings the camera back to the played ground.
  tap(1900, 1060);
  run(40);
  EXPECT_NEAR(game().g.CAMERAX, 0, 20);
  EXPECT_EQ(panel().move_camera, 0);
  expect_sane();
}

TEST_F(PanelInput, WindowResizedDuringAGlide) {
  launch();
  run(10);
  panel().cam_x_to = 600;
  panel().cam_y_to = -300;
  panel().move_camera = 1;
  run(7);
  session->platform().resize_window({1280, 720});
  run(3);
  session->platform().resize_window({1000, 1000});
  run(20);
  EXPECT_EQ(panel().move_camera, 0);
  EXPECT_NEAR(game().g.CAMERAX, 600 * 0.99692, 0.05);
  EXPECT_NEAR(game().g.CAMERAY, -300 * 0.99692, 0.05);
  expect_sane();
}

}  // namespace

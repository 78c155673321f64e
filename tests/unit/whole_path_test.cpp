// The way through the world from a fresh game: a scripted player trades on the first ground until an
// objective pays permits, opens the map, unlocks the Dry desert and enters it. The player's presses are
// recorded as a pointer script, and replaying that script alone reproduces the whole path.
#include <gtest/gtest.h>

#include <vector>

#include "app/state_dump.h"
#include "panel/map_panel.h"
#include "test_session.h"

namespace {

using runtime::PointerAction;
using runtime::PointerEvent;
using testing_support::GameTest;

class WholePath : public GameTest {
 protected:
  // Presses at (x, y) in the next frame and releases in the one after, recording both.
  void press(double x, double y) {
    const long f = session->frames_run();
    std::vector<PointerEvent> now{{f + 1, PointerAction::press, x, y}, {f + 2, PointerAction::release, x, y}};
    session->set_script(now);
    recorded.insert(recorded.end(), now.begin(), now.end());
    run(2);
  }
  // One trading decision on the first ground; false when there was nothing to do.
  bool trade() {
    auto& g = ground(0);
    for (auto* e : g.asseti) {
      if (e->stat == 0 || e->animation == -1) continue;
      if (e->owner == 1 && e->frame_speed == 0 && e->real_price > e->cost) {
        press(e->x, e->y - 60);
        return true;
      }
      if (e->owner == 0 && e->trend == 1 && e->type == 0 && e->real_price + 100 <= g.cash) {
        press(e->x, e->y - 60);
        return true;
      }
    }
    return false;
  }
  std::vector<PointerEvent> recorded;
};

TEST_F(WholePath, TradeForPermitsThenUnlockAndEnterTheDesert) {
  launch(21);
  run(5);
  const double start_permits = game().g.PERMIT;
  auto& g = ground(0);
  // Only profit objectives can be met with a start of 300: draw new ones in the corner until one comes.
  for (long frame = 0; frame < 60000 && game().g.PERMIT == start_permits; ++frame) {
    if (g.objective_cool == 0 && !g.objective.empty() && g.objective.kind() != 1) {
      press(1900, 50);
    } else if (!trade()) {
      run(1);
    }
  }
  ASSERT_GT(game().g.PERMIT, start_permits) << "an objective paid its permits";
  EXPECT_EQ(g.objective_cool, 1800 - 1) << "the cooldown runs from the completion";

  press(1900, 1060);  // the map button
  run(25);
  ASSERT_EQ(g.animation, 2);
  auto& desert = ground(1);
  const double permits = game().g.PERMIT;
  press(desert.x, desert.y - 250);
  EXPECT_EQ(desert.unlock, 1);
  EXPECT_EQ(game().g.PERMIT, permits - 4);
  press(desert.x, desert.y - 250);
  run(40);
  EXPECT_EQ(game().g.THEME, 1);
  EXPECT_EQ(desert.animation, 0) << "zoomed into the desert";
  EXPECT_NEAR(game().g.CAMERAX, 960 - 360, 3);

  // The recorded presses alone replay the same path.
  const auto final_state = app::flat_state(game());
  const long frames = session->frames_run();
  std::filesystem::remove_all(folder);
  launch(21);
  session->set_script(recorded);
  run(frames);
  EXPECT_EQ(app::flat_state(game()), final_state);
}

}  // namespace

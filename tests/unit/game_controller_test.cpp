// The game controller: display fit, fresh start, easing, tutorial pages, the failed-purchase flash, autosave.
#include <gtest/gtest.h>

#include "core/easing.h"
#include "core/save_format.h"
#include "test_session.h"

namespace {

using testing_support::GameTest;

TEST(DisplayFit, LargestSixteenByNineRectangle) {
  // The expected size keeps 16:9 by trimming the longer side: 1920x1200 is too tall, so the height
  // drops to 1920 * 9 / 16 = 1080, while 2560x1080 is too wide, so the width drops to 1080 * 16 /
  // 9 = 1920.
  struct Case {
    double w, h, ww, hh;
  };
  for (Case c : {Case{1920, 1200, 1920, 1080}, Case{2560, 1080, 1920, 1080}, Case{1920, 1080, 1920, 1080}}) {
    app::GameSession::Config config;
    config.save_dir = testing_support::fresh_folder();
    config.seed = 1;
    config.durable = false;
    config.display = {c.w, c.h};
    app::GameSession s(config);
    EXPECT_DOUBLE_EQ(s.game().g.WW, c.ww) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(s.game().g.HH, c.hh) << c.w << "x" << c.h;
    std::filesystem::remove_all(config.save_dir);
  }
}

// Steps of a tenth of the gap alone would still be about 0.07 short after 40 rounds (5 * 0.9^40),
// so the exact comparison needs the helper to close the last stretch itself. The second run checks
// the same going down to a fraction.
TEST(Easing, ReachesTheTargetWithoutOvershoot) {
  double show = 100000, target = 100005;
  double last = show;
  for (int i = 0; i < 40; ++i) {
    core::ease_towards(show, target, 10);
    EXPECT_GE(show, last);
    EXPECT_LE(show, target);
    last = show;
  }
  EXPECT_EQ(show, target);
  double down = 50;
  for (int i = 0; i < 200; ++i) core::ease_towards(down, 0.25, 30);
  EXPECT_EQ(down, 0.25);
}

class ControllerTest : public GameTest {};

TEST_F(ControllerTest, FreshStartWritesTheGameWideFilesAtOnce) {
  launch();
  EXPECT_TRUE(session->saves().exists("CoreFile.txt"));
  EXPECT_TRUE(session->saves().exists("Inventory.txt"));
  EXPECT_EQ(*session->saves().read("CoreFile.txt"), "0 0 100000 0 100 0 0 0 0 0 0 0 0\n");
  EXPECT_EQ(*session->saves().read("Inventory.txt"), "0\n");
  EXPECT_EQ(game().g.PERMIT, 100000);
  EXPECT_EQ(controller().water, 100);
}

TEST_F(ControllerTest, TutorialCountsPressesUpToFive) {
  launch();
  for (int press = 1; press <= 7; ++press) {
    // A tap acts as it ends, so two frames must pass before the count is read.
    tap(10, 500);
    run(2);
    EXPECT_EQ(controller().tutorial, std::min(press, 5)) << "press " << press;
  }
}

TEST_F(ControllerTest, FailedPurchaseFlashRestartsOnASecondFailure) {
  launch();
  run(1);
  controller().color_timeout = 50;
  run(1);
  EXPECT_EQ(controller().color_timeout, 49);
  EXPECT_EQ(controller().cash_color, core::kCashWhite) << "49 mod 10 is 9: white half of the rhythm";
  run(5);
  EXPECT_EQ(controller().color_timeout, 44);
  EXPECT_EQ(controller().cash_color, core::kCashRed);
  controller().color_timeout = 50;  // a second failed purchase
  run(50);
  EXPECT_EQ(controller().color_timeout, 0);
  // Green is checked one frame after the count has reached 0.
  run(1);
  EXPECT_EQ(controller().cash_color, core::kCashGreen);
}

TEST_F(ControllerTest, RestoredFrameCounterKeepsTheAutosavePhase) {
  launch();
  run(5);
  // The first session must be gone before its file is replaced, so that only the next launch reads
  // the new values.
  session.reset();
  runtime::SaveArea saves(folder, false);
  // The second value is TIME and the third PERMIT. Starting at 1499 makes the very next frame an
  // autosave frame.
  core::CoreValues v{0, 1499, 321, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(saves.write("CoreFile.txt", core::format_core(v)));
  launch();
  EXPECT_EQ(game().g.TIME, 1499);
  EXPECT_EQ(game().g.PERMIT, 321);
  saves.write("CoreFile.txt", "stale");  // the autosave must replace this at once
  run(1);
  EXPECT_EQ(game().g.TIME, 1500);
  auto text = session->saves().read("CoreFile.txt");
  ASSERT_TRUE(text);
  auto parsed = core::parse_core(*text);
  ASSERT_TRUE(parsed);
  // The file holds the counter as already advanced in that frame, 1500 and not the 1499 loaded.
  EXPECT_EQ((*parsed)[1], 1500);
}

}  // namespace

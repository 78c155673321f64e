// The ground's life: set-up at frames 2 and 5, bonus countdown, bankruptcy, the whole-game reset, map taps.
#include <gtest/gtest.h>

#include <cmath>

#include "core/save_format.h"
#include "panel/map_panel.h"
#include "test_session.h"

namespace {

using testing_support::GameTest;

class GroundTest : public GameTest {};

TEST_F(GroundTest, BuildsAtFrameTwoAndLoadsAtFrameFive) {
  launch();
  run(1);
  EXPECT_TRUE(ground(0).asseti.empty());
  run(1);
  EXPECT_EQ(ground(0).asseti.size(), 16u);
  EXPECT_EQ(ground(0).cash, 300);
  EXPECT_EQ(ground(0).bankrupt, 60);
  run(2);
  EXPECT_FALSE(session->saves().exists("0Ground.txt"));
  run(1);
  const std::size_t estates[10] = {16, 16, 16, 10, 10, 10, 25, 8, 16, 10};
  for (int i = 0; i < 10; ++i) {
    auto name = std::to_string(i);
    EXPECT_TRUE(session->saves().exists(name + "Ground.txt")) << i;
    auto assets = session->saves().read(name + "Asset.txt");
    ASSERT_TRUE(assets) << i;
    EXPECT_EQ(static_cast<std::size_t>(std::count(assets->begin(), assets->end(), '\n')), estates[i]) << i;
    EXPECT_EQ(ground(i).unlock, i == 0 ? 1 : 0);
    EXPECT_FALSE(ground(i).objective.empty()) << "every ground asks for an objective at its load";
  }
  // The first ground's file: unlock, fresh view state, the build's cash, prestige 0, the first objective.
  auto g0 = core::parse_ground(*session->saves().read("0Ground.txt"));
  ASSERT_TRUE(g0);
  EXPECT_EQ((*g0)[0], 1);
  EXPECT_EQ((*g0)[3], 0);
  EXPECT_EQ((*g0)[4], 1);
  EXPECT_EQ((*g0)[5], 300);
  EXPECT_GT((*g0)[18], 0) << "kind code of the objective asked for in the first update";
  EXPECT_GT((*g0)[19], 0);
  EXPECT_GT((*g0)[20], 0);
}

TEST_F(GroundTest, EveryGroundDrawsItsObjectiveFromItsOwnType) {
  launch();
  run(5);
  for (int i = 1; i < 10; ++i) {
    const auto& rec = ground(i).objective;
    // A Woody plain objective on another ground would name Woody plain buildings; the own kinds prove the
    // type.
    EXPECT_EQ(rec.text.find("tent"), std::string::npos) << i << ": " << rec.text;
    if (i == 4 && rec.kind() == 1) {
      EXPECT_NE(rec.text.find("ice"), std::string::npos) << rec.text;
    }
  }
}

TEST_F(GroundTest, SavesOnlyAfterItsLoadEvenWhenTheAutosaveFrameComesFirst) {
  launch();
  run(5);
  session.reset();
  runtime::SaveArea saves(folder, false);
  auto values = *core::parse_ground(*saves.read("0Ground.txt"));
  values[5] = 777;
  saves.write("0Ground.txt", core::format_ground(values));
  saves.write("CoreFile.txt", core::format_core({5, 27, 100000, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0}));
  launch();
  run(4);  // TIME reaches 30 at the third frame, before the load
  EXPECT_EQ((*core::parse_ground(*saves.read("0Ground.txt")))[5], 777);
  run(1);
  EXPECT_EQ(ground(0).cash, 777);
  EXPECT_DOUBLE_EQ(ground(0).cash_show, 300 + (777 - 300) / 10.0) << "eases from the start value";
  run(60);
  EXPECT_NEAR(ground(0).cash_show, 777, 1);
}

TEST_F(GroundTest, ItemBonusLastsItsDurationAndIsClearedTheFrameAfter) {
  launch();
  run(5);
  ground(0).sell_bonus_value = 300;
  ground(0).sell_bonus_durat = 300;
  run(300);
  EXPECT_EQ(ground(0).sell_bonus_value, 300);
  EXPECT_EQ(ground(0).sell_bonus_durat, 0);
  run(1);
  EXPECT_EQ(ground(0).sell_bonus_value, 0);
}

TEST_F(GroundTest, BankruptcyLineAndWarningColour) {
  struct Case {
    double cash;
    bool bankrupt;
    bool red;
  };
  for (Case c :
       {Case{60, false, true}, Case{59.99, true, false}, Case{66, false, true}, Case{67, false, false}}) {
    launch();
    run(5);
    for (auto* e : ground(3).asseti) e->owner = 0;
    ground(3).unlock = 1;
    ground(3).animation = 0;
    ground(3).bankrupt = 60;
    ground(3).cash = c.cash;
    game().g.THEME = 3;
    game().world().wake_all();
    run(1);
    EXPECT_EQ(ground(3).unlock == 0, c.bankrupt) << c.cash;
    if (!c.bankrupt) {
      EXPECT_EQ(controller().cash_color == core::kCashRed, c.red) << c.cash;
    }
  }
}

TEST_F(GroundTest, BankruptcyOnALaterGroundLocksItAndReturnsToTheFirst) {
  launch();
  run(5);
  ground(3).unlock = 1;
  ground(3).animation = 0;
  ground(3).cash = 0;
  game().g.THEME = 3;
  run(1);
  EXPECT_EQ(ground(3).unlock, 0);
  EXPECT_EQ(ground(3).animation, 2);
  EXPECT_EQ(ground(3).showing_dialog, 1);
  EXPECT_EQ(ground(3).dialog_title, "Bankrupt");
  EXPECT_EQ(game().g.THEME, 0);
  EXPECT_EQ(ground(3).cash, 0) << "a bankrupt ground keeps its cash";
  run(1);
  EXPECT_EQ(game().g.THEME_ID, &ground(0));
}

// The played ground is drawn whole however it became the played one, and the map shows every unlocked
// ground once it has faded in.
TEST_F(GroundTest, ThePlayedGroundIsDrawnWholeAndTheMapShowsEveryUnlockedGround) {
  launch();
  run(5);
  auto& first = ground(0);
  auto& desert = ground(1);
  desert.unlock = 1;
  tap(1900, 1060);  // the map button
  run(4);
  ASSERT_GT(desert.alpha, 0);
  ASSERT_LT(desert.alpha, 1) << "still fading in";
  tap(desert.x, desert.y - 250);
  run(60);
  ASSERT_EQ(game().g.THEME, 1);
  ASSERT_EQ(desert.animation, 0);
  EXPECT_EQ(desert.alpha, 1) << "entered mid-fade";
  EXPECT_EQ(first.alpha, 0) << "hidden while another ground is played";

  // Bankrupt during play: the hidden first ground takes over on the map.
  desert.cash = 0;
  run(2);
  ASSERT_EQ(game().g.THEME, 0);
  EXPECT_EQ(first.alpha, 1);
  tap(960, 540);  // closes the message
  run(25);
  for (int i : {0, 1}) EXPECT_EQ(ground(i).alpha, 1) << i;
  tap(1900, 1060);  // back into the first ground
  run(60);
  EXPECT_EQ(first.animation, 0);
  EXPECT_EQ(first.alpha, 1);
  EXPECT_EQ(first.scale, 1);
}

TEST_F(GroundTest, BankruptcyOnTheFirstGroundStartsTheWholeGameAgain) {
  launch();
  run(5);
  ground(1).unlock = 1;
  game().g.PERMIT = 5;
  ground(0).cash = 10;
  for (auto* e : ground(0).asseti) e->owner = 0;
  run(1);
  EXPECT_EQ(game().g.TIME, 0) << "the room started again in the same process";
  for (const auto& name : core::all_save_names()) {
    if (name == "CoreFile.txt" || name == "Inventory.txt") continue;
    EXPECT_FALSE(session->saves().exists(name)) << name;
  }
  EXPECT_EQ(*session->saves().read("CoreFile.txt"), "0 0 100000 0 100 0 0 0 0 0 0 0 0\n");
  run(5);
  EXPECT_EQ(game().g.PERMIT, 100000);
  EXPECT_EQ(ground(1).unlock, 0);
  EXPECT_EQ(ground(0).cash, 300);
  for (const auto& name : core::all_save_names()) EXPECT_TRUE(session->saves().exists(name)) << name;
}

TEST_F(GroundTest, MapTapUnlocksThenEnters) {
  launch();
  run(5);
  ground(0).animation = 2;  // the first ground is zoomed out to the map
  auto& desert = ground(1);
  const double x = desert.x, y = desert.y - 250;
  tap(x, y);
  run(2);
  EXPECT_EQ(desert.unlock, 1);
  EXPECT_EQ(game().g.PERMIT, 100000 - 4);
  EXPECT_EQ(game().g.THEME, 0) << "unlocking does not enter";
  tap(x, y);
  run(1);
  EXPECT_EQ(game().g.THEME, 0) << "a tap acts as it ends";
  run(1);
  EXPECT_EQ(game().g.THEME, 1);
  EXPECT_EQ(desert.animation, 3);
  EXPECT_EQ(game().panel->move_camera, 2) << "the panel takes the request up later in the same frame";
  EXPECT_EQ(game().panel->cam_x_to, 960 - 360);
  EXPECT_EQ(game().panel->cam_y_to, 1150 - 1450);
}

// Unlocking and entering take a tap: a press that wanders further than a tap may becomes a drag, which
// only pans the map, whether it started on a locked ground or on an unlocked one.
TEST_F(GroundTest, ADragOnTheMapNeitherUnlocksNorEnters) {
  struct Case {
    const char* what;
    bool unlocked;
    double dx;  // how far the pointer wanders before it comes up
    bool acts;
  };
  const Case cases[] = {
      {"drag from a locked ground", false, 200, false},
      {"drag from an unlocked ground", true, 200, false},
      {"drag that comes back to its start", false, 0, false},
      {"tap with a little jitter unlocks", false, 10, true},
      {"tap with a little jitter enters", true, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    launch();
    run(5);
    ground(0).animation = 2;
    auto& desert = ground(1);
    desert.unlock = c.unlocked ? 1 : 0;
    const double permits = game().g.PERMIT;
    const double x = desert.x, y = desert.y - 250;
    const long f = session->frames_run();
    using runtime::PointerAction;
    std::vector<runtime::PointerEvent> script = {{f + 1, PointerAction::press, x, y},
                                                 {f + 2, PointerAction::hold, x + c.dx / 2, y},
                                                 {f + 3, PointerAction::hold, x + c.dx, y}};
    if (c.dx == 0) script[1].x = x + 200;  // out and back again
    script.push_back({f + 4, PointerAction::release, x + c.dx, y});
    session->set_script(script);
    run(5);
    if (c.unlocked) {
      EXPECT_EQ(game().g.THEME, c.acts ? 1 : 0);
    } else {
      EXPECT_EQ(desert.unlock, c.acts ? 1 : 0);
      EXPECT_EQ(game().g.PERMIT, c.acts ? permits - desert.perm : permits);
    }
    if (!c.acts && c.dx != 0) {
      EXPECT_EQ(game().g.CAMERAX, c.dx) << "the drag panned the map";
    }
  }
}

TEST_F(GroundTest, MapTapWithoutEnoughPermitsStillSaves) {
  launch();
  run(5);
  ground(0).animation = 2;
  game().g.PERMIT = 3;  // the Dry desert costs 4
  session->saves().remove("1Ground.txt");
  session->saves().remove("CoreFile.txt");
  auto& desert = ground(1);
  tap(desert.x, desert.y - 350);
  run(2);
  EXPECT_EQ(desert.unlock, 0);
  EXPECT_EQ(game().g.PERMIT, 3);
  EXPECT_TRUE(session->saves().exists("1Ground.txt"));
  EXPECT_TRUE(session->saves().exists("CoreFile.txt"));
}

TEST_F(GroundTest, SavedPrestigeLevelIsReplayedAtLoad) {
  launch();
  run(5);
  session.reset();
  runtime::SaveArea saves(folder, false);
  auto values = *core::parse_ground(*saves.read("0Ground.txt"));
  values[3] = 3;
  saves.write("0Ground.txt", core::format_ground(values));
  launch();
  run(5);
  EXPECT_DOUBLE_EQ(ground(0).prestige_cheap, 0.95);
  EXPECT_DOUBLE_EQ(ground(0).prestige_start, 1.2 * 1.2 * 1.2);
  EXPECT_EQ(ground(0).prestige_obj, 3);
  // The launch's objective is drawn after the replay: the Woody plain pays 1 to 3, plus the bonus.
  EXPECT_GE(ground(0).objective.reward, 3 + 1);
  EXPECT_LE(ground(0).objective.reward, 3 + 3);
}

TEST_F(GroundTest, ClosingSavesWhatTheLastSecondsEarnedButNeverFilesNotYetRead) {
  // A window closed during start-up, before the grounds have read their files, leaves those files alone.
  launch();
  run(10);
  ground(3).cash = 777;
  ground(3).save_scene();
  const std::string saved = *session->saves().read("3Ground.txt");
  launch();
  run(3);
  ASSERT_FALSE(ground(3).loaded());
  session->save_everything();
  EXPECT_EQ(*session->saves().read("3Ground.txt"), saved);

  // Later, permits won and cash made since the last autosave are kept.
  run(20);
  game().g.PERMIT = 4321;
  ground(0).cash = 9999;
  session->save_everything();
  launch();
  run(6);
  EXPECT_EQ(game().g.PERMIT, 4321);
  EXPECT_EQ(ground(0).cash, 9999);
  EXPECT_EQ(ground(3).cash, 777);
}

}  // namespace

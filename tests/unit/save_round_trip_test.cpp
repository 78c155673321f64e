// Saving and loading a game: every value back exactly, restored estates complete, damaged files set aside.
#include <gtest/gtest.h>

#include "core/save_format.h"
#include "test_session.h"

namespace {

using testing_support::GameTest;

class SaveRoundTrip : public GameTest {};

TEST_F(SaveRoundTrip, EveryValueReadsBackExactly) {
  launch();
  run(400);
  auto& g = ground(1);
  g.cash = 2500000000.5;
  g.rise_bonus_value = 200;
  g.rise_bonus_durat = 1650;
  g.prestige = 0;
  for (std::size_t i = 0; i < g.asseti.size(); ++i) {
    auto& e = *g.asseti[i];
    e.price = 312.375 + static_cast<double>(i) / 3;
    e.real_price = 312;
    e.cost = 0.1 * static_cast<double>(i);
    e.owner = i % 2;
  }
  g.save_scene();
  const auto ground_before = g.saved_values();
  std::vector<core::AssetValues> estates_before;
  for (auto* e : g.asseti) estates_before.push_back(e->saved_values());

  launch();
  run(5);
  auto ground_after = ground(1).saved_values();
  // Every load asks for a new objective, so only the cooldown, reset and spare of the record survive.
  for (std::size_t slot : {18u, 19u, 20u}) ground_after[slot] = ground_before[slot];
  EXPECT_EQ(ground_after, ground_before);
  ASSERT_EQ(ground(1).asseti.size(), estates_before.size());
  for (std::size_t i = 0; i < estates_before.size(); ++i) {
    auto after = ground(1).asseti[i]->saved_values();
    // The estate's runner moves on in its end update at frame 5; everything else is as saved.
    after[14] = estates_before[i][14];
    EXPECT_EQ(after, estates_before[i]) << "estate " << i;
  }
}

TEST_F(SaveRoundTrip, RestoredEstatesGetTheFiguresOfTheirType) {
  launch();
  run(5);
  auto& pump = estate(1, 0);
  auto& pavilion = estate(3, 0);
  pump.timer[1] = 1;
  pavilion.timer[1] = 1;
  run(1);
  pump.type = 10;  // a water pump
  pavilion.type = 0;
  ground(1).save_scene();
  ground(3).save_scene();
  launch();
  run(5);
  EXPECT_EQ(estate(1, 0).type, 10);
  EXPECT_EQ(estate(1, 0).water_power, 8);
  EXPECT_EQ(estate(1, 0).min_cost, 500);
  EXPECT_EQ(estate(1, 0).max_cost, 1000);
  EXPECT_DOUBLE_EQ(estate(3, 0).rent, 0.1);
  EXPECT_GT(estate(1, 0).timer[4], 0) << "a standing building lives its lifespan again";
}

TEST_F(SaveRoundTrip, DamagedEstateFileIsKeptAsideAndWrittenFresh) {
  launch();
  run(5);
  session.reset();
  runtime::SaveArea saves(folder, false);
  ASSERT_TRUE(saves.write("2Asset.txt", "1 2 3\nnot numbers\n"));
  ASSERT_TRUE(saves.write("CoreFile.txt", "0 0 5"));  // ends early
  launch();
  EXPECT_EQ(*saves.read("CoreFile.txt.bad"), "0 0 5");
  EXPECT_EQ(game().g.PERMIT, 100000) << "a damaged core file counts as missing";
  run(5);
  EXPECT_EQ(*saves.read("2Asset.txt.bad"), "1 2 3\nnot numbers\n");
  auto fresh = saves.read("2Asset.txt");
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(core::parse_assets(*fresh, 16, [](double) { return true; }));
}

// The first ground read already below its bankruptcy line would reset the whole game at once, removing every
// file: that is damage, kept aside, and the game plays on. The estates go too only when they are the cause.
TEST_F(SaveRoundTrip, AFirstGroundPastItsBankruptcyLineIsDamageNotAReset) {
  struct Case {
    const char* what;
    double cash, owned_real_price;
    bool assets_aside;
  };
  for (const Case& c : {Case{"cash far below the line", -1e9, 0, false},
                        Case{"owned estates far below nothing", 300, -1e9, true}}) {
    SCOPED_TRACE(c.what);
    launch();
    run(5);
    controller().save_core();
    ground(0).cash = c.cash;
    estate(0, 0).owner = 1;
    estate(0, 0).real_price = c.owned_real_price;
    ground(0).save_scene();
    const std::string ground_text = *session->saves().read("0Ground.txt");
    const std::string asset_text = *session->saves().read("0Asset.txt");
    launch();
    run(10);
    EXPECT_FALSE(game().resetting());
    EXPECT_EQ(*session->saves().read("0Ground.txt.bad"), ground_text);
    EXPECT_EQ(session->saves().exists("0Asset.txt.bad"), c.assets_aside);
    if (c.assets_aside) {
      EXPECT_EQ(*session->saves().read("0Asset.txt.bad"), asset_text);
    }
    EXPECT_EQ(ground(0).cash, 300) << "the ground starts afresh";
    EXPECT_GT(game().g.TIME, 10) << "the rest of the game stays";
    EXPECT_TRUE(session->saves().exists("9Ground.txt"));
    session.reset();
    std::filesystem::remove_all(folder);
  }
}

TEST_F(SaveRoundTrip, SecondLaunchResumesWherePlayStopped) {
  launch(3);
  run(1500);
  const double time = game().g.TIME;
  const double cash = ground(0).cash;
  ground(0).save_scene();
  controller().save_core();
  launch(3);
  EXPECT_EQ(game().g.TIME, time);
  run(5);
  EXPECT_EQ(ground(0).cash, cash);
}

}  // namespace

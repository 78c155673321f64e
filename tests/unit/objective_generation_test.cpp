// Tests of drawing new objectives: kinds per ground, amounts, rewards, texts and the order of draws.
#include "objectives/objective_generation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "estates/estate_catalogue.h"
#include "estates/estate_layout.h"
#include "expeditions/crops.h"
#include "grounds/ground_catalogue.h"
#include "runtime/number_text.h"
#include "runtime/random.h"
#include "test_session.h"

namespace {

using grounds::ObjectiveRecord;
using objectives::generate_objective;
using runtime::plain_number;

// Generates on one generator until `pred` holds; the fixed seed keeps every test repeatable.
std::optional<grounds::ObjectiveRecord> first_match(
    double ground, int level, double prestige,
    const std::function<bool(const grounds::ObjectiveRecord&)>& pred) {
  // An empty result has two causes: the ground was refused, or 50000 draws held no match. Each
  // draw fills a fresh record, so nothing carries over from a rejected one.
  runtime::Random rng(2024);
  for (int i = 0; i < 50000; ++i) {
    grounds::ObjectiveRecord rec;
    if (!generate_objective(rec, ground, level, prestige, rng)) return std::nullopt;
    if (pred(rec)) return rec;
  }
  return std::nullopt;
}

// Harvest amounts (lowest, highest, step) by crop name; the name tells the variants of crops 4 and 5 apart.
const std::map<std::string, std::array<double, 3>> kHarvestByCrop = {
    {"Potatoes", {10, 20, 15}},   {"Tomatoes", {10, 20, 25}}, {"Eggplants", {10, 20, 40}},
    {"Chili", {10, 20, 30}},      {"Pumpkin", {5, 15, 30}},   {"Gourmet", {10, 15, 50}},
    {"Strawberry", {8, 12, 300}}, {"Grapes", {5, 10, 500}},
};

std::function<bool(const grounds::ObjectiveRecord&)> kind_is(double kind) {
  // The kind is captured by value because the returned function outlives this call's parameter.
  return [kind](const grounds::ObjectiveRecord& r) { return r.kind() == kind; };
}

TEST(ObjectiveGeneration, LightUpHasFixedTextAmountAndReward) {
  auto rec = first_match(2, 3, 2, kind_is(6));
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->text, "Light up evry building in the map.");
  EXPECT_EQ(rec->code, 600);
  EXPECT_EQ(rec->amount, 1);
  EXPECT_EQ(rec->reward, 7);
}

TEST(ObjectiveGeneration, ProfitTextNamesIceOnlyOnTheArctic) {
  for (int ground = 0; ground < 10; ++ground) {
    SCOPED_TRACE(ground);
    auto rec = first_match(ground, 2, 0, kind_is(1));
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->code, 100);
    // The amount is read back from the record, so the check holds for whatever amount was drawn
    // and tests only the wording and the currency around it.
    const std::string n = plain_number(rec->amount);
    EXPECT_EQ(rec->text,
              ground == 4 ? "Accumulate " + n + " ice of profit" : "Accumulate $" + n + " of profit");
  }
}

// The text rewritten after a profitable sale keeps the ground's own currency.
TEST(ObjectiveGeneration, ProfitTextKeepsTheGroundsCurrency) {
  EXPECT_EQ(objectives::profit_text(4, 16700), "Accumulate 16700 ice of profit");
  EXPECT_EQ(objectives::profit_text(0, 16700), "Accumulate $16700 of profit");
  EXPECT_EQ(objectives::profit_text(9, 12.5), "Accumulate $12.50 of profit");
}

// A tap on an owned plot waters or harvests it, so the Farmland never asks to sell a plot; at every level
// it still offers sell objectives, of the types that can be sold.
TEST(ObjectiveGeneration, FarmlandSellsOnlyWhatATapCanSell) {
  // Indexed by level - 1: level 1 sells only type 0, level 5 only types 1 and 20. The plot types
  // 10 and 11 appear in no row.
  const std::set<double> sellable[] = {{0}, {0}, {0, 1, 20}, {0, 1, 20}, {1, 20}};
  runtime::Random rng(31);
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    std::set<double> sold, bought;
    // The sets are compared for equality, so the draws must be many enough for each sellable type
    // to turn up at least once; a type outside the row fails just as a missing one does.
    for (int i = 0; i < 4000; ++i) {
      grounds::ObjectiveRecord rec;
      ASSERT_TRUE(generate_objective(rec, 6, level, 0, rng));
      if (rec.kind() == 3) sold.insert(rec.target());
      if (rec.kind() == 2) bought.insert(rec.target());
    }
    EXPECT_EQ(sold, sellable[level - 1]);
    EXPECT_TRUE(bought.contains(10)) << "plots can still be bought";
  }
}

TEST(ObjectiveGeneration, FarmlandKindFourIsAlwaysHarvest) {
  const auto& harvest = kHarvestByCrop;
  std::set<std::string> seen;
  runtime::Random rng(99);
  for (int i = 0; i < 20000; ++i) {
    grounds::ObjectiveRecord rec;
    ASSERT_TRUE(generate_objective(rec, 6, 5, 1, rng));
    if (rec.kind() != 4) continue;
    ASSERT_EQ(rec.text.rfind("Harvest ", 0), 0u) << rec.text;
    const std::string prefix = "Harvest " + plain_number(rec.amount) + " yields of ";
    ASSERT_EQ(rec.text.rfind(prefix, 0), 0u) << rec.text;
    const std::string crop = rec.text.substr(prefix.size());
    ASSERT_TRUE(harvest.contains(crop)) << crop;
    // The record's target keeps the crop number but not the plot it was drawn for, so a name is
    // accepted if either plot type, 10 or 11, gives it.
    EXPECT_TRUE(crop == expeditions::crop_name(rec.target(), 10) ||
                crop == expeditions::crop_name(rec.target(), 11));
    const auto& [lo, hi, step] = harvest.at(crop);
    // Amounts are a whole number of steps between the two limits. Strawberry, {8, 12, 300}, allows
    // 2400 to 3600 in steps of 300, so 2500 would fail here and 3900 at the upper limit.
    EXPECT_EQ(std::fmod(rec.amount, step), 0) << rec.text;
    EXPECT_GE(rec.amount, lo * step) << rec.text;
    EXPECT_LE(rec.amount, hi * step) << rec.text;
    EXPECT_EQ(rec.reward, 4);
    seen.insert(crop);
  }
  // Crops 0 to 3 have one name each and crops 4 and 5 two each, which makes the table's 8 names.
  EXPECT_EQ(seen.size(), harvest.size());  // every crop and both variants come up at level 5
}

TEST(ObjectiveGeneration, RewardSwitchesAtTheThreshold) {
  struct Case {
    const char* what;
    double ground;
    int level;
    double prestige;
    double kind;
    double amount;  // -1: any amount of that kind
    double reward;
  };
  // Most rows come in pairs that straddle a threshold: a woody profit of 750 pays 2 and one of 700
  // pays 1. Prestige is added on top, so buying 9 at prestige 3 pays 5, the 2 due from 8 upwards
  // plus 3.
  const Case cases[] = {
      {"woody profit at threshold", 0, 1, 0, 1, 750, 2},
      {"woody profit below", 0, 1, 0, 1, 700, 1},
      {"buy at threshold", 0, 2, 0, 2, 8, 2},
      {"buy below", 0, 2, 0, 2, 7, 1},
      {"buy 9 with prestige 3", 0, 2, 3, 2, 9, 5},
      {"own at threshold", 0, 3, 0, 4, 4, 3},
      {"own below", 0, 3, 0, 4, 3, 2},
      {"water rate at threshold", 1, 1, 0, 5, 15, 5},
      {"water rate below", 1, 1, 0, 5, 14, 4},
      {"lamps at threshold", 2, 1, 0, 5, 4, 4},
      {"lamps below", 2, 1, 0, 5, 3, 3},
      {"collect at threshold", 9, 1, 0, 7, 6, 5},
      {"collect below", 9, 1, 0, 7, 5, 3},
      {"travel pays one reward", 9, 1, 1, 6, -1, 4},
      {"watering pays one reward", 6, 1, 1, 5, -1, 4},
      // Thresholds outside their row's amounts fix the reward.
      {"desert level 5 always high", 1, 5, 0, 1, 500000, 3},
      {"test site level 5 always high", 8, 5, 0, 1, -1, 2},
      {"mountain level 3 always low", 3, 3, 0, 1, -1, 2},
      {"arctic level 5 always low", 4, 5, 0, 1, -1, 2},
      {"farmland level 3 always low", 6, 3, 0, 1, -1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The exact amount is part of the match, so a row whose amount its table cannot draw ends in
    // an empty result and fails the assertion below. Holding c by reference is enough, as the
    // search is over before the row changes.
    auto rec = first_match(c.ground, c.level, c.prestige, [&c](const grounds::ObjectiveRecord& r) {
      return r.kind() == c.kind && (c.amount < 0 || r.amount == c.amount);
    });
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->reward, c.reward);
  }
}

TEST(ObjectiveGeneration, LevelsPastTheLastRowUseTheLastRow) {
  struct Case {
    const char* what;
    double ground;
    int level;
    double kind;
    double lo, hi, step;
  };
  // The limits count steps, as in the harvest table: the Arctic's {550, 1100, 3000} means profits
  // from 1650000 to 3300000 in steps of 3000.
  const Case cases[] = {
      {"arctic level 6 profit", 4, 6, 1, 550, 1100, 3000},
      {"woody level 6 profit", 0, 6, 1, 1000, 2000, 50},
      {"gold level 5", 7, 5, 5, 20, 40, 1},
      {"nuclear level 5", 8, 5, 5, 100, 300, 1},
      {"rum level 5", 9, 5, 5, 1000, 2000, 50},
      {"rent rate level 6", 3, 6, 5, 100, 145, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runtime::Random rng(5);
    int found = 0;
    for (int i = 0; i < 3000; ++i) {
      grounds::ObjectiveRecord rec;
      ASSERT_TRUE(generate_objective(rec, c.ground, c.level, 0, rng));
      if (rec.kind() != c.kind) continue;
      ++found;
      EXPECT_EQ(std::fmod(rec.amount, c.step), 0);
      EXPECT_GE(rec.amount, c.lo * c.step);
      EXPECT_LE(rec.amount, c.hi * c.step);
    }
    // Without this, a kind that no longer comes up would skip all the checks in the loop and still
    // pass.
    EXPECT_GT(found, 0);
  }
  // Target types: the Arctic at level 6 names the two types that rise there most.
  std::set<double> types;
  runtime::Random rng(8);
  for (int i = 0; i < 2000; ++i) {
    grounds::ObjectiveRecord rec;
    generate_objective(rec, 4, 6, 0, rng);
    // Only kinds 2 to 4 carry an asset type as target. A profit objective has target 0, which
    // would slip into the set as if it were a type.
    if (rec.kind() >= 2 && rec.kind() <= 4) types.insert(rec.target());
  }
  EXPECT_EQ(types, (std::set<double>{3, 4}));
}

// The draws come in a fixed order (r, then type, then amount), so a fixed seed replays the same objectives.
TEST(ObjectiveGeneration, DrawOrderOfBuyAndHarvest) {
  int checked_buy = 0, checked_harvest = 0;
  for (std::uint64_t seed = 0; seed < 400; ++seed) {
    // Both generators start from the same seed. The code under test uses one; the test repeats the
    // expected draws by hand on the other and compares the results.
    runtime::Random rng(seed), twin(seed);
    grounds::ObjectiveRecord rec;
    // Odd seeds take the Farmland at level 4 for harvests, even seeds ground 0 at level 2 for
    // purchases, so one loop covers both sequences.
    const bool farmland = seed % 2 == 1;
    ASSERT_TRUE(generate_objective(rec, farmland ? 6 : 0, farmland ? 4 : 2, 0, rng));
    const double r = twin.real(100);
    // The first draw picks the kind: from 30 up to 60 is a purchase on ground 0 here, and from 60
    // up to 80 a harvest on the Farmland below. Other values are skipped.
    if (!farmland && r >= 30 && r < 60) {
      const double type = twin.whole(1, 2);
      const double amount = twin.whole(4, 12);
      EXPECT_EQ(rec.code, 200 + type);
      EXPECT_EQ(rec.amount, amount);
      EXPECT_EQ(rec.text, "Buy " + plain_number(amount) + " " + *estates::estate_name(0, type));
      ++checked_buy;
    } else if (farmland && r >= 60 && r < 80) {
      // The plot is drawn before the crop, and the order matters: swapping the two would hand each
      // the other's random number. Both are needed for the name, and the name selects the amount's
      // limits.
      const double plot = twin.choose({10.0, 11.0});
      const double crop = twin.whole(0, 4);
      const std::string name = *expeditions::crop_name(crop, plot);
      const auto& [lo, hi, step] = kHarvestByCrop.at(name);
      // The step multiplies after the draw: Chili draws 10 to 20 and asks for 300 to 600.
      const double amount = twin.whole(lo, hi) * step;
      EXPECT_EQ(rec.text, "Harvest " + plain_number(amount) + " yields of " + name);
      EXPECT_EQ(rec.code, 400 + crop);
      EXPECT_EQ(rec.amount, amount);
      ++checked_harvest;
    } else {
      continue;
    }
    // Equal next numbers show that both generators have advanced equally far. One extra draw
    // inside the generation would leave this objective right but shift those that follow on the
    // same generator.
    EXPECT_EQ(rng.real(1), twin.real(1)) << "the generator drew more or fewer numbers than expected";
  }
  EXPECT_GT(checked_buy, 0);
  EXPECT_GT(checked_harvest, 0);
}

TEST(ObjectiveGeneration, GroundsWithoutTablesChangeNothing) {
  // Beyond the ten grounds with tables, a negative and a fractional number are tried too; 2.5 must
  // be refused, not rounded to ground 2.
  for (double ground : {10.0, 11.0, 12.0, 13.0, -1.0, 2.5}) {
    SCOPED_TRACE(ground);
    grounds::ObjectiveRecord rec{"Buy 4 Cabin", 202, 4, 2, 9};
    runtime::Random rng(1), twin(1);
    EXPECT_FALSE(generate_objective(rec, ground, 1, 0, rng));
    EXPECT_EQ(rec.text, "Buy 4 Cabin");
    EXPECT_EQ(rec.code, 202);
    EXPECT_EQ(rec.amount, 4);
    EXPECT_EQ(rec.reward, 2);
    EXPECT_EQ(rec.spare, 9);
    // A refusal must not use up a random number either, or later draws would depend on the refused
    // calls.
    EXPECT_EQ(rng.real(1), twin.real(1));
  }
}

TEST(ObjectiveGeneration, OverwritesSlotsZeroToThreeAndKeepsTheSpare) {
  // The old values are ones this call cannot produce: code 705 is of kind 7, while ground 0 offers
  // kinds 1 to 4, and a reward of 99 is far above its range. Whatever is left of them shows that a
  // slot was not written.
  grounds::ObjectiveRecord rec{"old", 705, 99, 99, 3};
  runtime::Random rng(4);
  ASSERT_TRUE(generate_objective(rec, 0, 1, 0, rng));
  EXPECT_NE(rec.text, "old");
  EXPECT_NE(rec.code, 705);
  EXPECT_LE(rec.reward, 3);
  EXPECT_EQ(rec.spare, 3);
}

// Every ground at every level, over many draws: each kind of its table comes up, and every objective is
// one the game can track and finish.
TEST(ObjectiveGeneration, EveryGroundAndLevelGivesAWellFormedObjective) {
  const std::set<double> kinds_of[10] = {
      {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, {1, 2, 3, 4},
      {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5},    {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7},
  };
  const std::map<std::pair<int, double>, std::string> ground_kind_texts = {
      {{1, 5}, "Reach {n} water supply rate."},
      {{2, 5}, "Own {n} lamp at the same time."},
      {{2, 6}, "Light up evry building in the map."},
      {{3, 5}, "Reach {n} rent rate."},
      {{6, 5}, "Water crop {n} times"},
      {{7, 5}, "Mine {n} golds"},
      {{8, 5}, "Create {n} MeV of nuclear energy."},
      {{9, 5}, "Ferment {n} rums"},
      {{9, 6}, "Travel {n} miles"},
      {{9, 7}, "Collect {n} items in one expedition"},
  };
  runtime::Random rng(77);
  for (int ground = 0; ground < 10; ++ground) {
    // Level 6 lies past the last row of the tables, so the fallback to that row goes through the
    // same checks.
    for (int level = 1; level <= 6; ++level) {
      SCOPED_TRACE(testing::Message() << "ground " << ground << " level " << level);
      std::set<double> seen;
      for (int i = 0; i < 1500; ++i) {
        grounds::ObjectiveRecord rec;
        ASSERT_TRUE(generate_objective(rec, ground, level, 2, rng));
        const double kind = rec.kind();
        const double target = rec.target();
        const std::string n = plain_number(rec.amount);
        seen.insert(kind);
        ASSERT_TRUE(kinds_of[ground].contains(kind)) << rec.text;
        ASSERT_GT(rec.amount, 0) << rec.text;
        ASSERT_EQ(rec.amount, std::floor(rec.amount)) << rec.text;
        // Prestige 2 is part of each reward, so the limits 3 and 7 stand for base rewards of 1 to
        // 5.
        ASSERT_GE(rec.reward, 3) << rec.text;
        ASSERT_LE(rec.reward, 7) << rec.text;
        // On the Farmland a kind 4 target is a crop, not an asset type, so it must be kept away
        // from the catalogue lookup in the next branch.
        if (kind == 4 && ground == 6) {
          ASSERT_LE(target, 5);
          ASSERT_EQ(rec.text.rfind("Harvest " + n + " yields of ", 0), 0u) << rec.text;
        } else if (kind >= 2 && kind <= 4) {
          // Checked first because the name is dereferenced on the next line.
          ASSERT_NE(estates::find_estate_entry(ground, target), nullptr) << rec.text;
          const std::string name = *estates::estate_name(ground, target);
          const std::string expected = kind == 2   ? "Buy " + n + " " + name
                                       : kind == 3 ? "Sell " + n + " " + name
                                                   : "Own " + n + " " + name + " at the same time.";
          ASSERT_EQ(rec.text, expected);
        } else {
          ASSERT_EQ(target, 0) << rec.text;
          if (kind == 1) {
            ASSERT_TRUE(rec.text.starts_with("Accumulate ")) << rec.text;
          } else {
            // The lookup throws for a pair that is not in the table, so a new kind on a ground
            // needs its text there as well as its entry in kinds_of.
            std::string expected = ground_kind_texts.at({ground, kind});
            // The light-up text has no placeholder and is compared as it stands. In the others the
            // three characters {n} give way to the amount: 120 on ground 8 reads "Create 120 MeV
            // of nuclear energy."
            if (auto at = expected.find("{n}"); at != std::string::npos) expected.replace(at, 3, n);
            ASSERT_EQ(rec.text, expected);
          }
        }
      }
      EXPECT_EQ(seen, kinds_of[ground]);
    }
  }
}

// What a ground can build and produce at one level: per asset type, the sites it rises on (found by
// sweeping the type choice's draw), and the best rates its sites reach when every one holds the best kind.
struct Reach {
  std::map<double, int> sites_of;
  double water = 0, rent = 0;
  bool rum = false, nuclear = false;
  // A type that rises nowhere has no entry and counts as 0 sites.
  int sites(double type) const { return sites_of.contains(type) ? sites_of.at(type) : 0; }
};

Reach reach_of(grounds::Ground& g) {
  Reach reach;
  double best_pump = 0, best_rent = 0;
  for (estates::Estate* e : g.asseti) {
    std::set<double> here;
    // Feeding in the draw from 0 to 99.99 in steps of 0.01 lists what a site can become without
    // relying on chance. The set keeps a type once per site, however wide its share of the draw.
    for (int k = 0; k < 10000; ++k) here.insert(estates::rand_type_with(*e, k / 100.0));
    for (double type : here) {
      ++reach.sites_of[type];
      const estates::EstateEntry* entry = estates::find_estate_entry(g.index, type);
      best_pump = std::max(best_pump, entry->water_power.value_or(0));
      // Rent counts at its highest, the catalogue's rate times the entry's max_cost.
      best_rent = std::max(best_rent, entry->rent.value_or(0) * entry->max_cost);
      reach.rum = reach.rum || entry->ferment.value_or(0) > 0;
      reach.nuclear = reach.nuclear || entry->nuclear.value_or(0) > 0;
    }
  }
  const auto sites = static_cast<double>(g.asseti.size());
  // An upper limit, not an exact figure: the best pump found on any one site is taken to stand on
  // all of them, and the rent below is treated the same way. An objective above it is certainly
  // out of reach.
  reach.water = sites * best_pump;
  reach.rent = sites * best_rent;
  return reach;
}

class ObjectiveReach : public testing_support::GameTest {};

TEST_F(ObjectiveReach, EveryGroundAndLevelAsksOnlyWhatItCanBuildAndProduce) {
  launch();
  run(5);
  for (int index = 0; index < 10; ++index) {
    grounds::Ground& g = ground(index);
    ASSERT_EQ(g.prestige, 0);
    // The lowest cash of every level band, found by walking the cash up.
    std::map<int, double> band_cash;
    // The cash climbs by 5% a step and try_emplace keeps the first value seen for a level, so each
    // band is tested near its lower edge, where the ground can afford least.
    for (double cash = 1; cash < 1e11; cash *= 1.05)
      band_cash.try_emplace(*grounds::level_for_cash(index, cash), cash);
    for (const auto& [level, cash] : band_cash) {
      SCOPED_TRACE(testing::Message() << "ground " << index << " level " << level);
      // Set before the sweep and the requests, because the level under test follows from the cash.
      g.cash = cash;
      const Reach reach = reach_of(g);
      for (int i = 0; i < 1500; ++i) {
        g.request_objective();
        const grounds::ObjectiveRecord& rec = g.objective;
        const double kind = rec.kind();
        if (index == 6 && kind == 4) {
          ASSERT_LE(rec.target(), level) << "plots grow crops 0 to their level: " << rec.text;
        } else if (kind >= 2 && kind <= 4) {
          ASSERT_GT(reach.sites(rec.target()), 0) << "never rises here: " << rec.text;
          // Only owning needs the whole amount standing at once. Buying and selling can use the
          // same site again, so for them one site is enough.
          if (kind == 4) {
            ASSERT_LE(rec.amount, reach.sites(rec.target())) << rec.text;
          }
        } else if (kind == 5) {
          // Kind 5 means something else on each ground. Water and rent are rates and lamps a count
          // held at one time, so their amounts are compared with the reach; energy and rum add up
          // over time, so it is enough that something here produces them.
          switch (index) {
            case 1:
              ASSERT_LE(rec.amount, reach.water) << rec.text;
              break;
            case 2:
              // A site that can take either lamp type is counted under both, so adding the two
              // counts could count it twice; the larger one cannot.
              ASSERT_LE(rec.amount, std::max(reach.sites(10), reach.sites(11))) << "lamps: " << rec.text;
              break;
            case 3:
              ASSERT_LE(rec.amount, reach.rent) << rec.text;
              break;
            case 8:
              ASSERT_TRUE(reach.nuclear) << rec.text;
              break;
            case 9:
              ASSERT_TRUE(reach.rum) << rec.text;
              break;
            default:
              break;
          }
        }
      }
    }
  }
}

}  // namespace

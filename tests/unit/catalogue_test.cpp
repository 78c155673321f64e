// Tests of the fixed lookups: estates, grounds, crops and items.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "estates/estate_catalogue.h"
#include "expeditions/crops.h"
#include "expeditions/items.h"
#include "grounds/ground_catalogue.h"
#include "runtime/random.h"

namespace {

using presentation::Sprite;

// Pins the fixed tables of estates, grounds, crops and items to exact values by calling the lookup
// functions directly, without a game session. Ids are doubles, so the tests probe fractional,
// negative and out-of-range ids beside the valid ones, and an unknown id must give an empty result
// instead of a neighbouring row. The crop tests pass in a seeded generator, which makes their
// draws repeatable. The bonus tests carry one BonusPairs through several use_item calls, because
// an item's effect depends on what earlier items left there.
TEST(EstateCatalogue, DesertHutCarriesPriceRangeAndWaterUsage) {
  const estates::EstateEntry* e = estates::find_estate_entry(1, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->name, "Sandstone hut");
  EXPECT_EQ(e->sprite, Sprite::sand_hut);
  EXPECT_EQ(e->min_cost, 250);
  EXPECT_EQ(e->max_cost, 500);
  EXPECT_EQ(e->increment, 12.5);
  EXPECT_EQ(e->water_usage, 3.0);
  EXPECT_FALSE(e->water_power || e->intensity || e->rent || e->nuclear || e->ferment);
}

// Names are compared letter by letter and the sprite pairings are expected values too, such as
// "Igloo complex central" with the cucumber sprite. Changing a spelling or a pairing here needs
// the same change in the catalogue.
TEST(EstateCatalogue, NamesAndSpritesOfNotableEntries) {
  struct Case {
    double ground, type;
    const char* name;
    Sprite sprite;
  };
  const Case cases[] = {
      {6, 20, "Sprinker", Sprite::springer},
      {3, 3, "Limestone complex", Sprite::igloo_complex},
      {4, 3, "Tall igloo complex", Sprite::igloo_complex_tall},
      {4, 5, "Igloo complex central", Sprite::cucumber},
      {7, 13, "Permit monument", Sprite::mo_permit},
      {11, 4, "Millitary research lab", Sprite::lab},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const estates::EstateEntry* e = estates::find_estate_entry(c.ground, c.type);
    // Ends the test instead of going on, since the next line dereferences the entry.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sprite, c.sprite);
    EXPECT_EQ(estates::estate_name(c.ground, c.type), c.name);
  }
}

// Only the extras an entry names are set; an unset one must leave the estate's old value alone.
TEST(EstateCatalogue, ExtrasAreSetOnlyWhereTheEntryNamesThem) {
  EXPECT_EQ(estates::find_estate_entry(1, 10)->water_power, 8.0);
  EXPECT_FALSE(estates::find_estate_entry(1, 10)->water_usage);
  EXPECT_EQ(estates::find_estate_entry(2, 11)->intensity, 450.0);
  EXPECT_FALSE(estates::find_estate_entry(2, 0)->intensity);
  EXPECT_EQ(estates::find_estate_entry(3, 4)->rent, 0.25);
  EXPECT_FALSE(estates::find_estate_entry(5, 0)->rent);
  // Compared with 0.0 rather than tested for falsity: a set zero overwrites the estate's old
  // value, an unset extra leaves it.
  EXPECT_EQ(estates::find_estate_entry(8, 0)->nuclear, 0.0);  // set, to zero
  EXPECT_EQ(estates::find_estate_entry(8, 3)->nuclear, 12.0);
  EXPECT_EQ(estates::find_estate_entry(9, 2)->ferment, 300.0);
  EXPECT_FALSE(estates::find_estate_entry(9, 1)->ferment);
}

TEST(EstateCatalogue, PairsWithoutEntryGiveNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Covers a type past a ground's last one, a gap in the numbering (6, 2), grounds without
  // entries, and keys that are no id at all. Converting a key to int before checking it would turn
  // 0.5 into 0, and for NaN and 1e300 the conversion is undefined behaviour.
  const double pairs[][2] = {{0, 5},  {0, 4},   {6, 2},   {7, 14},  {12, 0},  {13, 0},   {-1, 0},
                             {0, -1}, {0, 0.5}, {0.5, 0}, {nan, 0}, {0, nan}, {1, 1e300}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << p[0] << ", " << p[1]);
    EXPECT_EQ(estates::find_estate_entry(p[0], p[1]), nullptr);
    EXPECT_FALSE(estates::estate_name(p[0], p[1]));
  }
}

TEST(EstateCatalogue, EveryEntryIsDrawableAndPriced) {
  int count = 0;
  for (int g = 0; g < grounds::kGroundTypes; ++g) {
    // Type numbers have gaps (ground 6 uses 0, 1, 10 and 20), so the scan skips empty pairs. An
    // entry numbered above 30 would escape both this loop and the count below.
    for (int t = 0; t <= 30; ++t) {
      const estates::EstateEntry* e = estates::find_estate_entry(g, t);
      if (e == nullptr) continue;
      ++count;
      SCOPED_TRACE(e->name);
      EXPECT_TRUE(presentation::is_estate_sprite(static_cast<int>(e->sprite)));
      EXPECT_GT(e->min_cost, 0);
      EXPECT_LE(e->min_cost, e->max_cost);
      EXPECT_GT(e->increment, 0);
    }
  }
  EXPECT_EQ(count, 67);  // the catalogue's size, so a lost or doubled row shows
}

// The sprites a ground's buildings show are those of its entries, each once (the Mountain's house and the
// Tropical's large house share one); other numbers have none.
TEST(EstateCatalogue, SpritesOfAGroundTypeAreThoseOfItsEntriesOnce) {
  for (int g = 0; g < grounds::kGroundTypes; ++g) {
    SCOPED_TRACE(g);
    std::set<Sprite> entries;
    for (int t = 0; t <= 30; ++t)
      if (const estates::EstateEntry* e = estates::find_estate_entry(g, t)) entries.insert(e->sprite);
    const std::vector<Sprite> sprites = estates::estate_sprites(g);
    EXPECT_EQ(std::set<Sprite>(sprites.begin(), sprites.end()), entries);
    // The set comparison above cannot see a sprite listed twice; the equal sizes rule that out.
    EXPECT_EQ(sprites.size(), entries.size());
  }
  // Comparing vectors also fixes the order of the list, which the set comparison in the loop
  // leaves open.
  EXPECT_EQ(estates::estate_sprites(0),
            (std::vector<Sprite>{Sprite::tent, Sprite::big_tent, Sprite::cabin, Sprite::broken_house}));
  EXPECT_TRUE(estates::estate_sprites(12).empty());
  EXPECT_TRUE(estates::estate_sprites(0.5).empty());
}

TEST(GroundCatalogue, Names) {
  EXPECT_EQ(grounds::ground_type_name(0), "Woody plain");
  EXPECT_EQ(grounds::ground_type_name(3), "Mountain");
  EXPECT_EQ(grounds::ground_type_name(12), "City");
  EXPECT_FALSE(grounds::ground_type_name(13));
  EXPECT_FALSE(grounds::ground_type_name(-1));
  EXPECT_FALSE(grounds::ground_type_name(2.5));
}

// A bound belongs to the band above it: on type 0, 5999.99 is level 1 and 6000 is level 2. Beyond
// the last bound the level stays at the top (1e15 is still 4), and negative cash counts as level
// 1.
TEST(GroundCatalogue, LevelBandsHaveStrictUpperBounds) {
  struct Case {
    double type, cash;
    int level;
  };
  const Case cases[] = {
      {0, 0, 1},          {0, 5999.99, 1}, {0, 6000, 2},       {0, 199999, 3},    {0, 200000, 4},
      {0, 1e15, 4},       {1, 750000, 5},  {4, 8499999, 5},    {4, 8500000, 6},   {5, 4999999999, 4},
      {5, 5000000000, 5}, {6, 999, 1},     {8, 2000000000, 5}, {9, 249999999, 4}, {0, -50, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " cash " << c.cash);
    EXPECT_EQ(grounds::level_for_cash(c.type, c.cash), c.level);
  }
  // Having a name does not imply having level bands: type 12 is the City, yet gives no level.
  for (double t : {10.0, 11.0, 12.0, 13.0, 0.5}) EXPECT_FALSE(grounds::level_for_cash(t, 100));
}

TEST(GroundCatalogue, StartValues) {
  auto desert = grounds::ground_start_values(1);
  ASSERT_TRUE(desert);
  EXPECT_EQ(desert->cash, 1000);
  EXPECT_EQ(desert->bankrupt, 250);
  EXPECT_EQ(desert->prestige_require, 15000000);
  auto test_site = grounds::ground_start_values(8);
  ASSERT_TRUE(test_site);
  // This value is above the range of a 32-bit int, so the field must hold more than that.
  EXPECT_EQ(test_site->prestige_require, 3000000000);
  EXPECT_FALSE(grounds::ground_start_values(10));
}

TEST(Crops, PumpkinYieldsTwentyFiveOrThirty) {
  runtime::Random rng(7);
  std::set<double> yields;
  // One draw shows one yield. Two hundred draws compared as a set show that both 25 and 30 occur
  // and that nothing else does, such as a value between them.
  for (int i = 0; i < 200; ++i) {
    auto crop = expeditions::get_crop(4, 10, rng);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->crop_name, "Pumpkin");
    yields.insert(crop->crop_yield);
  }
  EXPECT_EQ(yields, (std::set<double>{25, 30}));
}

TEST(Crops, VariantsFollowThePlotType) {
  runtime::Random rng(1);
  // The plot type selects the variant of crops 4 and 5: crop 5 is Grapes on plot 11 but Strawberry
  // on plot 10, and crop 4 is Pumpkin on 10 but Gourmet on 11.
  auto grapes = expeditions::get_crop(5, 11, rng);
  ASSERT_TRUE(grapes);
  EXPECT_EQ(grapes->crop_name, "Grapes");
  EXPECT_EQ(grapes->crop_cost, 6000000);
  // The yield is random, so only its shape is checked: a multiple of 10 from 250 to 500.
  EXPECT_EQ(std::fmod(grapes->crop_yield, 10), 0);
  EXPECT_GE(grapes->crop_yield, 250);
  EXPECT_LE(grapes->crop_yield, 500);
  // Crops 0..3 grow on any plot.
  EXPECT_EQ(expeditions::get_crop(0, 0, rng)->crop_name, "Potatoes");
  EXPECT_EQ(expeditions::crop_name(3, 12), "Chili");
  EXPECT_EQ(expeditions::crop_name(4, 11), "Gourmet");
}

// No data must mean no draw, and naming a crop never draws: both keep the game's sequence of draws.
TEST(Crops, MissingDataAndNameLookupsDrawNothing) {
  // Two generators with the same seed stay in step only while neither draws. One hidden draw in
  // the loop would put rng ahead of twin, and the last comparison would then differ.
  runtime::Random rng(3), twin(3);
  for (auto [crop, plot] : {std::pair{4.0, 12.0}, {5.0, 0.0}, {6.0, 10.0}, {-1.0, 10.0}, {1.5, 10.0}}) {
    EXPECT_FALSE(expeditions::get_crop(crop, plot, rng));
    EXPECT_FALSE(expeditions::crop_name(crop, plot));
  }
  EXPECT_EQ(expeditions::crop_name(5, 10), "Strawberry");
  EXPECT_EQ(rng.real(1), twin.real(1));
}

TEST(Items, Names) {
  EXPECT_EQ(expeditions::item_name(1), "Green coins");
  EXPECT_EQ(expeditions::item_name(5), "Functional society member");
  EXPECT_EQ(expeditions::item_name(15), "Fake grass");
  for (double id : {0.0, 16.0, 2.5, -3.0}) EXPECT_FALSE(expeditions::item_name(id));
}

TEST(Items, InventoryKeepsSixAndDropsTheRest) {
  // Five items leave one free slot. The sixth is appended at the end and reported as true; after
  // that add_item returns false and leaves the list as it was, pushing no older item out.
  std::vector<double> inven{6, 7, 8, 9, 10};
  EXPECT_TRUE(expeditions::add_item(inven, 1));
  EXPECT_FALSE(expeditions::add_item(inven, 2));
  EXPECT_FALSE(expeditions::add_item(inven, 3));
  EXPECT_EQ(inven, (std::vector<double>{6, 7, 8, 9, 10, 1}));
}

TEST(Items, ValuesStackAndDurationsRestart) {
  grounds::BonusPairs b;
  expeditions::use_item(1, 0, b);
  b.sell_bonus_durat = 100;  // time passes
  expeditions::use_item(1, 0, b);
  EXPECT_EQ(b.sell_bonus_value, 600);
  // The second use sets the time back to 1500 instead of adding to the remaining 100, while the
  // values add up: 300 + 300 = 600.
  EXPECT_EQ(b.sell_bonus_durat, 1500);
}

TEST(Items, ShortItemCutsALongOnesTime) {
  grounds::BonusPairs b;
  expeditions::use_item(2, 0, b);
  b.sell_bonus_durat = 2000;
  expeditions::use_item(5, 0, b);
  EXPECT_EQ(b.sell_bonus_value, 1300);
  // The latest item's time replaces the remaining one even when it is shorter, so 2000 falls to
  // 900 although the larger summed value now lasts less long.
  EXPECT_EQ(b.sell_bonus_durat, 900);
  EXPECT_EQ(b.rent_bonus_value, 15);
  EXPECT_EQ(b.rent_bonus_durat, 900);
  EXPECT_EQ(b.rise_bonus_value, 200);
  EXPECT_EQ(b.rise_bonus_durat, 900);
  // Item 5 raises sell, rent and rise together; a pair it does not name keeps its value and time.
  EXPECT_EQ(b.drop_bonus_value, 0);
  EXPECT_EQ(b.drop_bonus_durat, 0);
}

TEST(Items, PrestigeLengthensAndIdsWithoutEffectChangeNothing) {
  grounds::BonusPairs b;
  expeditions::use_item(4, 2, b);
  EXPECT_EQ(b.rent_bonus_value, 30);
  // The second argument, here 2, stretches the time to 5100 and not the value.
  EXPECT_EQ(b.rent_bonus_durat, 300 * 17);
  EXPECT_EQ(b.sell_bonus_durat, 0);

  // Ids 6 and 15 lie within the range of named items but give no bonus; 0, 16 and 1.5 are no
  // items. All must leave the pairs as this copy holds them.
  const grounds::BonusPairs before = b;
  for (double id : {6.0, 15.0, 0.0, 16.0, 1.5}) {
    expeditions::use_item(id, 2, b);
    EXPECT_EQ(b.rent_bonus_value, before.rent_bonus_value);
    EXPECT_EQ(b.rent_bonus_durat, before.rent_bonus_durat);
    EXPECT_EQ(b.sell_bonus_value, 0);
    EXPECT_EQ(b.rise_bonus_value, 0);
  }
}

}  // namespace

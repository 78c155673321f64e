// The objective tables of the map grounds and the draw that turns them into a new objective.
#include "objectives/objective_generation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "estates/estate_catalogue.h"
#include "expeditions/crops.h"
#include "grounds/ground_catalogue.h"
#include "runtime/number_text.h"

// Rows beyond a table's end: a level past the last row of a table uses that table's last row. This covers
// the Arctic's level 6 (no amount table has a row for it) and level 5 of the gold, nuclear and rum amounts
// (level 4 row). Levels below 1 count as level 1, levels above a ground's bands as its highest.
//
// Objectives a player can meet: the target types of each level are types that rise at that level, and a
// rate objective never asks more than the ground's sites can make (the Dry desert's level-5 row reaches
// 145, while sixteen pumps make 128 before prestige raises them).

namespace objectives {

namespace {

// The amount is a whole number from lo to hi times step; below the threshold it pays the lower reward.
struct AmountRow {
  double lo;
  double hi;
  double step;
  double threshold;
};

// What the code's target number names.
enum class Target { none, asset, crop };

// One band of r in a ground's kind table. `text` holds {n} for the amount and {name} for the target's name.
struct Band {
  double kind;
  double upper;  // r below this (and not below the band before) picks the band
  double low_reward;
  double high_reward;
  std::span<const AmountRow> rows;  // by level; one row serves every level
  Target target;
  const char* text;
  bool rate = false;  // a rate the ground's sites must reach: drawn no higher than they can make
};

// Profit by level.
constexpr AmountRow kWoodyProfit[] = {
    {10, 20, 50, 750}, {60, 120, 50, 4500}, {300, 500, 50, 20000}, {1000, 2000, 50, 75000}};
constexpr AmountRow kDesertProfit[] = {{50, 100, 50, 3750},
                                       {300, 500, 100, 40000},
                                       {100, 200, 1000, 150000},
                                       {200, 350, 1000, 275000},
                                       {500, 850, 1000, 500000}};
constexpr AmountRow kTropicalProfit[] = {{75, 150, 50, 5000},
                                         {400, 600, 100, 50000},
                                         {100, 200, 1000, 150000},
                                         {200, 350, 1000, 275000},
                                         {500, 800, 1000, 500000}};
constexpr AmountRow kMountainProfit[] = {{150, 350, 100, 25000},
                                         {500, 1000, 1000, 750000},
                                         {1000, 2000, 2500, 6250000},
                                         {550, 1100, 5000, 7500000},
                                         {550, 1100, 5000, 7500000}};
constexpr AmountRow kArcticProfit[] = {{150, 350, 100, 25000},
                                       {500, 1000, 500, 375000},
                                       {1000, 2000, 1000, 2500000},
                                       {550, 1100, 2500, 3750000},
                                       {550, 1100, 3000, 9000000}};
constexpr AmountRow kRockyProfit[] = {{1000, 5000, 100, 300000},
                                      {1000, 5000, 500, 1500000},
                                      {5000, 10000, 1000, 7500000},
                                      {7500, 15000, 1000, 11000000},
                                      {3000, 5000, 5000, 20000000}};
constexpr AmountRow kFarmProfit[] = {{12, 24, 50, 900},
                                     {200, 500, 100, 35000},
                                     {160, 400, 500, 290000},
                                     {200, 1000, 1000, 600000},
                                     {3000, 5000, 2000, 8000000}};
constexpr AmountRow kGoldProfit[] = {{30, 300, 100, 20000},
                                     {200, 1000, 200, 120000},
                                     {150, 1000, 1000, 500000},
                                     {1000, 4000, 5000, 12500000},
                                     {3000, 6000, 10000, 45000000}};
constexpr AmountRow kTestProfit[] = {{100, 1000, 5000, 2500000},
                                     {800, 6000, 10000, 34000000},
                                     {200, 2000, 50000, 55000000},
                                     {5000, 80000, 100000, 4000000000},
                                     {30000, 65000, 500000, 2250000000}};
constexpr AmountRow kIslandProfit[] = {{20, 300, 100, 16000},
                                       {100, 1500, 500, 400000},
                                       {10000, 70000, 1000, 40000000},
                                       {2000, 5000, 100000, 350000000},
                                       {5000, 8500, 250000, 1625000000}};

// Estate counts.
constexpr AmountRow kTrade[] = {{4, 12, 1, 8}};
constexpr AmountRow kOwnCount[] = {{2, 5, 1, 4}};

// The ground kinds 5, 6 and 7. A row with lo equal to hi is a fixed amount and takes no draw.
constexpr AmountRow kRate[] = {
    {10, 20, 1, 15}, {16, 25, 1, 20}, {25, 40, 1, 35}, {45, 80, 1, 60}, {100, 145, 1, 125}};
constexpr AmountRow kLamps[] = {{2, 4, 1, 4}};
constexpr AmountRow kLightUp[] = {{1, 1, 1, 0}};
constexpr AmountRow kWatering[] = {{20, 50, 1, 0}};
constexpr AmountRow kGold[] = {{10, 20, 1, 15}, {12, 24, 1, 20}, {15, 30, 1, 25}, {20, 40, 1, 30}};
constexpr AmountRow kNuclear[] = {{10, 30, 1, 20}, {10, 30, 1, 20}, {100, 300, 1, 200}, {100, 300, 1, 200}};
constexpr AmountRow kRum[] = {
    {10, 20, 50, 750}, {60, 120, 50, 4500}, {300, 500, 50, 20000}, {1000, 2000, 50, 75000}};
constexpr AmountRow kTravel[] = {{50, 200, 1, 0}};
constexpr AmountRow kCollect[] = {{3, 10, 1, 6}};

constexpr const char* kProfitText = "Accumulate ${n} of profit";
// The Arctic trades in ice, so its profit has no dollar sign.
constexpr const char* kIceProfitText = "Accumulate {n} ice of profit";
constexpr const char* kBuyText = "Buy {n} {name}";
constexpr const char* kSellText = "Sell {n} {name}";
constexpr const char* kOwnText = "Own {n} {name} at the same time.";
constexpr const char* kHarvestText = "Harvest {n} yields of {name}";

constexpr Target kNoTarget = Target::none;
constexpr Target kAsset = Target::asset;

constexpr Band kWoodyBands[] = {
    {grounds::kind::kProfit, 30, 1, 2, kWoodyProfit, kNoTarget, kProfitText},
    {grounds::kind::kBuy, 60, 1, 2, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 90, 1, 2, kTrade, kAsset, kSellText},
    {grounds::kind::kOwn, 100, 2, 3, kOwnCount, kAsset, kOwnText},
};
constexpr Band kDesertBands[] = {
    {grounds::kind::kProfit, 25, 2, 3, kDesertProfit, kNoTarget, kProfitText},
    {grounds::kind::kBuy, 50, 2, 3, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 75, 2, 3, kTrade, kAsset, kSellText},
    {grounds::kind::kOwn, 80, 3, 4, kOwnCount, kAsset, kOwnText},
    {grounds::kind::kWaterRate, 100, 4, 5, kRate, kNoTarget, "Reach {n} water supply rate.", true},
};
constexpr Band kTropicalBands[] = {
    {grounds::kind::kProfit, 25, 2, 3, kTropicalProfit, kNoTarget, kProfitText},
    {grounds::kind::kBuy, 50, 2, 3, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 75, 2, 3, kTrade, kAsset, kSellText},
    {grounds::kind::kOwn, 80, 3, 4, kOwnCount, kAsset, kOwnText},
    {grounds::kind::kLamps, 95, 3, 4, kLamps, kNoTarget, "Own {n} lamp at the same time."},
    {grounds::kind::kLightUp, 100, 5, 5, kLightUp, kNoTarget, "Light up evry building in the map."},
};
constexpr Band kMountainBands[] = {
    {grounds::kind::kProfit, 25, 2, 3, kMountainProfit, kNoTarget, kProfitText},
    {grounds::kind::kBuy, 50, 2, 3, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 75, 2, 3, kTrade, kAsset, kSellText},
    {grounds::kind::kOwn, 90, 3, 4, kOwnCount, kAsset, kOwnText},
    {grounds::kind::kRentRate, 100, 4, 5, kRate, kNoTarget, "Reach {n} rent rate.", true},
};
constexpr Band kArcticBands[] = {
    {grounds::kind::kProfit, 40, 2, 3, kArcticProfit, kNoTarget, kIceProfitText},
    {grounds::kind::kBuy, 65, 2, 3, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 80, 2, 3, kTrade, kAsset, kSellText},
    {grounds::kind::kOwn, 100, 3, 4, kOwnCount, kAsset, kOwnText},
};
constexpr Band kRockyBands[] = {
    {grounds::kind::kProfit, 25, 2, 3, kRockyProfit, kNoTarget, kProfitText},
    {grounds::kind::kBuy, 50, 2, 3, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 75, 2, 3, kTrade, kAsset, kSellText},
    {grounds::kind::kOwn, 100, 3, 4, kOwnCount, kAsset, kOwnText},
};
// The harvest band's amount comes from the crop table below, not from its rows.
constexpr Band kFarmBands[] = {
    {grounds::kind::kProfit, 20, 2, 3, kFarmProfit, kNoTarget, kProfitText},
    {grounds::kind::kBuy, 40, 2, 3, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 60, 2, 3, kTrade, kAsset, kSellText},
    {grounds::kind::kHarvest, 80, 3, 3, {}, Target::crop, kHarvestText},
    {grounds::kind::kWatering, 100, 3, 3, kWatering, kNoTarget, "Water crop {n} times"},
};
constexpr Band kGoldBands[] = {
    {grounds::kind::kProfit, 25, 1, 2, kGoldProfit, kNoTarget, kProfitText},
    {grounds::kind::kBuy, 50, 1, 2, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 75, 1, 2, kTrade, kAsset, kSellText},
    {grounds::kind::kOwn, 90, 2, 3, kOwnCount, kAsset, kOwnText},
    {grounds::kind::kGold, 100, 1, 2, kGold, kNoTarget, "Mine {n} golds"},
};
constexpr Band kTestBands[] = {
    {grounds::kind::kProfit, 25, 1, 2, kTestProfit, kNoTarget, kProfitText},
    {grounds::kind::kBuy, 50, 1, 2, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 75, 1, 2, kTrade, kAsset, kSellText},
    {grounds::kind::kOwn, 90, 2, 3, kOwnCount, kAsset, kOwnText},
    {grounds::kind::kNuclear, 100, 2, 3, kNuclear, kNoTarget, "Create {n} MeV of nuclear energy."},
};
constexpr Band kIslandBands[] = {
    {grounds::kind::kProfit, 20, 1, 2, kIslandProfit, kNoTarget, kProfitText},
    {grounds::kind::kBuy, 35, 1, 2, kTrade, kAsset, kBuyText},
    {grounds::kind::kSell, 50, 1, 2, kTrade, kAsset, kSellText},
    {grounds::kind::kOwn, 70, 2, 3, kOwnCount, kAsset, kOwnText},
    {grounds::kind::kRum, 85, 1, 2, kRum, kNoTarget, "Ferment {n} rums"},
    {grounds::kind::kTravel, 95, 3, 3, kTravel, kNoTarget, "Travel {n} miles"},
    {grounds::kind::kCollect, 100, 3, 5, kCollect, kNoTarget, "Collect {n} items in one expedition"},
};

constexpr std::span<const Band> kBandsByGround[] = {
    kWoodyBands, kDesertBands, kTropicalBands, kMountainBands, kArcticBands,
    kRockyBands, kFarmBands,   kGoldBands,     kTestBands,     kIslandBands,
};

using grounds::kArctic;
using grounds::kFarmland;

// Target asset types of buy, sell and own by level: a whole number from lo to hi. Level 6, the Arctic's
// richest, raises only types 3 to 5, and type 5 seldom: its row names the two that rise there most.
struct TypeRange {
  double lo;
  double hi;
};
constexpr TypeRange kTargetTypes[] = {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 3}, {3, 4}};

// The Farmland's types are not a run of numbers, so it picks one of a list instead.
constexpr double kFarmTypes1[] = {0, 10};
constexpr double kFarmTypes3[] = {0, 1, 10, 20};
constexpr double kFarmTypes4[] = {0, 1, 10, 11, 20};
constexpr double kFarmTypes5[] = {1, 10, 11, 20};
constexpr std::span<const double> kFarmTargetTypes[] = {kFarmTypes1, kFarmTypes1, kFarmTypes3, kFarmTypes4,
                                                        kFarmTypes5};
// A tap on an owned plot (types 10 and 11) waters or harvests it and never sells it, so a sell objective
// leaves the plots out.
constexpr double kFarmSellTypes1[] = {0};
constexpr double kFarmSellTypes3[] = {0, 1, 20};
constexpr double kFarmSellTypes5[] = {1, 20};
constexpr std::span<const double> kFarmSellTypes[] = {kFarmSellTypes1, kFarmSellTypes1, kFarmSellTypes3,
                                                      kFarmSellTypes3, kFarmSellTypes5};

// Harvest amounts by crop; crops 4 and 5 differ by plot type.
struct HarvestRow {
  double crop;
  double plot;  // 0 for both plot types
  double lo;
  double hi;
  double step;
};
constexpr HarvestRow kHarvest[] = {
    {0, 0, 10, 20, 15}, {1, 0, 10, 20, 25},  {2, 0, 10, 20, 40},  {3, 0, 10, 20, 30},
    {4, 10, 5, 15, 30}, {4, 11, 10, 15, 50}, {5, 10, 8, 12, 300}, {5, 11, 5, 10, 500},
};
constexpr int kLastCrop = 5;

// The 0-based row for `level` in a table of `rows` rows.
std::size_t row_index(int level, std::size_t rows) {
  return static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(rows))) - 1;
}

// A whole number from lo to hi times step, with hi lowered to what `reach` allows (and lo with it where
// even lo lies beyond, though never below one step).
double draw_amount(const AmountRow& row, runtime::Random& rng,
                   double reach = std::numeric_limits<double>::infinity()) {
  const double hi = std::min(row.hi, std::max(1.0, std::floor(reach / row.step)));
  const double lo = std::min(row.lo, hi);
  if (lo == hi) return lo * row.step;
  return rng.whole(lo, hi) * row.step;
}

double draw_target_type(double ground_type, double kind, int level, runtime::Random& rng) {
  if (ground_type == kFarmland) {
    const auto& lists = kind == grounds::kind::kSell ? kFarmSellTypes : kFarmTargetTypes;
    std::span<const double> types = lists[row_index(level, std::size(lists))];
    // The same draw as rng.choose over the list.
    return types[static_cast<std::size_t>(rng.whole(0, static_cast<double>(types.size() - 1)))];
  }
  const TypeRange& range = kTargetTypes[row_index(level, std::size(kTargetTypes))];
  return rng.whole(range.lo, range.hi);
}

const HarvestRow& harvest_row(double crop, double plot) {
  for (const HarvestRow& row : kHarvest) {
    if (row.crop == crop && (row.plot == 0 || row.plot == plot)) return row;
  }
  return kHarvest[0];  // unreachable: every crop 0..5 on plots 10 and 11 has a row
}

void replace_all(std::string& text, std::string_view key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
}

std::string fill_text(const char* pattern, double amount, const std::string& name) {
  std::string text = pattern;
  replace_all(text, "{n}", runtime::plain_number(amount));
  replace_all(text, "{name}", name);
  return text;
}

}  // namespace

std::string profit_text(double ground_type, double amount) {
  return fill_text(ground_type == kArctic ? kIceProfitText : kProfitText, amount, "");
}

bool generate_objective(grounds::ObjectiveRecord& record, double ground_type, int level, double prestige_obj,
                        runtime::Random& rng, double rate_reach) {
  if (!std::isfinite(ground_type) || std::floor(ground_type) != ground_type || ground_type < 0 ||
      ground_type >= static_cast<double>(std::size(kBandsByGround))) {
    return false;
  }
  std::span<const Band> bands = kBandsByGround[static_cast<std::size_t>(ground_type)];
  // A level above the ground's bands counts as its highest, whose buildings are the ones that rise.
  level = std::min(level,
                   grounds::level_for_cash(ground_type, std::numeric_limits<double>::infinity()).value_or(1));

  double r = rng.real(100);
  const Band* band = &bands.back();
  for (const Band& b : bands) {
    if (r < b.upper) {
      band = &b;
      break;
    }
  }

  double target = 0;
  double amount = 0;
  double threshold = 0;
  std::string name;
  switch (band->target) {
    case Target::asset: {
      target = draw_target_type(ground_type, band->kind, level, rng);
      const AmountRow& row = band->rows[row_index(level, band->rows.size())];
      amount = draw_amount(row, rng);
      threshold = row.threshold;
      name = estates::estate_name(ground_type, target).value_or("");
      break;
    }
    case Target::crop: {
      double plot = rng.choose({10.0, 11.0});
      target = rng.whole(0, std::clamp(level, 1, kLastCrop));
      const HarvestRow& row = harvest_row(target, plot);
      amount = rng.whole(row.lo, row.hi) * row.step;
      name = expeditions::crop_name(target, plot).value_or("");
      break;
    }
    case Target::none: {
      const AmountRow& row = band->rows[row_index(level, band->rows.size())];
      amount = band->rate ? draw_amount(row, rng, rate_reach) : draw_amount(row, rng);
      threshold = row.threshold;
      break;
    }
  }

  record.text = fill_text(band->text, amount, name);
  record.code = grounds::objective_code(band->kind, target);
  record.amount = amount;
  record.reward = prestige_obj + (amount < threshold ? band->low_reward : band->high_reward);
  return true;
}

}  // namespace objectives

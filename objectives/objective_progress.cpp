// Buy, sell, own, lamp and profit progress. A record has one kind, so at most one rule applies to a tap.
#include "objectives/objective_progress.h"

#include "estates/estate.h"
#include "estates/estate_catalogue.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "objectives/objective_generation.h"
#include "runtime/number_text.h"

namespace objectives {

namespace {

std::string name_of(const core::Game& game, const estates::Estate& e) {
  return estates::estate_name(game.g.THEME, e.type).value_or("");
}

}  // namespace

void progress_on_buy(core::Game& game, estates::Estate& e) {
  grounds::Ground* current = game.current();
  if (!current) return;
  grounds::ObjectiveRecord& rec = current->objective;
  const double kind = rec.kind();
  const double target = rec.target();
  if (kind == grounds::kind::kBuy && target == e.type) {
    rec.amount -= 1;
    rec.text = "Buy " + runtime::plain_number(rec.amount) + " " + name_of(game, e);
  } else if (kind == grounds::kind::kOwn && e.index != grounds::kFarmland && target == e.type) {
    // On the Farmland kind 4 is a harvest objective whose target is a crop, not an asset type.
    rec.amount -= 1;
    e.count = 1;
  } else if (e.index == grounds::kTropical && kind == grounds::kind::kLamps && e.type > 9) {
    rec.amount -= 1;
    e.count = 1;
  }
}

void progress_on_sell(core::Game& game, estates::Estate& e) {
  grounds::Ground* current = game.current();
  if (!current) return;
  grounds::ObjectiveRecord& rec = current->objective;
  const double kind = rec.kind();
  const double target = rec.target();
  if (kind == grounds::kind::kProfit && e.profit > 0) {
    rec.amount -= e.profit;
    rec.text = profit_text(current->index, rec.amount);
  } else if (kind == grounds::kind::kSell && target == e.type) {
    rec.amount -= 1;
    rec.text = "Sell " + runtime::plain_number(rec.amount) + " " + name_of(game, e);
  } else if (kind == grounds::kind::kOwn && e.index != grounds::kFarmland && e.count == 1 &&
             target == e.type) {
    rec.amount += 1;
    e.count = 0;
  } else if (e.index == grounds::kTropical && kind == grounds::kind::kLamps && e.type > 9) {
    rec.amount += 1;
    e.count = 1;
  }
}

}  // namespace objectives

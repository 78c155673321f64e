// The fields of a ground, as the state shows them, with the place and range of each that
// "{index}Ground.txt" keeps: the one table its save, load, reader, state dump and scenario `set` use.
#pragma once

#include <string_view>

#include "core/field_table.h"
#include "core/save_format.h"
#include "grounds/ground.h"

namespace grounds {

// Builds, as a constant expression, one row per shown field of a ground, tying a name to a way of
// reaching its value. Kept rows also carry a slot from 0 to 25 and a range, and the array of
// ranges for the file's reader is taken from the same rows, so the two cannot drift apart. Rows
// without a slot are shown but not saved; the prestige factors among them are worked out again
// from the kept prestige level at each load. The objective's accessors take auto& so that one
// lambda can read a const ground and write a mutable one.
constexpr auto make_ground_fields() {
  using F = core::Field<Ground>;
  using core::kAmount, core::kCountdown, core::kFlag, core::kFrames;
  // Shared by the guide's page and the objective's code, neither of which may be negative. The
  // ground rules take the kind of an objective from the code as floor(code / 100), so a code of
  // 1234 is kind 12, and the upper bound of 1e6 leaves room for kinds up to 10000.
  constexpr core::ValueRange kWholeCode{0, 1e6, true};
  // clang-format off
  return core::field_table<Ground, core::kGroundValues>(
      F::number("index", &Ground::index),
      F::kept(0, "unlock", &Ground::unlock, kFlag),
      F::number("perm", &Ground::perm),
      F::number("locationx", &Ground::locationx),
      F::number("locationy", &Ground::locationy),
      F::number("x", &Ground::x),
      F::number("y", &Ground::y),
      F::kept(4, "animation", &Ground::animation, {0, 3, true}),
      F::kept(1, "runner", &Ground::runner, kFrames),
      F::number("scale", &Ground::scale),
      F::number("alpha", &Ground::alpha),
      F::kept(7, "tutorial", &Ground::tutorial, kWholeCode),  // the level guide's page
      F::number("dialog", &Ground::dialog),
      F::number("ani_runner", &Ground::ani_runner),
      F::number("showing_dialog", &Ground::showing_dialog),
      F::words("dialog_title", [](const Ground& g) -> std::string_view { return g.dialog_title; }),
      F::kept(2, "brunner", &Ground::brunner, kFrames),
      F::number("birdd", &Ground::birdd),
      F::kept(5, "cash", &Ground::cash, kAmount),
      F::number("cash_show", &Ground::cash_show),
      F::number("cirr_cash", &Ground::cirr_cash),
      F::number("bankrupt", &Ground::bankrupt),
      F::kept(6, "previous", &Ground::previous, kAmount),
      F::kept(25, "money", &Ground::money, kAmount),
      F::kept(24, "count_money", &Ground::count_money, kAmount),
      F::kept(8, "water", &Ground::water, kAmount),
      F::number("water_use", &Ground::water_use),
      F::number("special", &Ground::special),
      // The objective's text is never kept: its slot holds 0.
      F::words("objective_0", [](const Ground& g) -> std::string_view { return g.objective.text; }),
      F::blank(17, kAmount),
      F::kept(18, "objective_1", [](auto& g) -> auto& { return g.objective.code; }, kWholeCode),
      F::kept(19, "objective_2", [](auto& g) -> auto& { return g.objective.amount; }, kAmount),
      F::kept(20, "objective_3", [](auto& g) -> auto& { return g.objective.reward; }, kAmount),
      F::kept(21, "objective_4", [](auto& g) -> auto& { return g.objective.spare; }, kAmount),
      // At or below 0 the cooldown has run out.
      F::kept(22, "objective_cool", &Ground::objective_cool, {-1e15, 1e15, true}),
      F::kept(23, "reset", &Ground::reset, kFlag),
      F::kept(9, "sell_bonus_value", &Ground::sell_bonus_value, kAmount),
      F::kept(10, "sell_bonus_durat", &Ground::sell_bonus_durat, kCountdown),
      F::kept(11, "rise_bonus_value", &Ground::rise_bonus_value, kAmount),
      F::kept(12, "rise_bonus_durat", &Ground::rise_bonus_durat, kCountdown),
      F::kept(13, "drop_bonus_value", &Ground::drop_bonus_value, kAmount),
      F::kept(14, "drop_bonus_durat", &Ground::drop_bonus_durat, kCountdown),
      F::kept(15, "rent_bonus_value", &Ground::rent_bonus_value, kAmount),
      F::kept(16, "rent_bonus_durat", &Ground::rent_bonus_durat, kCountdown),
      F::number("mine_bonus_value", &Ground::mine_bonus_value),
      F::number("perm_bonus_value", &Ground::perm_bonus_value),
      F::kept(3, "prestige", &Ground::prestige, {0, core::kMaxPrestige, true}),
      F::number("prestige_require", &Ground::prestige_require),
      F::number("prestige_obj", &Ground::prestige_obj),
      F::number("prestige_start", &Ground::prestige_start),
      F::number("prestige_cheap", &Ground::prestige_cheap),
      F::number("prestige_speed", &Ground::prestige_speed),
      F::number("prestige_life", &Ground::prestige_life),
      F::number("prestige_protect", &Ground::prestige_protect),
      F::number("prestige_effect", &Ground::prestige_effect),
      F::number("built", [](const Ground& g) { return g.built() ? 1.0 : 0.0; }),
      F::number("loaded", [](const Ground& g) { return g.loaded() ? 1.0 : 0.0; }),
      F::number("active", [](const Ground& g) { return g.active() ? 1.0 : 0.0; }));
  // clang-format on
}

// Rows in the order the state shows them; each kept row names its place on the file's line.
inline constexpr auto kGroundFields = make_ground_fields();
// Stops the build when a slot is left out or used twice, which is why the unused slot 17 still
// needs its blank row. Slots are independent of row order: money stands before count_money here
// but holds slot 25 against 24. Moving a row is therefore harmless to saved files, while changing
// its slot number makes existing files load into the wrong field. A new kept value needs a larger
// core::kGroundValues and the next free slot, 26.
static_assert(kGroundFields.well_formed(), "every slot of a ground file kept once, every name once");

}  // namespace grounds

// The fields of the game controller, as the state shows them, with the place and range of each that
// "CoreFile.txt" keeps (two of them globals): the one table its save, load, reader, state dump and
// scenario `set` use.
#pragma once

#include <string>

#include "core/field_table.h"
#include "core/save_format.h"
#include "play/game_controller.h"

namespace play {

// The inventory as the state shows it: the count, then each item id.
inline void describe_inventory(const GameController& c, runtime::FieldSink& out) {
  out.number("inven_count", static_cast<double>(c.inven.size()));
  for (std::size_t i = 0; i < c.inven.size(); ++i) out.number("inven_" + std::to_string(i), c.inven[i]);
}

constexpr auto make_core_file_fields() {
  using F = core::Field<GameController>;
  using core::kAmount, core::kCountdown;
  // clang-format off
  return core::field_table<GameController, core::kCoreValues>(
      F::kept(4, "water", &GameController::water, kAmount),
      F::number("water_show", &GameController::water_show),
      F::kept(5, "gold", &GameController::gold, kAmount),
      F::number("gold_show", &GameController::gold_show),
      F::kept(6, "rum", &GameController::rum, kAmount),
      F::number("rum_show", &GameController::rum_show),
      F::kept(7, "copper", &GameController::copper, kAmount),
      F::number("copper_show", &GameController::copper_show),
      F::kept(8, "iron", &GameController::iron, kAmount),
      F::number("iron_show", &GameController::iron_show),
      F::kept(9, "energy", &GameController::energy, kAmount),
      F::number("energy_show", &GameController::energy_show),
      F::kept(10, "food", &GameController::food, kAmount),
      F::number("food_show", &GameController::food_show),
      F::kept(11, "popula", &GameController::popula, kAmount),
      F::number("popula_show", &GameController::popula_show),
      F::kept(12, "nuclear", &GameController::nuclear, kAmount),
      F::number("nuclear_show", &GameController::nuclear_show),
      F::number("PERMIT_SHOW", &GameController::PERMIT_SHOW),
      F::number("cash_color", [](const GameController& c) { return double(c.cash_color.rgb()); }),
      F::number("color_timeout", &GameController::color_timeout),
      F::kept(3, "object_complete", &GameController::object_complete, kCountdown),
      F::kept(0, "tutorial", &GameController::tutorial, {0, 5, true}),
      F::number("ani_runner", &GameController::ani_runner),
      F::number("time", &GameController::time),
      F::list("inven", describe_inventory),
      F::number("aud_move", &GameController::aud_move),
      F::number("FX_playing", &GameController::FX_playing),
      F::number("amb_play", &GameController::amb_play),
      F::number("amb_gain", &GameController::amb_gain),
      // The frame counter stays exact, below 2^53, so that every frame still counts.
      F::kept(1, "TIME", [](const GameController& c) { return c.game().g.TIME; },
              [](GameController& c, double v) { c.game().g.TIME = v; }, {0, 9007199254740991.0, true})
          .under("globals"),
      F::kept(2, "PERMIT", [](const GameController& c) { return c.game().g.PERMIT; },
              [](GameController& c, double v) { c.game().g.PERMIT = v; }, kAmount)
          .under("globals"));
  // clang-format on
}

// Rows in the order the state's "game" section shows them; each kept row names its place on the line.
inline constexpr auto kCoreFileFields = make_core_file_fields();
static_assert(kCoreFileFields.well_formed(), "every slot of the core file kept once, every name once");

}  // namespace play

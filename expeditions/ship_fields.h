// The fields of the Island's ship, as the state shows them, with the place and range of each that the
// first line of the voyage file keeps: the one table its save, load, reader, state dump and scenario
// `set` use. The cargo list and the log have lines of their own.
#pragma once

#include <string_view>

#include "core/field_table.h"
#include "core/voyage_format.h"
#include "expeditions/ship.h"

namespace expeditions {

constexpr auto make_ship_fields() {
  using F = core::Field<Ship>;
  // Rum and gold on board: finite and far beyond any load, find or trade.
  constexpr core::ValueRange kCargoAmount{-1e15, 1e15, false};
  constexpr core::ValueRange kMiles{0, 1e15, false};
  constexpr core::ValueRange kFrames{0, 9007199254740991.0, true};
  constexpr core::ValueRange kSmall{0, 1e6, true};
  // clang-format off
  return core::field_table<Ship, core::kVoyageValues>(
      F::kept(0, "stat", &Ship::stat, {0, 2, true}),  // docked, at sea, home again
      F::kept(1, "ship_route", &Ship::ship_route, {-1, 1, true}),
      F::kept(2, "ship_dist", &Ship::ship_dist, kMiles),
      // The way home is reckoned by dividing by it.
      F::kept(3, "ship_speed", &Ship::ship_speed, {1e-9, 1, false}),
      F::kept(4, "ship_rum", &Ship::ship_rum, kCargoAmount),
      F::kept(5, "ship_gold", &Ship::ship_gold, kCargoAmount),
      F::kept(6, "ship_time", &Ship::ship_time, kFrames),
      F::kept(7, "ship_cool", &Ship::ship_cool, kSmall),
      F::kept(8, "backing", &Ship::backing, {0, 2, true}),
      F::number("cargo", [](const Ship& s) { return static_cast<double>(s.ship.size()) - 1; }),
      F::kept(9, "event", &Ship::event, {0, 2, true}),
      F::kept(10, "event_order", &Ship::event_order, {-1, 3, true}),
      F::kept(11, "event_runner", &Ship::event_runner, kFrames),
      F::kept(12, "event_end", &Ship::event_end, kSmall).unshown(),
      // Frames left; kept as -1 whenever off.
      F::kept(19, "event_timer", [](auto& s) -> auto& { return s.timer[0]; }, {-1, 1e6, true})
          .written_as([](double v) { return v < 0 ? -1 : v; }),
      F::kept(13, "next_event", &Ship::next_event, {0, 1, true}),
      F::kept(14, "target", &Ship::target, kMiles),
      F::kept(15, "port", &Ship::port, {0, 2, true}),
      F::kept(16, "port_rum_ava", &Ship::port_rum_ava, kSmall).unshown(),
      F::kept(17, "item_found", &Ship::item_found, {-1, 15, true}).unshown(),  // rum, gold or an item id
      F::kept(18, "found_amount", &Ship::found_amount, kSmall).unshown(),
      F::number("show_ship", &Ship::show_ship),
      F::number("runner", &Ship::runner),
      F::number("scroll", &Ship::scroll),
      F::words("event_log", [](const Ship& s) -> std::string_view { return s.event_log; }));
  // clang-format on
}

// Rows in the order the state's "ship" section shows them; each kept row names its place on the line.
inline constexpr auto kShipFields = make_ship_fields();
static_assert(kShipFields.well_formed(), "every slot of the voyage line kept once, every name once");

}  // namespace expeditions

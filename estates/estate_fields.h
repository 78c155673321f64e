// The fields of an estate, as the state shows them, with the place and range of each that its line of
// "{index}Asset.txt" keeps: the one table its save, load, reader, state dump and scenario `set` use.
#pragma once

#include "core/field_table.h"
#include "core/save_format.h"
#include "estates/estate.h"

namespace estates {

constexpr auto make_estate_fields() {
  using F = core::Field<Estate>;
  using core::kAmount, core::kCode, core::kFrames, core::kTimer;
  // clang-format off
  return core::field_table<Estate, core::kAssetValues>(
      F::number("order", &Estate::order),
      F::number("index", &Estate::index),
      F::number("x", &Estate::x),
      F::number("y", &Estate::y),
      F::kept(0, "stat", &Estate::stat, kCode),
      F::kept(17, "type", &Estate::type, {0, 1e6, true}),
      // Vetted further by the reader's caller: a sprite the game draws estates with.
      F::kept(4, "sprite", [](const Estate& e) { return static_cast<double>(e.sprite); },
              [](Estate& e, double v) { e.sprite = static_cast<int>(v); }, {-1, 1e6, true}),
      F::kept(5, "frame", &Estate::frame, {0, 1e6, false}),
      F::kept(6, "frame_speed", &Estate::frame_speed, {-1e6, 1e6, false}),
      F::kept(18, "animation", &Estate::animation, kCode),
      F::number("level", &Estate::level),
      F::number("min_cost", &Estate::min_cost),
      F::number("max_cost", &Estate::max_cost),
      F::kept(13, "increment", &Estate::increment, kAmount),
      F::kept(7, "trend", &Estate::trend, kAmount),
      F::kept(8, "price", &Estate::price, kAmount),
      F::kept(11, "real_price", &Estate::real_price, kAmount),
      F::kept(9, "changed_price", &Estate::changed_price, kAmount),
      F::kept(10, "cost", &Estate::cost, kAmount),
      F::kept(12, "profit", &Estate::profit, kAmount),
      F::kept(14, "runner", &Estate::runner, kFrames),
      F::number("refresh", &Estate::refresh),
      F::number("price_refresh", &Estate::price_refresh),
      F::kept(16, "owner", &Estate::owner, kCode),
      F::kept(15, "hold", &Estate::hold, kFrames),
      F::kept(19, "count", &Estate::count, kFrames),
      F::kept(22, "buildblock", &Estate::buildblock, kFrames),
      F::kept(20, "lifespan", &Estate::lifespan, kFrames),
      F::kept(1, "timer_1", [](auto& e) -> auto& { return e.timer[1]; }, kTimer),
      F::kept(2, "timer_2", [](auto& e) -> auto& { return e.timer[2]; }, kTimer).unshown(),
      F::kept(3, "timer_3", [](auto& e) -> auto& { return e.timer[3]; }, kTimer),
      F::number("timer_4", [](const Estate& e) { return e.timer[4]; }),
      F::kept(21, "water", &Estate::water, kAmount),
      F::number("darkness", &Estate::darkness),
      F::number("rental", &Estate::rental),
      F::number("blend", [](const Estate& e) { return static_cast<double>(e.blend.rgb()); }),
      F::number("active", [](const Estate& e) { return e.active() ? 1.0 : 0.0; }));
  // clang-format on
}

// Rows in the order the state shows them; each kept row names its place on the line.
inline constexpr auto kEstateFields = make_estate_fields();
static_assert(kEstateFields.well_formed(), "every slot of an asset line kept once, every name once");
static_assert(kEstateFields.slot_of("sprite") == core::kAssetSprite &&
                  kEstateFields.slot_of("owner") == core::kAssetOwner &&
                  kEstateFields.slot_of("real_price") == core::kAssetRealPrice,
              "the places on the line that the reader and the bankruptcy check read");

}  // namespace estates

// Keeping the ship's voyage across launches: its state to and from the voyage file.
#include "core/save_reading.h"
#include "core/voyage_format.h"
#include "expeditions/sea_events.h"
#include "expeditions/ship.h"

namespace expeditions {

using core::VoyageValue;

core::VoyageRecord Ship::saved_voyage() const {
  core::VoyageRecord v;
  v[VoyageValue::stat] = stat;
  v[VoyageValue::ship_route] = ship_route;
  v[VoyageValue::ship_dist] = ship_dist;
  v[VoyageValue::ship_speed] = ship_speed;
  v[VoyageValue::ship_rum] = ship_rum;
  v[VoyageValue::ship_gold] = ship_gold;
  v[VoyageValue::ship_time] = ship_time;
  v[VoyageValue::ship_cool] = ship_cool;
  v[VoyageValue::backing] = backing;
  v[VoyageValue::event] = event;
  v[VoyageValue::event_order] = event_order;
  v[VoyageValue::event_runner] = event_runner;
  v[VoyageValue::event_end] = event_end;
  v[VoyageValue::next_event] = next_event;
  v[VoyageValue::target] = target;
  v[VoyageValue::port] = port;
  v[VoyageValue::port_rum_ava] = port_rum_ava;
  v[VoyageValue::item_found] = item_found;
  v[VoyageValue::found_amount] = found_amount;
  v[VoyageValue::event_timer] = timer[0] < 0 ? -1 : timer[0];
  v.cargo = ship;
  v.log = event_log;
  return v;
}

void Ship::restore_voyage(const core::VoyageRecord& v) {
  stat = v[VoyageValue::stat];
  ship_route = v[VoyageValue::ship_route];
  ship_dist = v[VoyageValue::ship_dist];
  ship_speed = v[VoyageValue::ship_speed];
  ship_rum = v[VoyageValue::ship_rum];
  ship_gold = v[VoyageValue::ship_gold];
  ship_time = v[VoyageValue::ship_time];
  ship_cool = v[VoyageValue::ship_cool];
  backing = v[VoyageValue::backing];
  event = v[VoyageValue::event];
  event_order = v[VoyageValue::event_order];
  event_runner = v[VoyageValue::event_runner];
  event_end = v[VoyageValue::event_end];
  next_event = v[VoyageValue::next_event];
  target = v[VoyageValue::target];
  port = v[VoyageValue::port];
  port_rum_ava = v[VoyageValue::port_rum_ava];
  item_found = v[VoyageValue::item_found];
  found_amount = v[VoyageValue::found_amount];
  timer[0] = v[VoyageValue::event_timer];
  ship = v.cargo;
  event_log = v.log;
  // The port's name, wares and rum price follow from which port the pending call is to.
  if (next_event == 1 || event == 1) resume_port_call(*this);
}

void Ship::load_voyage() {
  if (auto v = core::read_save(game_.world().saves(), core::kVoyageFile, core::parse_voyage)) {
    restore_voyage(*v);
  } else {
    game_.write_save(core::kVoyageFile, core::format_voyage(saved_voyage()));
  }
  voyage_read_ = true;
}

std::optional<std::string> Ship::voyage_text() const {
  if (!voyage_read_) return std::nullopt;
  return core::format_voyage(saved_voyage());
}

}  // namespace expeditions

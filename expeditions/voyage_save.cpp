// Keeping the ship's voyage across launches: its state to and from the voyage file.
#include "core/save_reading.h"
#include "core/voyage_format.h"
#include "expeditions/sea_events.h"
#include "expeditions/ship.h"
#include "expeditions/ship_fields.h"

namespace expeditions {

core::VoyageRecord Ship::saved_voyage() const {
  return {kShipFields.save(*this), ship, event_log};
}

void Ship::restore_voyage(const core::VoyageRecord& v) {
  kShipFields.restore(*this, v.values);
  ship = v.cargo;
  event_log = v.log;
  // The port's name, wares and rum price follow from which port the pending call is to.
  if (next_event == 1 || event == 1) resume_port_call(*this);
}

void Ship::load_voyage() {
  if (auto v = core::read_save(game_.world().saves(), core::kVoyageFile, core::parse_voyage)) {
    restore_voyage(*v);
  } else {
    // With no voyage to read, the ship's present state becomes the first file.
    game_.write_save(core::kVoyageFile, core::format_voyage(saved_voyage()));
  }
  voyage_read_ = true;
}

std::optional<std::string> Ship::voyage_text() const {
  if (!voyage_read_) return std::nullopt;
  return core::format_voyage(saved_voyage());
}

}  // namespace expeditions

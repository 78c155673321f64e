// The calls that go up the house. Every room reads a ground, so the grounds are the lowest room; yet a ground
// lays out and saves its estates, asks for and pays its objective, reads the Island's voyage when it loads
// and keeps its labels clear of the overlays, and an estate advances the objective when it is bought or
// sold. Those calls go through this table, which the game room fills (play/game_room_links.h), so that
// nothing low includes what stands above it.
#pragma once

#include <vector>

#include "core/save_format.h"
#include "runtime/entity.h"

namespace runtime {
class Canvas;
}
namespace grounds {
class Ground;
}
namespace estates {
class Estate;
}

namespace core {

class RoomLinks {
 public:
  virtual ~RoomLinks() = default;

  // A ground's estates: laying them out when it is built, their saved lines, a prestige restart's empty
  // sites, the Rocky mountain's mineshaft.
  virtual void lay_out_estates(grounds::Ground& ground) = 0;
  virtual std::vector<AssetValues> estate_values(const grounds::Ground& ground) = 0;
  virtual void restore_estates(grounds::Ground& ground, const std::vector<AssetValues>& lines) = 0;
  virtual void clear_estates_for_restart(grounds::Ground& ground) = 0;
  virtual void add_mineshaft(grounds::Ground& ground) = 0;
  // Sums over a ground's estates: `start` plus what its owned buildings are worth, how many lamps are
  // dark, its rent.
  virtual double owned_worth(const grounds::Ground& ground, double start) = 0;
  virtual double darkness(const grounds::Ground& ground) = 0;
  virtual double rent_rate(const grounds::Ground& ground) = 0;
  // The Dry desert's water rate with every site a pump, before prestige.
  virtual double desert_pump_rate() = 0;

  // The objective of a ground: a new one from its tables, and the played ground's reward.
  virtual void generate_objective(grounds::Ground& ground, int level, double rate_reach) = 0;
  virtual void objective_complete() = 0;
  // The progress buying and selling an estate makes on the played ground's objective.
  virtual void progress_on_buy(estates::Estate& estate) = 0;
  virtual void progress_on_sell(estates::Estate& estate) = 0;

  // The Island's ship reads its voyage once its ground has loaded.
  virtual void load_voyage(const grounds::Ground& ground) = 0;
  // The game-wide files, written after a map tap unlocks or enters a ground.
  virtual void save_game_wide() = 0;
  // The window areas the open overlays cover in this frame; the world's labels under them are left out.
  virtual std::vector<runtime::Box> open_overlay_areas(runtime::Canvas& canvas) = 0;
  // The art of every building the ground's type may show, asked for ahead of drawing it.
  virtual void want_estate_art(const grounds::Ground& ground, runtime::Canvas& canvas) = 0;
};

}  // namespace core

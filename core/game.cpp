// The game context: guarded save writes and the whole-game reset.
#include "core/game.h"

#include "core/inventory_voyage.h"
#include "core/voyage_format.h"

namespace core {

// Names the save files and guards them across a whole-game reset. From the moment a reset begins,
// guarded writes are refused; the start of the next room lifts that and wipes the globals and
// entity pointers.
std::array<std::string, kSaveFiles> all_save_names() {
  std::array<std::string, kSaveFiles> names;
  names[0] = "CoreFile.txt";
  names[1] = "Inventory.txt";
  // Ground 9 fills slots 20 and 21, which leaves slot 22 for the voyage.
  for (int i = 0; i < kMapGrounds; ++i) {
    names[static_cast<std::size_t>(2 + 2 * i)] = std::to_string(i) + "Ground.txt";
    names[static_cast<std::size_t>(3 + 2 * i)] = std::to_string(i) + "Asset.txt";
  }
  names[2 + 2 * kMapGrounds] = kVoyageFile;
  return names;
}

bool Game::write_save(std::string_view name, std::string_view text) {
  if (resetting_) return false;
  return world_.saves().write(name, text);
}

void Game::reset_whole_game() {
  if (resetting_) return;
  resetting_ = true;
  for (const auto& name : all_save_names()) world_.saves().remove(name);
  // Not among the listed names, yet settle_inventory_and_voyage would write both files back from
  // it.
  world_.saves().remove(kInventoryVoyageFile);
  world_.restart(first_screen);
}

void Game::begin_room() {
  resetting_ = false;
  g = Globals{};
  controller = nullptr;
  panel = nullptr;
  banner = nullptr;
  hud = nullptr;
  map.fill(nullptr);
  ship = nullptr;
}

}  // namespace core

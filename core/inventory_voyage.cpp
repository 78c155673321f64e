// The one-commit save of the inventory and the voyage.
#include "core/inventory_voyage.h"

#include <string>

#include "core/save_format.h"
#include "core/voyage_format.h"

namespace core {

namespace {

constexpr std::string_view kInventoryFile = "Inventory.txt";

}  // namespace

bool write_inventory_and_voyage(runtime::SaveArea& saves, std::string_view inventory,
                                std::string_view voyage) {
  if (!saves.write(kInventoryVoyageFile, std::string(inventory) + std::string(voyage))) return false;
  bool ok = saves.write(kInventoryFile, inventory);
  ok = saves.write(kVoyageFile, voyage) && ok;
  // Until both are written the commit's file is what the next launch finishes from.
  return ok && saves.remove(kInventoryVoyageFile);
}

void settle_inventory_and_voyage(runtime::SaveArea& saves) {
  runtime::SaveFile file = saves.load(kInventoryVoyageFile);
  if (file.state == runtime::SaveFile::State::missing) return;
  if (file.state == runtime::SaveFile::State::found) {
    // The inventory's one line, then the voyage's text.
    const std::string_view text = file.text;
    const std::size_t eol = text.find('\n');
    if (eol != std::string_view::npos) {
      const std::string_view inventory = text.substr(0, eol + 1), voyage = text.substr(eol + 1);
      if (parse_inventory(inventory) && parse_voyage(voyage)) {
        if (saves.write(kInventoryFile, inventory) && saves.write(kVoyageFile, voyage))
          saves.remove(kInventoryVoyageFile);
        return;
      }
    }
    file.why = "is damaged";
  }
  saves.set_aside(kInventoryVoyageFile, file.why);
}

}  // namespace core

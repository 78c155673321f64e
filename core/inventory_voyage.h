// Inventory.txt and Voyage.txt describe one moment together: the items a voyage hands over at its arrival
// leave the ship's file as they enter the inventory's. So the two are saved as one commit: first one file
// holding both texts, then each file, and then that file goes. A launch that finds it (a run killed between
// the writes) finishes the commit before either file is read.
#pragma once

#include <string_view>

#include "runtime/save_area.h"

namespace core {

// Hidden, and no temporary file's name: it must outlive the run that wrote it.
inline constexpr std::string_view kInventoryVoyageFile = ".Inventory+Voyage.txt";

// Writes both files as one moment; when even the first file cannot be written neither is, so the older pair
// stays whole. False when any write failed.
bool write_inventory_and_voyage(runtime::SaveArea& saves, std::string_view inventory,
                                std::string_view voyage);
// Finishes a commit that a killed run left half done, writing both files from the commit's file; a damaged
// one is set aside and the pair on disk is kept.
void settle_inventory_and_voyage(runtime::SaveArea& saves);

}  // namespace core

// The commit of an import: a launch finishes one that a killed run left half done before the game room
// reads any save. The export and import themselves are the pause menu's (app/progress_transfer.h).
#pragma once

#include <string_view>

#include "runtime/save_area.h"

namespace play {

// An import writes its files as one commit: first the whole checked progress under this hidden name, then
// each save, then that file goes. A launch that finds it (a run killed part-way) finishes the import before
// any save is read, so the folder never holds half the old progress and half the new.
inline constexpr std::string_view kImportCommitFile = ".Import.txt";
// Finishes an import that a killed run left half done; a damaged commit is set aside and the saves on disk
// are kept.
void settle_import(runtime::SaveArea& saves);

// Every save of an import is written: an inventory and voyage commit older than it must not be finished
// over it at the next launch, and then the import's own commit is done.
void write_commit_done(runtime::SaveArea& saves);

}  // namespace play

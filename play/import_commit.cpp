// Finishing an import's commit, or setting a damaged one aside.
#include "play/import_commit.h"

#include "core/inventory_voyage.h"
#include "play/progress_file.h"

namespace play {

void write_commit_done(runtime::SaveArea& saves) {
  // This order matters: a run killed between the two removals still finds the import's commit and
  // repeats it, and never meets the older voyage commit alone.
  saves.remove(core::kInventoryVoyageFile);
  saves.remove(kImportCommitFile);
}

void settle_import(runtime::SaveArea& saves) {
  runtime::SaveFile file = saves.load(kImportCommitFile);
  if (file.state == runtime::SaveFile::State::missing) return;
  if (file.state == runtime::SaveFile::State::found) {
    const ProgressRead read = read_progress(file.text);
    if (read.problem.empty()) {
      bool ok = true;
      // The write stands before `&& ok`, so one failure doesn't skip the saves after it.
      for (const SaveText& save : read.files) ok = saves.write(save.name, save.text) && ok;
      if (ok) write_commit_done(saves);
      return;
    }
    file.why = "is damaged";
  }
  saves.set_aside(kImportCommitFile, file.why);
}

}  // namespace play

// Export and import of the whole progress, as the pause menu offers them. An export is the text of every
// save file: handed to the browser as a download, or on the desktop kept as a dated file in the save folder.
// An import reads such a file with the launch's own readers and replaces the saves only when all of it is
// good; on the desktop the progress it replaces is kept beside it first, and a write that fails part-way
// puts back what was there.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "play/import_commit.h"
#include "runtime/platform.h"
#include "runtime/save_area.h"

namespace app {

// The names of exports in the save folder: dated, so that they sort by time.
std::string export_file_name(std::time_t when);
// The newest export in `folder` (by its dated name), if any.
std::optional<std::filesystem::path> newest_export(const std::filesystem::path& folder);

// A folder as the menu shows it: under the home folder as "~/...", ending in "/".
std::string shown_folder(const std::filesystem::path& folder);

// What happened, in words for the menu; "#" breaks a line.
struct TransferNote {
  bool ok = false;
  std::string text;
};

// The note on one line, for the error stream: a break after a folder's "/" joins the path back whole.
std::string one_line(std::string_view note);

// The saves as they are on disk now, packed and checked as an import would check them; on failure the
// note says what is wrong.
TransferNote export_progress(runtime::SaveArea& saves, runtime::Platform& platform, std::time_t when);
// Reads the exported file at `path` and, when every part of it is good, writes it over the saves. The
// running game must not write its own saves afterwards: it is restarted on the new ones.
TransferNote import_progress(runtime::SaveArea& saves, const std::filesystem::path& path, bool keep_previous,
                             std::time_t when);

}  // namespace app

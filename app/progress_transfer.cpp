// Gathering the saves into an export, and writing a checked import over them.
#include "app/progress_transfer.h"

#include <array>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "core/game.h"
#include "core/inventory_voyage.h"
#include "play/progress_file.h"

namespace app {

namespace {

// Exports and kept-aside copies start differently on purpose: newest_export looks for this start
// alone, so a copy kept before an import is never offered as the newest export.
constexpr std::string_view kExportStart = "tarrowmark-progress-";
constexpr std::string_view kKeptStart = "tarrowmark-before-import-";
constexpr std::string_view kTextEnd = ".txt";

// The stamp is local time, zero-padded and running from year down to second, so among names with
// the same start plain string order is time order. Two calls within one second give the same name.
std::string dated_name(std::string_view start, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  return std::string(start) + stamp + std::string(kTextEnd);
}

// Every save as it is now, packed; nothing, with `problem` set, when one is missing or unusable, or the
// pack would not import.
std::optional<std::string> packed_saves(const runtime::SaveArea& saves, std::string& problem) {
  std::vector<play::SaveText> files;
  for (const std::string& name : core::all_save_names()) {
    runtime::SaveFile file = saves.load(name);
    if (file.state == runtime::SaveFile::State::missing) {
      problem = "\"" + name + "\" is not saved yet.";
      return std::nullopt;
    }
    if (file.state == runtime::SaveFile::State::unusable) {
      problem = "\"" + name + "\" " + file.why + ".";
      return std::nullopt;
    }
    files.push_back({name, std::move(file.text)});
  }
  std::string text = write_progress(files);
  // What is handed out must come back in: the same checks as an import.
  problem = play::read_progress(text).problem;
  // An empty problem is the sign of success, here and for the callers, so the check's answer goes
  // straight into the caller's string.
  if (!problem.empty()) return std::nullopt;
  return text;
}

}  // namespace

std::string shown_folder(const std::filesystem::path& folder) {
  std::string text = folder.lexically_normal().string();
  const char* home = std::getenv("HOME");
  const std::string start = home ? std::string(home) : std::string();
  // The home folder must end at a "/" or at the text's end: with HOME "/home/a", "/home/a/saves"
  // becomes "~/saves/", while "/home/ab" stays whole. An unset, empty or one-character HOME
  // shortens nothing.
  if (start.size() > 1 && text.starts_with(start) &&
      (text.size() == start.size() || text[start.size()] == '/'))
    text = "~" + text.substr(start.size());
  if (!text.ends_with('/')) text += '/';
  return text;
}

std::string one_line(std::string_view note) {
  std::string line;
  for (const char c : note) {
    // "to#~/saves/#x.txt" becomes "to ~/saves/x.txt": the first break turns into a space, the
    // second vanishes because a "/" stands before it. This relies on shown_folder always ending in
    // "/".
    if (c != '#') {
      line += c;
    } else if (!line.ends_with('/')) {
      line += ' ';
    }
  }
  return line;
}

std::string export_file_name(std::time_t when) {
  return dated_name(kExportStart, when);
}

std::optional<std::filesystem::path> newest_export(const std::filesystem::path& folder) {
  std::optional<std::filesystem::path> newest;
  std::error_code ec;
  // A folder that cannot be opened sets ec and gives an empty range, so the answer is then no
  // export instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kExportStart) || !name.ends_with(kTextEnd) || !entry.is_regular_file(ec)) continue;
    if (!newest || name > newest->filename().string()) newest = entry.path();
  }
  return newest;
}

TransferNote export_progress(runtime::SaveArea& saves, runtime::Platform& platform, std::time_t when) {
  std::string problem;
  const auto text = packed_saves(saves, problem);
  if (!text) return {false, "Cannot export: " + problem};
  const std::string name = export_file_name(when);
  // A platform that takes the download ends the export here, and nothing is written to the save
  // folder.
  if (platform.offer_download(name, *text)) return {true, "Progress exported: the browser downloads " + name};
  if (!saves.write(name, *text)) return {false, "Cannot export: the save folder cannot be written."};
  saves.sync_pending();
  return {true, "Progress exported to#" + shown_folder(saves.folder()) + "#" + name};
}

// Everything that can refuse the import is checked before the first save is overwritten; from then
// on a failed write is undone from the copies in `before`.
TransferNote import_progress(runtime::SaveArea& saves, const std::filesystem::path& path, bool keep_previous,
                             std::time_t when) {
  const std::string shown = path.filename().string();
  const runtime::SaveFile file = runtime::load_file(path, play::kMaxProgressBytes);
  if (file.state == runtime::SaveFile::State::missing)
    return {false, "Nothing was changed: " + shown + " is not there any more."};
  if (file.state == runtime::SaveFile::State::unusable) {
    std::error_code ec;
    // The size is asked again only to word the refusal better. On error file_size returns the
    // largest possible number, which would pass for a huge file, hence the test of ec after it.
    if (std::filesystem::file_size(path, ec) > play::kMaxProgressBytes && !ec)
      return {false,
              "Nothing was changed: " + shown + " is far larger than any exported progress (over 4 MB)."};
    return {false, "Nothing was changed: " + shown + " " + file.why + "."};
  }
  const play::ProgressRead read = play::read_progress(file.text);
  if (!read.problem.empty()) return {false, "Nothing was changed. " + read.problem};

  // The progress in play, as it was, to keep beside the new one and to put back should a write fail.
  std::array<std::optional<std::string>, core::kSaveFiles> before;
  const auto names = core::all_save_names();
  // An empty entry means there was no text to read for that save; the way back then removes the
  // file instead of writing it.
  for (std::size_t i = 0; i < core::kSaveFiles; ++i) before[i] = saves.read(names[i]);
  if (keep_previous) {
    std::string problem;
    // Only a failed write of the copy stops the import. Where the present saves cannot be packed,
    // say because one is missing, the import goes on without a copy.
    if (const auto previous = packed_saves(saves, problem);
        previous && !saves.write(dated_name(kKeptStart, when), *previous))
      return {false, "Nothing was changed: the progress in play could not be kept aside first."};
  }
  // The whole new progress goes into this one file before any save is touched, so a failure here
  // leaves the saves as they were. Both ways out below must deal with it: the way back removes it,
  // success ends in write_commit_done.
  if (!saves.write(play::kImportCommitFile, write_progress(read.files)))
    return {false, "Nothing was changed: the save folder cannot be written."};
  // read.files[i], names[i] and before[i] must mean the same save, since what is written under the
  // first name is undone under the second.
  for (std::size_t i = 0; i < core::kSaveFiles; ++i) {
    if (saves.write(read.files[i].name, read.files[i].text)) continue;
    // A failure at i = 2 puts back saves 0 and 1, the ones already replaced.
    for (std::size_t j = 0; j < i; ++j) {
      if (before[j]) {
        saves.write(names[j], *before[j]);
      } else {
        saves.remove(names[j]);
      }
    }
    // Goes only after the old saves are back in place.
    saves.remove(play::kImportCommitFile);
    saves.sync_pending();
    return {false, "Nothing was changed: \"" + names[i] + "\" cannot be written in the save folder."};
  }
  play::write_commit_done(saves);
  saves.sync_pending();
  return {true, "Progress imported from " + shown};
}

}  // namespace app

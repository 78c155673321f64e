// The folder that holds the save files. Every write is atomic: the new text goes to a temporary file in the
// same folder, is flushed to disk and only then replaces the old file, so an interrupted write (a crash, a
// kill, a full disk) leaves the previous file whole.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The low-level file calls a save goes through; tests swap in one that fails part-way.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // Each returns true on success.
  virtual bool write_whole(const std::filesystem::path& path, std::string_view content, bool flush) = 0;
  virtual bool replace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual void sync_folder(const std::filesystem::path& folder) = 0;
};

std::unique_ptr<FileOps> make_posix_file_ops();

class SaveArea {
 public:
  // `durable` false skips the flushes to disk (for throw-away folders in tests and benchmarks).
  explicit SaveArea(std::filesystem::path folder, bool durable = true,
                    std::unique_ptr<FileOps> ops = make_posix_file_ops());
  ~SaveArea();

  // The per-user data folder of the game: $XDG_DATA_HOME/tarrowmark, else ~/.local/share/tarrowmark, else
  // ./tarrowmark-saves when neither variable is usable.
  static std::filesystem::path default_folder();

  const std::filesystem::path& folder() const { return folder_; }

  // Names are plain file names inside the folder; an empty name, "." or "..", or one holding a path
  // separator is refused by every call below, so nothing outside the folder is ever touched.

  // Replaces file `name` with `content` atomically; false (and the old file untouched) on failure.
  bool write(std::string_view name, std::string_view content);
  std::optional<std::string> read(std::string_view name) const;
  bool exists(std::string_view name) const;
  // True when the file is gone afterwards, also when there was none.
  bool remove(std::string_view name);
  // Moves a damaged file aside as "NAME.bad" (replacing an older one) so that nothing is destroyed.
  bool keep_aside_as_bad(std::string_view name);
  // Makes the renames of this frame durable; the game calls it once at the end of every frame.
  void sync_pending();

 private:
  std::filesystem::path path_of(std::string_view name) const;
  // Creates the folder on the first write.
  bool ready_folder();

  std::filesystem::path folder_;
  bool durable_;
  bool folder_ready_ = false;
  bool sync_pending_ = false;
  // Folders whose entries changed when the save folder was created; synced with the next frame's sync.
  std::vector<std::filesystem::path> new_entries_in_;
  std::unique_ptr<FileOps> ops_;
};

}  // namespace runtime

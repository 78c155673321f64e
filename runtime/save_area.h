// The folder that holds the save files. Every write is atomic: the new text goes to a temporary file of a
// fresh name in the same folder, created so that it cannot follow or reuse an existing entry, is flushed to
// disk and only then replaces the old file, so an interrupted write (a crash, a kill, a full disk) leaves
// the previous file whole. Nothing here destroys a file the game could not read: such a file is moved
// aside, or, where even that fails, left alone and never written this run. Failures are said on the error
// stream, once when saving starts failing and once when it works again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The low-level file calls a save goes through; tests swap in one that fails part-way.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // Each returns true on success. `write_new` creates `path`, which must not exist yet (not even as a
  // link), and writes it whole.
  virtual bool write_new(const std::filesystem::path& path, std::string_view content, bool flush) = 0;
  virtual bool replace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Moves `from` to `to` only if nothing is at `to` yet (EEXIST otherwise), so that no entry is lost.
  virtual bool move_to_new(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual bool remove_file(const std::filesystem::path& path);
  virtual void sync_folder(const std::filesystem::path& folder) = 0;
  // Whether the files, written, do not reach a lasting store behind them (a browser's storage full or
  // refused); nothing of the kind where the files are the store.
  virtual bool store_failing() const { return false; }
};

std::unique_ptr<FileOps> make_posix_file_ops();

// Moves `name` in `folder` to the first free one of "NAME.bad", "NAME.bad.2", "NAME.bad.3", ..., so that no
// earlier copy is replaced; the new name, or nothing (errno set) when it could not be moved.
std::optional<std::string> move_aside_as_bad(FileOps& ops, const std::filesystem::path& folder,
                                             std::string_view name);

// A save file as found in the folder.
struct SaveFile {
  enum class State {
    found,     // `text` holds it
    missing,   // no entry of that name
    unusable,  // there, but not a regular file the game can read whole; `why` says what is wrong
  };
  State state = State::missing;
  std::string text;
  std::string why;
};

// Reads the regular file at `path` whole when it holds at most `max_bytes`, without blocking: a FIFO, a
// device or a link to one is unusable, never waited on.
SaveFile load_file(const std::filesystem::path& path, std::uint64_t max_bytes);

class SaveArea {
 public:
  // No save file comes near this; anything larger is damaged, and is never read into memory.
  static constexpr std::uint64_t kMaxFileBytes = 1 << 20;

  // Where the lines of the error stream go: "tarrowmark: " and the line, unless replaced.
  using Reporter = std::function<void(const std::string& line)>;

  // `durable` false skips the flushes to disk (for throw-away folders in tests and benchmarks). An existing
  // folder is looked at once: one that cannot be searched, or is no folder, is said and never written.
  // Temporary files left by an earlier run are cleared when `folder_locked` says this copy holds the folder
  // (another copy's would be live ones).
  explicit SaveArea(std::filesystem::path folder, bool durable = true,
                    std::unique_ptr<FileOps> ops = make_posix_file_ops(), Reporter report = {},
                    bool folder_locked = true);
  ~SaveArea();

  // The per-user data folder of the game: $XDG_DATA_HOME/tarrowmark, else ~/.local/share/tarrowmark, else
  // ./tarrowmark-saves when neither variable is usable.
  static std::filesystem::path default_folder();

  const std::filesystem::path& folder() const { return folder_; }

  // Names are plain file names inside the folder; an empty name, "." or "..", or one holding a path
  // separator is refused by every call below, so nothing outside the folder is ever touched.

  // What a file holds: the player's progress, or the settings, whose failures are said as the settings'
  // and never count as progress at risk.
  enum class Holds { progress, settings };

  // Replaces file `name` with `content` atomically; false (and the old file untouched) on failure, or for
  // a file held back.
  bool write(std::string_view name, std::string_view content, Holds holds = Holds::progress);
  // Reads a regular file of at most kMaxFileBytes without blocking: a FIFO, a device or a link to one is
  // unusable, never waited on.
  SaveFile load(std::string_view name) const;
  // The text of a file that was found; nothing otherwise.
  std::optional<std::string> read(std::string_view name) const;
  bool exists(std::string_view name) const;
  // True when the file is gone afterwards, also when there was none; a file held back stays.
  bool remove(std::string_view name);
  // Moves a damaged file aside as "NAME.bad", or "NAME.bad.2", "NAME.bad.3", ... when that is taken, so
  // that no damaged copy is ever destroyed; the name it now has, or nothing when it could not be moved.
  std::optional<std::string> keep_aside_as_bad(std::string_view name);
  // For a file the game cannot use (`why` says how it is damaged): kept aside as above, or, when even that
  // fails, held back: left in place and never written this run. Either way one line says so, naming the
  // copy made.
  void set_aside(std::string_view name, std::string_view why, Holds holds = Holds::progress);
  bool held_back(std::string_view name) const;
  // Makes the renames of this frame durable; the game calls it once at the end of every frame.
  void sync_pending();

  // Whether progress is not being saved right now: the last write failed, a file or the whole folder is
  // held back, or the written files do not reach the store behind them.
  bool progress_unsaved() const {
    return failing_ || !held_back_.empty() || !folder_problem_.empty() || ops_->store_failing();
  }
  // Whether any save of this run failed or was held back, even if later ones worked.
  bool any_save_lost() const { return any_lost_; }

 private:
  std::filesystem::path path_of(std::string_view name) const;
  // Creates the folder on the first write; on failure `why` says what went wrong.
  bool ready_folder(std::string& why);
  void look_at_folder(bool folder_locked);
  void clear_stale_temporaries();
  std::filesystem::path temporary_for(std::string_view name);
  void write_failed(std::string_view name, const std::string& why, Holds holds);
  void say(const std::string& line) const;

  std::filesystem::path folder_;
  bool durable_;
  bool folder_ready_ = false;
  bool sync_pending_ = false;
  // Folders whose entries changed when the save folder was created; synced with the next frame's sync.
  std::vector<std::filesystem::path> new_entries_in_;
  std::unique_ptr<FileOps> ops_;
  Reporter report_;
  // Set when the folder exists but cannot be used at all (no folder, not searchable): nothing is read
  // from or written to it this run.
  std::string folder_problem_;
  std::set<std::string, std::less<>> held_back_;
  std::set<std::string, std::less<>> settings_held_back_;
  bool failing_ = false;
  bool settings_failing_ = false;
  bool any_lost_ = false;
  std::uint64_t temp_seed_;
  std::uint64_t temp_count_ = 0;
};

}  // namespace runtime

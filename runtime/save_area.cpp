// The save folder: atomic replacement of save files through a fresh temporary file, flush and rename; safe
// reading; damaged files kept aside or held back; failures said once.
#include "runtime/save_area.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

#include "runtime/folders.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace runtime {

namespace fs = std::filesystem;

namespace {

// Our temporary files: ".NAME.XXXXXXXXXXXXXXXX.tmp" (and ".NAME.tmp" of older versions).
constexpr std::string_view kTempEnd = ".tmp";

bool name_ok(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool is_temporary_name(std::string_view name) {
  return name.size() > 1 + kTempEnd.size() && name.front() == '.' && name.ends_with(kTempEnd);
}

std::string error_text(int err) {
  return std::strerror(err);
}

// Data only: the file's size is part of what fdatasync keeps, its times are not worth a metadata write.
bool sync_fd(int fd) {
  for (;;) {
#if defined(__linux__)
    if (::fdatasync(fd) == 0) return true;
#else
    if (::fsync(fd) == 0) return true;
#endif
    if (errno != EINTR) return false;
  }
}

bool write_all(int fd, std::string_view content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

class PosixFileOps final : public FileOps {
 public:
  bool write_new(const fs::path& path, std::string_view content, bool flush) override {
    // O_EXCL refuses any existing entry, a planted link included, so the text never lands elsewhere.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write_all(fd, content) && (!flush || sync_fd(fd));
    const int err = errno;
    // On EINTR the descriptor is already released; anything that mattered was flushed above.
    if (::close(fd) != 0 && errno != EINTR && ok) return false;
    errno = err;
    return ok;
  }

  bool replace(const fs::path& from, const fs::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  bool move_to_new(const fs::path& from, const fs::path& to) override {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Some file systems cannot refuse to replace; the look before the move serves there.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    return FileOps::move_to_new(from, to);
  }

  void sync_folder(const fs::path& folder) override {
#if defined(__EMSCRIPTEN__)
    // In the browser the files live in memory until the page copies them into its lasting storage, which it
    // does after every frame that saved.
    (void)folder;
    EM_ASM({
      if (Module.persistSaves) Module.persistSaves();
    });
#else
    runtime::sync_folder(folder);
#endif
  }

#if defined(__EMSCRIPTEN__)
  // The page says whether its last copy into the browser's storage failed (storage full or refused).
  bool store_failing() const override {
    return EM_ASM_INT({ return Module.storeFailing ? 1 : 0; }) != 0;
  }
#endif
};

}  // namespace

bool FileOps::move_to_new(const fs::path& from, const fs::path& to) {
  // Between the look and the move only another copy could step in, and the folder's lock keeps it away.
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return replace(from, to);
}

bool FileOps::remove_file(const fs::path& path) {
  return ::unlink(path.c_str()) == 0;
}

std::unique_ptr<FileOps> make_posix_file_ops() {
  return std::make_unique<PosixFileOps>();
}

std::optional<std::string> move_aside_as_bad(FileOps& ops, const fs::path& folder, std::string_view name) {
  // Far more copies than any player keeps; past that the file stays where it is.
  constexpr int kMostCopies = 1000;
  for (int n = 1; n <= kMostCopies; ++n) {
    std::string aside = std::string(name) + ".bad";
    if (n > 1) aside += "." + std::to_string(n);
    if (ops.move_to_new(folder / name, folder / aside)) return aside;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

SaveArea::SaveArea(fs::path folder, bool durable, std::unique_ptr<FileOps> ops, Reporter report,
                   bool folder_locked)
    : folder_(std::move(folder)),
      durable_(durable),
      ops_(ops ? std::move(ops) : make_posix_file_ops()),
      report_(std::move(report)),
      temp_seed_(std::random_device{}() ^ (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                 static_cast<std::uint64_t>(::getpid())) {
  look_at_folder(folder_locked);
}

// Whatever was renamed in the last frame still reaches the disk when the game shuts down.
SaveArea::~SaveArea() {
  sync_pending();
}

fs::path SaveArea::default_folder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "tarrowmark";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return fs::path(home) / ".local" / "share" / "tarrowmark";
  return fs::path(".") / "tarrowmark-saves";
}

fs::path SaveArea::path_of(std::string_view name) const {
  return folder_ / name;
}

void SaveArea::say(const std::string& line) const {
  if (report_) {
    report_(line);
  } else {
    std::fprintf(stderr, "tarrowmark: %s\n", line.c_str());
  }
}

void SaveArea::look_at_folder(bool folder_locked) {
  struct stat st;
  if (::stat(folder_.c_str(), &st) != 0) {
    // A folder still to be made is fine; one that cannot even be looked at is not.
    if (errno != ENOENT) folder_problem_ = "cannot be reached (" + error_text(errno) + ")";
  } else if (!S_ISDIR(st.st_mode)) {
    folder_problem_ = "is not a folder";
  } else if (::access(folder_.c_str(), X_OK) != 0) {
    folder_problem_ = "cannot be searched (" + error_text(errno) + ")";
  } else if (folder_locked) {
    clear_stale_temporaries();
  }
  if (!folder_problem_.empty()) {
    any_lost_ = true;
    say("save folder '" + folder_.string() + "' " + folder_problem_ +
        ": playing on, but progress is not being saved");
  }
}

void SaveArea::clear_stale_temporaries() {
  DIR* dir = ::opendir(folder_.c_str());
  if (dir == nullptr) {
    say("save folder '" + folder_.string() + "' cannot be listed (" + error_text(errno) +
        "): temporary files of an earlier run are left in it");
    return;
  }
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    if (is_temporary_name(entry->d_name)) stale.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const auto& name : stale)
    if (::unlink(path_of(name).c_str()) == 0) sync_pending_ = true;
}

bool SaveArea::ready_folder(std::string& why) {
  if (folder_ready_) return true;
  std::error_code ec;
  if (!fs::is_directory(folder_, ec)) {
    // Every folder that gains an entry here must be synced too, or a crash could lose the new folder
    // together with every save written into it.
    if (durable_) new_entries_in_ = folders_gaining_entries(folder_);
    fs::create_directories(folder_, ec);
    if (ec) {
      new_entries_in_.clear();
      why = "cannot make the folder: " + ec.message();
      return false;
    }
  }
  folder_ready_ = true;
  return true;
}

fs::path SaveArea::temporary_for(std::string_view name) {
  // A name no one can guess or plant in advance, new for every write.
  std::uint64_t z = temp_seed_ + 0x9E3779B97F4A7C15ULL * ++temp_count_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(z));
  return folder_ / ("." + std::string(name) + "." + hex + std::string(kTempEnd));
}

void SaveArea::write_failed(std::string_view name, const std::string& why, Holds holds) {
  if (holds == Holds::settings) {
    if (settings_failing_) return;
    settings_failing_ = true;
    say("cannot save the settings '" + std::string(name) + "' in '" + folder_.string() + "' (" + why +
        "): they hold for this run only");
    return;
  }
  any_lost_ = true;
  if (failing_) return;
  failing_ = true;
  say("cannot save '" + std::string(name) + "' in '" + folder_.string() + "' (" + why +
      "): progress is not being saved until a save works again");
}

bool SaveArea::write(std::string_view name, std::string_view content, Holds holds) {
  if (!name_ok(name) || !folder_problem_.empty() || held_back(name)) return false;
  std::string why;
  if (!ready_folder(why)) {
    write_failed(name, why, holds);
    return false;
  }
  fs::path temp = temporary_for(name);
  bool ok = ops_->write_new(temp, content, durable_);
  if (ok) ok = ops_->replace(temp, path_of(name));
  if (!ok) {
    why = error_text(errno);
    std::error_code ec;
    fs::remove(temp, ec);
    folder_ready_ = false;  // look again next time, in case the folder itself went away
    write_failed(name, why, holds);
    return false;
  }
  sync_pending_ = true;
  if (holds == Holds::settings) {
    settings_failing_ = false;
  } else if (failing_) {
    failing_ = false;
    say("saving in '" + folder_.string() + "' works again");
  }
  return true;
}

SaveFile load_file(const fs::path& path, std::uint64_t max_bytes) {
  SaveFile out;
  auto unusable = [&out](std::string why) {
    out.state = SaveFile::State::unusable;
    out.text.clear();
    out.why = std::move(why);
    return out;
  };
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return out;
    return unusable("cannot be read (" + error_text(errno) + ")");
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return unusable("cannot be read (" + error_text(err) + ")");
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return unusable("is not a regular file");
  }
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
    ::close(fd);
    return unusable("is far larger than any save file");
  }
  std::string text;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return unusable("cannot be read (" + error_text(err) + ")");
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    // A file still growing while it is read is cut off here all the same.
    if (text.size() > max_bytes) {
      ::close(fd);
      return unusable("is far larger than any save file");
    }
  }
  ::close(fd);
  out.state = SaveFile::State::found;
  out.text = std::move(text);
  return out;
}

SaveFile SaveArea::load(std::string_view name) const {
  if (!name_ok(name)) return {SaveFile::State::unusable, {}, "is no plain file name"};
  if (!folder_problem_.empty())
    return {SaveFile::State::unusable, {}, "is in a folder that " + folder_problem_};
  return load_file(path_of(name), kMaxFileBytes);
}

std::optional<std::string> SaveArea::read(std::string_view name) const {
  SaveFile file = load(name);
  if (file.state != SaveFile::State::found) return std::nullopt;
  return std::move(file.text);
}

bool SaveArea::exists(std::string_view name) const {
  if (!name_ok(name)) return false;
  struct stat st;
  return ::lstat(path_of(name).c_str(), &st) == 0;
}

bool SaveArea::remove(std::string_view name) {
  // A file held back was never read; not even a whole-game reset destroys it.
  if (!name_ok(name) || held_back(name)) return false;
  if (ops_->remove_file(path_of(name))) {
    sync_pending_ = true;
    return true;
  }
  return errno == ENOENT;
}

std::optional<std::string> SaveArea::keep_aside_as_bad(std::string_view name) {
  if (!name_ok(name)) return std::nullopt;
  auto aside = move_aside_as_bad(*ops_, folder_, name);
  if (aside) sync_pending_ = true;
  return aside;
}

void SaveArea::set_aside(std::string_view name, std::string_view why, Holds holds) {
  if (!name_ok(name)) return;
  const std::string n(name);
  const std::string what = "'" + n + "' in '" + folder_.string() + "' " + std::string(why);
  const bool settings = holds == Holds::settings;
  if (folder_problem_.empty()) {
    if (auto aside = keep_aside_as_bad(name)) {
      say(what + ": kept as '" + *aside +
          (settings ? "', the settings back to their defaults" : "', started afresh"));
      return;
    }
  }
  const std::string move_error = error_text(errno);
  if (settings) {
    settings_held_back_.insert(n);
  } else {
    any_lost_ = true;
    held_back_.insert(n);
  }
  // A folder that cannot be used was said once already.
  if (folder_problem_.empty())
    say(what + " and cannot be moved aside (" + move_error +
        (settings ? "): the settings are their defaults and not saved this run"
                  : "): playing on without saving it"));
}

bool SaveArea::held_back(std::string_view name) const {
  return held_back_.find(name) != held_back_.end() ||
         settings_held_back_.find(name) != settings_held_back_.end();
}

void SaveArea::sync_pending() {
  if (durable_) {
    for (const auto& f : new_entries_in_) ops_->sync_folder(f);
    if (sync_pending_) ops_->sync_folder(folder_);
  }
  new_entries_in_.clear();
  sync_pending_ = false;
}

}  // namespace runtime

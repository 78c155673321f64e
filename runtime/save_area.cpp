// The save folder: atomic replacement of save files through temp file, flush and rename.
#include "runtime/save_area.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace runtime {

namespace fs = std::filesystem;

namespace {

bool name_ok(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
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
    if (n == 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

class PosixFileOps final : public FileOps {
 public:
  bool write_whole(const fs::path& path, std::string_view content, bool flush) override {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write_all(fd, content) && (!flush || sync_fd(fd));
    // On EINTR the descriptor is already released; anything that mattered was flushed above.
    if (::close(fd) != 0 && errno != EINTR) ok = false;
    return ok;
  }

  bool replace(const fs::path& from, const fs::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  void sync_folder(const fs::path& folder) override {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
  }
};

}  // namespace

std::unique_ptr<FileOps> make_posix_file_ops() {
  return std::make_unique<PosixFileOps>();
}

SaveArea::SaveArea(fs::path folder, bool durable, std::unique_ptr<FileOps> ops)
    : folder_(std::move(folder)), durable_(durable), ops_(ops ? std::move(ops) : make_posix_file_ops()) {}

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

bool SaveArea::ready_folder() {
  if (folder_ready_) return true;
  std::error_code ec;
  if (!fs::is_directory(folder_, ec)) {
    // Every folder that gains an entry here must be synced too, or a crash could lose the new folder
    // together with every save written into it.
    if (durable_) {
      fs::path level = folder_;
      for (;;) {
        fs::path parent = level.parent_path();
        if (parent.empty()) parent = ".";
        new_entries_in_.push_back(parent);
        if (parent == level || fs::exists(parent, ec)) break;
        level = parent;
      }
    }
    fs::create_directories(folder_, ec);
    if (ec) {
      new_entries_in_.clear();
      return false;
    }
  }
  folder_ready_ = true;
  return true;
}

bool SaveArea::write(std::string_view name, std::string_view content) {
  if (!name_ok(name) || !ready_folder()) return false;
  fs::path temp = folder_ / ("." + std::string(name) + ".tmp");
  std::error_code ec;
  if (!ops_->write_whole(temp, content, durable_) || !ops_->replace(temp, path_of(name))) {
    fs::remove(temp, ec);
    folder_ready_ = false;  // look again next time, in case the folder itself went away
    return false;
  }
  sync_pending_ = true;
  return true;
}

std::optional<std::string> SaveArea::read(std::string_view name) const {
  if (!name_ok(name)) return std::nullopt;
  int fd = ::open(path_of(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool SaveArea::exists(std::string_view name) const {
  if (!name_ok(name)) return false;
  struct stat st;
  return ::stat(path_of(name).c_str(), &st) == 0;
}

bool SaveArea::remove(std::string_view name) {
  if (!name_ok(name)) return false;
  if (::unlink(path_of(name).c_str()) == 0) {
    sync_pending_ = true;
    return true;
  }
  return errno == ENOENT;
}

bool SaveArea::keep_aside_as_bad(std::string_view name) {
  if (!name_ok(name)) return false;
  fs::path from = path_of(name);
  if (!ops_->replace(from, fs::path(from) += ".bad")) return false;
  sync_pending_ = true;
  return true;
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

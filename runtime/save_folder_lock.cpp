// The save folder's lock file and its flock.
#include "runtime/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "runtime/folders.h"
#include "runtime/save_area.h"

namespace runtime {

namespace fs = std::filesystem;

namespace {

// Makes the folder and its missing parents durable, so that a crash cannot lose the new folder together
// with the saves written into it.
void make_folder(const fs::path& folder) {
  const std::vector<fs::path> gained = folders_gaining_entries(folder);
  if (gained.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return;
  for (const auto& f : gained) sync_folder(f);
}

std::string kind_of(const fs::path& file, const struct stat& st) {
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(file, ec);
    return "a link" + (ec ? std::string() : " to '" + target.string() + "'");
  }
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  return "no regular file";
}

// Holds a lock on the folder itself while the lock's name is put right, so that two copies starting
// together never both move entries there: the second finds the name already cleared.
class FolderGuard {
 public:
  explicit FolderGuard(const fs::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderGuard() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderGuard(const FolderGuard&) = delete;
  FolderGuard& operator=(const FolderGuard&) = delete;

 private:
  int fd_;
};

}  // namespace

bool SaveFolderLock::clear_the_name(const fs::path& folder) {
  const fs::path file = folder / kFileName;
  struct stat st;
  if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
  FolderGuard guard(folder);
  if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
  const std::string kind = kind_of(file, st);
  if (auto aside = move_aside_as_bad(*make_posix_file_ops(), folder, kFileName)) {
    note_ = "the lock '" + std::string(kFileName) + "' in '" + folder.string() + "' was " + kind +
            ": kept as '" + *aside + "', a new lock taken";
    return true;
  }
  why_ = "'" + std::string(kFileName) + "' in '" + folder.string() + "' is " + kind +
         " and cannot be moved aside (" + std::strerror(errno) + ")";
  return false;
}

SaveFolderLock::SaveFolderLock(const fs::path& folder) {
  make_folder(folder);
  const fs::path file = folder / kFileName;
  // Twice: a link planted between the look and the open is found by the open and cleared once more.
  for (int attempt = 0; attempt < 2 && fd_ < 0; ++attempt) {
    if (!clear_the_name(folder)) {
      state_ = State::blocked;
      return;
    }
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // A lock file the player cannot write, in a folder of theirs, still takes a lock.
    if (fd_ < 0 && errno != ELOOP) fd_ = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
      ::close(fd_);
      fd_ = -1;
      errno = ELOOP;
    }
  }
  if (fd_ < 0) {
    why_ = std::strerror(errno);
    return;
  }
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    state_ = errno == EWOULDBLOCK ? State::in_use : State::unsupported;
    why_ = std::strerror(errno);
    return;
  }
  state_ = State::held;
}

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace runtime

// The save folder's lock file and its flock.
#include "runtime/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "runtime/folders.h"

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

}  // namespace

SaveFolderLock::SaveFolderLock(const fs::path& folder) {
  make_folder(folder);
  const fs::path file = folder / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  // A lock file the player cannot write, in a folder of theirs, still takes a lock.
  if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

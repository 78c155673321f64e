// Which folders a new folder changes, and folder syncs.
#include "runtime/folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace runtime {

namespace fs = std::filesystem;

// Climbs from a missing folder, collecting parents until one exists, and flushes a folder through
// a descriptor opened on it.
std::vector<fs::path> folders_gaining_entries(const fs::path& folder) {
  std::vector<fs::path> gained;
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return gained;
  for (fs::path level = folder;;) {
    fs::path parent = level.parent_path();
    // A bare relative name has an empty parent path; its entry goes into the current folder.
    if (parent.empty()) parent = ".";
    gained.push_back(parent);
    // The root is its own parent, which would loop for ever.
    if (parent == level || fs::exists(parent, ec)) break;
    level = parent;
  }
  return gained;
}

void sync_folder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // A signal can interrupt fsync, so only that failure is retried.
  while (::fsync(fd) != 0 && errno == EINTR) {
  }
  ::close(fd);
}

}  // namespace runtime

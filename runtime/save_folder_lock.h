// The lock that keeps a second copy of the game off a save folder in use: an exclusive lock on a file in
// the folder, held from start to exit and released by the system however the game ends.
#pragma once

#include <filesystem>
#include <string>

namespace runtime {

class SaveFolderLock {
 public:
  enum class State {
    held,         // this copy has the folder to itself
    in_use,       // another copy holds it
    unavailable,  // the folder cannot hold a lock (not writable, no folder); saving there fails anyway
    unsupported,  // the lock file is there but the file system cannot lock it
  };

  static constexpr const char* kFileName = ".tarrowmark.lock";

  // Makes the folder when it is missing, then tries the lock once, without waiting.
  explicit SaveFolderLock(const std::filesystem::path& folder);
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  State state() const { return state_; }
  const std::string& why() const { return why_; }

 private:
  int fd_ = -1;
  State state_ = State::unavailable;
  std::string why_;
};

}  // namespace runtime

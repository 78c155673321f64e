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
    blocked,      // something that is no lock file sits at the lock's name and cannot be moved aside
  };

  static constexpr const char* kFileName = ".tarrowmark.lock";

  // Makes the folder when it is missing, then tries the lock once, without waiting. A link, a FIFO, a
  // device or a folder at the lock's name is never followed or locked: it is moved aside first (as a
  // damaged save is), and `note` says so.
  explicit SaveFolderLock(const std::filesystem::path& folder);
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  State state() const { return state_; }
  const std::string& why() const { return why_; }
  // A line for the error stream when something was moved aside to take the lock; empty otherwise.
  const std::string& note() const { return note_; }

 private:
  // Moves what sits at the lock's name aside unless it is a regular file; false when it cannot.
  bool clear_the_name(const std::filesystem::path& folder);

  int fd_ = -1;
  State state_ = State::unavailable;
  std::string why_;
  std::string note_;
};

}  // namespace runtime

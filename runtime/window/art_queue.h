// Sprites packed on the art's threads, on their way to the main thread, which takes them between
// frames or waits for them when a frame is asked for before it was drawn.
#pragma once

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "runtime/assets.h"

namespace runtime::window {

class ArtQueue {
 public:
  void push(int id, PackedSprite packed) {
    {
      std::lock_guard lock(mutex_);
      waiting_.emplace_back(id, std::move(packed));
    }
    ready_.notify_all();
  }
  // No more sprites will come.
  void finish() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    ready_.notify_all();
  }
  // Everything that came since the last take; never waits.
  std::vector<std::pair<int, PackedSprite>> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(waiting_, {});
  }
  // Waits until something is waiting to be taken; false when nothing is and nothing more will come.
  bool wait() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return finished_ || !waiting_.empty(); });
    return !waiting_.empty();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::pair<int, PackedSprite>> waiting_;
  bool finished_ = false;
};

}  // namespace runtime::window

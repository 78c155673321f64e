// File calls that stop taking effect after the first few, as if the run were killed there: for tests that
// show a save left whole, or finished at the next launch, whatever step a kill interrupts.
#pragma once

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string_view>

#include "runtime/save_area.h"

namespace testing_support {

class KilledOps : public runtime::FileOps {
 public:
  explicit KilledOps(int left) : left_(left) {}
  bool write_new(const std::filesystem::path& path, std::string_view content, bool flush) override {
    return alive() && real_->write_new(path, content, flush);
  }
  bool replace(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return alive() && real_->replace(from, to);
  }
  bool remove_file(const std::filesystem::path& path) override { return alive() && real_->remove_file(path); }
  void sync_folder(const std::filesystem::path&) override {}

 private:
  bool alive() {
    if (left_-- > 0) return true;
    errno = EIO;
    return false;
  }
  int left_;
  std::unique_ptr<runtime::FileOps> real_ = runtime::make_posix_file_ops();
};

}  // namespace testing_support

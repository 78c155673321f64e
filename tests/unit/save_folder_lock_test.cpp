// Tests of the save folder's lock: one holder at a time, free again once the holder is gone.
#include "runtime/save_folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using runtime::SaveFolderLock;
using State = SaveFolderLock::State;

// Each test claims locks on paths below a scratch root with a random number in its name, and reads
// the outcome from state(). A claim lasts as long as its object, so the tests steer it by
// lifetime: a heap object they can drop on purpose, or a temporary that is gone when its statement
// ends.
class SaveFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tarrowmark-lock-test-" + std::to_string(std::random_device{}()));
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(SaveFolderLockTest, OneHolderAtATime) {
  const fs::path folder = root / "nested" / "saves";
  auto first = std::make_unique<SaveFolderLock>(folder);
  EXPECT_EQ(first->state(), State::held);
  EXPECT_TRUE(fs::is_directory(folder)) << "a missing folder is made";
  EXPECT_EQ(SaveFolderLock(folder).state(), State::in_use);
  first.reset();
  EXPECT_EQ(SaveFolderLock(folder).state(), State::held) << "free once the holder is gone";
}

TEST_F(SaveFolderLockTest, AFileInTheFoldersPlaceHoldsNoLock) {
  fs::create_directories(root);
  std::ofstream(root / "saves") << "the player's file";
  SaveFolderLock lock(root / "saves");
  EXPECT_EQ(lock.state(), State::unavailable);
  EXPECT_FALSE(lock.why().empty());
  // Reading the file back shows that the failed claim neither emptied nor replaced it.
  std::ifstream in(root / "saves");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's file");
}

}  // namespace

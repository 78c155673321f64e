// A fresh headless game in a temporary save folder, for tests that drive the game frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "estates/estate.h"
#include "grounds/ground.h"
#include "play/game_controller.h"

namespace testing_support {

inline std::filesystem::path fresh_folder() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("tarrowmark-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  return dir;
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = fresh_folder(); }
  void TearDown() override {
    session.reset();
    std::filesystem::remove_all(folder);
  }
  // Starts (or restarts, as a second launch would) the game on the test's save folder, headless or on the
  // given platform (kept alive by the test).
  app::GameSession& launch(std::uint64_t seed = 7, runtime::Platform* platform = nullptr) {
    session.reset();
    app::GameSession::Config config;
    config.save_dir = folder;
    config.seed = seed;
    config.durable = false;
    session = std::make_unique<app::GameSession>(config, platform);
    return *session;
  }
  core::Game& game() { return session->game(); }
  grounds::Ground& ground(int i) { return *game().map[static_cast<std::size_t>(i)]; }
  estates::Estate& estate(int g, int i) { return *ground(g).asseti[static_cast<std::size_t>(i)]; }
  play::GameController& controller() { return play::controller_of(game()); }
  void run(long frames) { session->run(frames); }
  void tap(double x, double y) {
    session->set_script({{session->frames_run() + 1, runtime::PointerAction::press, x, y},
                         {session->frames_run() + 2, runtime::PointerAction::release, x, y}});
  }
  // Taps the estate's building once in the next frame (and releases in the one after).
  void tap_estate(const estates::Estate& e) { tap(e.x, e.y - 60); }

  std::filesystem::path folder;
  std::unique_ptr<app::GameSession> session;
};

}  // namespace testing_support

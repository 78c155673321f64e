// A file dropped on the window: the game is handed its path once, at the next frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "presentation/game_assets.h"
#include "runtime/window/window_platform.h"

namespace {

TEST(WindowDrop, ADroppedFileIsChosenOnce) {
  // SDL's dummy display: a window that shows nowhere, enough for its events.
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::string driver = before ? before : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string why;
  auto window = runtime::window::WindowPlatform::open(presentation::game_assets(), why);
  if (before) {
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  if (!window) GTEST_SKIP() << "no window: " << why;
  ASSERT_TRUE(window->begin_frame(1));
  window->end_frame();
  EXPECT_FALSE(window->take_chosen_file());

  SDL_Event e{};
  e.type = SDL_DROPFILE;
  e.drop.file = SDL_strdup("/home/player/Downloads/tarrowmark-progress-2027-01-02-101500.txt");
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  ASSERT_TRUE(window->begin_frame(2));
  window->end_frame();
  EXPECT_EQ(window->take_chosen_file(), "/home/player/Downloads/tarrowmark-progress-2027-01-02-101500.txt");
  EXPECT_FALSE(window->take_chosen_file()) << "handed over once";
}

}  // namespace

// Game controllers by SDL's virtual joystick: one plugged in while the game runs is opened, its buttons,
// d-pad and stick come as the game's keys (a held direction repeating), and it can be pulled out and
// plugged in again.
#include "runtime/window/game_pads.h"

#include <gtest/gtest.h>

namespace {

using runtime::Keys;
using runtime::window::GamePads;

class GamePadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    pads = std::make_unique<GamePads>();
  }
  void TearDown() override {
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    pads.reset();
    SDL_Quit();
  }
  void plug_in() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual pad";
    index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    frame();
    stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);
  }
  void pull_out() {
    SDL_JoystickDetachVirtual(index);
    index = -1;
    stick = nullptr;
    frame();
  }
  // The keys of one frame, as the window gathers them.
  Keys frame() {
    Keys keys;
    SDL_Event e;
    while (SDL_PollEvent(&e)) pads->handle(e, keys);
    pads->repeat(keys);
    return keys;
  }
  Keys button(SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(stick, b, 1);
    const Keys down = frame();
    SDL_JoystickSetVirtualButton(stick, b, 0);
    frame();
    return down;
  }

  std::unique_ptr<GamePads> pads;
  int index = -1;
  SDL_Joystick* stick = nullptr;
};

TEST_F(GamePadsTest, ButtonsStickAndPlugging) {
  EXPECT_EQ(pads->count(), 0);
  plug_in();
  ASSERT_EQ(pads->count(), 1);

  struct Case {
    SDL_GameControllerButton button;
    bool Keys::*key;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, &Keys::confirm},
      {SDL_CONTROLLER_BUTTON_B, &Keys::escape},
      {SDL_CONTROLLER_BUTTON_START, &Keys::pause},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, &Keys::up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, &Keys::down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &Keys::left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, &Keys::right},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, &Keys::previous_area},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &Keys::next_area},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    const Keys k = button(c.button);
    EXPECT_TRUE(k.*(c.key));
    EXPECT_TRUE(k.any);
  }

  // The stick pushed right: one step at once, then again while held, after a pause and steadily.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  std::vector<int> steps;
  for (int f = 0; f < 24; ++f)
    if (frame().right) steps.push_back(f);
  EXPECT_EQ(steps, (std::vector<int>{0, 12, 16, 20}));
  // Eased back under half way it still holds, and repeats on; let go it steps no more.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 12000);
  EXPECT_TRUE(frame().right) << "frame 24";
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
  for (int f = 0; f < 20; ++f) EXPECT_FALSE(frame().right);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_TRUE(frame().up);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
  frame();

  // Pulled out, a held direction goes with it; plugged in again, it plays again.
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  EXPECT_TRUE(frame().down);
  pull_out();
  EXPECT_EQ(pads->count(), 0);
  for (int f = 0; f < 20; ++f) EXPECT_FALSE(frame().down);
  plug_in();
  EXPECT_EQ(pads->count(), 1);
  EXPECT_TRUE(button(SDL_CONTROLLER_BUTTON_A).confirm);
}

}  // namespace

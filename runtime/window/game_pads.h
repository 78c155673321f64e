// Game controllers through SDL's GameController API: opened as they are plugged in and closed as they are
// pulled out, while the game runs. Their d-pad and left stick arrive as the arrows (repeating while held,
// as a held key does), A as Enter, B as Esc, Start as pause, and the shoulder buttons as Tab and Shift+Tab.
#pragma once

#include <SDL.h>

#include <array>
#include <map>

#include "runtime/keys.h"

namespace runtime::window {

class GamePads {
 public:
  // Starts SDL's controller part (after SDL itself); without it there are simply no controllers.
  GamePads();
  ~GamePads();
  GamePads(const GamePads&) = delete;
  GamePads& operator=(const GamePads&) = delete;

  // Takes a controller event into `keys`; false for any other event.
  bool handle(const SDL_Event& e, Keys& keys);
  // Once a frame: a direction held on a d-pad or a stick steps again after a pause, then steadily.
  void repeat(Keys& keys);
  int count() const { return static_cast<int>(open_.size()); }

 private:
  enum Direction { up, down, left, right, kDirections };
  void set_held(int source, Direction d, bool on, Keys& keys);
  static void step(Direction d, Keys& keys);

  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  // Per direction, what holds it: bit 0 a d-pad, bit 1 a stick.
  std::array<int, kDirections> held_{};
  std::array<int, kDirections> held_frames_{};
};

}  // namespace runtime::window

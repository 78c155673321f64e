// Controller events into the game's keys, and the controllers' coming and going.
#include "runtime/window/game_pads.h"

namespace runtime::window {

namespace {

// A stick counts as pushed past half way and as let go below a quarter, so that it does not flicker.
constexpr int kStickOn = 16000, kStickOff = 8000;
// Frames before a held direction repeats, then between repeats.
constexpr int kRepeatAfter = 12, kRepeatEvery = 4;
// Bits, so that both can hold one direction: with held_ at 3, letting the stick go leaves 1 and
// the direction stays held.
constexpr int kDpad = 1, kStick = 2;

}  // namespace

GamePads::GamePads() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
  // Controllers present at the start arrive as added devices, like those plugged in later.
}

// The controllers are closed while their subsystem still runs. SDL counts its starts, so only one
// that succeeded is matched by a quit.
GamePads::~GamePads() {
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Flags are only set here, never cleared, so two steps the same way into the same keys show as
// one.
void GamePads::step(Direction d, Keys& keys) {
  keys.any = true;
  if (d == up) keys.up = true;
  if (d == down) keys.down = true;
  if (d == left) keys.left = true;
  if (d == right) keys.right = true;
}

// Steps only when a direction goes from unheld to held: up on the d-pad while the stick already
// holds it takes held_ from 2 to 3, with no new step and no restart of the repeat count.
void GamePads::set_held(int source, Direction d, bool on, Keys& keys) {
  const int before = held_[d];
  held_[d] = on ? before | source : before & ~source;
  if (before == 0 && held_[d] != 0) {
    step(d, keys);
    held_frames_[d] = 0;
  }
}

bool GamePads::handle(const SDL_Event& e, Keys& keys) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is an index for opening it; for a removed one it is the
      // instance id, hence the map's key.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (open_.count(id)) {
          SDL_GameControllerClose(pad);  // a second open of the same controller
        } else {
          open_[id] = pad;
        }
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      // What the pulled controller held is let go.
      held_ = {};
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down_now = e.type == SDL_CONTROLLERBUTTONDOWN;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
          set_held(kDpad, up, down_now, keys);
          return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
          set_held(kDpad, down, down_now, keys);
          return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
          set_held(kDpad, left, down_now, keys);
          return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          set_held(kDpad, right, down_now, keys);
          return true;
        default:
          break;
      }
      // Letting go of any other button changes nothing, as only directions are kept as held.
      if (!down_now) return true;
      keys.any = true;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
          keys.confirm = true;
          break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
          keys.escape = true;
          break;
        case SDL_CONTROLLER_BUTTON_START:
          keys.pause = true;
          break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
          keys.previous_area = true;
          break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
          keys.next_area = true;
          break;
        default:
          break;
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int v = e.caxis.value;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // From rest, left needs a value below -16000; once held, -9000 keeps it and -8000 lets it
        // go. Only the stick's own bit picks the threshold, so a held d-pad does not lower it.
        set_held(kStick, left, (held_[left] & kStick) != 0 ? v < -kStickOff : v < -kStickOn, keys);
        set_held(kStick, right, (held_[right] & kStick) != 0 ? v > kStickOff : v > kStickOn, keys);
      } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL's vertical axis grows downwards, so up is the negative side.
        set_held(kStick, up, (held_[up] & kStick) != 0 ? v < -kStickOff : v < -kStickOn, keys);
        set_held(kStick, down, (held_[down] & kStick) != 0 ? v > kStickOff : v > kStickOn, keys);
      }
      return true;
    }
    default:
      return false;
  }
}

// set_held makes the first step and zeroes the count. The count is read before it grows, so held
// calls see 0, 1, 2 and so on, and step at 12, 16, 20.
void GamePads::repeat(Keys& keys) {
  for (int d = 0; d < kDirections; ++d) {
    if (held_[d] == 0) continue;
    const int f = held_frames_[d]++;
    if (f >= kRepeatAfter && (f - kRepeatAfter) % kRepeatEvery == 0) step(static_cast<Direction>(d), keys);
  }
}

}  // namespace runtime::window

// How long the window's caches of textures and pixels keep what has not been drawn, and the clock they
// tell it by: a few seconds, so that nothing drawn now and again is made afresh each time, while what was
// drawn once (a building's frames as it rose, the title's pictures, a figure passed by) goes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

namespace runtime::window {

// Milliseconds from any fixed start; tests set their own.
using IdleClock = std::function<std::uint64_t()>;

inline IdleClock sdl_clock() {
  return [] { return static_cast<std::uint64_t>(SDL_GetTicks64()); };
}

constexpr std::uint64_t kIdleMs = 3000;
// The caches are looked over at most this often.
constexpr std::uint64_t kSweepMs = 1000;

}  // namespace runtime::window

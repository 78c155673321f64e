// The game's sounds by number; all are synthesised at start-up.
#pragma once

namespace presentation {

enum class Sound : int { tap = 0, up_up = 1, flock = 2, ambience = 3 };
constexpr int kSoundCount = 4;

constexpr int sound_id(Sound s) {
  return static_cast<int>(s);
}

}  // namespace presentation

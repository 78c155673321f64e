// What the game hands its backend to show and play: its art, drawn on request a sprite at a time, and its
// sounds as samples. The backend knows them only through these.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/image.h"
#include "runtime/sprite_registry.h"

namespace runtime {

struct SpriteFrames {
  SpriteInfo info;  // frames, size and origin; the hit masks are registered by the game
  double resolution;
  // The drawn frames, at most info.frames of them: the frames after the last one drawn show it unchanged
  // (a finished building stands still), which spares a copy of each.
  std::vector<Image> frames;
  // A sprite may come in parts: these frames are the sprite's from this one on, and the frames after them
  // come in parts of their own (rather than showing the last of these).
  int first_frame = 0;
  bool part = false;
};

// Takes one drawn sprite, or a part of one; called from several threads at once, once for every frame.
using ArtSink = std::function<void(int id, SpriteFrames frames)>;
// Draws every sprite, each frame info.width*resolution by info.height*resolution pixels, handing each sprite
// to the sink as soon as it is drawn.
using ArtSource = std::function<void(double resolution, const ArtSink& sink)>;

struct Pcm {
  int rate;                           // samples per second
  std::vector<std::int16_t> samples;  // mono
};

// The sounds 0 .. count-1, made when the sound device is opened.
struct SoundSource {
  int count = 0;
  std::function<Pcm(int sound)> make;
};

struct Assets {
  ArtSource art;  // none: every sprite draws nothing
  SoundSource sounds;
};

}  // namespace runtime

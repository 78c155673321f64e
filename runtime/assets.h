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
  SpriteInfo info;        // frames, size and origin; the hit masks are registered by the game
  double resolution = 1;  // pixels per logical unit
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

// A drawn sprite as the backend keeps it until it is first drawn: each distinct frame cut to its ink and
// compressed (runtime/packed_art.h packs and unpacks it), so that the art of grounds not being played costs
// a few megabytes instead of a hundred.
struct PackedFrame {
  int x = 0, y = 0, w = 0, h = 0;   // the part with any ink, in pixels of the whole frame; w 0: none
  std::vector<std::uint8_t> bytes;  // its premultiplied ARGB rows, zlib-compressed
  // -1, or an earlier distinct frame of the same sprite: the rows are then XORed with that frame's pixels
  // at the same places (nothing outside its ink), as construction steps differ in a few places only.
  int base = -1;
  // Above 0, the frame is shown greyed and dimmed to this brightness (runtime::grey_in_place): a locked
  // copy of another sprite's frame, sharing its bytes. Art packs never hold it.
  double grey = 0;
};

struct PackedSprite {
  SpriteInfo info;  // as in SpriteFrames
  double resolution = 1;
  int first_frame = 0;
  bool part = false;
  std::vector<PackedFrame> distinct;
  std::vector<int> frames;  // for each drawn frame, its entry in `distinct` (equal neighbours share one)
};

// Takes one packed sprite, or a part of one; called from several threads at once.
using PackedArtSink = std::function<void(int id, PackedSprite sprite)>;
// Hands every sprite over packed, each frame info.width*resolution by info.height*resolution pixels, as
// soon as it is ready: drawn and packed, or read packed from a file.
using ArtSource = std::function<void(double resolution, const PackedArtSink& sink)>;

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

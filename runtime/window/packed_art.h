// The drawn art as the window keeps it until a sprite is first drawn: each distinct frame cut to its ink
// and compressed, so that the art of grounds not being played costs a few megabytes instead of a hundred.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/assets.h"

namespace runtime::window {

struct PackedFrame {
  int x = 0, y = 0, w = 0, h = 0;   // the part with any ink, in pixels of the whole frame; w 0: none
  std::vector<std::uint8_t> bytes;  // its premultiplied ARGB rows, compressed
};

struct PackedSprite {
  SpriteInfo info;
  double resolution = 1;
  int first_frame = 0;  // the frames below are the sprite's from this one on
  bool part = false;    // the frames after them come in other parts
  std::vector<PackedFrame> distinct;
  std::vector<int> frames;  // for each drawn frame, its entry in `distinct` (equal neighbours share one)
};

// Packs a drawn sprite, freeing each frame's pixels as it goes. Safe on any thread.
PackedSprite pack(SpriteFrames drawn);
// The ink's pixels again, w*h of them; empty when the frame has none or its bytes are damaged.
std::vector<std::uint32_t> unpack(const PackedFrame& frame);
// How many bytes the packed sprite holds.
std::size_t packed_size(const PackedSprite& sprite);

}  // namespace runtime::window

// Packing drawn sprites into the form the backend keeps them in (PackedSprite, runtime/assets.h), getting a
// frame's pixels back out of it, and greying them.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/assets.h"

namespace runtime {

// How hard zlib works: fast for art drawn at start, small for art packed once and shipped.
enum class Packing { fast, small };

// Packs a drawn sprite, freeing each frame's pixels as it goes. Safe on any thread. Packed fast, every frame
// is packed alone; packed small, a frame may be packed as its changes on the frame before, except the last.
PackedSprite pack(SpriteFrames drawn, Packing packing = Packing::fast);
// The ink's pixels again, w*h of them; empty when the frame has none or its bytes are damaged, or when it
// was packed as changes.
std::vector<std::uint32_t> unpack(const PackedFrame& frame);
// The same for a frame packed as its changes on `base` (the distinct frame frame.base), given the base's
// pixels as unpacked; for a frame packed alone the base is not looked at.
std::vector<std::uint32_t> unpack(const PackedFrame& frame, const PackedFrame& base,
                                  const std::vector<std::uint32_t>& base_pixels);
// Premultiplied pixels greyed in place: their luma, dimmed to `brightness` and kept within their alpha.
void grey_in_place(std::vector<std::uint32_t>& argb, double brightness);
// How many bytes the packed sprite holds.
std::size_t packed_size(const PackedSprite& sprite);

}  // namespace runtime

// Every sprite of the game drawn into images at start-up, and the geometry the runtime registers for them.
#pragma once

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/assets.h"
#include "runtime/sprite_registry.h"

namespace presentation {

// The hit masks of a sprite are registered by define_sprites, not carried here.
using SpriteFrames = runtime::SpriteFrames;

// Draws every sprite, each frame an image of info.width*resolution by info.height*resolution pixels
// (the window draws it back at info.width by info.height logical units, so resolution 2 is sharp on a 4K
// screen).
std::unordered_map<int, SpriteFrames> draw_sprite_art(double resolution);

// The same, handing each sprite over as soon as it is drawn, on the thread that drew it, and the ground
// sheets a ground (one frame) at a time: the sink is called from several threads at once, once for every
// frame.
using ArtSink = runtime::ArtSink;
void draw_sprite_art(double resolution, const ArtSink& sink);

// Frames, size and origin of every sprite id, without masks.
std::vector<std::pair<int, runtime::SpriteInfo>> sprite_geometry();

}  // namespace presentation

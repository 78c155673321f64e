// Registers every sprite's frames, size, origin and hit mask with the runtime, and names where the art comes
// from: drawn by the art code on the desktop, loaded from the art pack in the browser.
#pragma once

#include "runtime/assets.h"
#include "runtime/sprite_registry.h"

namespace presentation {

void define_sprites(runtime::SpriteRegistry& registry);
runtime::ArtSource sprite_art_source();

}  // namespace presentation

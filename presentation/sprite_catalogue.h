// Registers every sprite's frames, size, origin and hit mask with the runtime.
#pragma once

#include "runtime/sprite_registry.h"

namespace presentation {

void define_sprites(runtime::SpriteRegistry& registry);

}  // namespace presentation

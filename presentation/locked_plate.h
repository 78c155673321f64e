// A locked ground's plate is its plate greyed and dimmed. The desktop draws it so; the browser makes it
// from the plate it downloaded, rather than downloading both.
#pragma once

#include "runtime/assets.h"

namespace presentation {

// How bright a locked ground's pictures stay.
constexpr double kLockedBrightness = 0.78;

// The `ground_lock` sprite (or part of it) packed, made from the `ground` one: the same frames and bytes,
// shown greyed.
runtime::PackedSprite locked_plate(const runtime::PackedSprite& plate);

}  // namespace presentation

// A locked ground's plate is its plate greyed and dimmed. The desktop draws it so; the browser makes it
// from the plate it downloaded, rather than downloading both.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/assets.h"

namespace presentation {

// How bright a locked ground's pictures stay.
constexpr double kLockedBrightness = 0.78;

// Premultiplied pixels greyed in place: their luma, dimmed to `brightness` and kept within their alpha.
void grey_in_place(std::vector<std::uint32_t>& argb, double brightness);

// The `ground_lock` sprite (or part of it) packed, made from the `ground` one: the same frames and ink,
// greyed. A frame whose bytes are damaged is left without any.
runtime::PackedSprite locked_plate(const runtime::PackedSprite& plate);

}  // namespace presentation

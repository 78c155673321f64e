// The four states of an overlay that slides or fades in and out: the inventory row, the ship's panel and
// the prestige view (the panel's stat) step through them.
#pragma once

namespace core {

constexpr double kOverlayClosed = 0;
constexpr double kOverlayOpening = 0.6;
constexpr double kOverlayOpen = 1;
constexpr double kOverlayClosing = 0.3;

}  // namespace core

// What the keyboard's focus ring can reach in this frame: every thing a tap acts on, grouped in areas (the
// ground's buildings, the HUD's buttons, the map's grounds, the rows of an open overlay), each with the
// place to frame and the tap that acts on it.
#pragma once

#include <optional>
#include <vector>

#include "core/game.h"
#include "runtime/entity.h"

namespace app {

enum class FocusArea { prestige, ship, inventory, map, ground, hud };

// The ids of the HUD's buttons.
enum class HudButton { gear, objective, prestige, inventory, map };

struct FocusPoint {
  double x = 0, y = 0;
};

struct FocusTarget {
  FocusArea area = FocusArea::hud;
  int id = 0;  // stable while the target lasts: an estate's order, a button, a map index, a row
  runtime::Box ring{0, 0, 0, 0};
  bool plot = false;    // the ring follows the isometric outline of a building's plot
  double x = 0, y = 0;  // where a tap acts on it, in world units (where it is tried first, on a picture)
  // A picture that takes taps only where it has ink: the tap goes to its nearest point that does.
  const runtime::Entity* picture = nullptr;
  // An item is used by pulling it out of its row: the press at (x, y) is dragged here and let go.
  std::optional<FocusPoint> drag_to;
  double centre_x() const { return (ring.left + ring.right) / 2; }
  double centre_y() const { return (ring.top + ring.bottom) / 2; }
};

// The targets of this frame, the uppermost area first (an open overlay before the play screen under it).
std::vector<FocusTarget> focus_targets(core::Game& game);

// Where a tap on the target goes: (x, y), or on a picture the nearest point of it that takes the tap. Asked
// only when tapping, since it may draw the picture's hit mask.
FocusPoint tap_point(core::Game& game, const FocusTarget& t);

// The tap that backs out of what is open (the prestige view, the ship's panel, the inventory row, the map),
// or nothing when the play screen is bare and backing out means pausing.
std::optional<FocusTarget> back_out_target(core::Game& game);

// Whether a page of text waits to be turned by a press: the tutorial, a ground's guide, a message box.
bool page_waiting(core::Game& game);

// A place that no touch area covers: a press there only does what any press does (turn a page, close the
// inventory row, play the tap sound).
constexpr double kNowhereX = 960, kNowhereY = -10000;

}  // namespace app

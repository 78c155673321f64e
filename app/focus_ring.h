// The keyboard's and controller's focus ring over the play screen. The arrows move it to the nearest
// target in their direction within its area, Tab and Shift+Tab move it between areas, and Enter taps what
// it frames: the tap goes to the game as a pointer would, so every rule answers it as it answers a touch.
// The ring hides while the pointer moves and comes back where it was at the next key.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "app/focus_targets.h"
#include "runtime/canvas.h"
#include "runtime/keys.h"
#include "runtime/pointer.h"

namespace app {

enum class FocusMove { up, down, left, right };

// The target the arrow leads to from `from` among `targets` (those of other areas are passed over), or
// nothing when none lies that way. Nearest along the arrow counts most; of two equally near, the one a
// quarter turn clockwise wins, so that on the isometric grid each arrow keeps to one of its lines.
std::optional<std::size_t> next_in_direction(const std::vector<FocusTarget>& targets, std::size_t from,
                                             FocusMove move);

class FocusRing {
 public:
  // One frame before the game's: follows the keys and the real pointer, and gives the pointer the game is
  // to read (the real one, or a frame of a tap the ring makes).
  runtime::Pointer step(core::Game& game, const runtime::Pointer& real, const runtime::Keys& keys);
  // Esc backs out of what is open by the tap that closes it; false when nothing is open.
  bool back_out(core::Game& game);
  // Forgets a tap under way (the pause menu took its press).
  void drop_tap() { gesture_.clear(); }
  // Over the frame just drawn, while shown.
  void draw(core::Game& game, runtime::Canvas& canvas) const;

  bool shown() const { return shown_; }
  // The target framed now, if any.
  std::optional<FocusTarget> focused(core::Game& game) const;

 private:
  struct Key {
    FocusArea area;
    int id;
  };
  void tap(core::Game& game, const FocusTarget& t);
  std::optional<std::size_t> index_of(const std::vector<FocusTarget>& targets) const;
  // The target Tab (forward) or Shift+Tab leads to.
  std::optional<std::size_t> other_area(const std::vector<FocusTarget>& targets, bool forward) const;
  void move(const std::vector<FocusTarget>& targets, std::size_t from, const runtime::Keys& keys);
  // Puts the focus on a target of this frame, after what it held is gone or its area changed.
  void settle(const std::vector<FocusTarget>& targets);
  void follow_on_map(core::Game& game, const FocusTarget& t, const runtime::Pointer& real);

  std::optional<Key> at_;
  std::map<FocusArea, int> last_in_area_;
  std::optional<FocusArea> top_area_;
  double ring_x_ = 0, ring_y_ = 0;  // where the ring stood, to find the nearest when its target goes
  bool shown_ = false;
  bool seen_pointer_ = false;
  double pointer_x_ = 0, pointer_y_ = 0;
  std::deque<runtime::Pointer> gesture_;  // the frames of a tap under way
};

}  // namespace app

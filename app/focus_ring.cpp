// The focus ring's moves between targets and areas, the taps it makes, and the map view following it.
#include "app/focus_ring.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "grounds/ground.h"
#include "panel/map_panel.h"

namespace app {

namespace {

// Frames of an item's pull out of its row before it is let go.
constexpr int kPullFrames = 6;
// The map view keeps the focused ground this far inside its edges, closing a quarter of the gap a frame.
constexpr double kMapMargin = 80, kMapFollow = 0.25;
// Weight of the distance along the arrow against the distance across it.
constexpr double kAlongWeight = 13;

runtime::Pointer pointer_at(const core::Game& game, double x, double y) {
  runtime::Pointer p;
  p.x = x;
  p.y = y;
  p.window_x = x * game.g.WW / 1920;
  p.window_y = y * game.g.HH / 1080;
  return p;
}

}  // namespace

std::optional<std::size_t> next_in_direction(const std::vector<FocusTarget>& targets, std::size_t from,
                                             FocusMove move) {
  const FocusTarget& f = targets[from];
  // The arrow's direction, and a quarter turn clockwise of it (y grows downwards).
  double ax = 0, ay = 0;
  switch (move) {
    case FocusMove::up:
      ay = -1;
      break;
    case FocusMove::down:
      ay = 1;
      break;
    case FocusMove::left:
      ax = -1;
      break;
    case FocusMove::right:
      ax = 1;
      break;
  }
  const double cx = -ay, cy = ax;
  std::optional<std::size_t> best;
  double best_cost = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const FocusTarget& t = targets[i];
    if (i == from || t.area != f.area) continue;
    const double dx = t.centre_x() - f.centre_x(), dy = t.centre_y() - f.centre_y();
    const double along = dx * ax + dy * ay;
    if (along < 1) continue;
    const double across = dx * cx + dy * cy;
    // A hair of cost against the counter-clockwise side breaks the ties of the isometric grid.
    const double cost = kAlongWeight * along * along + across * across - 1e-3 * across;
    if (cost < best_cost) {
      best_cost = cost;
      best = i;
    }
  }
  return best;
}

std::optional<FocusTarget> FocusRing::focused(core::Game& game) const {
  if (!at_) return std::nullopt;
  for (const FocusTarget& t : focus_targets(game))
    if (t.area == at_->area && t.id == at_->id) return t;
  return std::nullopt;
}

void FocusRing::settle(const std::vector<FocusTarget>& targets) {
  if (targets.empty()) {
    top_area_.reset();
    return;
  }
  auto find = [&targets](FocusArea area, int id) -> const FocusTarget* {
    for (const FocusTarget& t : targets)
      if (t.area == area && t.id == id) return &t;
    return nullptr;
  };
  auto first_in = [&](FocusArea area) -> const FocusTarget* {
    if (auto remembered = last_in_area_.find(area); remembered != last_in_area_.end())
      if (const FocusTarget* t = find(area, remembered->second)) return t;
    for (const FocusTarget& t : targets)
      if (t.area == area) return &t;
    return nullptr;
  };
  const FocusArea top = targets.front().area;
  const FocusTarget* now = nullptr;
  if (top_area_ != top) {
    // Something opened or closed: the focus goes to the uppermost area, where it last stood there.
    now = first_in(top);
  } else if (at_) {
    now = find(at_->area, at_->id);
    if (!now) {
      // Its target went (a button hidden, a row closed): the nearest one left in its area.
      double best = std::numeric_limits<double>::infinity();
      for (const FocusTarget& t : targets) {
        if (t.area != at_->area) continue;
        const double d = std::hypot(t.centre_x() - ring_x_, t.centre_y() - ring_y_);
        if (d < best) {
          best = d;
          now = &t;
        }
      }
    }
  }
  if (!now) now = first_in(top);
  top_area_ = top;
  at_ = Key{now->area, now->id};
  last_in_area_[now->area] = now->id;
  ring_x_ = now->centre_x();
  ring_y_ = now->centre_y();
}

std::optional<std::size_t> FocusRing::index_of(const std::vector<FocusTarget>& targets) const {
  if (!at_) return std::nullopt;
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (targets[i].area == at_->area && targets[i].id == at_->id) return i;
  return std::nullopt;
}

std::optional<std::size_t> FocusRing::other_area(const std::vector<FocusTarget>& targets,
                                                 bool forward) const {
  std::vector<FocusArea> areas;
  for (const FocusTarget& t : targets)
    if (std::find(areas.begin(), areas.end(), t.area) == areas.end()) areas.push_back(t.area);
  const auto n = static_cast<std::ptrdiff_t>(areas.size());
  const auto here = std::find(areas.begin(), areas.end(), at_->area) - areas.begin();
  const FocusArea area = areas[static_cast<std::size_t>((here + (forward ? 1 : n - 1)) % n)];
  // Where the ring last stood in that area, or its first target.
  const auto remembered = last_in_area_.find(area);
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].area != area) continue;
    if (remembered != last_in_area_.end() && targets[i].id == remembered->second) return i;
    if (!first) first = i;
  }
  return first;
}

void FocusRing::move(const std::vector<FocusTarget>& targets, std::size_t from, const runtime::Keys& keys) {
  std::optional<std::size_t> to;
  if (keys.up) to = next_in_direction(targets, from, FocusMove::up);
  if (keys.down) to = next_in_direction(targets, from, FocusMove::down);
  if (keys.left) to = next_in_direction(targets, from, FocusMove::left);
  if (keys.right) to = next_in_direction(targets, from, FocusMove::right);
  if (keys.next_area || keys.previous_area) to = other_area(targets, keys.next_area);
  if (!to) return;
  const FocusTarget& t = targets[*to];
  at_ = Key{t.area, t.id};
  last_in_area_[t.area] = t.id;
  ring_x_ = t.centre_x();
  ring_y_ = t.centre_y();
}

// A tap while another is under way follows it.
void FocusRing::tap(core::Game& game, const FocusTarget& t) {
  const FocusPoint at = tap_point(game, t);
  runtime::Pointer press = pointer_at(game, at.x, at.y);
  press.pressed = press.held = true;
  gesture_.push_back(press);
  FocusPoint end = at;
  if (t.drag_to) {
    end = *t.drag_to;
    for (int i = 1; i <= kPullFrames; ++i) {
      const double f = static_cast<double>(i) / kPullFrames;
      runtime::Pointer hold = pointer_at(game, at.x + (end.x - at.x) * f, at.y + (end.y - at.y) * f);
      hold.held = true;
      gesture_.push_back(hold);
    }
  }
  runtime::Pointer release = pointer_at(game, end.x, end.y);
  release.released = true;
  gesture_.push_back(release);
}

bool FocusRing::back_out(core::Game& game) {
  const std::optional<FocusTarget> t = back_out_target(game);
  if (!t) return false;
  tap(game, *t);
  return true;
}

runtime::Pointer FocusRing::step(core::Game& game, const runtime::Pointer& real, const runtime::Keys& keys) {
  // A pointer that moves or presses hides the ring; a key brings it back where it was.
  if (seen_pointer_ && (real.x != pointer_x_ || real.y != pointer_y_ || real.pressed)) shown_ = false;
  seen_pointer_ = true;
  pointer_x_ = real.x;
  pointer_y_ = real.y;

  const std::vector<FocusTarget> targets = focus_targets(game);
  settle(targets);
  const bool moves = keys.arrow() || keys.next_area || keys.previous_area;
  if (keys.confirm && page_waiting(game)) {
    // A page of text takes the key whether or not the ring shows, and nothing under the ring is tapped.
    FocusTarget nowhere;
    nowhere.x = kNowhereX;
    nowhere.y = kNowhereY;
    tap(game, nowhere);
  } else if ((moves || keys.confirm) && !shown_) {
    shown_ = true;
  } else if (const std::optional<std::size_t> from = index_of(targets)) {
    if (moves) move(targets, *from, keys);
    if (keys.confirm) tap(game, targets[*from]);
  }
  if (shown_ && at_ && at_->area == FocusArea::map)
    if (const std::optional<FocusTarget> t = focused(game)) follow_on_map(game, *t, real);
  if (!gesture_.empty()) {
    const runtime::Pointer p = gesture_.front();
    gesture_.pop_front();
    return p;
  }
  return real;
}

void FocusRing::follow_on_map(core::Game& game, const FocusTarget& t, const runtime::Pointer& real) {
  // Only while the map stands still and the player is not dragging it.
  const grounds::Ground* ground = game.current();
  if (!ground || ground->animation != grounds::kOnMap || game.panel->move_camera != 0 || real.held) return;
  const double ww = game.g.WW, hh = game.g.HH;
  double dx = 0, dy = 0;
  if (t.ring.left < kMapMargin) dx = kMapMargin - t.ring.left;
  if (t.ring.right > ww - kMapMargin) dx = ww - kMapMargin - t.ring.right;
  if (t.ring.top < kMapMargin) dy = kMapMargin - t.ring.top;
  if (t.ring.bottom > hh - kMapMargin) dy = hh - kMapMargin - t.ring.bottom;
  // The last pixel goes in one step, so the view comes to rest.
  game.g.CAMERAX += std::abs(dx) < 1 ? dx : dx * kMapFollow;
  game.g.CAMERAY += std::abs(dy) < 1 ? dy : dy * kMapFollow;
}

}  // namespace app

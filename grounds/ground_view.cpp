// Ground pictures (in play, on the map, locked) and the ground's guide pages and message box.
#include "grounds/ground_view.h"

#include <algorithm>
#include <string>

#include "core/room_links.h"
#include "core/shared_state.h"
#include "grounds/ground.h"
#include "grounds/level_guide.h"
#include "presentation/contrast.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"
#include "presentation/text_plate.h"
#include "presentation/tutorial_pages.h"

namespace grounds {

namespace {

using presentation::Sprite;

constexpr double kMessageBoxTop = 256;
constexpr double kClearOfGear = 12;

int id(Sprite s) {
  return static_cast<int>(s);
}

void draw_unlocked(const Ground& g, runtime::Canvas& canvas) {
  const double s = g.scale;
  canvas.sprite(id(Sprite::ground), g.index, g.x, g.y, 2 * s, 2 * s, 0, runtime::kWhite, g.alpha);
  canvas.sprite(id(Sprite::map), g.index, g.x, g.y - 480 * s, 2 * s, 2 * s, 0, runtime::kWhite, g.alpha);
  canvas.sprite(id(Sprite::road_all), g.index, g.x, g.y - 530 * s, s, s, 0, runtime::kWhite, g.alpha);
}

std::string lock_text(double perm) {
  return presentation::string_digit(perm) + " Permits to unlock.";
}

void draw_locked(const Ground& g, runtime::Canvas& canvas) {
  canvas.sprite(id(Sprite::ground_lock), g.index, g.x, g.y, 1, 1, 0, runtime::kWhite, g.alpha);
  canvas.sprite(id(Sprite::map_lock), g.index, g.x, g.y - 240, 1, 1, 0, runtime::kWhite, g.alpha);
  const std::string text = lock_text(g.perm);
  const runtime::Box area = lock_label_area(g, canvas);
  // An open message box or page lies over the map: a label under it would show through its title.
  const std::vector<runtime::Box> covered = g.game().links->open_overlay_areas(canvas);
  if (std::any_of(covered.begin(), covered.end(),
                  [&](const runtime::Box& c) { return runtime::overlaps(area, c); }))
    return;
  // On a plate: the locked ground's own light art and the night both lie behind it.
  presentation::draw_plated_text(
      canvas, text, (area.left + area.right) / 2, area.top,
      {runtime::Font::l_t, runtime::HAlign::centre, runtime::VAlign::top, runtime::kWhite, g.alpha, -1},
      presentation::text_contrast());
}

// Whether any of the ground's picture lies on the screen: the extent of the locked picture, which the open
// one shares on the map and overflows in play.
bool in_sight(const Ground& g) {
  const core::Globals& w = g.game().g;
  return g.x + 330 > 0 && g.x - 330 < w.WW && g.y + 60 > 0 && g.y - 500 < w.HH;
}

// A ground in sight that is open, or that the permits held would unlock with one tap: its buildings' art is
// asked for now, so that it is here by the time the ground is entered.
void want_building_art(const Ground& g, runtime::Canvas& canvas) {
  if ((g.unlock != 1 && g.game().g.PERMIT < g.perm) || !in_sight(g)) return;
  g.game().links->want_estate_art(g, canvas);
}

// Calls `f(title, body)` for the guide page of the ground in play and for an open message box, in that order.
// The guide waits while the first-run tutorial shows a page: the two boxes would lie on each other.
template <class F>
void for_each_message(const Ground& g, F&& f) {
  const core::SharedState* c = g.game().controller;
  if (g.is_current() && !(c && presentation::tutorial_page(c->tutorial))) {
    if (const presentation::TextPage* page = guide_page(g.index, g.tutorial)) f(page->title, page->body);
  }
  if (g.showing_dialog == 1) f(std::string_view(g.dialog_title), std::string_view(g.dialog_text));
}

}  // namespace

runtime::Box lock_label_area(const Ground& g, runtime::Canvas& canvas) {
  const std::string text = lock_text(g.perm);
  const double w = canvas.text_width(text, runtime::Font::l_t);
  const double h = canvas.text_height(text, runtime::Font::l_t, -1);
  runtime::Box area{g.x - w / 2, g.y - 300, g.x + w / 2, g.y - 300 + h};
  // The gear is drawn over everything: a label it would cover starts just right of it instead.
  const runtime::Box& gear = g.game().gear;
  if (runtime::overlaps(area, gear)) {
    const double shift = gear.right + kClearOfGear - area.left;
    area.left += shift;
    area.right += shift;
  }
  return area;
}

void draw_ground_picture(const Ground& g, runtime::Canvas& canvas) {
  // Grounds faded out on the map (and every other ground while one is played) cost nothing to draw.
  if (g.alpha <= 0) return;
  want_building_art(g, canvas);
  if (g.unlock == 1) {
    draw_unlocked(g, canvas);
  } else {
    draw_locked(g, canvas);
  }
}

void draw_ground_messages(const Ground& g, runtime::Canvas& canvas) {
  const double ww = g.game().g.WW;
  for_each_message(g, [&](std::string_view title, std::string_view body) {
    presentation::draw_text_box(canvas, ww, title, body, kMessageBoxTop, g.ani_runner);
  });
}

void ground_message_areas(const Ground& g, runtime::Canvas& canvas, std::vector<runtime::Box>& areas) {
  const double ww = g.game().g.WW;
  for_each_message(g, [&](std::string_view title, std::string_view body) {
    areas.push_back(presentation::text_box_area(canvas, ww, title, body, kMessageBoxTop, g.ani_runner));
  });
}

}  // namespace grounds

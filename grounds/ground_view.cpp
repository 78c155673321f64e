// Ground pictures (in play, on the map, locked) and the ground's guide pages and message box.
#include "grounds/ground_view.h"

#include "grounds/ground.h"
#include "grounds/level_guide.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"

namespace grounds {

namespace {

using presentation::Sprite;

constexpr double kMessageBoxTop = 256;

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
  canvas.text(
      lock_text(g.perm), g.x, g.y - 300,
      {runtime::Font::l_t, runtime::HAlign::centre, runtime::VAlign::top, runtime::kWhite, g.alpha, -1});
}

// Calls `f(title, body)` for the guide page of the ground in play and for an open message box, in that order.
template <class F>
void for_each_message(const Ground& g, F&& f) {
  if (g.is_current()) {
    if (const presentation::TextPage* page = guide_page(g.index, g.tutorial)) f(page->title, page->body);
  }
  if (g.showing_dialog == 1) f(std::string_view(g.dialog_title), std::string_view(g.dialog_text));
}

}  // namespace

void draw_ground_picture(const Ground& g, runtime::Canvas& canvas) {
  // Grounds faded out on the map (and every other ground while one is played) cost nothing to draw.
  if (g.alpha <= 0) return;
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

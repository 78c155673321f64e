// Ground pictures and texts.
#include "grounds/ground_view.h"

#include "grounds/ground.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"

namespace grounds {

using presentation::Sprite;

void draw_ground_picture(const Ground& g, runtime::Canvas& canvas) {
  auto id = [](Sprite s) { return static_cast<int>(s); };
  if (g.alpha <= 0) return;
  if (g.unlock == 1) {
    canvas.sprite(id(Sprite::ground), g.index, g.x, g.y, 2 * g.scale, 2 * g.scale, 0, runtime::kWhite,
                  g.alpha);
    canvas.sprite(id(Sprite::map), g.index, g.x, g.y - 480 * g.scale, 2 * g.scale, 2 * g.scale, 0,
                  runtime::kWhite, g.alpha);
    canvas.sprite(id(Sprite::road_all), g.index, g.x, g.y - 530 * g.scale, g.scale, g.scale, 0,
                  runtime::kWhite, g.alpha);
  } else {
    canvas.sprite(id(Sprite::ground_lock), g.index, g.x, g.y, 1, 1, 0, runtime::kWhite, g.alpha);
    canvas.sprite(id(Sprite::map_lock), g.index, g.x, g.y - 240, 1, 1, 0, runtime::kWhite, g.alpha);
    canvas.text(
        presentation::string_digit(g.perm) + " Permits to unlock.", g.x, g.y - 300,
        {runtime::Font::l_t, runtime::HAlign::centre, runtime::VAlign::top, runtime::kWhite, g.alpha, -1});
  }
}

void draw_ground_messages(const Ground& g, runtime::Canvas& canvas) {
  const double ww = g.game().g.WW;
  if (g.showing_dialog == 1)
    presentation::draw_text_box(canvas, ww, g.dialog_title, g.dialog_text, 256, g.ani_runner);
}

}  // namespace grounds

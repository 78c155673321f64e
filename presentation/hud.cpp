// The HUD entity's touch trail and particle drawing.
#include "presentation/hud.h"

#include "presentation/sprite_ids.h"

namespace presentation {

void Hud::on_create() {
  // update() streams into this emitter, so it must exist before the first update; until then
  // trail_ is -1.
  trail_ = particles_.create_emitter();
}

void Hud::update() {
  const runtime::Pointer& p = game_.pointer();
  particles_.stream(trail_, ParticleKind::click, p.window_x, p.window_y, 20, p.held ? 3 : 0);
  particles_.step();
}

void Hud::draw_screen(runtime::Canvas& canvas) {
  particles_.draw(canvas);
  // The corner art is 1920 wide, so a WW of 960 halves it in both directions.
  double s = game_.g.WW / 1920;
  canvas.sprite(static_cast<int>(Sprite::corner), 0, 0, 0, s, s, 0, runtime::kBlack, 1);
}

}  // namespace presentation

// Fades by 0.03 a frame while rising 3 pixels, and removes itself on its 34th update.
#include "presentation/change_text.h"

#include "runtime/number_text.h"
#include "runtime/world.h"

namespace presentation {

void ChangeText::update() {
  alpha -= 0.03;
  if (alpha <= 0) {
    world().destroy(*this);
    return;
  }
  y -= 3;
}

void ChangeText::draw_world(runtime::Canvas& canvas) {
  runtime::Colour c = text > 0   ? runtime::Colour::hex(0x008000)
                      : text < 0 ? runtime::Colour::hex(0xFF0000)
                                 : runtime::Colour::hex(0xF78300);
  std::string s = (text > 0 ? "+" : "") + runtime::plain_number(text);
  canvas.text(s, x, y, {runtime::Font::ml, runtime::HAlign::left, runtime::VAlign::top, c, alpha, -1});
}

}  // namespace presentation

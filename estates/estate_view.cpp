// Estate drawing: the light circle, the building tinted by its state, the bars of the Arctic and the
// Farmland, and the price label with its second line, in window pixels.
#include "estates/estate_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/shared_state.h"
#include "estates/estate.h"
#include "grounds/ground_catalogue.h"
#include "presentation/contrast.h"
#include "presentation/daylight.h"
#include "presentation/palette.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_plate.h"
#include "runtime/number_text.h"

namespace estates {

namespace {

using grounds::kArctic;
using grounds::kFarmland;
using grounds::kIsland;
using grounds::kMountain;
using grounds::kTestSite;
using grounds::kTropical;
using presentation::Sprite;
using runtime::Colour;

constexpr Colour kLightYellow = Colour::hex(0xFFFA53);
constexpr Colour kIceCyan = Colour::hex(0x00FFFF);
constexpr Colour kWaterBlue = Colour::hex(0x1CCBFF);

// The bars measure against a full plot of 250 water, even on plots that hold more.
constexpr double kWaterScale = 250;

Colour trend_colour(double trend) {
  if (trend < 0) return presentation::palette::kPriceFalling;
  if (trend > 0) return presentation::palette::kPriceRising;
  return presentation::palette::kPriceSteady;
}

bool is_special(const Estate& e) {
  return e.type >= 10;
}
bool is_plot(const Estate& e) {
  return e.type >= 10 && e.type <= 19;
}

void draw_lifespan_bar(const Estate& e, runtime::Canvas& canvas) {
  const double length = e.timer[4] / e.lifespan * 140;
  if (length <= 140) canvas.rect(e.x - 70, e.y + 30, e.x - 70 + length, e.y + 35, kIceCyan, 0.5);
}

void draw_plot(const Estate& e, runtime::Canvas& canvas) {
  if (e.owned()) {
    // A drying plot's water is negative, so its red bar grows to the left of the start.
    const double length = e.water / kWaterScale * 120;
    canvas.rect(e.x - 60, e.y + 30, e.x - 60 + length, e.y + 34,
                length > 0 ? kWaterBlue : presentation::palette::kAlarm, 0.75);
  }
  if (!is_plot(e)) return;
  const Sprite icon = e.owned() ? Sprite::crops : Sprite::crops_BW;
  canvas.sprite(static_cast<int>(icon), e.crop, e.x + 16, e.y - 16);
}

// The second line under the price, by ground type; empty where the type has none.
std::string second_line(const Estate& e, Colour& colour) {
  if (e.index == kMountain) {
    colour = runtime::kBlack;
    return runtime::plain_number(e.rental * 100) + "%";
  }
  if (e.index == kTestSite && e.nuclear != 0) {
    colour = presentation::palette::kDarkGrey;
    return runtime::plain_number(e.nuclear) + " MeV/day";
  }
  if (e.index == kIsland && (e.type == 0 || e.type == 2)) {
    colour = presentation::palette::kRumText;
    return runtime::plain_number(e.ferment) + " rum/day";
  }
  return {};
}

// Where the label stands on the screen and how wide its box is.
struct LabelPlace {
  double sx, sy;
  runtime::Font font;
  std::string price;
  runtime::Box box;
};

// The second line's top, below the price's box, and the height of the box it stands on: as high as the
// Farmland's small price box.
constexpr double kLineTop = 85;
constexpr double kSmallBoxHeight = 28;

LabelPlace place_label(const Estate& e, runtime::Canvas& canvas) {
  const core::Globals& g = e.game().g;
  const double sx = e.x * g.WW / 1920;
  const double sy = e.y * g.HH / 1080;
  const bool farm = e.index == kFarmland;
  const runtime::Font font = farm ? runtime::Font::ms : runtime::Font::m;
  const double box_h = farm ? kSmallBoxHeight : 40;
  std::string price = runtime::plain_number(std::round(e.real_price));
  // A gold hold shows its price as a power of ten, but its box keeps the width of the price itself.
  const double w = canvas.text_width(price, font);
  return {sx, sy, font, std::move(price), {sx - w / 2 - 16, sy + 40, sx + w / 2 + 16, sy + 40 + box_h}};
}

runtime::Box second_line_box(const LabelPlace& at, double text_width) {
  return {at.sx - text_width / 2 - 16, at.sy + kLineTop, at.sx + text_width / 2 + 16,
          at.sy + kLineTop + kSmallBoxHeight};
}

}  // namespace

void draw_estate_building(const Estate& e, runtime::Canvas& canvas) {
  if (e.stat == kEmptySite) return;
  // The circle shows the light's own catalogue radius; a prestige that widens its reach does not widen it.
  if (e.index == kTropical && is_special(e) && e.owned())
    canvas.circle(e.x, e.y, e.intensity, kLightYellow, 0.1);
  const double a = e.buildblock > 0 ? 0.3 : 1;
  canvas.sprite(e.sprite, e.frame, e.x, e.y, e.estate_scale, e.estate_scale, 0, e.blend, a);
}

void draw_estate_bars(const Estate& e, runtime::Canvas& canvas) {
  if (e.stat == kEmptySite) return;
  if (e.index == kArctic) draw_lifespan_bar(e, canvas);
  if (e.index == kFarmland) draw_plot(e, canvas);
}

runtime::Box estate_label_area(const Estate& e, runtime::Canvas& canvas) {
  const LabelPlace at = place_label(e, canvas);
  runtime::Box area = at.box;
  Colour unused;
  const std::string line = second_line(e, unused);
  if (!line.empty()) {
    const runtime::Box below = second_line_box(at, canvas.text_width(line, runtime::Font::ms));
    area.left = std::min(area.left, below.left);
    area.right = std::max(area.right, below.right);
    area.bottom = std::max(below.bottom, at.sy + kLineTop + canvas.text_height(line, runtime::Font::ms, -1));
  }
  return area;
}

void draw_estate_label(const Estate& e, runtime::Canvas& canvas) {
  const LabelPlace at = place_label(e, canvas);
  const double sx = at.sx, sy = at.sy;
  const runtime::Font font = at.font;
  const std::string& price = at.price;
  runtime::TextStyle style{font, runtime::HAlign::centre, runtime::VAlign::top, trend_colour(e.trend), 1, -1};
  std::string shown = price;
  if (e.owner == kGoldHold) {
    // A gold hold whose price fell to 0 is being demolished with nothing left to hold: it reads "0"
    // rather than the logarithm's minus infinity.
    shown = e.real_price > 0 ? runtime::plain_number(std::round(std::log10(e.real_price))) : "0";
    style.colour = presentation::palette::kGoldHeld;
  }
  // The white box at half opacity, made as much stronger as the price's colour needs to read on it over a
  // dark ground or the night; a colour too light for any white box gets a dark one.
  presentation::Plate box{runtime::kWhite, presentation::plate_alpha(style.colour, runtime::kWhite,
                                                                     presentation::text_contrast())};
  if (box.alpha <= 1) {
    box.alpha = std::max(box.alpha, 0.5);
  } else {
    box = presentation::plate_for(style.colour, false, presentation::text_contrast());
  }
  canvas.rect(at.box.left, at.box.top, at.box.right, at.box.bottom, box.colour, box.alpha);
  canvas.text(shown, sx, sy + 40, style);

  Colour line_colour = runtime::kBlack;
  const std::string line = second_line(e, line_colour);
  if (line.empty()) return;
  // The second line stands on the ground, which the night or a dark ground darkens under its dark colours:
  // it gets a box of its own, as the price has.
  const presentation::Plate plate =
      presentation::plate_for(line_colour, false, presentation::text_contrast(), runtime::kWhite);
  const runtime::Box below = second_line_box(at, canvas.text_width(line, runtime::Font::ms));
  canvas.rect(below.left, below.top, below.right, below.bottom, plate.colour, plate.alpha);
  canvas.text(line, sx, sy + kLineTop,
              {runtime::Font::ms, runtime::HAlign::centre, runtime::VAlign::top, line_colour, 1, -1});
}

}  // namespace estates

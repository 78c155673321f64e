// The HUD's parts in drawing order: map counter or resource bar, ground name, objective banner, bonus
// column; the tutorial page goes over all of them. Texts on the sky take colours that read on it by night
// and stand on plates that keep them readable over whatever the scene shows behind them.
#include "play/hud_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "estates/estate.h"
#include "expeditions/ship.h"
#include "grounds/ground.h"
#include "grounds/ground_catalogue.h"
#include "objectives/objective_banner.h"
#include "panel/map_panel.h"
#include "play/game_controller.h"
#include "presentation/contrast.h"
#include "presentation/daylight.h"
#include "presentation/palette.h"
#include "presentation/sprite_font.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"
#include "presentation/text_plate.h"
#include "presentation/tutorial_pages.h"
#include "runtime/number_text.h"

namespace play {

namespace {

using runtime::Colour;
using runtime::Font;
using runtime::HAlign;
using runtime::TextStyle;
using runtime::VAlign;

namespace pal = presentation::palette;
constexpr Colour kGreen = pal::kOwned;
constexpr Colour kGrey = pal::kLabelGrey;

constexpr double kLeft = 30;  // the resource bar's left edge
constexpr double kTop = 20;   // top of the resource bar and of the objective line
// The objective banner's texts end this far left of its discs, so the discs never lie over them.
constexpr double kDiscGap = 16;
constexpr double kItemGap = 40;   // between items of the resource bar
constexpr double kIconGap = 10;   // between an icon and its figure
constexpr double kIconSize = 64;  // theme_icon and water_clock frames
// Width of each ship figure's column: narrow enough that the Island's longest objective clears them.
constexpr double kShipColumn = 240;
constexpr double kRentBarLength = 160;
constexpr double kRentPeriod = 75;
constexpr double kBonusSpacing = 72;
constexpr double kBonusReach = 32;  // half the height of a bonus icon's touch band
constexpr double kBonusTouchRight = 100;
constexpr double kTooltipX = 80;

std::string rounded(double v) {
  return runtime::plain_number(std::round(v));
}

TextStyle style(Font font, Colour colour, HAlign h = HAlign::left, VAlign v = VAlign::top, double alpha = 1) {
  return TextStyle{font, h, v, colour, alpha, -1};
}

// Every HUD text stands on the scene: sky, shaded corners, grounds, the night.
void hud_text(runtime::Canvas& canvas, std::string_view s, double x, double y, const TextStyle& st,
              bool additive = false) {
  presentation::draw_plated_text(canvas, s, x, y, st, presentation::text_contrast(), additive);
}

int id(presentation::Sprite s) {
  return static_cast<int>(s);
}

// What follows the cash figure on each ground type; types 10 to 12 have no bar at all.
enum class Item { day_clock, daylight, rent, farm_water, resource, ship };

struct ResourceLabel {
  const char* prefix;
  double core::SharedState::*shown;
  Colour colour;
};

struct BarItem {
  Item kind;
  ResourceLabel label{};
};

constexpr std::size_t kMapTypes = 10;
const std::array<std::vector<BarItem>, kMapTypes>& bar_items() {
  using C = core::SharedState;
  static const std::array<std::vector<BarItem>, kMapTypes> table{{
      {},                   // Woody plain
      {{Item::day_clock}},  // Dry desert: the clock carries the water figure
      {{Item::daylight}},   // Tropical
      {{Item::rent}},       // Mountain
      {{Item::daylight}},   // Arctic
      {{Item::resource, {"Copper ", &C::copper_show, pal::kCopperText}},
       {Item::resource, {"Iron ", &C::iron_show, pal::kIronText}}},
      {{Item::farm_water}, {Item::resource, {"Food ", &C::food_show, pal::kDarkGrey}}},
      {{Item::resource, {"Gold ", &C::gold_show, pal::kGoldText}}},
      {{Item::resource, {"Nuclear ", &C::nuclear_show, pal::kDarkGrey}}},
      {{Item::resource, {"Rum ", &C::rum_show, pal::kRumText}}, {Item::ship}},
  }};
  return table;
}

struct BarContext {
  core::Game& game;
  const core::SharedState& c;
  runtime::Canvas& canvas;
  double line_height;  // of font_l
  double icon_top() const { return kTop + (line_height - kIconSize) / 2; }
  Colour ink(Colour colour) const { return presentation::readable_on_sky(colour, c.time); }
};

// Draws a text in font_l at x and returns the x after it and the gap.
double bar_text(BarContext& b, double x, const std::string& s, Colour colour) {
  hud_text(b.canvas, s, x, kTop, style(Font::l, b.ink(colour)));
  return x + b.canvas.text_width(s, Font::l) + kItemGap;
}

double day_clock(BarContext& b, double x) {
  // The clock empties from the top during each day and is full again when the next one starts.
  const double cut = kIconSize * std::fmod(b.game.g.TIME, core::kDayFrames) / core::kDayFrames;
  const double top = b.icon_top();
  b.canvas.sprite(id(presentation::Sprite::theme_icon), 0, x, top);
  b.canvas.sprite_part(id(presentation::Sprite::water_clock), 0, 0, cut, kIconSize, kIconSize - cut, x,
                       top + cut);
  x += kIconSize + kIconGap;
  const grounds::Ground* ground = b.game.current();
  const double use = ground ? ground->water_use : 0;
  const Colour colour = b.c.water_show < core::kLowWater ? pal::kWaterLow : pal::kWaterBlue;
  return bar_text(b, x, rounded(b.c.water_show) + "/" + runtime::plain_number(use), colour);
}

double daylight(BarContext& b, double x) {
  const bool night = presentation::is_night(b.c.time);
  const Colour tint = night ? pal::kNightTint : pal::kDarkGrey;
  b.canvas.sprite(id(presentation::Sprite::theme_icon), night ? 2 : 1, x, b.icon_top(), 1, 1, 0, tint, 1);
  return bar_text(b, x + kIconSize + kIconGap, runtime::plain_number(b.c.time), tint);
}

// The rent per round of the owned Mountain estates, added up afresh every draw.
double mountain_rent(const core::Game& game) {
  double sum = 0;
  if (const grounds::Ground* mountain = game.map[3])
    for (const estates::Estate* e : mountain->asseti)
      if (e->owned() && e->index == grounds::kMountain) sum += e->rental * e->price;
  return sum;
}

double rent(BarContext& b, double x) {
  // The bar sits under the cash figure and runs out over each rent period.
  const double length = kRentBarLength - kRentBarLength * std::fmod(b.game.g.TIME, kRentPeriod) / kRentPeriod;
  const double top = kTop + b.line_height + 4;
  b.canvas.rect(kLeft, top, kLeft + length, top + 6, b.ink(kGrey), 1);
  return bar_text(b, x, "$" + runtime::plain_number(mountain_rent(b.game)) + "/round", kGrey);
}

double farm_water(BarContext& b, double x) {
  b.canvas.sprite(id(presentation::Sprite::theme_icon), 0, x, b.icon_top());
  return bar_text(b, x + kIconSize + kIconGap, rounded(b.c.water_show), runtime::kWhite);
}

std::string one_decimal(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

double ship(BarContext& b, double x, const ShipFigures& f) {
  struct Figure {
    std::string value;
    const char* caption;
    Colour colour;
  };
  const std::array<Figure, 3> figures{{{one_decimal(f.ship_dist), "Ship distance", kGrey},
                                       {rounded(f.ship_rum), "Rums on board", pal::kRumText},
                                       {rounded(f.ship_gold), "Gold on board", pal::kShipGold}}};
  for (const Figure& fig : figures) {
    const double right = x + kShipColumn;
    const Colour ink = b.ink(fig.colour);
    hud_text(b.canvas, fig.value, right, kTop, style(Font::l, ink, HAlign::right));
    hud_text(b.canvas, fig.caption, right, kTop + b.line_height, style(Font::m, ink, HAlign::right));
    x = right + kItemGap;
  }
  return x;
}

void draw_resource_bar(core::Game& game, runtime::Canvas& canvas) {
  const double type = game.g.THEME;
  if (!(type >= 0 && type < static_cast<double>(kMapTypes)) || type != std::floor(type)) return;
  const core::SharedState& c = *game.controller;
  BarContext b{game, c, canvas, canvas.text_height("0", Font::l, -1)};
  double x = kLeft;
  if (const grounds::Ground* ground = game.current()) {
    // The ice is a currency of its own: it keeps its colour through any flash of the cash.
    if (type == grounds::kArctic) {
      x = bar_text(b, x, rounded(ground->cash_show) + " ICE", pal::kIceBlue);
    } else {
      x = bar_text(b, x, "$" + rounded(ground->cash_show), c.cash_color);
    }
  }
  for (const BarItem& item : bar_items()[static_cast<std::size_t>(type)]) {
    switch (item.kind) {
      case Item::day_clock:
        x = day_clock(b, x);
        break;
      case Item::daylight:
        x = daylight(b, x);
        break;
      case Item::rent:
        x = rent(b, x);
        break;
      case Item::farm_water:
        x = farm_water(b, x);
        break;
      case Item::resource:
        x = bar_text(b, x, item.label.prefix + rounded(c.*item.label.shown), item.label.colour);
        break;
      case Item::ship:
        x = ship(b, x, ship_figures(game));
        break;
    }
  }
}

void draw_ground_name(const core::Game& game, runtime::Canvas& canvas) {
  const auto name = grounds::ground_type_name(game.g.THEME);
  if (!name) return;
  const double top = kTop + canvas.text_height("0", Font::l, -1) + 16;
  canvas.set_additive(true);
  hud_text(canvas, *name, kLeft, top, style(Font::m, kGrey), true);
  canvas.set_additive(false);
}

void draw_map_counter(core::Game& game, runtime::Canvas& canvas) {
  const runtime::SpriteRegistry& sprites = game.world().sprites();
  const double line = canvas.text_height("0", Font::l, -1);
  const double glyph_top = kTop + (line - sprite_line_height(presentation::kGlyphM, sprites)) / 2;
  draw_sprite_text(canvas, presentation::kGlyphM, sprites, "1", kLeft, glyph_top, HAlign::left);
  const double x = kLeft + sprite_text_width(presentation::kGlyphM, sprites, "1") + kIconGap;
  hud_text(canvas, rounded(game.controller->PERMIT_SHOW), x, kTop,
           style(Font::l, presentation::readable_on_sky(kGreen, game.controller->time)));
}

void draw_objective(core::Game& game, runtime::Canvas& canvas) {
  const grounds::Ground* ground = game.current();
  if (!ground) return;
  const core::SharedState& c = *game.controller;
  const double right = game.g.WW - objectives::kDiscsReach - kDiscGap;
  const double line = canvas.text_height("0", Font::m, -1);
  auto ink = [&c](Colour colour) { return presentation::readable_on_sky(colour, c.time); };
  if (ground->objective_cool == 0) {
    hud_text(canvas, ground->objective.text, right, kTop, style(Font::m, runtime::kWhite, HAlign::right));
    draw_sprite_text(canvas, presentation::kGlyphM, game.world().sprites(),
                     permit_glyph_text(ground->objective.reward), right, kTop + line + 8, HAlign::right);
  } else {
    hud_text(canvas, cooldown_text(ground->objective_cool), right, kTop,
             style(Font::m, ink(kGrey), HAlign::right));
  }
  // The new permit total holds for 50 frames, then fades out over the last 50.
  if (c.object_complete > 0) {
    const double a = std::min(c.object_complete, 50.0) / 50;
    hud_text(canvas, rounded(game.g.PERMIT), right, kTop + line + 4,
             style(Font::ml, ink(kGreen), HAlign::right, VAlign::top, a));
  }
}

struct BonusKind {
  double grounds::BonusPairs::*value;
  double grounds::BonusPairs::*durat;
  const char* tooltip;  // follows "{value}%"
};
constexpr std::array<BonusKind, 4> kBonuses{{
    {&grounds::BonusPairs::sell_bonus_value, &grounds::BonusPairs::sell_bonus_durat,
     "% more money from selling estate"},
    {&grounds::BonusPairs::rise_bonus_value, &grounds::BonusPairs::rise_bonus_durat,
     "% more cost rising rate."},
    {&grounds::BonusPairs::drop_bonus_value, &grounds::BonusPairs::drop_bonus_durat,
     "% less cost drop rate."},
    {&grounds::BonusPairs::rent_bonus_value, &grounds::BonusPairs::rent_bonus_durat, "% more rent rate."},
}};

void draw_bonus_column(const core::Game& game, runtime::Canvas& canvas) {
  const grounds::Ground* ground = game.current();
  if (!ground) return;
  const grounds::BonusPairs& bonuses = *ground;
  double n = 0;
  for (const BonusKind& k : kBonuses)
    if (bonuses.*k.durat != 0) ++n;
  const runtime::Pointer& p = game.pointer();
  double y = game.g.HH / 2 - (n - 1) / 2 * kBonusSpacing;
  for (std::size_t i = 0; i < kBonuses.size(); ++i) {
    const BonusKind& k = kBonuses[i];
    if (bonuses.*k.durat == 0) continue;
    canvas.sprite(id(presentation::Sprite::bonus), static_cast<double>(i), -16, y);
    if (p.held && p.window_x < kBonusTouchRight &&
        presentation::in_range(p.window_y, y - kBonusReach, y + kBonusReach))
      hud_text(canvas, runtime::plain_number(bonuses.*k.value) + k.tooltip, kTooltipX, p.window_y,
               style(Font::m, presentation::readable_on_sky(kGreen, game.controller->time), HAlign::left,
                     VAlign::middle));
    y += kBonusSpacing;
  }
}

}  // namespace

ShipFigures ship_figures(const core::Game& game) {
  if (!game.ship) return {};
  return {game.ship->ship_dist, game.ship->ship_rum, game.ship->ship_gold};
}

std::string permit_glyph_text(double permits) {
  std::string s;
  for (double i = 0; i < permits; ++i) {
    s += '1';
    if (i != 0 && std::fmod(i, 7) == 0) s += '#';
  }
  return s;
}

std::string cooldown_text(double frames) {
  double s = std::floor(frames / 30);
  const double m = std::floor(s / 60);
  s -= 60 * m;
  return runtime::plain_number(m) + ":" + runtime::plain_number(s);
}

// Said for as long as saving fails, so a player never plays on believing the progress is kept.
void draw_unsaved_notice(core::Game& game, runtime::Canvas& canvas) {
  if (!game.world().saves().progress_unsaved()) return;
  const std::string text = "Progress is not being saved";
  const double pad = 12;
  const double w = canvas.text_width(text, Font::m) + 2 * pad;
  const double h = canvas.text_height(text, Font::m, -1) + 2 * pad;
  const double left = (game.g.WW - w) / 2, top = game.g.HH - h - 24;
  canvas.rect(left, top, left + w, top + h, runtime::kBlack, 0.8);
  canvas.text(text, left + pad, top + pad, style(Font::m, pal::kCoral));
}

void draw_hud(core::Game& game, runtime::Canvas& canvas) {
  const GameController& c = controller_of(game);
  // Nothing but the tutorial until the controller's one-frame start timer has run out.
  if (c.started()) {
    const core::PanelState* panel = game.panel;
    if (panel && panel->map_view == 1) {
      draw_map_counter(game, canvas);
    } else {
      draw_ground_name(game, canvas);
      draw_resource_bar(game, canvas);
      if (!panel || panel->stat == core::kPanelPlay) draw_objective(game, canvas);
      draw_bonus_column(game, canvas);
    }
  }
  draw_unsaved_notice(game, canvas);
  presentation::draw_tutorial(canvas, game.g.WW, c.tutorial, c.ani_runner);
  // A page turns with a tap anywhere.
  if (presentation::tutorial_page(c.tutorial)) canvas.touch_area("tutorial page", 0, 0, game.g.WW, game.g.HH);
}

}  // namespace play

// Drawing of the gear button, the pause menu's card and its help pages.
#include "app/pause_menu_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "presentation/contrast.h"
#include "presentation/daylight.h"
#include "presentation/palette.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"
#include "presentation/text_plate.h"

namespace app {

namespace {

namespace pal = presentation::palette;
using presentation::Sprite;
using runtime::Font;
using runtime::HAlign;
using runtime::TextStyle;
using runtime::VAlign;

// Far past the tutorial box's unfolding: help pages stand whole at once.
constexpr double kUnfolded = 1e9;
// The whole game picture is busier than the floating ground: its veil is darker.
constexpr double kStillVeil = 0.35;

TextStyle style(Font f, runtime::Colour c, HAlign h, VAlign v = VAlign::middle) {
  return TextStyle{f, h, v, c, 1, -1};
}

// The picture of the paused moment, or where there is none yet its sky with the played ground floating in
// it as on the title screen, under a veil that lets the menu stand out.
void draw_backdrop(runtime::Canvas& canvas, const MenuLook& look, double ww, double hh) {
  if (look.still) {
    canvas.rect(0, 0, ww, hh, pal::kInk, kStillVeil);
    return;
  }
  canvas.rect(0, 0, ww, hh, presentation::sky_colour(look.daylight));
  canvas.sprite(static_cast<int>(Sprite::light_gradient), 0, 0, 0, 1, 1, 0, runtime::kWhite, 0.7);
  if (look.ground >= 0) {
    constexpr double kScale = 1.2;
    const double cx = ww - 560, land_y = hh / 2 - 60;
    canvas.sprite(static_cast<int>(Sprite::ground), look.ground, cx, land_y + 240 * kScale, kScale, kScale);
    canvas.sprite(static_cast<int>(Sprite::map), look.ground, cx, land_y, kScale, kScale);
    canvas.sprite(static_cast<int>(Sprite::road_all), look.ground, cx, land_y - 25 * kScale, kScale / 2,
                  kScale / 2);
  }
  canvas.rect(0, 0, ww, hh, pal::kInk, 0.2);
}

void draw_frame(runtime::Canvas& canvas, const MenuBox& b, runtime::Colour c, double width) {
  canvas.line(b.left, b.top, b.right, b.top, width, c);
  canvas.line(b.right, b.top, b.right, b.bottom, width, c);
  canvas.line(b.right, b.bottom, b.left, b.bottom, width, c);
  canvas.line(b.left, b.bottom, b.left, b.top, width, c);
}

struct RowText {
  const char* label;
  const bool MenuLook::*state;  // the switch a row shows, or none
};

constexpr std::array<RowText, PauseMenu::kItems> kRows{{
    {"Resume", nullptr},
    {"Sound effects", &MenuLook::effects},
    {"Ambience", &MenuLook::ambience},
    {"Fullscreen", &MenuLook::fullscreen},
    {"Help", nullptr},
    {"Export progress", nullptr},
    {"Import progress", nullptr},
    {"Larger text", &MenuLook::larger_text},
    {"High contrast", &MenuLook::high_contrast},
    {"Calmer day and night", &MenuLook::calmer_days},
    {"Quit", nullptr},
}};

// What an export or import did, between the last row and the card's foot (a path may take two lines).
void draw_note(runtime::Canvas& canvas, const MenuLook& look, const MenuBox& card, double ww, double hh) {
  constexpr runtime::Colour kProblem = runtime::Colour::hex(0xB3261E);
  constexpr double kInset = 36;
  // In two columns the first is the longer: the last row is not the lowest.
  double rows_bottom = 0;
  for (int i = 0; i < PauseMenu::kItems; ++i)
    rows_bottom = std::max(rows_bottom, PauseMenu::row(i, ww, hh).bottom);
  TextStyle s = style(Font::m, look.note_ok ? pal::kInk : kProblem, HAlign::centre);
  s.wrap_width = card.right - card.left - 2 * kInset;
  canvas.text(look.note, (card.left + card.right) / 2, (rows_bottom + card.bottom) / 2, s);
}

void draw_card(runtime::Canvas& canvas, const PauseMenu& menu, const MenuLook& look, double ww, double hh) {
  const MenuBox card = PauseMenu::card(ww, hh);
  // Whole over the busy picture of the paused game, whose texts would show through.
  canvas.rect(card.left, card.top, card.right, card.bottom, pal::kPlaster, look.still ? 1 : 0.94);
  draw_frame(canvas, card, pal::kInk, 4);
  const double cx = (card.left + card.right) / 2;
  canvas.text("Paused", cx, card.top + 76, style(Font::l_t, pal::kInk, HAlign::centre));
  for (int i = 0; i < PauseMenu::kItems; ++i) {
    const MenuBox r = PauseMenu::row(i, ww, hh);
    const bool chosen = i == menu.selected();
    canvas.rect(r.left, r.top, r.right, r.bottom, chosen ? pal::kGlow : pal::kCream);
    if (chosen) draw_frame(canvas, r, pal::kSandstoneDeep, 3);
    const double mid = (r.top + r.bottom) / 2;
    const RowText& t = kRows[static_cast<std::size_t>(i)];
    // A long label beside its switch takes the smaller font where the larger would run into it.
    const double room = r.right - r.left - 3 * 32 - (t.state ? canvas.text_width("Off", Font::l) : 0);
    const Font label = canvas.text_width(t.label, Font::l) > room ? Font::ml : Font::l;
    canvas.text(t.label, r.left + 32, mid, style(label, pal::kInk, HAlign::left));
    if (t.state) {
      const bool on = look.*t.state;
      canvas.text(on ? "On" : "Off", r.right - 32, mid,
                  style(Font::l, on ? pal::kSwitchOn : pal::kLabelGrey, HAlign::right));
    }
  }
  if (look.note.empty()) {
    canvas.text(look.touch ? "Tap Resume to play on, Quit saves progress"
                           : "Esc to resume, progress is saved on quit",
                cx, card.bottom - 44, style(Font::m, pal::kLabelGrey, HAlign::centre));
  } else {
    draw_note(canvas, look, card, ww, hh);
  }
}

void draw_help(runtime::Canvas& canvas, const PauseMenu& menu,
               const std::vector<presentation::TextPage>& pages, double ww, double hh) {
  const presentation::TextPage& page = pages[static_cast<std::size_t>(menu.page())];
  presentation::draw_text_box(canvas, ww, page.title, page.body, presentation::kTutorialBoxTop, kUnfolded);
  const bool last = menu.page() + 1 == static_cast<int>(pages.size());
  const std::string where = "Help " + std::to_string(menu.page() + 1) + " of " + std::to_string(pages.size());
  const std::string forward = last ? "Back to the menu: tap, Enter, Space, Right, Down or Page Down"
                                   : "Next page: tap, Enter, Space, Right, Down or Page Down";
  const std::string back =
      menu.page() > 0 ? "Page before: Left, Up, Page Up or Backspace.   Menu: Esc" : "Menu: Esc";
  // On plates: the sky of the paused moment lies behind them.
  presentation::draw_plated_text(canvas, where + ".   " + forward + ".", ww / 2, hh - 110,
                                 style(Font::m, runtime::kWhite, HAlign::centre),
                                 presentation::text_contrast());
  presentation::draw_plated_text(canvas, back, ww / 2, hh - 66,
                                 style(Font::m, runtime::kWhite, HAlign::centre),
                                 presentation::text_contrast());
}

}  // namespace

void report_menu_touch(runtime::Canvas& canvas, const PauseMenu& menu,
                       const std::vector<presentation::TextPage>& pages, double ww, double hh) {
  if (menu.page() >= 0 && menu.page() < static_cast<int>(pages.size())) {
    canvas.touch_area("help page", 0, 0, ww, hh);
    return;
  }
  for (int i = 0; i < PauseMenu::kItems; ++i) {
    const MenuBox r = PauseMenu::touch_row(i, ww, hh);
    canvas.touch_area("menu row " + std::to_string(i), r.left, r.top, r.right, r.bottom);
  }
}

void draw_gear(runtime::Canvas& canvas, double ww, double hh) {
  const MenuBox b = PauseMenu::gear(ww, hh);
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  // A cog of eight teeth in the white of the map button, with a dark hub.
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth; ++i) {
    const double a = i * 2 * std::numbers::pi / kTeeth;
    canvas.line(cx + 18 * std::cos(a), cy + 18 * std::sin(a), cx + 29 * std::cos(a), cy + 29 * std::sin(a),
                10, runtime::kWhite, 0.8);
  }
  canvas.circle(cx, cy, 21, runtime::kWhite, 0.8);
  canvas.circle(cx, cy, 8, pal::kInk, 0.6);
}

void draw_pause_menu(runtime::Canvas& canvas, const PauseMenu& menu, const MenuLook& look,
                     const std::vector<presentation::TextPage>& pages, double ww, double hh) {
  draw_backdrop(canvas, look, ww, hh);
  if (menu.page() >= 0 && menu.page() < static_cast<int>(pages.size())) {
    draw_help(canvas, menu, pages, ww, hh);
  } else {
    draw_card(canvas, menu, look, ww, hh);
  }
}

}  // namespace app

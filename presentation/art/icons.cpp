// HUD icons: the day clock's water drop, sun and moon, the bonus tabs, the prestige and inventory buttons.
#include <cmath>
#include <functional>

#include "presentation/art/colour.h"
#include "presentation/art/icon_art.h"
#include "presentation/art/raster.h"
#include "presentation/palette.h"

namespace presentation::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Just chooses the colour for the next fill or stroke; it draws nothing and leaves the current
// path alone.
void set(cairo_t* cr, Rgb c, double a = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Sizes and coordinates are in the icon's own units, with the resolution handed to the raster.
// Round joins and caps are set before draw runs, so each icon starts with them. The context
// belongs to the local raster, so draw must not keep it.
runtime::Image picture(double w, double h, double res, const std::function<void(cairo_t*)>& draw) {
  Raster r(w, h, res);
  cairo_set_line_join(r.cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(r.cr(), CAIRO_LINE_CAP_ROUND);
  draw(r.cr());
  return r.take();
}

// Builds the outline and leaves it as the current path for the caller to fill and stroke. The
// right side curves from the tip to the circle, the arc runs round the bottom because y grows
// downwards, and the left side mirrors the right. The whole height is 3.1 r: with a top of 4 and r
// of 19, the lowest point is at 62.9 in a 64 unit picture.
void drop_path(cairo_t* cr, double cx, double top, double r) {
  const double cy = top + 2.1 * r;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, top);
  cairo_curve_to(cr, cx + r * 0.35, top + r * 0.7, cx + r, cy - r * 0.75, cx + r, cy);
  cairo_arc(cr, cx, cy, r, 0, kPi);
  cairo_curve_to(cr, cx - r, cy - r * 0.75, cx - r * 0.35, top + r * 0.7, cx, top);
  cairo_close_path(cr);
}

void radial(cairo_t* cr, double x, double y, double r, Rgb inner, Rgb outer, double a0 = 1, double a1 = 1) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, a0);
  cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, a1);
  cairo_set_source(cr, g);
  // The context holds its own reference to the pattern once it is the source, so releasing ours
  // here is correct. Beyond the radius, cairo continues with the outer colour.
  cairo_pattern_destroy(g);
}

// The drop of the day clock: an empty glass drop, or filled with water.
void water_drop(cairo_t* cr, bool filled) {
  const Rgb water = rgb(0x3FB6F0), glass = rgb(0xDDF3FC), rim = rgb(0x2D7FB8);
  drop_path(cr, 32, 4, 19);
  if (filled) {
    // The gradient's centre lies up and to the left of the drop's round part, so the light seems
    // to come from the same side as the glint.
    radial(cr, 26, 36, 30, lit(water, 0.5), shade(water, 0.2));
    cairo_fill_preserve(cr);
  } else {
    set(cr, glass, 0.9);
    cairo_fill_preserve(cr);
  }
  set(cr, rim);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // A glint in the upper left.
  cairo_new_path(cr);
  // With y growing downwards, the angles from 189 to 252 degrees fall in the upper left. A radius
  // of 12 keeps the glint well inside the rim of 19.
  cairo_arc(cr, 32, 43, 12, kPi * 1.05, kPi * 1.4);
  set(cr, rgb(0xFFFFFF), filled ? 0.85 : 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Twelve rays stand 30 degrees apart, the even ones reaching 29 units and the odd ones 26. They
// start at 19, and their round caps add 2 inwards, which leaves a gap of 2 around the disc of
// radius 15.
void sun(cairo_t* cr) {
  // Light colours: the HUD tints the day icon.
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    cairo_new_path(cr);
    cairo_move_to(cr, 32 + std::cos(a) * 19, 32 + std::sin(a) * 19);
    cairo_line_to(cr, 32 + std::cos(a) * (i % 2 ? 26 : 29), 32 + std::sin(a) * (i % 2 ? 26 : 29));
    set(cr, rgb(0xF4F4F4));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 32, 32, 15, 0, 2 * kPi);
  radial(cr, 27, 27, 20, rgb(0xFFFFFF), rgb(0xD8D8D8));
  cairo_fill(cr);
}

void moon(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 30, 32, 22, 0, 2 * kPi);
  cairo_arc_negative(cr, 42, 24, 19, 2 * kPi, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  radial(cr, 22, 30, 26, rgb(0xFFFFFF), rgb(0xCFCFCF));
  cairo_fill(cr);
  // The fill rule stays set on the context, so it is put back before the craters and stars are
  // filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (auto [x, y, r] : {std::tuple{17.0, 34.0, 3.0}, std::tuple{24.0, 46.0, 2.2}}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    set(cr, rgb(0xBDBDBD), 0.8);
    cairo_fill(cr);
  }
  // Two small stars.
  for (auto [x, y] : {std::pair{50.0, 44.0}, std::pair{55.0, 30.0}}) {
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
      // Eight points alternate between a long and a short radius, which gives a star with four
      // tips. The first line_to after a new path acts as a move, so no starting point is needed.
      double a = i * kPi / 4, rr = i % 2 ? 1.2 : 3.6;
      cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    set(cr, rgb(0xFFFFFF));
    cairo_fill(cr);
  }
}

// A tab that hugs the left edge of the screen, its symbol sitting in the part left in view.
void bonus_tab(cairo_t* cr, Rgb c, const std::function<void(cairo_t*)>& symbol) {
  cairo_new_path(cr);
  const double x0 = 0, x1 = 62, y0 = 6, y1 = 58, r = 14;
  // The corners are rounded on the right alone; the left side is straight at x = 0 so the tab sits
  // flush with the picture's edge.
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1 - r, y0);
  cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
  cairo_line_to(cr, x1, y1 - r);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
  cairo_line_to(cr, x0, y1);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  Rgb a = lit(c, 0.35), b = shade(c, 0.15);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, rgb(0xFFFFFF), 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  set(cr, rgb(0xFFFFFF));
  // White and this width are what a symbol starts with. It may change either freely, because
  // nothing is drawn after it.
  cairo_set_line_width(cr, 4.5);
  symbol(cr);
}

// The tip is at y1, and dir turns the head to match: going from 30 to 14 the barbs end at 22,
// below the tip, while going from 18 to 46 they end at 38, above it. The line width and colour are
// the caller's.
void arrow(cairo_t* cr, double x, double y0, double y1) {
  const double dir = y1 < y0 ? -1 : 1;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y0);
  cairo_line_to(cr, x, y1);
  cairo_move_to(cr, x - 8, y1 - dir * 8);
  cairo_line_to(cr, x, y1);
  cairo_line_to(cr, x + 8, y1 - dir * 8);
  cairo_stroke(cr);
}

// The ring uses the caller's line width, then the mark inside is drawn at 2.6, and that width
// stays set on return. The mark's points scale with r, but its thickness does not.
void coin_mark(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2.6);
  cairo_move_to(cr, x + r * 0.35, y - r * 0.38);
  cairo_curve_to(cr, x, y - r * 0.6, x - r * 0.45, y - r * 0.35, x - r * 0.3, y - r * 0.05);
  cairo_curve_to(cr, x - r * 0.1, y + r * 0.15, x + r * 0.45, y + r * 0.1, x + r * 0.35, y + r * 0.4);
  cairo_curve_to(cr, x + r * 0.2, y + r * 0.62, x - r * 0.2, y + r * 0.6, x - r * 0.38, y + r * 0.42);
  cairo_move_to(cr, x, y - r * 0.75);
  cairo_line_to(cr, x, y + r * 0.75);
  cairo_stroke(cr);
}

}  // namespace

// Frames are picked by position, so the order drop, sun, moon must stay.
Frames draw_theme_icons(double res) {
  return {picture(64, 64, res, [](cairo_t* cr) { water_drop(cr, false); }), picture(64, 64, res, sun),
          picture(64, 64, res, moon)};
}

// The same outline in the same 64 unit square as the empty drop, so the filled one lines up
// exactly when laid over it.
Frames draw_water_clock(double res) {
  return {picture(64, 64, res, [](cairo_t* cr) { water_drop(cr, true); })};
}

// The order sell, rise, drop, rent is the frame order, so a new tab belongs at the end. Each
// symbol stays right of about x = 20, away from the edge the tab hugs.
Frames draw_bonus_icons(double res) {
  Frames f;
  // Sell: a coin with an arrow up.
  f.push_back(picture(64, 64, res, [](cairo_t* cr) {
    bonus_tab(cr, rgb(0x4CC46A), [](cairo_t* c) {
      coin_mark(c, 34, 34, 12);
      // Needed because coin_mark leaves the width at 2.6, which would make the arrow too thin.
      cairo_set_line_width(c, 3.5);
      arrow(c, 52, 30, 14);
    });
  }));
  // Rise: a climbing line with its arrow head.
  f.push_back(picture(64, 64, res, [](cairo_t* cr) {
    bonus_tab(cr, rgb(0x4FA7E8), [](cairo_t* c) {
      cairo_new_path(c);
      cairo_move_to(c, 22, 46);
      cairo_line_to(c, 32, 34);
      cairo_line_to(c, 39, 40);
      cairo_line_to(c, 51, 22);
      cairo_stroke(c);
      cairo_move_to(c, 42, 21);
      cairo_line_to(c, 51, 22);
      cairo_line_to(c, 51, 31);
      cairo_stroke(c);
    });
  }));
  // Drop: a falling arrow held back by a shield.
  f.push_back(picture(64, 64, res, [](cairo_t* cr) {
    bonus_tab(cr, rgb(0xF29A4A), [](cairo_t* c) {
      cairo_new_path(c);
      cairo_move_to(c, 24, 16);
      cairo_line_to(c, 40, 16);
      // The two curves mirror each other about x = 32 and meet in the shield's point at 48.
      cairo_curve_to(c, 40, 32, 36, 42, 32, 48);
      cairo_curve_to(c, 28, 42, 24, 32, 24, 16);
      cairo_close_path(c);
      cairo_stroke(c);
      cairo_set_line_width(c, 3.5);
      arrow(c, 50, 18, 46);
    });
  }));
  // Rent: a key.
  f.push_back(picture(64, 64, res, [](cairo_t* cr) {
    bonus_tab(cr, rgb(0xA57FE0), [](cairo_t* c) {
      cairo_new_path(c);
      // The key's ring has its right edge at 28 + 8 = 36, exactly where the shaft begins.
      cairo_arc(c, 28, 32, 8, 0, 2 * kPi);
      cairo_stroke(c);
      cairo_move_to(c, 36, 32);
      cairo_line_to(c, 54, 32);
      cairo_move_to(c, 48, 32);
      cairo_line_to(c, 48, 40);
      cairo_move_to(c, 54, 32);
      cairo_line_to(c, 54, 39);
      cairo_stroke(c);
    });
  }));
  return f;
}

Frames draw_prestige_button(double res) {
  return {picture(96, 96, res, [](cairo_t* cr) {
    // A gold star badge with a rising chevron, standing on the bottom edge.
    const double cx = 48, cy = 50;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 40, 0, 2 * kPi);
    radial(cr, cx - 12, cy - 14, 52, rgb(0x5E6A9E), rgb(0x343C66), 0.9, 0.9);
    cairo_fill_preserve(cr);
    set(cr, rgb(palette::kGold));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
      // Ten points 36 degrees apart alternate between radii 28 and 12, starting straight up, for a
      // star with five tips.
      double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 12 : 28;
      // The star is lowered by 2 because its two bottom tips reach less far than its top one: it
      // spans about 24 to 74.7, close to centred on the badge's 50.
      cairo_line_to(cr, cx + std::cos(a) * r, cy + 2 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    radial(cr, cx - 8, cy - 10, 34, rgb(0xFFF1B0), rgb(0xE8A92E));
    cairo_fill_preserve(cr);
    set(cr, rgb(0xA8741E));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 9, cy + 8);
    cairo_line_to(cr, cx, cy - 1);
    cairo_line_to(cr, cx + 9, cy + 8);
    set(cr, rgb(0xFFFFFF));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  })};
}

Frames draw_inventory_button(double res) {
  return {picture(96, 80, res, [](cairo_t* cr) {
    // A tab rising from the bottom edge with a treasure chest on it.
    cairo_new_path(cr);
    // The outline starts and ends at y = 80, the picture's full height, so the tab meets the
    // bottom edge without a gap.
    cairo_move_to(cr, 4, 80);
    cairo_line_to(cr, 4, 30);
    cairo_arc(cr, 24, 30, 20, kPi, 3 * kPi / 2);
    cairo_line_to(cr, 72, 10);
    cairo_arc(cr, 72, 30, 20, 3 * kPi / 2, 2 * kPi);
    cairo_line_to(cr, 92, 80);
    cairo_close_path(cr);
    set(cr, rgb(0xFFFFFF), 0.55);
    cairo_fill_preserve(cr);
    set(cr, rgb(0xFFFFFF), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Rgb wood = rgb(palette::kWood), band = rgb(palette::kGold);
    cairo_new_path(cr);
    cairo_rectangle(cr, 26, 42, 44, 26);
    set(cr, wood);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 42);
    cairo_curve_to(cr, 26, 24, 70, 24, 70, 42);
    cairo_close_path(cr);
    set(cr, lit(wood, 0.3));
    cairo_fill(cr);
    // The bar and the two straps share one fill. The rectangles are wound the same way, so under
    // the default winding rule their crossings stay solid.
    cairo_new_path(cr);
    cairo_rectangle(cr, 26, 40, 44, 5);
    cairo_rectangle(cr, 34, 28, 5, 40);
    cairo_rectangle(cr, 57, 28, 5, 40);
    set(cr, band);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 44, 40, 8, 10);
    set(cr, shade(band, 0.3));
    cairo_fill(cr);
  })};
}

Frames draw_glyphs(double res) {
  return {picture(32, 32, res,
                  [](cairo_t* cr) {
                    // The permit: a green seal with a white tick.
                    cairo_new_path(cr);
                    cairo_arc(cr, 16, 16, 13, 0, 2 * kPi);
                    radial(cr, 12, 11, 18, lit(rgb(palette::kOwned), 0.45), rgb(palette::kOwned));
                    cairo_fill_preserve(cr);
                    set(cr, rgb(0xFFFFFF));
                    cairo_set_line_width(cr, 2);
                    cairo_stroke(cr);
                    cairo_new_path(cr);
                    cairo_move_to(cr, 10, 16.5);
                    cairo_line_to(cr, 14.5, 21);
                    cairo_line_to(cr, 22, 11.5);
                    // The tick is heavier than the seal's border of 2 so that it still reads at
                    // glyph size.
                    cairo_set_line_width(cr, 3);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    cairo_stroke(cr);
                  }),
          picture(32, 32, res, [](cairo_t* cr) {
            cairo_new_path(cr);
            cairo_arc(cr, 16, 16, 11, 0, 2 * kPi);
            set(cr, rgb(0xFFFFFF), 0.35);
            // Keeping the path lets the solid white rim follow the same circle as the faint disc
            // under it.
            cairo_fill_preserve(cr);
            set(cr, rgb(0xFFFFFF));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
          })};
}

}  // namespace presentation::art

// The pause menu's touch areas and what a tap or a key does on the menu and on its help pages.
#include "app/pause_menu.h"

#include <algorithm>

namespace app {

namespace {

constexpr double kCardCentre = 0.3;  // of the window's width
constexpr double kCardHalfWidth = 330;
constexpr double kCardMargin = 20;  // above and below the card, in the window
constexpr double kRowsTop = 130;    // below the card's top edge
constexpr double kRowsBelow = 110;  // from the last row to the card's bottom edge, for the footer
constexpr double kRowPitch = 100;   // from one row's top to the next, where the window is tall enough
constexpr double kRowGap = 12;
constexpr double kRowInset = 40;

constexpr double kTwoColumnMargin = 8;
// The least pitch of rows whose labels (font l) fit in them.
constexpr double kLeastPitch = 64;

double least_pitch() {
  return std::max(kLeastPitch, PauseMenu::least_touch);
}

// The pitch of rows standing `per_column` to a column in a window `hh` high.
double pitch_for(double hh, int per_column) {
  const double margin = per_column < PauseMenu::kItems ? kTwoColumnMargin : kCardMargin;
  return (hh - 2 * margin - kRowsTop - kRowsBelow + kRowGap) / per_column;
}

// Rows in each column: one column where its rows stay as high as a touch and a label need, else two.
int rows_per_column(double hh) {
  return pitch_for(hh, PauseMenu::kItems) >= least_pitch() ? PauseMenu::kItems : (PauseMenu::kItems + 1) / 2;
}

// The rows close up to fit the card into the window's height.
double row_pitch(double hh) {
  return std::min(kRowPitch, pitch_for(hh, rows_per_column(hh)));
}

bool two_columns(double hh) {
  return rows_per_column(hh) < PauseMenu::kItems;
}

}  // namespace

bool PauseMenu::fits(double window_height) {
  return pitch_for(window_height, rows_per_column(window_height)) >= least_pitch();
}

MenuBox PauseMenu::gear(double, double) {
  return {0, 124, 104, 220};
}

MenuBox PauseMenu::card(double ww, double hh) {
  // In the left half; the ground in play floats in the right one. Two columns take the middle.
  const double cx = two_columns(hh) ? ww / 2 : ww * kCardCentre;
  const double half_width = two_columns(hh) ? 2 * kCardHalfWidth - kRowInset : kCardHalfWidth;
  const double half_height = (kRowsTop + rows_per_column(hh) * row_pitch(hh) - kRowGap + kRowsBelow) / 2;
  return {cx - half_width, hh / 2 - half_height, cx + half_width, hh / 2 + half_height};
}

MenuBox PauseMenu::row(int item, double ww, double hh) {
  const MenuBox c = card(ww, hh);
  const double pitch = row_pitch(hh);
  const int per_column = rows_per_column(hh);
  const double top = c.top + kRowsTop + (item % per_column) * pitch;
  const double column_width = (c.right - c.left - kRowInset) / (per_column < kItems ? 2 : 1);
  const double left = c.left + kRowInset + (item / per_column) * column_width;
  return {left, top, left + column_width - kRowInset, top + pitch - kRowGap};
}

MenuBox PauseMenu::touch_row(int item, double ww, double hh) {
  // The gap between two rows belongs half to each: the areas meet, and reach the least touch size.
  const MenuBox r = row(item, ww, hh);
  const double grow = std::max(kRowGap / 2, (least_touch - (r.bottom - r.top)) / 2);
  return {r.left, r.top - grow, r.right, r.bottom + grow};
}

PauseMenu::Action PauseMenu::step(const runtime::Pointer& p, const runtime::Keys& keys, double ww, double hh,
                                  const std::vector<presentation::TextPage>& pages) {
  if (keys.pause) {
    open_ = false;
    return Action::closed;
  }
  if (page_ >= 0) {
    // Esc leaves the help for the menu; a tap or the keys of reading on turn the page forward (the last
    // one leads back to the menu), the keys of reading back turn it back.
    if (keys.escape) {
      page_ = -1;
    } else if (p.pressed || keys.confirm || keys.right || keys.down || keys.page_down) {
      turn_page(1, pages);
    } else if (keys.left || keys.up || keys.page_up || keys.backspace) {
      turn_page(-1, pages);
    }
    return Action::none;
  }
  if (keys.escape) {
    open_ = false;
    return Action::closed;
  }
  if (keys.up) selected_ = (selected_ + kItems - 1) % kItems;
  if (keys.down) selected_ = (selected_ + 1) % kItems;
  if (keys.confirm) return choose(static_cast<Item>(selected_), pages);
  // A mouse that moves onto a row marks it, as the arrow keys do; a tap chooses the row under it.
  // Moved in the window's pixels: a menu growing or shrinking under a resting mouse (Larger text) moves
  // the pointer in the menu's units but marks nothing.
  const bool moved = seen_pointer_ && (p.window_x != last_x_ || p.window_y != last_y_);
  seen_pointer_ = true;
  last_x_ = p.window_x;
  last_y_ = p.window_y;
  for (int i = 0; i < kItems; ++i) {
    if (!touch_row(i, ww, hh).contains(p.x, p.y)) continue;
    if (moved || p.pressed) selected_ = i;
    if (p.pressed) return choose(static_cast<Item>(i), pages);
  }
  return Action::none;
}

PauseMenu::Action PauseMenu::choose(Item item, const std::vector<presentation::TextPage>& pages) {
  switch (item) {
    case Item::resume:
      open_ = false;
      return Action::closed;
    case Item::effects:
      return Action::effects;
    case Item::ambience:
      return Action::ambience;
    case Item::fullscreen:
      return Action::fullscreen;
    case Item::help:
      if (!pages.empty()) page_ = 0;
      return Action::none;
    case Item::export_progress:
      return Action::export_progress;
    case Item::import_progress:
      return Action::import_progress;
    case Item::larger_text:
      return Action::larger_text;
    case Item::high_contrast:
      return Action::high_contrast;
    case Item::calmer_days:
      return Action::calmer_days;
    case Item::quit:
      open_ = false;
      return Action::quit;
  }
  return Action::none;
}

void PauseMenu::turn_page(int by, const std::vector<presentation::TextPage>& pages) {
  page_ = std::max(page_ + by, 0);
  if (page_ >= static_cast<int>(pages.size())) page_ = -1;
}

}  // namespace app

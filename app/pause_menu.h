// The pause menu: opened by Esc or the gear button, it holds the game still while the player turns sound on
// or off, switches fullscreen, pages the help, exports or imports the progress, or quits. It keeps only its
// own state: what the choices do is up to whoever drives it (the session), so every backend runs the same
// menu.
#pragma once

#include <vector>

#include "presentation/tutorial_pages.h"
#include "runtime/keys.h"
#include "runtime/pointer.h"

namespace app {

struct MenuBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double x, double y) const { return left < x && x < right && top < y && y < bottom; }
};

class PauseMenu {
 public:
  enum class Item {
    resume,
    effects,
    ambience,
    fullscreen,
    help,
    export_progress,
    import_progress,
    larger_text,
    high_contrast,
    calmer_days,
    quit
  };
  static constexpr int kItems = 11;
  // What the driver must do after a frame of the menu.
  enum class Action {
    none,
    closed,
    effects,
    ambience,
    fullscreen,
    export_progress,
    import_progress,
    larger_text,
    high_contrast,
    calmer_days,
    quit
  };

  // The gear button in the top-left corner, below the HUD's first lines, where no other touch area lies.
  static MenuBox gear(double window_width, double window_height);
  static MenuBox row(int item, double window_width, double window_height);
  // Where a tap chooses the row: the row and its share of the gaps, at least the least touch size high.
  static MenuBox touch_row(int item, double window_width, double window_height);
  // The least height of a touch area in the screen's units this frame (the session sets it); where one
  // column of rows would be lower, the rows stand in two.
  static inline double least_touch = 0;
  // Whether the rows, in one column or two, keep that height and room for their labels in a window this
  // high.
  static bool fits(double window_height);
  static MenuBox card(double window_width, double window_height);

  bool open() const { return open_; }
  // Opens on Resume. Where the pointer rests then is only noted: a row is marked by a pointer that moves
  // onto it or taps it, never by one that happens to lie under the opening card.
  void show() {
    open_ = true;
    page_ = -1;
    selected_ = 0;
    seen_pointer_ = false;
  }
  void hide() { open_ = false; }
  // The help page shown, or -1 on the menu itself.
  int page() const { return page_; }
  int selected() const { return selected_; }

  // One frame of the open menu: a tap or a key chooses; `pages` are the help pages in reading order.
  Action step(const runtime::Pointer& p, const runtime::Keys& keys, double window_width, double window_height,
              const std::vector<presentation::TextPage>& pages);

 private:
  Action choose(Item item, const std::vector<presentation::TextPage>& pages);
  // Forward past the last page and the help gives way to the menu; back stops at the first page.
  void turn_page(int by, const std::vector<presentation::TextPage>& pages);

  bool open_ = false;
  int page_ = -1;
  int selected_ = 0;
  double last_x_ = 0, last_y_ = 0;  // the pointer in the previous frame of the menu, in window pixels
  bool seen_pointer_ = false;       // whether last_x_, last_y_ hold a frame of this opening
};

}  // namespace app

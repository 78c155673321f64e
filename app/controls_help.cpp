// The keys and buttons page.
#include "app/controls_help.h"

namespace app {

// Hands out one fixed page of help, a title and a body, as a reference that stays valid because
// the page has static storage.
const presentation::TextPage& controls_page() {
  // The keys are named here only as text, so a change to the controls must be repeated in it.
  static constexpr presentation::TextPage kPage{
      "Keys and controllers",
      "Arrow keys, or a controller's d-pad or left stick, move the ring over anything you can tap. Tab and "
      "Shift+Tab, or the shoulder buttons, move it between the ground, the buttons and what is open. Enter, "
      "Space or A taps what the ring shows. Esc or B closes what is open or leaves the map, and otherwise "
      "pauses; Start pauses too. Moving the mouse hides the ring, and a key brings it back.##In the menu Up "
      "and Down choose a row and Enter or A picks it. Help pages turn on with Right, Down, Page Down, Enter "
      "or Space, and back with Left, Up, Page Up or Backspace. F11 or Alt+Enter switch fullscreen."};
  return kPage;
}

}  // namespace app

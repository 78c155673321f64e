// The help page that says which keys and controller buttons do what, last of the pause menu's help.
#pragma once

#include "presentation/tutorial_pages.h"

namespace app {

const presentation::TextPage& controls_page();

}  // namespace app

// The level guide: the help pages a ground shows the first time the player enters it.
#pragma once

#include "presentation/tutorial_pages.h"

namespace grounds {

// How many presses the guide of a ground takes before it closes.
double guide_steps(double map_index);

// The page for a ground's map index and guide counter; nothing at 0, at the last step, or for a ground
// without pages.
const presentation::TextPage* guide_page(double map_index, double tutorial);

}  // namespace grounds

// How an estate shows itself: its building tinted by state, bars by ground type, and its price label.
#pragma once

#include "runtime/canvas.h"

namespace estates {

class Estate;

void draw_estate_building(const Estate& e, runtime::Canvas& canvas);
void draw_estate_bars(const Estate& e, runtime::Canvas& canvas);
void draw_estate_label(const Estate& e, runtime::Canvas& canvas);

}  // namespace estates

// How an estate shows itself: its building tinted by state, bars by ground type, and its price label.
#pragma once

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace estates {

class Estate;

void draw_estate_building(const Estate& e, runtime::Canvas& canvas);
void draw_estate_bars(const Estate& e, runtime::Canvas& canvas);
void draw_estate_label(const Estate& e, runtime::Canvas& canvas);
// What the label covers on the screen: its box and, where there is one, its second line.
runtime::Box estate_label_area(const Estate& e, runtime::Canvas& canvas);

}  // namespace estates

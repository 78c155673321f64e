// How a ground shows itself: its pictures in play and on the map, the lock picture, the level guide and
// the message box.
#pragma once

#include <vector>

#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace grounds {

class Ground;

void draw_ground_picture(const Ground& ground, runtime::Canvas& canvas);
// Where a locked ground's "N Permits to unlock." label lies: centred above the ground, clear of the gear.
runtime::Box lock_label_area(const Ground& ground, runtime::Canvas& canvas);
void draw_ground_messages(const Ground& ground, runtime::Canvas& canvas);
// Adds what the ground's open guide page and message box cover to `areas`.
void ground_message_areas(const Ground& ground, runtime::Canvas& canvas, std::vector<runtime::Box>& areas);

}  // namespace grounds

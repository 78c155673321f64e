// How a ground shows itself: its pictures in play and on the map, the lock picture, the level guide and
// the message box.
#pragma once

#include "runtime/canvas.h"

namespace grounds {

class Ground;

void draw_ground_picture(const Ground& ground, runtime::Canvas& canvas);
void draw_ground_messages(const Ground& ground, runtime::Canvas& canvas);

}  // namespace grounds

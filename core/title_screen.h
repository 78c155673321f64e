// The two screens that lead into the game room: the title screen (which opens the program in the window,
// and to which the whole-game reset returns) and the boot screen.
#pragma once

#include "core/game.h"
#include "runtime/world.h"

namespace core {

// Clears the room and puts up the title screen; a press goes on to the game room.
void start_title_room(Game& game, runtime::World& world);

}  // namespace core

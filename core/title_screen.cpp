// Until the title screen is drawn, the program goes straight to the game room.
#include "core/title_screen.h"

#include "core/game_session.h"

namespace core {

void start_title_room(Game& game, runtime::World& world) { start_game_room(game, world); }

}  // namespace core

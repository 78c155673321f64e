// The progress that buying and selling an estate makes on the objective of the ground being played.
#pragma once

#include "core/game.h"

namespace estates {
class Estate;
}

namespace objectives {

void progress_on_buy(core::Game& game, estates::Estate& estate);
void progress_on_sell(core::Game& game, estates::Estate& estate);

}  // namespace objectives

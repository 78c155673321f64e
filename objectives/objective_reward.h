// Completing the objective of the ground being played: permits, the up_up sound and the cooldown.
#pragma once

#include "core/game.h"

namespace objectives {

constexpr double kCooldownFrames = 1800;

// Pays the played ground's reward unless its cooldown's reward was already paid, then empties its record.
void objective_complete(core::Game& game);

}  // namespace objectives

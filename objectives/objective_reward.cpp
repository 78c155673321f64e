// Completion and reward of an objective.
#include "objectives/objective_reward.h"

#include "core/shared_state.h"
#include "grounds/ground.h"
#include "presentation/sound_ids.h"

namespace objectives {

// Pays while the record still holds its reward, then clears the record whether or not it paid.
// Paying sets reset to 1, so another call while it stays 1 adds no permits.
void objective_complete(core::Game& game) {
  grounds::Ground* ground = game.current();
  if (!ground) return;
  if (ground->reset == 0) {
    ground->objective_cool = kCooldownFrames;
    ground->reset = 1;
    game.audio().play(presentation::sound_id(presentation::Sound::up_up));
    game.g.PERMIT += ground->objective.reward;
    game.controller->object_complete = 100;
    game.progress_made();
  }
  ground->objective.clear();
}

}  // namespace objectives

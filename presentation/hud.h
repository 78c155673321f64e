// The HUD entity: owner of the one particle system, which it steps and draws, and of the touch trail.
#pragma once

#include "core/game.h"
#include "presentation/particles.h"
#include "runtime/entity.h"

namespace presentation {

class Hud final : public runtime::Entity {
 public:
  explicit Hud(core::Game& game) : game_(game), effects_rng_(0x7a11), particles_(effects_rng_) {}

  void on_create() override;
  void update() override;
  void draw_screen(runtime::Canvas& canvas) override;

  Particles& particles() { return particles_; }

 private:
  core::Game& game_;
  runtime::Random effects_rng_;
  Particles particles_;
  int trail_ = -1;
};

}  // namespace presentation

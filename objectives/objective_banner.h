// The objective banner in the top-right corner: a press there draws a new objective for the played ground.
#pragma once

#include "core/game.h"
#include "runtime/entity.h"

namespace objectives {

class ObjectiveBanner final : public runtime::Entity {
 public:
  explicit ObjectiveBanner(core::Game& game) : game_(game) {}
  void update() override;
  void draw_screen(runtime::Canvas& canvas) override;

 private:
  core::Game& game_;
};

}  // namespace objectives

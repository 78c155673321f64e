// The price labels of the played ground's estates, drawn as one layer under every overlay: first of all
// screen draws, lower estates over higher ones, and left out where an open overlay covers them.
#pragma once

#include "core/game.h"
#include "runtime/entity.h"

namespace estates {

class EstateLabels final : public runtime::Entity {
 public:
  explicit EstateLabels(core::Game& game) : game_(game) {}
  void on_create() override;
  void draw_screen(runtime::Canvas& canvas) override;

 private:
  core::Game& game_;
};

}  // namespace estates

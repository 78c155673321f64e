// The Rocky mountain's mineshaft: tapped to own it or give it up; while owned it charges the ground a tenth
// of its displayed cash every mining period and yields copper and iron by the size of that rent.
#pragma once

#include "core/game.h"
#include "runtime/entity.h"

namespace grounds {
class Ground;
}

namespace estates {

class Mineshaft final : public runtime::Entity {
 public:
  explicit Mineshaft(core::Game& game) : game_(game) {}

  void on_create() override;
  void update() override;
  void draw_world(runtime::Canvas& canvas) override;
  void describe(runtime::FieldSink& out) const override;

  double index = 5;
  grounds::Ground* par = nullptr;
  double owner = 0;
  double rent = 0;

 private:
  void mine();
  core::Game& game_;
};

}  // namespace estates

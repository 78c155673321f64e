// The objective banner in the top-right corner: a press there draws a new objective for the played ground.
#pragma once

#include "core/game.h"
#include "runtime/entity.h"

namespace objectives {

// The two discs that mark the corner to press: centres this far in from the window's right edge, at
// y = kDiscY, radius kDiscRadius. The banner's texts end left of kDiscsReach.
constexpr double kDiscInsets[2] = {50, 80};
constexpr double kDiscY = 50;
constexpr double kDiscRadius = 24;
constexpr double kDiscsReach = 80 + kDiscRadius;

class ObjectiveBanner final : public runtime::Entity {
 public:
  explicit ObjectiveBanner(core::Game& game) : game_(game) {}
  void update() override;
  void draw_screen(runtime::Canvas& canvas) override;

 private:
  // The corner that asks for a new objective: this wide and half as high, from the top-right corner.
  double corner_reach() const;
  core::Game& game_;
};

}  // namespace objectives

// The floating gain text that rises and fades over an estate after a sale or a harvest.
#pragma once

#include "runtime/entity.h"

namespace presentation {

class ChangeText final : public runtime::Entity {
 public:
  void update() override;
  void draw_world(runtime::Canvas& canvas) override;

  double text = 0;
};

}  // namespace presentation

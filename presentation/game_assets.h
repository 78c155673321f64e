// The game's art and sounds as the backend takes them.
#pragma once

#include "runtime/assets.h"

namespace presentation {

runtime::Assets game_assets();

}  // namespace presentation

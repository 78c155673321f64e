// The few keys the game reads, each true in the frame its key went down.
#pragma once

namespace runtime {

struct Keys {
  bool escape = false;
  bool up = false;
  bool down = false;
  bool confirm = false;  // Enter or Space
};

}  // namespace runtime

// The game's sounds made from tones, filtered noise and envelopes: mono 16-bit buffers, no sample files.
#pragma once

#include <cstdint>
#include <vector>

#include "presentation/sound_ids.h"

namespace presentation {

struct Pcm {
  int rate;                           // samples per second
  std::vector<std::int16_t> samples;  // mono
};

// The same sound always gives the same samples. The loops (flock, ambience) run on from their last sample
// into their first without a seam; the one-shots (tap, up_up) start and end in silence.
Pcm synthesize(Sound s);

}  // namespace presentation

// The game's sounds made from tones, filtered noise and envelopes: mono 16-bit buffers, no sample files.
#pragma once

#include "presentation/sound_ids.h"
#include "runtime/assets.h"

namespace presentation {

using Pcm = runtime::Pcm;

// The same sound always gives the same samples. The loops (flock, ambience) run on from their last sample
// into their first without a seam; the one-shots (tap, up_up) start and end in silence.
Pcm synthesize(Sound s);

}  // namespace presentation

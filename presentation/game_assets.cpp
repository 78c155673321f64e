// The art and the sounds synthesised from tones, handed to the backend.
#include "presentation/game_assets.h"

#include "presentation/sound_synth.h"
#include "presentation/sprite_catalogue.h"

namespace presentation {

runtime::Assets game_assets() {
  runtime::Assets assets;
  assets.art = sprite_art_source();
  assets.sounds.count = kSoundCount;
  assets.sounds.make = [](int sound) { return synthesize(static_cast<Sound>(sound)); };
  return assets;
}

}  // namespace presentation

// The art drawn by the sprite art code and the sounds synthesised from tones, handed to the backend.
#include "presentation/game_assets.h"

#include "presentation/art/sprite_art.h"
#include "presentation/sound_synth.h"

namespace presentation {

runtime::Assets game_assets() {
  runtime::Assets assets;
  assets.art = [](double resolution, const runtime::ArtSink& sink) { draw_sprite_art(resolution, sink); };
  assets.sounds.count = kSoundCount;
  assets.sounds.make = [](int sound) { return synthesize(static_cast<Sound>(sound)); };
  return assets;
}

}  // namespace presentation

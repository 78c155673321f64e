// Gains through the sound switches: the game's gain where the emitter's switch is on, silence where it is
// off.
#include "runtime/sound_mix.h"

namespace runtime {

// Every change to a switch, the hold or an emitter is stored first, then pushed through here, so
// the game's gain survives while the backend is given 0.
void SoundMix::apply(int emitter, const Emitter& e) {
  const bool on = e.ambience ? ambience_ : effects_ && !held_;
  out_.emitter_gain(emitter, on ? e.gain : 0);
}

void SoundMix::set_effects(bool on) {
  effects_ = on;
  for (const auto& [id, e] : emitters_) apply(id, e);
}

void SoundMix::set_ambience(bool on) {
  ambience_ = on;
  for (const auto& [id, e] : emitters_) apply(id, e);
}

void SoundMix::hold_effects(bool held) {
  held_ = held;
  for (const auto& [id, e] : emitters_) apply(id, e);
}

int SoundMix::create_emitter() {
  int id = out_.create_emitter();
  emitters_[id] = Emitter{};
  apply(id, emitters_[id]);
  return id;
}

void SoundMix::emitter_gain(int emitter, double gain) {
  Emitter& e = emitters_[emitter];
  e.gain = gain;
  apply(emitter, e);
}

SoundHandle SoundMix::play_on(int emitter, int sound, bool loop) {
  Emitter& e = emitters_[emitter];
  // The latest sound decides the emitter's group, so the gain is pushed again before playing;
  // otherwise the sound would start at the old group's gain.
  e.ambience = ambience_sounds_.contains(sound);
  apply(emitter, e);
  return out_.play_on(emitter, sound, loop);
}

SoundHandle SoundMix::play(int sound) {
  // A plain sound has no stored gain to restore later, so it is dropped, not muted.
  if (!effects_ || held_) return -1;
  return out_.play(sound);
}

void SoundMix::stop(SoundHandle handle) {
  out_.stop(handle);
}

}  // namespace runtime

// The player's two sound switches between the game and the backend's audio: sound effects and ambience, each
// on or off. An emitter belongs to the ambience while it plays an ambience sound, else to the effects, as do
// plain sounds. The game's own gains are kept, so a switch turned on again restores them.
#pragma once

#include <map>
#include <set>

#include "runtime/audio.h"

namespace runtime {

class SoundMix final : public Audio {
 public:
  SoundMix(Audio& out, std::set<int> ambience_sounds)
      : out_(out), ambience_sounds_(std::move(ambience_sounds)) {}

  void set_effects(bool on);
  void set_ambience(bool on);
  // While held (the game paused), the effects are silent whatever their switch says: a looping flock
  // sound does not sound on over a game that stands still.
  void hold_effects(bool held);
  bool effects() const { return effects_; }
  bool ambience() const { return ambience_; }

  void listener_position(double x, double y, double z) override { out_.listener_position(x, y, z); }
  int create_emitter() override;
  void emitter_position(int emitter, double x, double y, double z) override {
    out_.emitter_position(emitter, x, y, z);
  }
  void emitter_velocity(int emitter, double vx, double vy, double vz) override {
    out_.emitter_velocity(emitter, vx, vy, vz);
  }
  void emitter_gain(int emitter, double gain) override;
  void emitter_pitch(int emitter, double pitch) override { out_.emitter_pitch(emitter, pitch); }
  SoundHandle play_on(int emitter, int sound, bool loop) override;
  // A plain sound while the effects are off is not played at all: its handle is -1.
  SoundHandle play(int sound) override;
  void stop(SoundHandle handle) override;

 private:
  struct Emitter {
    double gain = 1;  // as the game set it
    bool ambience = false;
  };
  void apply(int emitter, const Emitter& e);

  Audio& out_;
  std::set<int> ambience_sounds_;
  std::map<int, Emitter> emitters_;
  bool effects_ = true;
  bool ambience_ = true;
  bool held_ = false;
};

}  // namespace runtime

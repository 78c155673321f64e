// Positional sound: a listener, emitters with position, velocity, gain and pitch, looping and plain sounds.
#pragma once

namespace runtime {

using SoundHandle = double;  // -1 for none, kept as a real like every game field

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void listener_position(double x, double y, double z) = 0;
  virtual int create_emitter() = 0;
  virtual void emitter_position(int emitter, double x, double y, double z) = 0;
  virtual void emitter_velocity(int emitter, double vx, double vy, double vz) = 0;
  virtual void emitter_gain(int emitter, double gain) = 0;
  virtual void emitter_pitch(int emitter, double pitch) = 0;
  virtual SoundHandle play_on(int emitter, int sound, bool loop) = 0;
  virtual SoundHandle play(int sound) = 0;
  virtual void stop(SoundHandle handle) = 0;
};

}  // namespace runtime

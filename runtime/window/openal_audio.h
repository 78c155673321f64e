// Sound through OpenAL Soft: the synthesised sounds on small pools of sources, placed by emitter.
#pragma once

#include <memory>

#include "runtime/assets.h"
#include "runtime/audio.h"

namespace runtime {

// Opens the named sound device (nullptr: the system's default) and loads the game's sounds into it. With no
// device, as on a build server, the game gets a SilentAudio and runs on without sound.
std::unique_ptr<Audio> make_openal_audio(const SoundSource& sounds, const char* device_name = nullptr);

class OpenAlAudio final : public Audio {
 public:
  // nullptr when the device is missing or cannot be set up.
  static std::unique_ptr<OpenAlAudio> open(const SoundSource& sounds, const char* device_name);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void listener_position(double x, double y, double z) override;
  int create_emitter() override;
  // Velocity is in world units per frame, like every speed of the game; the emitter moves by it.
  void emitter_position(int emitter, double x, double y, double z) override;
  void emitter_velocity(int emitter, double vx, double vy, double vz) override;
  void emitter_gain(int emitter, double gain) override;
  void emitter_pitch(int emitter, double pitch) override;
  SoundHandle play_on(int emitter, int sound, bool loop) override;
  SoundHandle play(int sound) override;
  void stop(SoundHandle handle) override;

  // False once the device is gone (unplugged, server stopped): from then on every call is silent.
  bool live();
  // Whether the sound of `handle` is still playing.
  bool sounding(SoundHandle handle);
  // Sources made so far over all emitters and plain sounds; finished ones are reused before new ones.
  int sources() const;

 private:
  struct State;
  explicit OpenAlAudio(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace runtime

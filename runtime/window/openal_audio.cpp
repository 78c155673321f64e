// OpenAL Soft behind runtime::Audio: the synthesised sounds in buffers, played on pooled sources.
#include "runtime/window/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/headless_platform.h"

namespace runtime {
namespace {

// Distances. World units are pixels of the 1920x1080 view and the listener sits at its top-left corner,
// (0, 0, 0). A bird flock's sound starts 1000 to 1400 px away when it comes from the left and 2300 to
// 2700 px away from the right, flies at 15 px a frame on both axes, comes within 600 to 900 px and climbs
// off the top. The exponential model without clamping gives positional sources a gain of
// (distance / 800)^-1: full level within 800 px (the source's maximum gain of 1 caps the curve there),
// -2 to -5 dB where a flock from the left starts, -9 to -10 dB where one from the right starts, and 6 dB
// less each time the distance doubles. So a flock is heard at once from either side, swells as it comes
// over, fades as it flies away, and pans with it. Plain sounds sit on the listener with no roll-off.
constexpr float kReferenceDistance = 800;
constexpr double kViewWidth = 1920, kViewHeight = 1080;
constexpr float kRolloff = 1;

// Doppler. Speeds are world units per frame at 30 frames a second. Taking 20 px for a metre, sound travels
// 343 m/s = 6866 px/s; half the natural Doppler factor bends a passing flock by a few per cent, not more.
constexpr double kFramesPerSecond = 30;
constexpr float kSpeedOfSound = 343.3f * 20;
constexpr float kDopplerFactor = 0.5f;
// A stall of the game (a dragged window, a breakpoint) must not fling a moving emitter across the map.
constexpr double kLongestStep = 0.1;

// Enough for a few overlapping taps or calls per emitter; past it the oldest one-shot gives way.
constexpr std::size_t kVoicesPerGroup = 8;

struct Voice {
  ALuint source = 0;
  SoundHandle handle = -1;
  bool loop = false;
  std::uint64_t started = 0;  // order of starting, to find the oldest
};

// An emitter, or the plain sounds at the listener: its sources share position, velocity, gain and pitch.
struct Group {
  bool relative = false;
  double x = 0, y = 0, z = 0;
  double vx = 0, vy = 0, vz = 0;  // units per frame
  double gain = 1, pitch = 1;
  std::vector<Voice> voices;
};

bool moving(const Group& g) {
  return g.vx != 0 || g.vy != 0 || g.vz != 0;
}

// A number that is no number (a division by zero upstream) must not stick to an emitter.
double finite_or(double v, double fallback) {
  return std::isfinite(v) ? v : fallback;
}

void apply_place(const Group& g, ALuint source) {
  if (g.relative) return;
  alSource3f(source, AL_POSITION, static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.z));
  alSource3f(source, AL_VELOCITY, static_cast<float>(g.vx * kFramesPerSecond),
             static_cast<float>(g.vy * kFramesPerSecond), static_cast<float>(g.vz * kFramesPerSecond));
}

void apply_level(const Group& g, ALuint source) {
  // OpenAL refuses a negative gain or pitch; a fade that overshoots by a step must not raise an error.
  alSourcef(source, AL_GAIN, static_cast<float>(std::max(0.0, g.gain)));
  alSourcef(source, AL_PITCH, static_cast<float>(std::clamp(g.pitch, 0.25, 4.0)));
}

}  // namespace

struct OpenAlAudio::State {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<ALuint> buffers;
  bool buffers_made = false;
  bool can_check_connection = false;
  bool lost = false;
  Group plain;
  std::vector<Group> emitters;
  // Handles start at 1: the game's handle fields hold 0 or -1 before a sound is stored in them, and stopping
  // those must not cut off a real sound.
  double next_handle = 1;
  std::uint64_t starts = 0;
  std::chrono::steady_clock::time_point last_step = std::chrono::steady_clock::now();

  ~State() {
    if (context != nullptr) {
      alcMakeContextCurrent(context);
      for (Group* g : groups()) {
        for (Voice& v : g->voices) {
          alSourceStop(v.source);
          alDeleteSources(1, &v.source);
        }
      }
      if (buffers_made) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
  }

  std::vector<Group*> groups() {
    std::vector<Group*> all{&plain};
    for (Group& g : emitters) all.push_back(&g);
    return all;
  }

  Group* emitter(int id) {
    if (id < 0 || id >= static_cast<int>(emitters.size())) return nullptr;
    return &emitters[static_cast<std::size_t>(id)];
  }

  // Checks the device is still there and our context is the current one; false means stay silent.
  bool ready() {
    if (lost) return false;
    if (can_check_connection) {
      ALCint connected = ALC_TRUE;
#if defined(ALC_CONNECTED)
      alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
#endif
      if (connected == ALC_FALSE) lost = true;
    }
    if (alcGetError(device) != ALC_NO_ERROR) lost = true;
    if (!lost && alcGetCurrentContext() != context && alcMakeContextCurrent(context) == ALC_FALSE)
      lost = true;
    return !lost;
  }

  // Moves every moving emitter by its velocity over the time since the last call.
  void step() {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::min(std::chrono::duration<double>(now - last_step).count(), kLongestStep);
    last_step = now;
    const double frames = seconds * kFramesPerSecond;
    for (Group& g : emitters) {
      if (!moving(g)) continue;
      g.x += g.vx * frames;
      g.y += g.vy * frames;
      g.z += g.vz * frames;
      for (const Voice& v : g.voices) apply_place(g, v.source);
    }
  }

  // A finished source of the group, a new one while the pool has room, else the oldest one-shot (or, if
  // every source loops, the oldest loop). nullptr if OpenAL has no source to give.
  Voice* free_voice(Group& g) {
    for (Voice& v : g.voices) {
      ALint state = AL_STOPPED;
      alGetSourcei(v.source, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING && state != AL_PAUSED) return &v;
    }
    if (g.voices.size() < kVoicesPerGroup) {
      alGetError();
      ALuint source = 0;
      alGenSources(1, &source);
      if (alGetError() == AL_NO_ERROR) {
        alSourcei(source, AL_SOURCE_RELATIVE, g.relative ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_REFERENCE_DISTANCE, kReferenceDistance);
        alSourcef(source, AL_ROLLOFF_FACTOR, g.relative ? 0.0f : kRolloff);
        g.voices.push_back(Voice{source});
        return &g.voices.back();
      }
    }
    if (g.voices.empty()) return nullptr;
    const auto older = [](const Voice& a, const Voice& b) {
      if (a.loop != b.loop) return !a.loop;
      return a.started < b.started;
    };
    return &*std::min_element(g.voices.begin(), g.voices.end(), older);
  }

  SoundHandle start(Group& g, int sound, bool loop) {
    if (sound < 0 || sound >= static_cast<int>(buffers.size())) return -1;
    const SoundHandle handle = next_handle++;
    if (!ready()) return handle;
    step();
    Voice* v = free_voice(g);
    if (v == nullptr) return -1;
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffers[static_cast<std::size_t>(sound)]));
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    apply_level(g, v->source);
    apply_place(g, v->source);
    alSourcePlay(v->source);
    v->handle = handle;
    v->loop = loop;
    v->started = ++starts;
    return handle;
  }

  Voice* voice_of(SoundHandle handle) {
    if (!(handle >= 1) || handle != std::floor(handle)) return nullptr;
    for (Group* g : groups()) {
      for (Voice& v : g->voices) {
        if (v.handle == handle) return &v;
      }
    }
    return nullptr;
  }
};

std::unique_ptr<OpenAlAudio> OpenAlAudio::open(const SoundSource& sounds, const char* device_name) {
  auto state = std::make_unique<State>();
  state->device = alcOpenDevice(device_name);
  if (state->device == nullptr) return nullptr;
  state->context = alcCreateContext(state->device, nullptr);
  if (state->context == nullptr || alcMakeContextCurrent(state->context) == ALC_FALSE) return nullptr;
  state->can_check_connection = alcIsExtensionPresent(state->device, "ALC_EXT_disconnect") == ALC_TRUE;

  alGetError();
  state->buffers.resize(static_cast<std::size_t>(std::max(0, sounds.count)));
  alGenBuffers(static_cast<ALsizei>(state->buffers.size()), state->buffers.data());
  if (alGetError() != AL_NO_ERROR) return nullptr;
  state->buffers_made = true;
  for (int s = 0; s < static_cast<int>(state->buffers.size()); ++s) {
    const Pcm pcm = sounds.make(s);
    alBufferData(state->buffers[static_cast<std::size_t>(s)], AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.rate);
  }
  if (alGetError() != AL_NO_ERROR) return nullptr;

  alDistanceModel(AL_EXPONENT_DISTANCE);
  alSpeedOfSound(kSpeedOfSound);
  alDopplerFactor(kDopplerFactor);
  // The listener at the view's corner faces its middle, up being into the screen: what is drawn to the upper
  // right is heard on the right, what is drawn lower left on the left, and a flock from the left sweeps
  // across in front. (Facing into the screen instead would put every source at z 0 in line with one ear.)
  const double to_middle = std::hypot(kViewWidth / 2, kViewHeight / 2);
  const std::array<ALfloat, 6> orientation = {static_cast<ALfloat>(kViewWidth / 2 / to_middle),
                                              static_cast<ALfloat>(kViewHeight / 2 / to_middle),
                                              0,
                                              0,
                                              0,
                                              1};
  alListenerfv(AL_ORIENTATION, orientation.data());
  alListener3f(AL_POSITION, 0, 0, 0);
  state->plain.relative = true;
  if (alGetError() != AL_NO_ERROR) return nullptr;
  return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(state)));
}

OpenAlAudio::OpenAlAudio(std::unique_ptr<State> state) : state_(std::move(state)) {}

OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::listener_position(double x, double y, double z) {
  if (!state_->ready()) return;
  alListener3f(AL_POSITION, static_cast<float>(finite_or(x, 0)), static_cast<float>(finite_or(y, 0)),
               static_cast<float>(finite_or(z, 0)));
}

int OpenAlAudio::create_emitter() {
  state_->emitters.emplace_back();
  return static_cast<int>(state_->emitters.size()) - 1;
}

void OpenAlAudio::emitter_position(int emitter, double x, double y, double z) {
  Group* g = state_->emitter(emitter);
  if (g == nullptr) return;
  const bool ready = state_->ready();
  if (ready) state_->step();
  g->x = finite_or(x, 0);
  g->y = finite_or(y, 0);
  g->z = finite_or(z, 0);
  if (!ready) return;
  for (const Voice& v : g->voices) apply_place(*g, v.source);
}

void OpenAlAudio::emitter_velocity(int emitter, double vx, double vy, double vz) {
  Group* g = state_->emitter(emitter);
  if (g == nullptr) return;
  const bool ready = state_->ready();
  if (ready) state_->step();  // the old velocity up to now, the new one from now on
  g->vx = finite_or(vx, 0);
  g->vy = finite_or(vy, 0);
  g->vz = finite_or(vz, 0);
  if (!ready) return;
  for (const Voice& v : g->voices) apply_place(*g, v.source);
}

void OpenAlAudio::emitter_gain(int emitter, double gain) {
  Group* g = state_->emitter(emitter);
  if (g == nullptr) return;
  g->gain = finite_or(gain, 0);
  if (!state_->ready()) return;
  for (const Voice& v : g->voices) apply_level(*g, v.source);
}

void OpenAlAudio::emitter_pitch(int emitter, double pitch) {
  Group* g = state_->emitter(emitter);
  if (g == nullptr) return;
  g->pitch = finite_or(pitch, 1);
  if (!state_->ready()) return;
  for (const Voice& v : g->voices) apply_level(*g, v.source);
}

SoundHandle OpenAlAudio::play_on(int emitter, int sound, bool loop) {
  Group* g = state_->emitter(emitter);
  return g == nullptr ? -1 : state_->start(*g, sound, loop);
}

SoundHandle OpenAlAudio::play(int sound) {
  return state_->start(state_->plain, sound, false);
}

void OpenAlAudio::stop(SoundHandle handle) {
  Voice* v = state_->voice_of(handle);
  if (v == nullptr) return;
  v->handle = -1;
  if (state_->ready()) alSourceStop(v->source);
}

bool OpenAlAudio::live() {
  return state_->ready();
}

bool OpenAlAudio::sounding(SoundHandle handle) {
  Voice* v = state_->voice_of(handle);
  if (v == nullptr || !state_->ready()) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

int OpenAlAudio::sources() const {
  std::size_t count = state_->plain.voices.size();
  for (const Group& g : state_->emitters) count += g.voices.size();
  return static_cast<int>(count);
}

namespace {

// Whether this machine plainly has no way to play sound: no sound card nodes, no sound server socket,
// and no OpenAL driver named by the player. Opening the default device there only makes the sound
// libraries print their failures.
bool no_sound_system() {
#if defined(__EMSCRIPTEN__)
  return false;  // the browser's Web Audio is always there
#endif
  namespace fs = std::filesystem;
  std::error_code ec;
  if (std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER")) return false;
  if (fs::exists("/dev/snd", ec) || fs::exists("/dev/dsp", ec)) return false;
  if (const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR")) {
    const fs::path dir(runtime_dir);
    if (fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec)) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Audio> make_openal_audio(const SoundSource& sounds, const char* device_name) {
  if (device_name == nullptr && no_sound_system()) return std::make_unique<SilentAudio>();
  if (std::unique_ptr<OpenAlAudio> audio = OpenAlAudio::open(sounds, device_name)) return audio;
  return std::make_unique<SilentAudio>();
}

}  // namespace runtime

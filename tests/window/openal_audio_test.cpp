// The OpenAL sound backend: silent without a device; on a device, its handles, loops, stops and source pools.
#include "runtime/window/openal_audio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <thread>

#include "presentation/game_assets.h"
#include "presentation/sound_ids.h"
#include "runtime/headless_platform.h"

namespace {

using presentation::Sound;
using presentation::sound_id;
using runtime::OpenAlAudio;
using runtime::SoundHandle;

// OpenAL Soft picks its backend once, at its first call. Its null backend mixes in real time without a
// sound card, so the live tests run on any machine and never make a noise. A driver set by hand is kept.
const bool kMixWithoutOutput = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

bool whole(SoundHandle h) {
  return h >= 1 && h == std::floor(h);
}

// Waits up to two seconds for the sound to end.
bool ends(OpenAlAudio& audio, SoundHandle h) {
  for (int i = 0; i < 200 && audio.sounding(h); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !audio.sounding(h);
}

TEST(OpenAlAudio, WithoutADeviceTheGameGetsSilentAudioThatTakesEveryCall) {
  std::unique_ptr<runtime::Audio> audio =
      runtime::make_openal_audio(presentation::game_assets().sounds, "no such sound device");
  ASSERT_NE(dynamic_cast<runtime::SilentAudio*>(audio.get()), nullptr);

  audio->listener_position(0, 0, 0);
  const int fx = audio->create_emitter(), ambient = audio->create_emitter();
  EXPECT_NE(fx, ambient);
  audio->emitter_position(fx, -300, 1100, 0);
  audio->emitter_velocity(fx, 15, -15, 0);
  audio->emitter_gain(ambient, 0.5);
  audio->emitter_pitch(fx, 1.2);
  const SoundHandle flock = audio->play_on(fx, sound_id(Sound::flock), true);
  const SoundHandle tap = audio->play(sound_id(Sound::tap));
  EXPECT_NE(flock, tap);
  audio->stop(-1);
  audio->stop(flock);
  audio->stop(flock);
}

class LiveAudio : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kMixWithoutOutput);
    audio_ = OpenAlAudio::open(presentation::game_assets().sounds, nullptr);
    if (audio_ == nullptr) GTEST_SKIP() << "no OpenAL device here, not even the null one";
  }
  std::unique_ptr<OpenAlAudio> audio_;
};

TEST_F(LiveAudio, APlainSoundPlaysToItsEndAndItsSourceIsReused) {
  EXPECT_TRUE(audio_->live());
  const SoundHandle first = audio_->play(sound_id(Sound::tap));
  ASSERT_TRUE(whole(first));
  EXPECT_TRUE(audio_->sounding(first));
  ASSERT_TRUE(ends(*audio_, first));

  const SoundHandle second = audio_->play(sound_id(Sound::tap));
  EXPECT_TRUE(whole(second));
  EXPECT_NE(second, first);
  EXPECT_EQ(audio_->sources(), 1);
  // The old handle names a finished sound, not the one now on its source.
  audio_->stop(first);
  EXPECT_TRUE(audio_->sounding(second));
}

TEST_F(LiveAudio, ALoopPlaysOnUntilStoppedAndStrayStopsDoNothing) {
  const int fx = audio_->create_emitter();
  const SoundHandle loop = audio_->play_on(fx, sound_id(Sound::tap), true);  // far shorter than the wait
  const SoundHandle other = audio_->play(sound_id(Sound::up_up));
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_TRUE(audio_->sounding(loop));

  for (SoundHandle stray : {-1.0, 0.0, 0.5, 1e9, std::numeric_limits<double>::quiet_NaN()})
    audio_->stop(stray);
  EXPECT_TRUE(audio_->sounding(loop));
  EXPECT_TRUE(audio_->sounding(other));

  audio_->stop(loop);
  EXPECT_FALSE(audio_->sounding(loop));
  audio_->stop(loop);
  EXPECT_TRUE(audio_->sounding(other));
}

TEST_F(LiveAudio, AFullPoolGivesUpItsOldestOneShotAndKeepsItsLoop) {
  const int fx = audio_->create_emitter();
  const SoundHandle loop = audio_->play_on(fx, sound_id(Sound::flock), true);
  std::set<SoundHandle> handles{loop};
  SoundHandle oldest = -1, newest = -1;
  for (int i = 0; i < 20; ++i) {
    newest = audio_->play_on(fx, sound_id(Sound::up_up), false);
    if (i == 0) oldest = newest;
    EXPECT_TRUE(whole(newest));
    handles.insert(newest);
  }
  EXPECT_EQ(handles.size(), 21u);
  EXPECT_LE(audio_->sources(), 8);
  EXPECT_TRUE(audio_->sounding(loop));
  EXPECT_FALSE(audio_->sounding(oldest));
  EXPECT_TRUE(audio_->sounding(newest));
}

TEST_F(LiveAudio, WrongIdsAreRefusedAndOddLevelsDoNotBreakTheEmitter) {
  const int fx = audio_->create_emitter();
  EXPECT_EQ(audio_->play_on(fx + 1, sound_id(Sound::tap), false), -1);
  EXPECT_EQ(audio_->play_on(-1, sound_id(Sound::tap), false), -1);
  EXPECT_EQ(audio_->play(-1), -1);
  EXPECT_EQ(audio_->play(4), -1);
  audio_->emitter_gain(fx + 1, 1);
  audio_->emitter_position(-1, 0, 0, 0);

  // A fade that overshoots below 0, a pitch of 0, numbers that are no numbers: OpenAL would refuse them.
  const SoundHandle h = audio_->play_on(fx, sound_id(Sound::tap), true);
  audio_->emitter_gain(fx, -0.05);
  audio_->emitter_pitch(fx, 0);
  audio_->emitter_position(fx, std::numeric_limits<double>::infinity(), 0, 0);
  audio_->emitter_velocity(fx, std::numeric_limits<double>::quiet_NaN(), -15, 0);
  audio_->emitter_gain(fx, 1);
  audio_->emitter_pitch(fx, 1);
  audio_->emitter_position(fx, -300, 1100, 0);
  audio_->emitter_velocity(fx, 15, -15, 0);
  EXPECT_TRUE(audio_->live());
  EXPECT_TRUE(audio_->sounding(h));
}

}  // namespace

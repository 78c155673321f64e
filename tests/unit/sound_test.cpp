// The synthesised sounds: length, headroom, DC, clean edges of the one-shots, clean joins of the loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "presentation/sound_synth.h"

namespace {

using presentation::Pcm;
using presentation::Sound;
using presentation::synthesize;

constexpr double kFullScale = 32767;

struct Expect {
  Sound sound;
  const char* name;
  double min_seconds, max_seconds;
  bool loops;
};

constexpr Expect kSounds[] = {
    {Sound::tap, "tap", 0.04, 0.09, false},
    {Sound::up_up, "up_up", 0.45, 0.8, false},
    {Sound::flock, "flock", 1.8, 2.5, true},
    {Sound::ambience, "ambience", 5.0, 7.0, true},
};

double seconds(const Pcm& p) {
  return static_cast<double>(p.samples.size()) / p.rate;
}

int peak(const Pcm& p, std::size_t from, std::size_t to) {
  int top = 0;
  for (std::size_t i = from; i < to; ++i) top = std::max(top, std::abs(static_cast<int>(p.samples[i])));
  return top;
}

std::size_t samples_in(const Pcm& p, double s) {
  return static_cast<std::size_t>(s * p.rate);
}

TEST(SoundSynth, EverySoundHasItsLengthHeadroomAndNoOffset) {
  for (const Expect& e : kSounds) {
    SCOPED_TRACE(e.name);
    const Pcm p = synthesize(e.sound);
    ASSERT_GE(p.rate, 16000);
    ASSERT_LE(p.rate, 48000);
    EXPECT_GE(seconds(p), e.min_seconds);
    EXPECT_LE(seconds(p), e.max_seconds);

    // Loud enough to hear, never clipped: below 90 % of full scale.
    const int top = peak(p, 0, p.samples.size());
    EXPECT_GT(top, 0.3 * kFullScale);
    EXPECT_LT(top, 0.9 * kFullScale);

    double sum = 0;
    for (std::int16_t s : p.samples) sum += s;
    EXPECT_LT(std::abs(sum / static_cast<double>(p.samples.size())), 0.005 * kFullScale);
  }
}

TEST(SoundSynth, OneShotsRiseFromSilenceAndDieAway) {
  for (const Expect& e : kSounds) {
    if (e.loops) continue;
    SCOPED_TRACE(e.name);
    const Pcm p = synthesize(e.sound);
    const std::size_t n = p.samples.size();
    const int top = peak(p, 0, n);
    EXPECT_LE(std::abs(p.samples.front()), 2);
    EXPECT_LE(std::abs(p.samples.back()), 2);
    // An attack, not a step: the first half millisecond stays well under the peak.
    EXPECT_LT(peak(p, 0, samples_in(p, 0.0005)), top / 2);
    // A tail, not a cut: the last 5 ms is almost silent.
    EXPECT_LT(peak(p, n - samples_in(p, 0.005), n), top / 20);
  }
}

// Sample i of a loop played over and over.
double looped(const Pcm& p, long i) {
  const long n = static_cast<long>(p.samples.size());
  return p.samples[static_cast<std::size_t>(((i % n) + n) % n)];
}

// How far each sample of a loop lies from what a linear predictor, fitted to the whole loop, expects from the
// samples before it. Tones and coloured noise are predictable; a click is not, so it stands out here even
// under noise that hides it from a plain look at the samples.
std::vector<double> prediction_errors(const Pcm& p) {
  constexpr int order = 16;
  const long n = static_cast<long>(p.samples.size());
  std::vector<double> r(order + 1, 0.0);
  for (int k = 0; k <= order; ++k) {
    for (long i = 0; i < n; ++i) r[k] += looped(p, i) * looped(p, i + k);
  }
  // Levinson-Durbin: a[0] = 1 and the error e[i] = sum of a[k] * x[i - k].
  std::vector<double> a(order + 1, 0.0);
  a[0] = 1;
  double power = r[0];
  for (int m = 1; m <= order; ++m) {
    double acc = r[m];
    for (int j = 1; j < m; ++j) acc += a[j] * r[m - j];
    const double k = -acc / power;
    const std::vector<double> prev = a;
    for (int j = 1; j < m; ++j) a[j] = prev[j] + k * prev[m - j];
    a[m] = k;
    power *= 1 - k * k;
  }
  std::vector<double> e(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) {
    for (int k = 0; k <= order; ++k) e[static_cast<std::size_t>(i)] += a[k] * looped(p, i - k);
  }
  return e;
}

double looped_rms(const Pcm& p, long from, long count) {
  double sum = 0;
  for (long i = from; i < from + count; ++i) sum += looped(p, i) * looped(p, i);
  return std::sqrt(sum / static_cast<double>(count));
}

TEST(SoundSynth, LoopsJoinWithoutAClickOrALevelJump) {
  for (const Expect& e : kSounds) {
    if (!e.loops) continue;
    SCOPED_TRACE(e.name);
    const Pcm p = synthesize(e.sound);
    const long n = static_cast<long>(p.samples.size());

    // No click: across the join (the first samples, whose history is the loop's end) the prediction error
    // stays within four times its usual size.
    const std::vector<double> errors = prediction_errors(p);
    double sum = 0;
    for (double v : errors) sum += v * v;
    const double usual = std::sqrt(sum / static_cast<double>(n));
    for (std::size_t i = 0; i < 32; ++i) EXPECT_LT(std::abs(errors[i]), 4 * usual) << "sample " << i;

    // No dip or swell: the 40 ms around the join is about as loud as a typical 40 ms of the loop.
    const long window = static_cast<long>(samples_in(p, 0.04));
    std::vector<double> levels;
    for (long from = 0; from + window <= n; from += window / 2) levels.push_back(looped_rms(p, from, window));
    std::nth_element(levels.begin(), levels.begin() + static_cast<long>(levels.size() / 2), levels.end());
    const double typical = levels[levels.size() / 2];
    const double at_join = looped_rms(p, -window / 2, window);
    EXPECT_GT(at_join, typical / 2);
    EXPECT_LT(at_join, typical * 2);
  }
}

TEST(SoundSynth, SameSamplesEveryTime) {
  for (const Expect& e : kSounds) {
    SCOPED_TRACE(e.name);
    const Pcm a = synthesize(e.sound), b = synthesize(e.sound);
    EXPECT_EQ(a.rate, b.rate);
    EXPECT_TRUE(a.samples == b.samples);
  }
}

}  // namespace

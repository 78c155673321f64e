// Synthesis of the tap, the objective chime, the bird flock loop and the map ambience.
#include "presentation/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace presentation {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

// xorshift32 with a fixed seed per sound, so every start makes the same samples.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {  // uniform in [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }
  double uniform(double lo, double hi) { return lo + (hi - lo) * 0.5 * (next() + 1.0); }

 private:
  std::uint32_t state_;
};

// Zero-delay-feedback state-variable filter: stable while its cutoff sweeps.
class Svf {
 public:
  void tune(double cutoff, double q, int rate) {
    const double g = std::tan(kPi * cutoff / rate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  void run(double x) {
    const double v3 = x - ic2_;
    band_ = a1_ * ic1_ + a2_ * v3;
    low_ = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * band_ - ic1_;
    ic2_ = 2 * low_ - ic2_;
    high_ = x - k_ * band_ - low_;
  }
  double band() const { return band_; }
  double low() const { return low_; }
  double high() const { return high_; }

 private:
  double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0, band_ = 0, low_ = 0, high_ = 0;
};

// A sine by rotation, far cheaper than std::sin per sample. From phase 0 it starts in silence.
class Sine {
 public:
  Sine(double cycles_per_sample, double phase = 0)
      : c_(std::cos(phase)),
        s_(std::sin(phase)),
        cr_(std::cos(kTwoPi * cycles_per_sample)),
        sr_(std::sin(kTwoPi * cycles_per_sample)) {}
  double next() {
    const double out = s_;
    const double c = c_ * cr_ - s_ * sr_;
    s_ = c_ * sr_ + s_ * cr_;
    c_ = c;
    return out;
  }

 private:
  double c_, s_, cr_, sr_;
};

// 0 at x <= 0 rising smoothly to 1 at x >= 1.
double ease(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * std::cos(kPi * x);
}

// Fade in over `in` seconds from the start and out over `out` seconds before `length`.
double edges(double t, double length, double in, double out) {
  return ease(t / in) * ease((length - t) / out);
}

int wrap(long i, int n) {
  const long m = i % n;
  return static_cast<int>(m < 0 ? m + n : m);
}

Pcm to_pcm(int rate, const std::vector<double>& x, double peak) {
  double top = 0;
  for (double v : x) top = std::max(top, std::abs(v));
  const double scale = top > 0 ? peak * 32767.0 / top : 0.0;
  Pcm pcm{rate, std::vector<std::int16_t>(x.size())};
  const double* in = x.data();
  std::int16_t* out = pcm.samples.data();
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double v = in[i] * scale;
    out[i] = static_cast<std::int16_t>(v + (v < 0 ? -0.5 : 0.5));  // peak <= 1 keeps this in range
  }
  return pcm;
}

// A soft wooden knock: a small bar's first mode with its inharmonic overtones, bending down a touch as it is
// struck, and a few milliseconds of band-passed noise for the contact.
Pcm tap() {
  constexpr int rate = 44100;
  constexpr double length = 0.06;
  const int n = static_cast<int>(length * rate);
  std::vector<double> x(n);
  Noise noise(0x5eed7a9u);
  Svf contact;
  contact.tune(2400, 0.8, rate);
  double p1 = 0, p2 = 0, p3 = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double bend = 1 + 0.06 * std::exp(-t / 0.004);
    p1 += kTwoPi * 560 * bend / rate;
    p2 += kTwoPi * 560 * 2.76 * bend / rate;
    p3 += kTwoPi * 560 * 5.40 / rate;
    const double body = std::sin(p1) * std::exp(-t / 0.016) + 0.30 * std::sin(p2) * std::exp(-t / 0.006) +
                        0.10 * std::sin(p3) * std::exp(-t / 0.0025);
    contact.run(noise.next());
    const double knock = t < 0.004 ? 0.5 * contact.band() * (1 - ease(t / 0.004)) : 0.0;
    x[i] = (body + knock) * edges(t, length, 0.0012, 0.02);
  }
  return to_pcm(rate, x, 0.5);
}

struct Partial {
  double ratio, level, decay;  // decay: seconds to fall by 1/e
};

// A small bell: harmonic partials with a slightly detuned twin for shimmer and one glassy inharmonic.
constexpr std::array<Partial, 5> kChime = {{
    {1.0, 1.0, 0.20},
    {1.004, 0.30, 0.26},
    {2.0, 0.36, 0.11},
    {3.0, 0.14, 0.06},
    {4.18, 0.08, 0.03},
}};

void add_chime(std::vector<double>& x, int rate, double at, double freq, double level, Noise& noise) {
  const int first = static_cast<int>(at * rate);
  const int attack = static_cast<int>(0.004 * rate);
  for (const Partial& p : kChime) {
    Sine osc(freq * p.ratio / rate);
    const double fall = std::exp(-1.0 / (p.decay * rate));
    double env = p.level * level;
    for (int i = first; i < static_cast<int>(x.size()); ++i) {
      const double rise = i - first < attack ? ease(static_cast<double>(i - first) / attack) : 1.0;
      x[i] += osc.next() * env * rise;
      env *= fall;
    }
  }
  // The strike: a glint of high noise that rings off in a few milliseconds.
  Svf glint;
  glint.tune(7000, 0.7, rate);
  const int glint_length = static_cast<int>(0.02 * rate);
  for (int k = 0; k < glint_length && first + k < static_cast<int>(x.size()); ++k) {
    glint.run(noise.next());
    const double t = static_cast<double>(k) / rate;
    x[first + k] += 0.05 * level * glint.high() * ease(t / 0.001) * std::exp(-t / 0.005);
  }
}

// A rising fourth, G5 to C6: the second note is the louder, so the phrase lands on it.
Pcm up_up() {
  constexpr int rate = 44100;
  constexpr double length = 0.62;
  const int n = static_cast<int>(length * rate);
  std::vector<double> x(n, 0.0);
  Noise noise(0xc41e5u);
  add_chime(x, rate, 0.0, 783.99, 0.75, noise);
  add_chime(x, rate, 0.13, 1046.50, 1.0, noise);
  for (int i = 0; i < n; ++i) x[i] *= edges(static_cast<double>(i) / rate, length, 0.001, 0.08);
  return to_pcm(rate, x, 0.7);
}

// One wing beat: a puff of band-limited noise that drops in pitch as the wing comes down.
constexpr double kFlapLength = 0.05;

std::vector<double> flap_envelope(int rate) {
  std::vector<double> env(static_cast<std::size_t>(kFlapLength * rate));
  for (std::size_t k = 0; k < env.size(); ++k) {
    const double t = static_cast<double>(k) / rate;
    env[k] = ease(t / 0.007) * std::exp(-t / 0.012) * (1 - ease((t - 0.04) / 0.01));
  }
  return env;
}

void add_flap(std::vector<double>& x, int rate, const std::vector<double>& envelope, long start,
              double centre, double level, Noise& noise) {
  const int n = static_cast<int>(x.size());
  const int length = static_cast<int>(envelope.size());
  const double* env = envelope.data();
  double* out = x.data();
  int at = wrap(start, n);
  Svf air;
  const double dull = 1 - std::exp(-kTwoPi * 5000 / rate);  // feathers, not hiss
  double soft = 0;
  for (int k = 0; k < length; ++k) {
    if (k % 16 == 0) air.tune(centre * (1.3 - 0.6 * k / length), 1.1, rate);
    air.run(noise.next());
    soft += dull * (air.band() + 0.3 * air.low() - soft);
    out[at] += level * env[k] * soft;
    if (++at == n) at = 0;
  }
}

// A short "tsip": a sine swept up and back down under a bell-shaped envelope, with a little second harmonic.
void add_chirp(std::vector<double>& x, int rate, long start, double length, double base, double sweep,
               double level) {
  const int n = static_cast<int>(x.size());
  const int count = static_cast<int>(length * rate);
  double phase = 0;
  for (int k = 0; k < count; ++k) {
    const double u = static_cast<double>(k) / count;
    phase += kTwoPi * (base + sweep * std::sin(kPi * u)) / rate;
    const double env = std::sin(kPi * u) * std::sin(kPi * u);
    x[wrap(start + k, n)] += level * env * (std::sin(phase) + 0.2 * std::sin(2 * phase));
  }
}

// Five birds beating their wings 9 to 13 times a second, and a few calls. Every event is written around the
// loop, so one that runs past the end carries on at the start and the loop has no seam.
Pcm flock() {
  constexpr int rate = 44100;  // full rate: a lower one, resampled, leaves faint images above the calls
  constexpr int n = 2 * rate;
  std::vector<double> x(n, 0.0);
  Noise noise(0xf10c4u);
  const std::vector<double> envelope = flap_envelope(rate);
  for (int bird = 0; bird < 5; ++bird) {
    // A whole number of beats per loop keeps each bird's rhythm steady across the join.
    const int beats = static_cast<int>(std::lround(2.0 * noise.uniform(9, 13)));
    const double period = static_cast<double>(n) / beats;
    const double phase = noise.uniform(0, period);
    const double centre = noise.uniform(700, 1300);
    const double loudness = noise.uniform(0.5, 1.0);
    for (int b = 0; b < beats; ++b) {
      const double at = phase + period * (b + noise.uniform(-0.1, 0.1));
      add_flap(x, rate, envelope, std::lround(at), centre * noise.uniform(0.92, 1.08),
               loudness * noise.uniform(0.6, 1.0), noise);
    }
  }
  for (int call = 0; call < 4; ++call) {
    const double at = (call + noise.uniform(0.1, 0.7)) * n / 4;
    const double base = noise.uniform(2600, 3300);
    const double sweep = noise.uniform(500, 1200);
    const int notes = call % 2 == 0 ? 2 : 1;
    for (int note = 0; note < notes; ++note) {
      add_chirp(x, rate, std::lround(at + note * 0.09 * rate), noise.uniform(0.05, 0.08), base, sweep, 0.12);
    }
  }
  return to_pcm(rate, x, 0.7);
}

// One cycle of the pad's voice: a soft, rounded tone with quickly thinning harmonics.
constexpr int kTable = 2048;
std::array<double, kTable + 1> pad_wave() {
  constexpr std::array<double, 5> harmonics = {1.0, 0.42, 0.2, 0.09, 0.04};
  std::array<double, kTable + 1> table{};
  for (int j = 0; j <= kTable; ++j) {
    for (std::size_t h = 0; h < harmonics.size(); ++h) {
      table[j] += harmonics[h] * std::sin(kTwoPi * static_cast<double>(h + 1) * j / kTable);
    }
  }
  return table;
}

struct PadVoice {
  double freq, level;
  int breaths;  // swells per loop
};

// An open C chord (C3 G3 D4 E4) that breathes slowly.
constexpr std::array<PadVoice, 4> kPad = {{
    {130.81, 0.9, 1},
    {196.00, 0.65, 2},
    {293.66, 0.45, 1},
    {329.63, 0.4, 3},
}};

// The map's calm: gusting wind over a soft chord, six seconds around.
Pcm ambience() {
  constexpr int rate = 22050;  // wind and pad keep nothing worth hearing above 5 kHz; half the work
  constexpr int n = 6 * rate;
  constexpr int blend = 3 * rate / 4;
  Noise noise(0xa4b1e7u);

  // Wind: noise through a band that opens with each gust, over a low rumble. It is rendered past the loop's
  // end and that tail is blended into the start, so the filters' motion runs on across the join. The gusts
  // repeat exactly once per loop.
  std::vector<double> wind(n + blend);
  constexpr int step = 20;  // the gusts move slowly: retune every few samples
  static_assert(n % step == 0, "the gusts must repeat exactly once per loop");
  Sine gust1(1.0 * step / n, 0.3), gust2(3.0 * step / n, 2.1);
  Svf band;
  const double hush = 1 - std::exp(-kTwoPi * 1500 / rate);  // a gentle low-pass: wind hushes, not hisses
  const double deep = 1 - std::exp(-kTwoPi * 140 / rate);
  double gust = 0, soft = 0, rumble1 = 0, rumble2 = 0;
  for (int i = 0; i < n + blend; ++i) {
    if (i % step == 0) {
      gust = 0.6 + 0.25 * gust1.next() + 0.15 * gust2.next();
      band.tune(280 + 520 * gust, 0.9, rate);
    }
    const double w = noise.next();
    band.run(w);
    soft += hush * (band.band() * gust - soft);
    rumble1 += deep * (w - rumble1);
    rumble2 += deep * (rumble1 - rumble2);
    wind[i] = soft + 1.2 * rumble2;
  }
  std::vector<double> x(wind.begin(), wind.begin() + n);
  for (int i = 0; i < blend; ++i) {
    const double u = 0.5 * kPi * i / blend;  // equal power: the two noises are unrelated
    x[i] = wind[i] * std::sin(u) + wind[n + i] * std::cos(u);
  }

  // Pad: each frequency is a whole number of cycles per loop, stepped with an exact integer phase, so it
  // closes on itself. Each note has a twin one cycle per loop higher: a slow chorus that also repeats.
  const std::array<double, kTable + 1> wave = pad_wave();
  const double* w = wave.data();
  constexpr double to_table = static_cast<double>(kTable) / n;
  for (const PadVoice& v : kPad) {
    const long cycles = std::lround(v.freq * n / rate);
    long phase = static_cast<long>(noise.uniform(0, n));
    long twin = static_cast<long>(noise.uniform(0, n));
    Sine breath(static_cast<double>(v.breaths) / n, noise.uniform(0, kTwoPi));
    double* out = x.data();
    for (int i = 0; i < n; ++i) {
      const double p1 = static_cast<double>(phase) * to_table, p2 = static_cast<double>(twin) * to_table;
      const int j1 = static_cast<int>(p1), j2 = static_cast<int>(p2);
      const double s1 = w[j1] + (p1 - j1) * (w[j1 + 1] - w[j1]);
      const double s2 = w[j2] + (p2 - j2) * (w[j2 + 1] - w[j2]);
      out[i] += (s1 + 0.35 * s2) * v.level * 0.1 * (0.72 + 0.28 * breath.next());
      phase += cycles;
      if (phase >= n) phase -= n;
      twin += cycles + 1;
      if (twin >= n) twin -= n;
    }
  }
  return to_pcm(rate, x, 0.5);
}

}  // namespace

Pcm synthesize(Sound s) {
  switch (s) {
    case Sound::tap:
      return tap();
    case Sound::up_up:
      return up_up();
    case Sound::flock:
      return flock();
    case Sound::ambience:
      return ambience();
  }
  return {44100, {}};
}

}  // namespace presentation

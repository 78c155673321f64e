// Particle motion, size and life per kind. Particles take their draws from their own generator so that
// effects never change the game's random sequence.
#include "presentation/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace presentation {

namespace {

enum class Shape { disk, square };

struct KindSpec {
  Shape shape;
  double size_lo, size_hi, size_step;
  runtime::Colour colour;
  double alpha, speed_lo, speed_hi, gravity, life_lo, life_hi;
  bool additive;
};

const KindSpec& spec(ParticleKind k) {
  static const KindSpec specs[] = {
      {Shape::square, 0.1, 0.2, -0.001, runtime::kWhite, 0.5, 0.2, 0.5, 0.02, 100, 150, true},
      {Shape::disk, 0.4, 0.8, -0.025, runtime::Colour::hex(0x008000), 0.8, 7, 10, 0, 100, 150, false},
      {Shape::disk, 0.4, 0.9, -0.025, runtime::Colour::hex(0x008000), 0.8, 7, 10, 0, 100, 150, false},
      {Shape::disk, 0.2, 0.3, -0.025, runtime::Colour::hex(0xEED300), 0.8, 15, 30, 0, 100, 150, false},
      {Shape::disk, 0.1, 0.2, -0.005, runtime::kWhite, 0.5, 10, 20, 0, 300, 500, true},
  };
  return specs[static_cast<int>(k)];
}

// A shape's base size: the radius of a disk, half the side of a square.
constexpr double kBaseSize = 16;
// Every particle turns this many degrees a frame, counter-clockwise, whatever its motion.
constexpr double kTurn = 0.01;

}  // namespace

int Particles::create_emitter() {
  streams_.push_back({});
  return static_cast<int>(streams_.size()) - 1;
}

void Particles::emit_one(ParticleKind kind, double x, double y) {
  const KindSpec& s = spec(kind);
  double dir = rng_.real(360) * std::numbers::pi / 180;
  double speed = s.speed_lo + rng_.real(s.speed_hi - s.speed_lo);
  double size = s.size_lo + rng_.real(s.size_hi - s.size_lo);
  double life = s.life_lo + rng_.real(s.life_hi - s.life_lo);
  particles_.push_back({x, y, speed * std::cos(dir), -speed * std::sin(dir), size, s.size_step, s.alpha, life,
                        rng_.real(360), kind});
}

void Particles::burst_at(const runtime::Pointer& pointer, int emitter, ParticleKind kind, int count,
                         double half_width, double half_height) {
  burst(emitter, kind, pointer.window_x - half_width, pointer.window_y - half_height,
        pointer.window_x + half_width, pointer.window_y + half_height, count);
}

void Particles::burst(int, ParticleKind kind, double x1, double y1, double x2, double y2, int count) {
  for (int i = 0; i < count; ++i) emit_one(kind, x1 + rng_.real(x2 - x1), y1 + rng_.real(y2 - y1));
}

void Particles::stream(int emitter, ParticleKind kind, double x, double y, double radius, int per_frame) {
  if (emitter < 0 || static_cast<std::size_t>(emitter) >= streams_.size()) return;
  streams_[static_cast<std::size_t>(emitter)] = {kind, x, y, radius, per_frame};
}

void Particles::step() {
  for (const Stream& s : streams_)
    for (int i = 0; i < s.per_frame; ++i) {
      // Box-Muller for the Gaussian spread of the touch trail.
      double u = std::max(1e-12, rng_.real(1)), v = rng_.real(1);
      double m = std::sqrt(-2 * std::log(u)) * s.radius / 4;
      emit_one(s.kind, s.x + m * std::cos(2 * std::numbers::pi * v),
               s.y + m * std::sin(2 * std::numbers::pi * v));
    }
  for (Particle& p : particles_) {
    p.x += p.vx;
    p.y += p.vy;
    p.vy -= spec(p.kind).gravity;
    p.size += p.size_step;
    p.orientation += kTurn;
    p.life -= 1;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0 || p.size <= 0; });
}

void Particles::draw(runtime::Canvas& canvas) const {
  for (const Particle& p : particles_) {
    const KindSpec& s = spec(p.kind);
    canvas.set_additive(s.additive);
    const double half = kBaseSize * p.size;
    if (s.shape == Shape::disk) {
      canvas.circle(p.x, p.y, half, s.colour, p.alpha);
      continue;
    }
    // A square is a line as wide as it is long, run through the centre along the orientation.
    const double a = p.orientation * std::numbers::pi / 180;
    const double dx = half * std::cos(a), dy = -half * std::sin(a);
    canvas.line(p.x - dx, p.y - dy, p.x + dx, p.y + dy, 2 * half, s.colour, p.alpha);
  }
  canvas.set_additive(false);
}

}  // namespace presentation

// The one particle system of the game: emitters, bursts in a region and streams, drawn in one batch as
// disks and turning squares.
#pragma once

#include <vector>

#include "runtime/canvas.h"
#include "runtime/pointer.h"
#include "runtime/random.h"

namespace presentation {

enum class ParticleKind { click, buy, sell, own2, unlock };

class Particles {
 public:
  explicit Particles(runtime::Random& rng) : rng_(rng) {}

  int create_emitter();
  // Emits `count` particles of `kind` spread over the rectangle (window pixels).
  void burst(int emitter, ParticleKind kind, double x1, double y1, double x2, double y2, int count);
  // The burst of a tap: over a rectangle `half_width` by `half_height` either side of the pointer.
  void burst_at(const runtime::Pointer& pointer, int emitter, ParticleKind kind, int count,
                double half_width = 20, double half_height = 20);
  // Sets a stream of `per_frame` particles around (x, y) with a Gaussian spread; 0 stops it.
  void stream(int emitter, ParticleKind kind, double x, double y, double radius, int per_frame);

  void step();
  void draw(runtime::Canvas& canvas) const;
  std::size_t live() const { return particles_.size(); }

 private:
  struct Particle {
    double x, y, vx, vy, size, size_step, alpha, life;
    double orientation;  // degrees, counter-clockwise
    ParticleKind kind;
  };
  struct Stream {
    ParticleKind kind = ParticleKind::click;
    double x = 0, y = 0, radius = 0;
    int per_frame = 0;
  };
  void emit_one(ParticleKind kind, double x, double y);

  runtime::Random& rng_;
  std::vector<Particle> particles_;
  std::vector<Stream> streams_;
};

}  // namespace presentation

// The particle shapes: the touch trail's squares at random orientations that turn slowly, and the bursts'
// disks.
#include "presentation/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "recording_canvas.h"

namespace {

using testing_support::Op;
using testing_support::RecordingCanvas;

struct Square {
  double cx, cy, side, degrees;
};

// A square is drawn as a line as wide as it is long; its orientation is the line's direction.
std::vector<Square> squares(const RecordingCanvas& canvas) {
  std::vector<Square> out;
  for (const auto* d : canvas.all(Op::line)) {
    const double dx = d->v[2] - d->v[0], dy = d->v[3] - d->v[1];
    EXPECT_NEAR(std::hypot(dx, dy), d->v[4], 1e-9) << "as wide as it is long";
    out.push_back({(d->v[0] + d->v[2]) / 2, (d->v[1] + d->v[3]) / 2, d->v[4],
                   std::atan2(-dy, dx) * 180 / std::numbers::pi});
  }
  return out;
}

TEST(Particles, TheTouchTrailLeavesSquaresThatTurnSlowly) {
  runtime::Random rng(11);
  presentation::Particles particles(rng);
  const int trail = particles.create_emitter();
  particles.stream(trail, presentation::ParticleKind::click, 500, 400, 20, 3);
  for (int i = 0; i < 4; ++i) particles.step();
  particles.stream(trail, presentation::ParticleKind::click, 500, 400, 20, 0);

  RecordingCanvas canvas;
  particles.draw(canvas);
  EXPECT_TRUE(canvas.all(Op::circle).empty());
  const std::vector<Square> before = squares(canvas);
  ASSERT_EQ(before.size(), 12u);
  double lowest = 360, highest = -360;
  for (const Square& s : before) {
    // Size 0.1 to 0.2 of a 16-pixel half side, less 0.001 a frame.
    EXPECT_GT(s.side, 3.1);
    EXPECT_LT(s.side, 6.4);
    lowest = std::min(lowest, s.degrees);
    highest = std::max(highest, s.degrees);
  }
  EXPECT_GT(highest - lowest, 30) << "each square starts at an orientation of its own";

  for (int i = 0; i < 90; ++i) particles.step();
  canvas.clear();
  particles.draw(canvas);
  const std::vector<Square> after = squares(canvas);
  ASSERT_EQ(after.size(), before.size()) << "no particle has lived out its life yet";
  for (std::size_t i = 0; i < after.size(); ++i) {
    // 90 frames at 0.01 degrees a frame, counter-clockwise, while the square itself drifts.
    EXPECT_NEAR(std::remainder(after[i].degrees - before[i].degrees, 360), 0.9, 1e-6) << i;
    EXPECT_NE(after[i].cy, before[i].cy);
  }
}

TEST(Particles, BurstsAreDisks) {
  runtime::Random rng(3);
  presentation::Particles particles(rng);
  const int emitter = particles.create_emitter();
  particles.burst(emitter, presentation::ParticleKind::buy, 0, 0, 40, 40, 5);
  particles.burst(emitter, presentation::ParticleKind::unlock, 0, 0, 40, 40, 5);
  RecordingCanvas canvas;
  particles.draw(canvas);
  EXPECT_EQ(canvas.all(Op::circle).size(), 10u);
  EXPECT_TRUE(canvas.all(Op::line).empty());
}

}  // namespace

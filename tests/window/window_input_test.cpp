// The window's pointer and pacing: events folded into frames without losing or doubling a tap, and frames
// held at 30 a second through slow frames and long stalls.
#include <gtest/gtest.h>

#include <chrono>

#include "runtime/window/frame_pacer.h"
#include "runtime/window/pointer_tracker.h"

namespace {

using runtime::window::FramePacer;
using runtime::window::PointerTracker;

TEST(WindowPointer, FoldsEventsIntoFrames) {
  PointerTracker t;
  // Nothing happened: nothing pressed.
  runtime::Pointer p = t.next_frame();
  EXPECT_FALSE(p.pressed || p.held || p.released);

  // A click inside one frame is a press and a release in that frame, judged where it went down.
  t.move(10, 10);
  t.down(100, 200);
  t.up(105, 200);
  p = t.next_frame();
  EXPECT_TRUE(p.pressed);
  EXPECT_TRUE(p.released);
  EXPECT_FALSE(p.held);
  EXPECT_DOUBLE_EQ(p.x, 100);
  EXPECT_DOUBLE_EQ(p.y, 200);
  EXPECT_DOUBLE_EQ(p.window_x, 100);
  p = t.next_frame();
  EXPECT_FALSE(p.pressed || p.released || p.held);
  EXPECT_DOUBLE_EQ(p.x, 105);  // the pointer is where it was last seen

  // A drag: pressed once, held while moving, released once.
  t.down(10, 20);
  t.move(30, 40);
  p = t.next_frame();
  EXPECT_TRUE(p.pressed && p.held && !p.released);
  EXPECT_DOUBLE_EQ(p.x, 10);
  p = t.next_frame();
  EXPECT_TRUE(!p.pressed && p.held && !p.released);
  EXPECT_DOUBLE_EQ(p.x, 30);
  EXPECT_DOUBLE_EQ(p.y, 40);
  t.move(50, 60);
  t.up(50, 60);
  p = t.next_frame();
  EXPECT_TRUE(!p.pressed && !p.held && p.released);
  EXPECT_DOUBLE_EQ(p.x, 50);
}

// Whether the player plays by touch: the last press or move tells, so a mouse after a finger is a mouse.
TEST(WindowPointer, TellsAFingerFromTheMouse) {
  PointerTracker t;
  EXPECT_FALSE(t.next_frame().touch);
  t.down(100, 100, true);
  EXPECT_TRUE(t.next_frame().touch);
  t.up(100, 100, true);
  EXPECT_TRUE(t.next_frame().touch) << "still the finger's, lifted";
  EXPECT_TRUE(t.next_frame().touch) << "until something else moves the pointer";
  t.move(120, 100);
  EXPECT_FALSE(t.next_frame().touch);
}

TEST(WindowPointer, DoubleClickInOneFrameGivesTwoTaps) {
  PointerTracker t;
  t.down(1, 1);
  t.up(1, 1);
  t.down(2, 2);
  t.up(2, 2);
  runtime::Pointer first = t.next_frame();
  runtime::Pointer second = t.next_frame();
  runtime::Pointer third = t.next_frame();
  EXPECT_TRUE(first.pressed && first.released);
  EXPECT_DOUBLE_EQ(first.x, 1);
  EXPECT_TRUE(second.pressed && second.released);
  EXPECT_DOUBLE_EQ(second.x, 2);
  EXPECT_FALSE(third.pressed || third.released);
}

TEST(WindowPointer, StrayReleasesAndRepeatedPressesAreNotTaps) {
  PointerTracker t;
  t.up(5, 5);  // a release without a press, e.g. of a press that began outside the window
  runtime::Pointer p = t.next_frame();
  EXPECT_FALSE(p.released || p.pressed);
  t.down(5, 5);
  p = t.next_frame();
  EXPECT_TRUE(p.pressed);
  t.down(6, 6);  // a second source going down while held adds no press
  p = t.next_frame();
  EXPECT_FALSE(p.pressed);
  EXPECT_TRUE(p.held);
}

TEST(WindowPacing, ThirtyFramesASecondWhateverTheFramesCost) {
  using namespace std::chrono;
  FramePacer pacer;
  const auto start = FramePacer::Clock::time_point{} + seconds(100);
  // Frames that take 5 ms: each deadline one frame after the last, so 30 frames span one second.
  auto now = start;
  FramePacer::Clock::time_point deadline;
  for (int i = 0; i < 30; ++i) {
    deadline = pacer.next_deadline(now);
    now = deadline + milliseconds(5);
  }
  EXPECT_EQ(deadline - start, 30 * FramePacer::kFrame);

  // One frame of 80 ms: the next deadlines lie in the past until the count has caught up with the clock.
  now = deadline + milliseconds(80);
  auto late = pacer.next_deadline(now);
  EXPECT_LT(late, now);
  EXPECT_EQ(late - start, 31 * FramePacer::kFrame);

  // A stall of two seconds is not made up frame by frame: the next frame is due at once and the pace goes
  // on from there.
  now = late + seconds(2);
  auto after_stall = pacer.next_deadline(now);
  EXPECT_EQ(after_stall, now);
  EXPECT_EQ(pacer.next_deadline(now + milliseconds(1)), now + FramePacer::kFrame);
}

}  // namespace

// Bird flocks start outside the view: in play and on the title, every bird flies in across the view before
// it leaves, and a ground's flock sound lasts until the first bird has flown out. Birds are drawn over the
// world.
#include "grounds/bird_flock.h"

#include <gtest/gtest.h>

#include <map>

#include "app/title_screen.h"
#include "presentation/sprite_ids.h"
#include "recording_canvas.h"
#include "runtime/world.h"
#include "test_session.h"

namespace {

using testing_support::GameTest;

// Follows every bird of a world frame by frame: whether it was ever in the view, and how many left
// without having been in it.
struct FlockWatch {
  std::map<const grounds::Bird*, bool> seen_inside;
  int unseen_gone = 0;

  // Call once a frame; returns the number of birds alive.
  int look(const runtime::World& world) {
    std::map<const grounds::Bird*, bool> now;
    world.for_each([&](runtime::Entity& e) {
      if (auto* b = dynamic_cast<grounds::Bird*>(&e)) {
        const bool inside = !runtime::World::wholly_outside_room(b->box());
        now[b] = seen_inside[b] || inside;
      }
    });
    for (const auto& [bird, inside] : seen_inside)
      if (!now.contains(bird) && !inside) ++unseen_gone;
    seen_inside = now;
    return static_cast<int>(now.size());
  }
};

TEST_F(GameTest, EveryBirdOfAGroundsFlockCrossesTheViewAndTheSoundLastsTheCrossing) {
  launch(3);
  run(5);
  auto& ground0 = ground(0);
  for (int flock = 0; flock < 12; ++flock) {
    SCOPED_TRACE(flock);
    ground0.brunner = ground0.birdd - 1;
    FlockWatch watch;
    run(1);
    ASSERT_GE(watch.look(session->world()), 3);
    ASSERT_EQ(controller().aud_move, 1);
    int sound_frames = 0;
    for (int f = 0; f < 300 && watch.look(session->world()) > 0; ++f) {
      if (controller().aud_move == 1) ++sound_frames;
      ground0.brunner = 0;  // no second flock meanwhile
      run(1);
    }
    EXPECT_EQ(watch.look(session->world()), 0) << "every bird has flown out";
    EXPECT_EQ(watch.unseen_gone, 0) << "a bird left without crossing the view";
    EXPECT_GT(sound_frames, 60) << "the sound stops only when the first bird flies out";
    EXPECT_EQ(controller().aud_move, 0);
  }
}

TEST_F(GameTest, ABirdIsDrawnInFrontOfTheWorldMirroredWhenItFliesLeft) {
  launch();
  run(5);
  auto& bird = session->world().create<grounds::Bird>(500, 400, &game());
  bird.scale_x = -1;
  run(1);
  testing_support::RecordingCanvas canvas;
  bird.draw_world(canvas);
  const auto drawn = canvas.sprites(static_cast<int>(presentation::Sprite::bird));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0]->v[2], -1) << "mirrored";
  EXPECT_LT(bird.depth, estate(0, 15).depth) << "over the nearest building";
}

TEST(TitleFlocks, EveryTitleBirdCrossesTheView) {
  const auto folder = testing_support::fresh_folder();
  app::GameSession::Config config;
  config.save_dir = folder;
  config.seed = 5;
  config.durable = false;
  config.title_first = true;
  {
    app::GameSession session(config);
    FlockWatch watch;
    int birds = 0;
    for (int f = 0; f < 6000; ++f) {
      session.step();
      birds = std::max(birds, watch.look(session.world()));
    }
    EXPECT_GE(birds, 3);
    EXPECT_EQ(watch.unseen_gone, 0);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

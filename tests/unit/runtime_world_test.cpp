// The frame of the room: phase order, update groups, timers, creation and removal, sleep by area, hit masks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/headless_platform.h"
#include "runtime/world.h"

namespace {

using runtime::Entity;
using runtime::UpdateGroup;

// Runs a small world on the headless platform and reads back what its entities were asked to do.
// Probe entities append a line to one shared log from each callback, and the tests look at the
// order or absence of those lines after a step. Hit masks and the random source are checked
// directly, without the log.
struct Log {
  std::vector<std::string> lines;
};

// Lines have the form name:phase, so a test can select by entity with the prefix or by phase with
// the suffix.
class Probe : public Entity {
 public:
  Probe(Log& log, std::string name, UpdateGroup group) : Entity(group), log_(log), name_(std::move(name)) {}
  void begin_update() override { log_.lines.push_back(name_ + ":begin"); }
  void on_timer(int t) override { log_.lines.push_back(name_ + ":timer" + std::to_string(t)); }
  void update() override { log_.lines.push_back(name_ + ":update"); }
  void end_update() override { log_.lines.push_back(name_ + ":end"); }
  void draw_world(runtime::Canvas&) override { log_.lines.push_back(name_ + ":draw"); }
  void draw_screen(runtime::Canvas&) override { log_.lines.push_back(name_ + ":screen"); }

 private:
  // Held by reference so that several probes write into one sequence; the log must outlive any
  // callback.
  Log& log_;
  std::string name_;
};

// The world is built from the four members above it, so they must stay declared before it. The
// fixed seed makes runs repeat.
struct WorldFixture : ::testing::Test {
  runtime::HeadlessPlatform platform;
  runtime::Random random{1};
  runtime::SaveArea saves{std::filesystem::temp_directory_path() / "tarrowmark-world-test", false};
  runtime::SpriteRegistry sprites;
  runtime::World world{platform, random, saves, sprites};
  Log log;

  void step() { world.step(runtime::Pointer{}); }
};

TEST_F(WorldFixture, PhasesRunInOrderAndUpdatesByGroup) {
  // Created in the "wrong" order on purpose: the group decides who updates first.
  world.create<Probe>(0, 0, log, "other", UpdateGroup::other);
  world.create<Probe>(0, 0, log, "ground", UpdateGroup::ground);
  world.create<Probe>(0, 0, log, "estate", UpdateGroup::estate);
  world.create<Probe>(0, 0, log, "game", UpdateGroup::controller);
  step();
  std::vector<std::string> updates, begins;
  for (const auto& l : log.lines) {
    if (l.ends_with(":update")) updates.push_back(l);
    if (l.ends_with(":begin")) begins.push_back(l);
  }
  EXPECT_EQ(updates,
            (std::vector<std::string>{"game:update", "estate:update", "ground:update", "other:update"}));
  EXPECT_EQ(begins.front(), "game:begin");
  // Every begin update comes before every update, and the draws come last.
  auto pos = [&](const std::string& s) {
    return std::find(log.lines.begin(), log.lines.end(), s) - log.lines.begin();
  };
  EXPECT_LT(pos("other:begin"), pos("game:update"));
  EXPECT_LT(pos("other:end"), pos("game:draw"));
  EXPECT_LT(pos("game:draw"), pos("game:screen"));
}

TEST_F(WorldFixture, TimerFiresOnceInTheFrameItRunsOut) {
  auto& p = world.create<Probe>(0, 0, log, "p", UpdateGroup::other);
  // A timer of 3 fires in the third step and not before. It then rests below zero, which is why
  // frames 4 and 5 stay silent.
  p.timer[2] = 3;
  for (int frame = 1; frame <= 5; ++frame) {
    // Emptied before each step so that a hit can only come from the current frame.
    log.lines.clear();
    step();
    bool fired = std::find(log.lines.begin(), log.lines.end(), "p:timer2") != log.lines.end();
    EXPECT_EQ(fired, frame == 3) << "frame " << frame;
  }
  EXPECT_LT(p.timer[2], 0);
}

TEST_F(WorldFixture, InactiveEntitiesRunNothingAndRemovedOnesGoAtTheEndOfTheFrame) {
  runtime::SpriteInfo square;
  square.width = square.height = 100;
  sprites.define(1, square);
  auto& inside = world.create<Probe>(500, 500, log, "inside", UpdateGroup::other);
  auto& outside = world.create<Probe>(5000, 500, log, "outside", UpdateGroup::other);
  inside.sprite = outside.sprite = 1;
  // Would run out in the very next step if the entity were awake, so an unchanged 1 proves that
  // sleep stops the countdown.
  outside.timer[0] = 1;
  world.sleep_outside({0, 0, 1920, 1080}, nullptr);
  EXPECT_TRUE(inside.active());
  EXPECT_FALSE(outside.active());
  step();
  for (const auto& l : log.lines) EXPECT_FALSE(l.starts_with("outside")) << l;
  EXPECT_EQ(outside.timer[0], 1) << "a sleeping entity's timers stand still";

  world.wake_all();
  world.destroy(inside);
  // Destroying only marks the entity: it still counts until the step has finished.
  EXPECT_EQ(world.entity_count(), 2u);
  step();
  EXPECT_EQ(world.entity_count(), 1u);
}

TEST_F(WorldFixture, HitTestUsesTheMaskAtTheEntitysScale) {
  runtime::SpriteInfo info;
  info.width = 10;
  info.height = 10;
  info.origin_x = 5;
  info.origin_y = 5;
  auto mask = std::make_shared<runtime::HitMask>(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 5; ++x) mask->set(x, y, true);  // only the left half is solid
  info.masks.push_back(mask);
  sprites.define(2, info);
  auto& p = world.create<Probe>(100, 100, log, "p", UpdateGroup::other);
  p.sprite = 2;
  // The point is taken relative to the origin: 97 falls in mask column 97 - 100 + 5 = 2, which is
  // solid, while 103 falls in column 8, which is not, and 120 lies outside the mask.
  EXPECT_TRUE(p.hit(97, 100));
  EXPECT_FALSE(p.hit(103, 100));
  EXPECT_FALSE(p.hit(120, 100));
  p.scale_x = p.scale_y = 2;
  // At scale 2 the distance is halved first: 92 gives -4 + 5 = column 1, still solid, and 89 gives
  // -0.5, just outside.
  EXPECT_TRUE(p.hit(92, 100));
  EXPECT_FALSE(p.hit(89, 100));
}

TEST(RandomTest, WholeIsInclusiveAndSeedsReplay) {
  runtime::Random a(42), b(42);
  bool saw_lo = false, saw_hi = false;
  // With three possible values, 2000 draws make missing either end practically impossible, and the
  // seed is fixed anyway.
  for (int i = 0; i < 2000; ++i) {
    double v = a.whole(3, 5);
    ASSERT_EQ(v, b.whole(3, 5));
    ASSERT_TRUE(v == 3 || v == 4 || v == 5);
    saw_lo |= v == 3;
    saw_hi |= v == 5;
    double r = a.real(100);
    ASSERT_EQ(r, b.real(100));
    ASSERT_TRUE(r >= 0 && r < 100);
  }
  EXPECT_TRUE(saw_lo && saw_hi);
  runtime::Random c(1);
  // The fixed seed must replace the one given to the constructor, so the draw has to match a
  // source built with 9.
  c.fix_seed(9);
  runtime::Random d(9);
  c.randomize();  // a fixed seed survives the game's own reseeding
  EXPECT_EQ(c.whole(0, 1000000), d.whole(0, 1000000));
}

}  // namespace

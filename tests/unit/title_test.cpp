// The title and boot screens: what the title draws, its bird flocks, and the presses that lead to the game
// room; the whole-game reset returns to the title when the program opened on it.
#include <gtest/gtest.h>

#include "app/boot_screen.h"
#include "app/title_screen.h"
#include "grounds/bird_flock.h"
#include "presentation/sprite_ids.h"
#include "recording_canvas.h"
#include "recording_platform.h"
#include "test_session.h"

namespace {

using presentation::Sprite;
using testing_support::Op;
using testing_support::RecordingCanvas;

// Runs a headless session that opens on the title instead of the game room. The tests learn what
// is on the screen by walking the world's entities and testing each one's dynamic type.
class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::GameSession::Config config;
    config.save_dir = folder;
    config.seed = 11;
    config.durable = false;
    config.title_first = true;
    session = std::make_unique<app::GameSession>(config);
  }
  // The session is destroyed before its save folder is deleted, so a live game never has the
  // folder removed from under it.
  void TearDown() override {
    session.reset();
    std::filesystem::remove_all(folder);
  }
  // Returns null when the world holds no T, and the last one visited when it holds several. The
  // pointer is good only while that entity lives, so the tests call this again after running
  // frames that may change the room.
  template <class T>
  T* find() {
    T* found = nullptr;
    session->world().for_each([&](runtime::Entity& e) {
      if (auto* t = dynamic_cast<T*>(&e)) found = t;
    });
    return found;
  }
  int birds() {
    int n = 0;
    session->world().for_each([&](runtime::Entity& e) {
      if (dynamic_cast<grounds::Bird*>(&e)) ++n;
    });
    return n;
  }
  // Frames in the script are absolute, so they are counted on from frames_run(). After 90 frames
  // the press falls in frame 91 and the release in 92, and a following run(1) plays the press
  // alone.
  void press_next_frame() {
    const long f = session->frames_run();
    session->set_script({{f + 1, runtime::PointerAction::press, 600, 600},
                         {f + 2, runtime::PointerAction::release, 600, 600}});
  }
  // The game's controller pointer is null on the title and boot screens, which makes it the mark
  // of the game room.
  bool in_game_room() { return session->game().controller != nullptr; }

  std::filesystem::path folder = testing_support::fresh_folder();
  std::unique_ptr<app::GameSession> session;
};

// One frame is enough for the whole change of room: the controller exists and the title entity is
// gone by the end of the frame that takes the press.
TEST_F(TitleTest, OpensOnTheTitleAndAPressInTheFirstFrameStartsTheGame) {
  ASSERT_NE(find<app::TitleScreen>(), nullptr);
  EXPECT_FALSE(in_game_room());
  press_next_frame();
  session->run(1);
  EXPECT_TRUE(in_game_room());
  EXPECT_EQ(find<app::TitleScreen>(), nullptr);
}

TEST_F(TitleTest, WaitsWithoutAPress) {
  session->run(90);
  EXPECT_FALSE(in_game_room());
  EXPECT_NE(find<app::TitleScreen>(), nullptr);
}

// A flock is seen as a rise in the bird count from one frame to the next, so the session is
// stepped a frame at a time. With at most 600 frames between flocks, 9000 frames must bring at
// least 9000 / 600 = 15. The bound on the birds left at the end shows that old ones are removed
// and do not pile up.
TEST_F(TitleTest, FlocksKeepComingFromTheBottomRight) {
  int flocks = 0;
  int last = birds();
  long longest_gap = 0, since = 0;
  for (int frame = 0; frame < 9000; ++frame) {
    session->step();
    const int now = birds();
    ++since;
    if (now > last) {
      const int flock = now - last;
      EXPECT_GE(flock, 3);
      EXPECT_LE(flock, 5);
      ++flocks;
      longest_gap = std::max(longest_gap, since);
      since = 0;
    }
    last = now;
  }
  EXPECT_GE(flocks, 15) << "a flock every 200 to 600 frames";
  EXPECT_LE(longest_gap, 600);
  EXPECT_LT(birds(), 20) << "birds that flew out are gone";
}

TEST_F(TitleTest, TitleBirdsFlyUpLeftMirroredAndSilent) {
  auto* title = find<app::TitleScreen>();
  ASSERT_NE(title, nullptr);
  // One frame left on this timer makes the next frame send a flock, so the test need not wait
  // hundreds of frames for one.
  title->timer[0] = 1;
  session->run(1);
  int seen = 0;
  session->world().for_each([&](runtime::Entity& e) {
    auto* b = dynamic_cast<grounds::Bird*>(&e);
    if (!b) return;
    ++seen;
    EXPECT_DOUBLE_EQ(b->direction, 135);
    EXPECT_DOUBLE_EQ(b->speed, 15);
    EXPECT_DOUBLE_EQ(b->scale_x, -1);
    EXPECT_GE(b->xstart, 1920);
    EXPECT_GE(b->ystart, 1080);
  });
  EXPECT_GE(seen, 3);
  // They are given time to reach the view: none has vanished before it could appear.
  const int before = birds();
  // The birds start beyond the right and bottom edges of the 1920 by 1080 view. A rule that
  // removes birds outside the view would take them at once, so the count must still be the same
  // after 25 more frames.
  session->run(25);
  EXPECT_EQ(birds(), before);
}

// The title is drawn straight onto a recording canvas, without running a frame. The five texts are
// checked by their place in the draw order as well as by their words, so a change in that order
// breaks this test.
TEST_F(TitleTest, DrawsNameMakerPromptCreditAndAGround) {
  auto* title = find<app::TitleScreen>();
  ASSERT_NE(title, nullptr);
  RecordingCanvas canvas;
  title->draw_world(canvas);
  title->draw_screen(canvas);
  const auto* name = canvas.find_text("Tarrowmark");
  const auto* maker = canvas.find_text("A Quorvel's game");
  const auto* prompt = canvas.find_text("Tap to start");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(maker, nullptr);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(name->style.font, runtime::Font::x_t);
  EXPECT_EQ(maker->style.font, runtime::Font::m_t);
  EXPECT_EQ(prompt->style.font, runtime::Font::l_t);
  EXPECT_GT(maker->v[1], name->v[1]);
  EXPECT_GT(prompt->v[1], 1080 / 2) << "at the bottom";
  const auto texts = canvas.all(Op::text);
  ASSERT_EQ(texts.size(), 5u);
  // The name in white over its drop in ink, down and right, so it reads on the bright sky.
  const auto* drop = texts[0];
  // Later calls cover earlier ones, so the drop has to be recorded first and the white name
  // second.
  const auto* white = texts[1];
  EXPECT_EQ(drop->text, "Tarrowmark");
  EXPECT_EQ(white->text, "Tarrowmark");
  EXPECT_EQ(white->style.colour, runtime::kWhite);
  EXPECT_EQ(drop->style.colour, maker->style.colour);
  EXPECT_GT(drop->v[0], white->v[0]);
  EXPECT_GT(drop->v[1], white->v[1]);
  const auto* credit = texts[4];
  EXPECT_EQ(credit->style.font, runtime::Font::m_t);
  // The credit shares the prompt's line, so it must begin more than the prompt's full width to the
  // right or the two would overlap.
  EXPECT_GT(credit->v[0], prompt->v[0] + canvas.text_width("Tap to start", runtime::Font::l_t));
  EXPECT_DOUBLE_EQ(credit->v[1], prompt->v[1]);

  const auto gradient = canvas.sprites(static_cast<int>(Sprite::light_gradient));
  ASSERT_EQ(gradient.size(), 1u);
  EXPECT_DOUBLE_EQ(gradient[0]->alpha, 0.7);
  const auto map = canvas.sprites(static_cast<int>(Sprite::map));
  const auto ground = canvas.sprites(static_cast<int>(Sprite::ground));
  ASSERT_EQ(map.size(), 1u);
  ASSERT_EQ(ground.size(), 1u);
  // The land and its plate take the same frame, sub, so the picture is of one ground. The range 0
  // to 9 checked below covers the ten grounds.
  EXPECT_EQ(map[0]->frame, title->sub);
  EXPECT_EQ(ground[0]->frame, title->sub);
  // The plate sits under the land as in play (240 units per unit of scale), both in the right half.
  const double scale = map[0]->v[2];
  EXPECT_EQ(ground[0]->v[2], scale);
  EXPECT_EQ(ground[0]->v[0], map[0]->v[0]);
  EXPECT_DOUBLE_EQ(ground[0]->v[1] - map[0]->v[1], 240 * scale);
  EXPECT_GT(map[0]->v[0], 960);
  EXPECT_GE(title->sub, 0);
  EXPECT_LE(title->sub, 9);
}

// A page that has the art of one ground only shows that ground, says it is loading the rest, and keeps the
// player on the title until the rest is here.
TEST(TitleWhileArtComes, ShowsAGroundItHasAndWaitsForTheRest) {
  const std::filesystem::path folder = testing_support::fresh_folder();
  testing_support::RecordingPlatform platform;
  // The canvas reports art as present for frame 3 alone, whatever the sprite, which leaves the
  // title a single ground it can show.
  platform.canvas_.art_here_only = [](int, double frame) { return frame == 3; };
  app::GameSession::Config config;
  config.save_dir = folder;
  config.seed = 11;
  config.durable = false;
  config.title_first = true;
  {
    // The inner block ends the session before its folder is removed, and the platform, declared
    // outside, outlives the session that draws on it.
    app::GameSession session(config, &platform);
    // Both frames are run here, so the release is used up and the second call counts as a new
    // press.
    auto press = [&] {
      const long f = session.frames_run();
      platform.inner_.set_script({{f + 1, runtime::PointerAction::press, 600, 600},
                                  {f + 2, runtime::PointerAction::release, 600, 600}});
      session.run(2);
    };
    press();
    EXPECT_EQ(session.game().controller, nullptr) << "still on the title";
    EXPECT_EQ(platform.canvas_.sprites(static_cast<int>(Sprite::map)).at(0)->frame, 3);
    EXPECT_NE(platform.canvas_.find_text("Loading the grounds..."), nullptr);
    EXPECT_EQ(platform.canvas_.find_text("Tap to start"), nullptr);
    // Without the filter all art counts as present, and the same press that was ignored before now
    // starts the game.
    platform.canvas_.art_here_only = nullptr;
    press();
    EXPECT_NE(session.game().controller, nullptr);
  }
  std::filesystem::remove_all(folder);
}

TEST_F(TitleTest, WholeGameResetReturnsToTheTitle) {
  press_next_frame();
  session->run(10);
  ASSERT_TRUE(in_game_room());
  // The reset is asked for between frames, and the title is back once the next frame has run. The
  // save must be gone too, or the old game would be there to load again.
  session->game().reset_whole_game();
  session->run(1);
  EXPECT_NE(find<app::TitleScreen>(), nullptr);
  EXPECT_FALSE(in_game_room());
  EXPECT_FALSE(session->saves().exists("CoreFile.txt"));
}

TEST_F(TitleTest, BootScreenWaitsAHundredFramesAfterTheLastPress) {
  core::Game& game = session->game();
  // Replaces the title room with the boot room in the same session, so the fixture's helpers work
  // on it unchanged.
  session->world().restart([&game](runtime::World& w) { app::start_boot_room(game, w); });
  session->run(1);
  ASSERT_NE(find<app::BootScreen>(), nullptr);
  session->run(200);
  EXPECT_FALSE(in_game_room()) << "nothing happens without a press";

  press_next_frame();
  session->run(1);
  EXPECT_EQ(find<app::BootScreen>()->sprite, static_cast<int>(Sprite::ground));
  session->run(60);
  // Counting from the first press in frame F, this one lands in F + 61. The room is still closed
  // at F + 160 and opens at F + 161, exactly 100 frames after the second press. Had the first
  // press kept the count, the game would have started at F + 100.
  press_next_frame();  // starts the wait again
  session->run(1);
  session->run(99);
  EXPECT_FALSE(in_game_room());
  session->run(1);
  EXPECT_TRUE(in_game_room());
}

}  // namespace

// The picture behind the pause menu is the game's last frame as it was drawn, every frame the menu is open,
// with its buildings and labels: drawn again call for call under the menu's veil and card.
#include <gtest/gtest.h>

#include <vector>

#include "app/pause_menu.h"
#include "app/pause_menu_view.h"
#include "presentation/text_helpers.h"
#include "presentation/tutorial_pages.h"
#include "recording_platform.h"
#include "test_session.h"

namespace {

using testing_support::DrawCall;
using testing_support::Op;

bool same(const DrawCall& a, const DrawCall& b) {
  return a.op == b.op && a.id == b.id && a.frame == b.frame && a.v == b.v && a.text == b.text &&
         a.colour == b.colour && a.alpha == b.alpha;
}

class StillPictureTest : public testing_support::GameTest {
 protected:
  testing_support::RecordingPlatform platform;
};

TEST_F(StillPictureTest, ThePauseMenuLiesOverTheLastFrameOfTheGame) {
  launch(5, &platform);
  run(1010);  // every site has put up its first building
  // The game's own calls of its last frame (the gear follows them).
  std::vector<DrawCall> game_frame = platform.canvas_.calls;
  ASSERT_GT(game_frame.size(), 50u);
  const double time = game().g.TIME;
  // The gear comes last in the game's frame and is no part of the picture kept.
  testing_support::RecordingCanvas gear;
  app::draw_gear(gear, 1920, 1080);
  const std::size_t gear_calls = gear.calls.size();

  const app::MenuBox g = app::PauseMenu::gear(1920, 1080);
  const double gx = (g.left + g.right) / 2, gy = (g.top + g.bottom) / 2;
  const long at = session->frames_run() + 1;
  platform.inner_.set_script(
      {{at, runtime::PointerAction::press, gx, gy}, {at + 1, runtime::PointerAction::release, gx, gy}});
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    run(1);
    ASSERT_TRUE(session->menu().open());
    const std::vector<DrawCall>& calls = platform.canvas_.calls;
    ASSERT_GT(calls.size(), game_frame.size());
    std::size_t matched = 0;
    while (matched < game_frame.size() && same(calls[matched], game_frame[matched])) ++matched;
    EXPECT_EQ(matched, game_frame.size() - gear_calls) << "the frame as it was, all but the gear";
    // Then the veil over the whole picture, and the menu.
    std::size_t veil = matched;
    while (veil < calls.size() && calls[veil].op == Op::additive) ++veil;
    ASSERT_LT(veil, calls.size());
    EXPECT_EQ(calls[veil].op, Op::rect);
    EXPECT_EQ(calls[veil].v, (std::vector<double>{0, 0, 1920, 1080}));
    EXPECT_NE(platform.canvas_.find_text("Paused"), nullptr);
  }
  EXPECT_EQ(game().g.TIME, time) << "the game stands still";
}

// A help page opened while the first-run tutorial shows is the only text box on the screen: the paused
// picture's own tutorial box would show its text through the page's.
TEST_F(StillPictureTest, AHelpPageStandsAloneOverATutorialBeingShown) {
  launch(5, &platform);
  run(90);
  ASSERT_EQ(controller().tutorial, 0);
  const std::vector<presentation::TextPage> pages = session->help_pages();
  const auto tap_box = [&](const app::MenuBox& b) {
    const long at = session->frames_run() + 1;
    const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    platform.inner_.set_script(
        {{at, runtime::PointerAction::press, x, y}, {at + 1, runtime::PointerAction::release, x, y}});
    run(2);
  };
  tap_box(app::PauseMenu::gear(1920, 1080));
  tap_box(app::PauseMenu::row(static_cast<int>(app::PauseMenu::Item::help), 1920, 1080));
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    ASSERT_EQ(session->menu().page(), page);
    const presentation::TextPage& shown = pages[static_cast<std::size_t>(page)];
    const runtime::Box box = presentation::text_box_area(platform.canvas_, 1920, shown.title, shown.body,
                                                         presentation::kTutorialBoxTop, 1e9);
    std::vector<std::string> inside;
    for (const DrawCall* t : platform.canvas_.all(Op::text))
      if (t->v[0] > box.left && t->v[0] < box.right && t->v[1] >= box.top && t->v[1] < box.bottom)
        inside.push_back(t->text);
    EXPECT_EQ(inside, (std::vector<std::string>{std::string(shown.title), std::string(shown.body)}));
    tap_box({0, 400, 1920, 500});
  }
  EXPECT_EQ(controller().tutorial, 0) << "paging the help turns no tutorial page";
}

}  // namespace

// The price labels under the overlays: in whole frames, every label is drawn before what an overlay draws,
// and a label that an open overlay would lie over is left out, for the tutorial page, a ground's message
// box, the prestige view and the expedition panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "estates/estate_view.h"
#include "expeditions/ship.h"
#include "panel/map_panel.h"
#include "play/overlay_areas.h"
#include "recording_platform.h"
#include "test_session.h"

namespace {

using testing_support::DrawCall;
using testing_support::Op;

class EstateLabelsTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch(5, &platform);
    // Every site has put up its first building by frame 1000.
    run(1010);
    controller().tutorial = 5;
  }
  void play(int map_index) {
    game().g.THEME = map_index;
    game().g.THEME_ID = &ground(map_index);
    ground(map_index).animation = 0;
  }
  const std::vector<DrawCall>& frame() {
    run(1);
    return platform.canvas_.calls;
  }
  // The index of the played ground's estate labels among the frame's calls, by estate; -1 where none.
  std::vector<std::pair<const estates::Estate*, long>> labels(const std::vector<DrawCall>& calls) {
    std::vector<std::pair<const estates::Estate*, long>> out;
    for (const estates::Estate* e : game().current()->asseti) {
      if (e->stat == 0) continue;
      const double sx = e->x * game().g.WW / 1920, sy = e->y * game().g.HH / 1080 + 40;
      long at = -1;
      for (std::size_t i = 0; i < calls.size() && at < 0; ++i)
        if (calls[i].op == Op::text && calls[i].v[0] == sx && calls[i].v[1] == sy) at = static_cast<long>(i);
      out.emplace_back(e, at);
    }
    return out;
  }

  testing_support::RecordingPlatform platform;
};

runtime::Box grown(runtime::Box b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

TEST_F(EstateLabelsTest, OverlaysCoverTheLabelsUnderThem) {
  struct Case {
    const char* overlay;
    int ground;
    std::function<void()> open;
    // Picks the overlay's main rectangle out of the frame's calls.
    std::function<bool(const DrawCall&)> is_overlay;
    bool covers_all;
  };
  auto rect_with_alpha = [](double alpha) {
    return [alpha](const DrawCall& d) { return d.op == Op::rect && d.alpha == alpha; };
  };
  const std::vector<Case> cases{
      {"tutorial page", 0,
       [&] {
         controller().tutorial = 1;
         controller().ani_runner = 100;
         game().g.CAMERAY = -200;  // the upper estates' labels now stand where the box opens
       },
       rect_with_alpha(0.75), false},
      {"message box", 0,
       [&] {
         ground(0).showing_dialog = 1;
         ground(0).dialog_title = "Bankrupt";
         ground(0).dialog_text = "A long message.#On two lines.";
         ground(0).ani_runner = 100;
         game().g.CAMERAY = -100;
       },
       rect_with_alpha(0.75), false},
      {"prestige view", 0, [&] { game().panel->stat = 1; }, rect_with_alpha(0.6), true},
      {"expedition panel", 9,
       [&] {
         expeditions::Ship& s = *game().ship;
         game().g.CAMERAX = 960 - s.xstart;
         game().g.CAMERAY = 900 - s.ystart;
         s.show_ship = 1;
         s.runner = 10;
       },
       [&](const DrawCall& d) {
         return d.op == Op::rect && d.alpha == 0.5 && d.v[0] == game().ship->x - 200;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overlay);
    play(c.ground);
    // Nothing open: every standing estate shows its label.
    const auto before = labels(frame());
    ASSERT_GE(before.size(), 8u);
    for (const auto& [e, at] : before) EXPECT_GE(at, 0) << "nothing open yet";

    c.open();
    const std::vector<DrawCall>& calls = frame();
    long overlay_at = -1;
    for (std::size_t i = 0; i < calls.size() && overlay_at < 0; ++i)
      if (c.is_overlay(calls[i])) overlay_at = static_cast<long>(i);
    ASSERT_GE(overlay_at, 0);
    const DrawCall& o = calls[static_cast<std::size_t>(overlay_at)];
    const runtime::Box overlay{o.v[0], o.v[1], o.v[2], o.v[3]};

    int hidden = 0, shown = 0;
    for (const auto& [e, at] : labels(calls)) {
      const runtime::Box area = estates::estate_label_area(*e, platform.canvas_);
      if (at < 0) {
        ++hidden;
        // Only what lies under the overlay (or its title, just above the box) goes.
        EXPECT_TRUE(runtime::overlaps(area, grown(overlay, 70))) << "a label clear of the overlay went";
        continue;
      }
      ++shown;
      EXPECT_LT(at, overlay_at) << "a label drawn over the overlay";
      EXPECT_FALSE(runtime::overlaps(area, overlay)) << "a label under the overlay";
    }
    EXPECT_GT(hidden, 0);
    if (c.covers_all) {
      EXPECT_EQ(shown, 0);
    } else {
      EXPECT_GT(shown, 0);
    }

    // Closed again, the labels return.
    controller().tutorial = 5;
    ground(0).showing_dialog = 0;
    game().panel->stat = 0;
    game().ship->show_ship = 0;
    game().g.CAMERAX = game().g.CAMERAY = 0;
    for (const auto& [e, at] : labels(frame())) EXPECT_GE(at, 0) << "closed again";
  }
}

}  // namespace

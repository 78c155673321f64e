// The map's lock labels ("N Permits to unlock.") and what the screen draws over them: an open message box
// leaves out the labels it lies on, and the gear never covers one, wherever the map is dragged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pause_menu.h"
#include "play/overlay_areas.h"
#include "presentation/text_helpers.h"
#include "recording_platform.h"
#include "test_session.h"

namespace {

using testing_support::DrawCall;
using testing_support::Op;

constexpr const char* kFarmlandLabel = "4,192 Permits to unlock.";

class MapLabelsTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch(5, &platform);
    run(5);
    controller().tutorial = 5;
    // The first ground on the map; the other grounds fade in over 20 frames.
    ground(0).animation = 2;
    run(25);
  }
  struct Label {
    std::string text;
    runtime::Box area;
  };
  // The lock labels of one more frame, each with the box its text fills.
  std::vector<Label> frame_labels() {
    run(1);
    std::vector<Label> out;
    for (const DrawCall& d : platform.canvas_.calls) {
      if (d.op != Op::text || !d.text.ends_with(" Permits to unlock.")) continue;
      const double w = platform.canvas_.text_width(d.text, runtime::Font::l_t);
      const double h = platform.canvas_.text_height(d.text, runtime::Font::l_t, -1);
      out.push_back({d.text, {d.v[0] - w / 2, d.v[1], d.v[0] + w / 2, d.v[1] + h}});
    }
    return out;
  }
  static const Label* find(const std::vector<Label>& labels, const std::string& text) {
    for (const Label& l : labels)
      if (l.text == text) return &l;
    return nullptr;
  }
  testing_support::RecordingPlatform platform;
};

// The camera that the Dry desert's bankruptcy leaves: the Farmland's label lies where the box's title opens.
TEST_F(MapLabelsTest, AMessageBoxLeavesOutTheLabelsUnderIt) {
  game().g.CAMERAX = 600;
  game().g.CAMERAY = -300;
  ASSERT_NE(find(frame_labels(), kFarmlandLabel), nullptr);

  grounds::Ground& desert = ground(1);
  desert.showing_dialog = 1;
  desert.dialog_title = "Bankrupt";
  desert.dialog_text = "When your money reach the point that you can't buy any estate.";
  for (double unfolded : {0.0, 5.0, 100.0}) {
    SCOPED_TRACE(unfolded);
    desert.ani_runner = unfolded;
    const std::vector<Label> labels = frame_labels();
    const runtime::Box box = presentation::text_box_area(platform.canvas_, 1920, desert.dialog_title,
                                                         desert.dialog_text, 256, unfolded);
    EXPECT_EQ(find(labels, kFarmlandLabel), nullptr) << "under the title";
    EXPECT_FALSE(labels.empty()) << "the labels clear of the box still show";
    for (const Label& l : labels) EXPECT_FALSE(runtime::overlaps(l.area, box)) << l.text;
  }
  desert.showing_dialog = 0;
  EXPECT_NE(find(frame_labels(), kFarmlandLabel), nullptr) << "back once the box is closed";
}

// Dragged across the top-left corner, the Farmland's label passes the gear's height at every offset.
TEST_F(MapLabelsTest, TheGearNeverCoversALabel) {
  const app::MenuBox g = app::PauseMenu::gear(1920, 1080);
  const runtime::Box gear{g.left, g.top, g.right, g.bottom};
  int beside = 0;
  for (double cx = -700; cx <= 100; cx += 50) {
    for (double cy = -520; cy <= -300; cy += 20) {
      game().g.CAMERAX = cx;
      game().g.CAMERAY = cy;
      const std::vector<Label> labels = frame_labels();
      const Label* farm = find(labels, kFarmlandLabel);
      ASSERT_NE(farm, nullptr) << cx << "," << cy;
      for (const Label& l : labels)
        EXPECT_FALSE(runtime::overlaps(l.area, gear)) << l.text << " at " << cx << "," << cy;
      if (farm->area.top < gear.bottom && farm->area.bottom > gear.top && farm->area.left < gear.right + 20)
        ++beside;
    }
  }
  EXPECT_GT(beside, 0) << "the sweep brought the label to the gear";
}

}  // namespace

// Where the window opens: the first window and the game's own sizes fitted with the window manager's frame,
// and saved places brought back onto a display, with and without a frame.
#include "runtime/window/window_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::window::Box;
using runtime::window::centred_window;
using runtime::window::first_window;
using runtime::window::Frame;
using runtime::window::onto_display;

// A frame as openbox draws it: a 20-pixel title, a 1-pixel border, a 5-pixel bottom handle.
constexpr Frame kFrame{1, 20, 1, 5};
constexpr Box kScreen{0, 0, 1920, 1080};

std::string text(const Box& b) {
  return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" +
         std::to_string(b.h);
}

// The window with its frame lies in the area.
bool inside(const Box& b, const Frame& f, const Box& area) {
  return b.x - f.left >= area.x && b.y - f.top >= area.y && b.x + b.w + f.right <= area.x + area.w &&
         b.y + b.h + f.bottom <= area.y + area.h;
}

TEST(WindowPlacement, TheFirstWindowIsTheLargestSixteenByNineThatFitsWithItsFrameCentred) {
  struct Case {
    const char* what;
    Box usable;
    Frame frame;
    Box expected;
  } cases[] = {
      {"a screen the picture's size, no frame", kScreen, {}, {0, 0, 1920, 1080}},
      {"a screen the picture's size, framed", kScreen, kFrame, {22, 20, 1875, 1055}},
      {"a panel at the top of a laptop screen", {0, 28, 1366, 740}, kFrame, {47, 48, 1271, 715}},
      {"a tall screen", {0, 0, 1080, 1920}, kFrame, {1, 664, 1078, 606}},
      {"a second display to the right", {1920, 0, 2560, 1440}, kFrame, {1942, 20, 2515, 1415}},
  };
  for (const Case& c : cases) {
    const Box b = first_window(c.usable, c.frame);
    EXPECT_EQ(text(b), text(c.expected)) << c.what;
    EXPECT_TRUE(inside(b, c.frame, c.usable)) << c.what;
  }
  // The game's own request is fitted the same way: never larger than the room, its ratio kept.
  EXPECT_EQ(text(centred_window({1920, 1080}, kScreen, kFrame)), "22,20 1875x1055");
  EXPECT_EQ(text(centred_window({1280, 720}, kScreen, kFrame)), "320,187 1280x720");
}

TEST(WindowPlacement, ASavedPlaceStaysWhereItIsOrIsBroughtBackOntoADisplay) {
  const std::vector<Box> one{kScreen};
  const std::vector<Box> two{kScreen, {1920, 0, 2560, 1440}};
  struct Case {
    const char* what;
    Box saved;
    std::vector<Box> displays;
    Frame frame;
    Box expected;
  } cases[] = {
      // Its inside is where the player left it, so a relaunch opens it there again, frame or none.
      {"a relaunch", {201, 170, 1280, 720}, one, kFrame, {201, 170, 1280, 720}},
      {"a relaunch without a window manager", {0, 0, 1920, 1080}, one, {}, {0, 0, 1920, 1080}},
      {"the first window saved and opened again", {22, 20, 1875, 1055}, one, kFrame, {22, 20, 1875, 1055}},
      {"off the screen altogether", {5000, 4000, 1280, 720}, one, kFrame, {320, 187, 1280, 720}},
      {"on a display that is gone", {2200, 100, 1280, 720}, one, kFrame, {320, 187, 1280, 720}},
      {"on the second display, still there", {2200, 100, 1280, 720}, two, kFrame, {2200, 100, 1280, 720}},
      {"half off the right edge", {1500, 300, 1280, 720}, one, kFrame, {639, 300, 1280, 720}},
      {"its title bar above the top", {200, 5, 1280, 720}, one, kFrame, {200, 20, 1280, 720}},
      {"above and left of the screen", {-600, -400, 1280, 720}, one, kFrame, {1, 20, 1280, 720}},
      {"larger than the display", {100, 100, 3840, 2160}, one, kFrame, {44, 20, 1875, 1055}},
      {"larger than the display, no frame", {0, 0, 3840, 2160}, one, {}, {0, 0, 1920, 1080}},
      {"wider than the display", {0, 0, 2400, 600}, one, kFrame, {1, 20, 1918, 479}},
      {"smaller than the game allows", {300, 300, 100, 50}, one, kFrame, {300, 300, 320, 180}},
      {"across both displays, mostly on the second",
       {1800, 100, 1280, 720},
       two,
       kFrame,
       {1921, 100, 1280, 720}},
  };
  for (const Case& c : cases) {
    const Box b = onto_display(c.saved, c.displays, c.frame);
    EXPECT_EQ(text(b), text(c.expected)) << c.what;
    bool on_one = false;
    for (const Box& d : c.displays) on_one = on_one || inside(b, c.frame, d);
    EXPECT_TRUE(on_one) << c.what;
  }
}

}  // namespace

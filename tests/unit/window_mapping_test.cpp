// The letterbox of the window: where the 1920 by 1080 picture lands in the drawable and how window points
// map back onto the picture, at 16:9 sizes, other shapes and high-DPI drawables.
#include <gtest/gtest.h>

#include "runtime/window/viewport.h"

namespace {

using runtime::window::clamp_keeping_ratio;
using runtime::window::Extent;
using runtime::window::fit_picture;
using runtime::window::fit_sixteen_by_nine;
using runtime::window::Point;
using runtime::window::window_to_picture;

// Checks the window geometry as pure arithmetic, with no window opened. The picture is scaled by
// the smaller of width / 1920 and height / 1080 and centred, and the mapping tests take window
// points back through that same placement. The last test covers choosing and limiting window sizes
// in whole pixels. Each test walks a table of sizes worked out by hand, and the failure messages
// name the row.
TEST(WindowViewport, PictureFillsOrLetterboxesWithUniformScale) {
  struct Case {
    Extent drawable;
    double x, y, width, height, scale;
  };
  // For 1000 by 1000 the width limits: the scale is 1000 / 1920, the height 1080 * 1000 / 1920 =
  // 562.5, and each bar (1000 - 562.5) / 2 = 218.75. Halves and quarters of a pixel are kept, not
  // rounded.
  const Case cases[] = {
      {{1920, 1080}, 0, 0, 1920, 1080, 1},
      {{1280, 720}, 0, 0, 1280, 720, 2.0 / 3},
      {{3840, 2160}, 0, 0, 3840, 2160, 2},
      {{1000, 1000}, 0, 218.75, 1000, 562.5, 1000.0 / 1920},  // bars above and below
      {{2560, 1080}, 320, 0, 1920, 1080, 1},                  // bars left and right
  };
  for (const Case& c : cases) {
    auto v = fit_picture(c.drawable);
    SCOPED_TRACE(testing::Message() << c.drawable.width << "x" << c.drawable.height);
    EXPECT_DOUBLE_EQ(v.x, c.x);
    EXPECT_DOUBLE_EQ(v.y, c.y);
    EXPECT_DOUBLE_EQ(v.width, c.width);
    EXPECT_DOUBLE_EQ(v.height, c.height);
    EXPECT_DOUBLE_EQ(v.scale, c.scale);
  }
}

TEST(WindowViewport, WindowPointsLandWhereThePictureDrewThem) {
  struct Case {
    Extent window, drawable;
    Point in, expected;
  };
  // The expected points follow from scaling to drawable pixels, subtracting the bar and dividing
  // by the scale. On the bar, (100 - 218.75) * 1.92 = -228, so points outside are not clamped to
  // the edge. At high DPI, (100, 50) becomes (200, 100) in the drawable, and dividing by 2560 /
  // 1920 gives (150, 75).
  const Case cases[] = {
      {{1920, 1080}, {1920, 1080}, {795, 555}, {795, 555}},
      {{1280, 720}, {1280, 720}, {640, 360}, {960, 540}},
      {{1280, 720}, {1280, 720}, {1280, 720}, {1920, 1080}},
      {{1000, 1000}, {1000, 1000}, {500, 218.75}, {960, 0}},  // top edge of the picture, below the bar
      {{1000, 1000}, {1000, 1000}, {0, 781.25}, {0, 1080}},   // bottom-left corner
      {{1000, 1000}, {1000, 1000}, {500, 100}, {960, -228}},  // on the bar: outside the picture
      {{2560, 1080}, {2560, 1080}, {320, 0}, {0, 0}},
      {{2560, 1080}, {2560, 1080}, {2240, 1080}, {1920, 1080}},
      {{2560, 1080}, {2560, 1080}, {100, 540}, {-220, 540}},
      {{1280, 720}, {2560, 1440}, {640, 360}, {960, 540}},  // high-DPI: twice the pixels
      {{1280, 720}, {2560, 1440}, {100, 50}, {150, 75}},
  };
  for (const Case& c : cases) {
    Point p = window_to_picture(c.window, c.drawable, c.in);
    SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " drawable "
                                    << c.drawable.width << "x" << c.drawable.height << " at " << c.in.x << ","
                                    << c.in.y);
    // An absolute tolerance, because several expected values are 0, where a comparison relative to
    // the value would leave almost no room for rounding.
    EXPECT_NEAR(p.x, c.expected.x, 1e-9);
    EXPECT_NEAR(p.y, c.expected.y, 1e-9);
  }
}

TEST(WindowViewport, EmptyWindowLeavesPointsAlone) {
  // With a zero size the scale would be 0 and the mapping would divide by it, so the point has to
  // come back unchanged.
  Point p = window_to_picture({0, 0}, {0, 0}, {12, 34});
  EXPECT_DOUBLE_EQ(p.x, 12);
  EXPECT_DOUBLE_EQ(p.y, 34);
  EXPECT_DOUBLE_EQ(fit_picture({0, 0}).width, 0);
}

TEST(WindowSize, OpensAtTheLargestSixteenByNineAndClampsKeepingTheShape) {
  struct FitCase {
    Extent bounds, expected;
  };
  // Fractions are cut off, not rounded: 1040 * 16 / 9 = 1848.89 gives 1848, and 768 * 16 / 9 =
  // 1365.33 gives 1365. Rounding up could push a side past its bounds.
  for (FitCase c : {FitCase{{1920, 1080}, {1920, 1080}}, FitCase{{1920, 1200}, {1920, 1080}},
                    FitCase{{2560, 1080}, {1920, 1080}}, FitCase{{1366, 768}, {1365, 768}},
                    FitCase{{1920, 1040}, {1848, 1040}}}) {
    Extent e = fit_sixteen_by_nine(c.bounds);
    EXPECT_EQ(e.width, c.expected.width) << c.bounds.width << "x" << c.bounds.height;
    EXPECT_EQ(e.height, c.expected.height) << c.bounds.width << "x" << c.bounds.height;
  }

  struct ClampCase {
    Extent wanted, bounds, expected;
  };
  // The tighter side sets the scale and the other follows, again cut to whole pixels: a height of
  // 1000 gives 1777.78, so 1777, and a width of 1000 gives 562.5, so 562. A size that already fits
  // is not enlarged.
  for (ClampCase c : {ClampCase{{1280, 720}, {1920, 1080}, {1280, 720}},  // fits: unchanged
                      ClampCase{{1920, 1080}, {1600, 900}, {1600, 900}},
                      ClampCase{{1920, 1080}, {1920, 1000}, {1777, 1000}},  // the height limits
                      ClampCase{{3840, 2160}, {1000, 2000}, {1000, 562}}}) {
    Extent e = clamp_keeping_ratio(c.wanted, c.bounds);
    EXPECT_EQ(e.width, c.expected.width)
        << c.wanted.width << " in " << c.bounds.width << "x" << c.bounds.height;
    EXPECT_EQ(e.height, c.expected.height)
        << c.wanted.width << " in " << c.bounds.width << "x" << c.bounds.height;
  }
}

}  // namespace

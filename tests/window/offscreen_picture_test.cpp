// The off-screen picture as a screenshot shows it: shapes, blending, text placement, sprite placement and
// surfaces drawn by the window's canvas, read back from the PNG it writes.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "presentation/art/sprite_art.h"
#include "presentation/game_assets.h"
#include "presentation/sprite_ids.h"
#include "runtime/window/window_backend.h"

namespace {

// Signed ints rather than bytes, so that subtracting two channels can go below zero without
// wrapping; each holds 0 to 255 when read from a picture.
struct Rgb {
  int r, g, b;
};

// Owns one decoded PNG. The pixels stay in memory, so a Picture remains valid after its file is
// overwritten by the next shot or removed. It can be moved but not copied.
class Picture {
 public:
  // Cairo answers a missing or broken file with an error surface, not a null pointer, so
  // construction succeeds either way and ok() has to be asked before any pixel is read.
  explicit Picture(const std::filesystem::path& file)
      : surface_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
  bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }
  // Reads one 32-bit word per pixel: red in bits 16 to 23, green in 8 to 15, blue in 0 to 7; the
  // top byte is dropped. The stride counts bytes, hence x * 4. Nothing checks the bounds, so x and
  // y must lie inside the picture.
  Rgb at(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
  }

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

// Non-fatal checks, so one bad pixel reports all its wrong channels and the remaining samples
// still run. A tolerance of 0 demands the exact colour.
void expect_near(Rgb got, Rgb want, int tolerance, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

// Gives each test its own off-screen platform. A test calls frame(), draws on the canvas it
// returns, then calls shot(), once per frame; further rounds reuse the same platform and the same
// file.
class OffscreenPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime::WindowOptions options;
    options.assets = presentation::game_assets();
    options.offscreen = true;
    std::string why;
    platform = runtime::make_window_platform(options, &why);
    ASSERT_TRUE(platform) << why;
    // The process id keeps test processes running side by side from overwriting each other's
    // picture.
    file = std::filesystem::temp_directory_path() /
           ("tarrowmark-picture-" + std::to_string(::getpid()) + ".png");
  }
  // Removing a file that does not exist is no error, so a test that stopped before its first shot
  // still tears down.
  void TearDown() override { std::filesystem::remove(file); }

  // Starts frame `n` on a background of `c`: the background takes effect when a frame begins.
  runtime::Canvas& frame(long n, runtime::Colour c) {
    platform->canvas().set_background(c);
    platform->begin_frame(n);
    return platform->canvas();
  }
  // Closes the frame before saving it, so nothing more may be drawn until frame() is called again.
  // A failed save or read is recorded here but does not stop the caller.
  Picture shot() {
    platform->end_frame();
    EXPECT_TRUE(runtime::save_screenshot(*platform, file));
    Picture p(file);
    EXPECT_TRUE(p.ok());
    return p;
  }

  std::unique_ptr<runtime::Platform> platform;
  std::filesystem::path file;
};

constexpr runtime::Colour kRed = runtime::Colour::hex(0xFF0000);
constexpr runtime::Colour kGreen = runtime::Colour::hex(0x00FF00);
constexpr runtime::Colour kBlue = runtime::Colour::hex(0x0000FF);

// Draws everything in one frame, well apart, then samples points just inside and just outside each
// edge, so that a wrong size, place or blend shows up at a named point.
TEST_F(OffscreenPicture, ShapesBlendingAndSurfaces) {
  runtime::Canvas& c = frame(1, runtime::kBlack);
  c.rect(100, 100, 200, 150, kRed, 1);
  c.rect(300, 100, 400, 150, runtime::kWhite, 0.5);
  // The samples lie 45 pixels above the centre, inside the radius of 50, and 40 right and 40 down,
  // about 56.6 away: outside the circle but within its bounding box.
  c.circle(600, 300, 50, kGreen, 1);
  // The hypotenuse runs where x + y = 1000. The sample (820, 120) sums to 940 and is inside; (880,
  // 180) sums to 1060 and is outside.
  c.triangle(800, 100, 900, 100, 800, 200, kBlue, 1);
  // A width of 10 centred on y = 400 covers about 395 to 405, so row 403 is white and row 408 is
  // black.
  c.line(100, 400, 500, 400, 10, runtime::kWhite, 1);
  c.rect(1000, 100, 1100, 200, kGreen, 1);
  c.set_additive(true);
  c.rect(1050, 150, 1150, 250, kRed, 1);  // added onto green: yellow where they overlap
  // Has to be off before the surface is filled: red added onto its blue would give magenta where
  // plain red is expected.
  c.set_additive(false);

  int s = c.create_surface(200, 100);
  ASSERT_TRUE(c.surface_exists(s));
  // From here to reset_target() coordinates count from the surface's own corner. The red square at
  // 0 to 50 therefore appears at 1200 to 1250 across and 600 to 650 down once the surface is laid
  // on the picture.
  c.set_target(s);
  c.clear_target(kBlue, 1);
  c.rect(0, 0, 50, 50, kRed, 1);
  c.reset_target();
  c.draw_surface(s, 1200, 600, 1);
  // The sample at (1650, 650) is surface point (150, 50), which is blue; half of 255 over black
  // gives about 128.
  c.draw_surface(s, 1500, 600, 0.5);

  Picture p = shot();
  // Fatal, because the samples below are fixed positions and at() would read past the end of a
  // smaller picture.
  ASSERT_EQ(p.width(), 1920);
  ASSERT_EQ(p.height(), 1080);
  expect_near(p.at(150, 125), {255, 0, 0}, 0, "opaque rect");
  expect_near(p.at(99, 125), {0, 0, 0}, 0, "left of the rect");
  expect_near(p.at(350, 125), {128, 128, 128}, 2, "half-transparent rect");
  expect_near(p.at(600, 300), {0, 255, 0}, 0, "circle centre");
  expect_near(p.at(600, 255), {0, 255, 0}, 0, "inside the rim");
  expect_near(p.at(640, 340), {0, 0, 0}, 0, "outside the circle, inside its box");
  expect_near(p.at(820, 120), {0, 0, 255}, 0, "triangle");
  expect_near(p.at(880, 180), {0, 0, 0}, 0, "beyond the hypotenuse");
  expect_near(p.at(300, 403), {255, 255, 255}, 0, "thick line");
  expect_near(p.at(300, 408), {0, 0, 0}, 0, "past the line's width");
  expect_near(p.at(1075, 175), {255, 255, 0}, 0, "additive overlap");
  expect_near(p.at(1125, 225), {255, 0, 0}, 0, "additive on black");
  expect_near(p.at(1225, 625), {255, 0, 0}, 0, "surface: drawn into");
  expect_near(p.at(1350, 650), {0, 0, 255}, 0, "surface: cleared");
  expect_near(p.at(1401, 650), {0, 0, 0}, 0, "right of the surface");
  expect_near(p.at(1650, 650), {0, 0, 128}, 2, "surface at half opacity");
}

// Works out from the measuring calls and the alignment where each block should lie, then scans the
// whole picture, so ink that strays anywhere is caught.
TEST_F(OffscreenPicture, TextInkLiesInsideItsMeasuredBlock) {
  using runtime::HAlign;
  using runtime::VAlign;
  // A negative wrap means the text is not wrapped; a positive one is the line width in pixels. In
  // the texts, # starts a new line.
  struct Case {
    const char* text;
    runtime::Font font;
    HAlign h;
    VAlign v;
    double wrap;
  };
  const Case cases[] = {
      {"Tarrowmark", runtime::Font::x_t, HAlign::left, VAlign::top, -1},
      {"Tap to start", runtime::Font::l_t, HAlign::centre, VAlign::middle, -1},
      {"$1,250", runtime::Font::m, HAlign::right, VAlign::bottom, -1},
      {"Two lines#of text", runtime::Font::ml, HAlign::centre, VAlign::top, -1},
      {"A sentence long enough to wrap twice over at this width", runtime::Font::ms, HAlign::left,
       VAlign::top, 200},
  };
  const double x = 960, y = 540;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    runtime::Canvas& c = frame(1, runtime::kBlack);
    c.text(k.text, x, y, {k.font, k.h, k.v, runtime::kWhite, 1, k.wrap});
    // text_width() is not given the wrap width, so for wrapped text the block is taken to be as
    // wide as the wrap itself.
    const double w = k.wrap > 0 ? k.wrap : c.text_width(k.text, k.font);
    const double h = c.text_height(k.text, k.font, k.wrap);
    // The anchor is the block's left edge, middle or right edge. A block 300 wide anchored at 960
    // starts at 960, 810 or 660.
    const double left = k.h == HAlign::left ? x : k.h == HAlign::centre ? x - w / 2 : x - w;
    const double top = k.v == VAlign::top ? y : k.v == VAlign::middle ? y - h / 2 : y - h;
    Picture p = shot();
    int inside = 0, outside = 0;
    double ink_right = 0;
    for (int py = 0; py < p.height(); ++py)
      for (int px = 0; px < p.width(); ++px) {
        // White on black makes one channel enough. Faint antialiased fringes below 64 are not
        // counted as ink.
        if (p.at(px, py).r < 64) continue;
        bool in = px >= left - 2 && px <= left + w + 2 && py >= top - 2 && py <= top + h + 2;
        (in ? inside : outside) += 1;
        ink_right = std::max(ink_right, static_cast<double>(px));
      }
    // Without a minimum of ink, a picture with no text at all would pass the check for strays.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0) << "block " << left << "," << top << " " << w << "x" << h;
    // Wrapped lines may break well short of the wrap width, so only unwrapped text has to reach
    // nine tenths of its measure.
    if (k.wrap < 0) {
      EXPECT_GT(ink_right, left + w * 0.9);  // the measure is not far wider than the ink
    }
  }
  runtime::Canvas& c = frame(1, runtime::kBlack);
  // Two # in a row leave an empty line that still takes up height, making three lines; the width
  // is that of the widest line.
  EXPECT_DOUBLE_EQ(c.text_height("a##b", runtime::Font::m, -1), 3 * c.text_height("a", runtime::Font::m, -1));
  EXPECT_DOUBLE_EQ(c.text_width("wide line#x", runtime::Font::m),
                   c.text_width("wide line", runtime::Font::m));
  EXPECT_GT(c.text_width("abc", runtime::Font::x), c.text_width("abc", runtime::Font::ms));
}

TEST_F(OffscreenPicture, SpritesSitOnTheirOriginScaledMirroredAndTurned) {
  // The prestige button is 96 by 96 with its origin at the bottom-left corner, so every mirror and turn
  // moves its picture to another side of the origin.
  const int id = static_cast<int>(presentation::Sprite::prestige);
  // A negative scale mirrors along its axis; the rotation is in degrees.
  struct Case {
    double sx, sy, rotation;
  };
  for (Case k :
       {Case{1, 1, 0}, Case{2, 2, 0}, Case{-1, 1, 0}, Case{1, -1, 0}, Case{1, 0.5, 90}, Case{1, 1, 180}}) {
    SCOPED_TRACE(testing::Message() << "scale " << k.sx << "," << k.sy << " turned " << k.rotation);
    runtime::Canvas& c = frame(1, runtime::kBlack);
    const double x = 960, y = 540;
    c.sprite(id, 0, x, y, k.sx, k.sy, k.rotation, runtime::kWhite, 1);
    Picture p = shot();
    // The frame's corners relative to the origin, scaled, then turned counter-clockwise on screen.
    const double t = k.rotation * 3.14159265358979 / 180;
    double l = 1e9, r = -1e9, top = 1e9, bottom = -1e9;
    // Up is negative y, so the unturned picture spans v from -96 * sy to 0. For scale 1 by 0.5
    // turned 90 degrees, x becomes 960 + v, or 912 to 960, and y becomes 540 - u, or 444 to 540.
    for (double u : {0.0, 96 * k.sx})
      for (double v : {-96 * k.sy, 0.0}) {
        double px = x + u * std::cos(t) + v * std::sin(t), py = y - u * std::sin(t) + v * std::cos(t);
        l = std::min(l, px), r = std::max(r, px), top = std::min(top, py), bottom = std::max(bottom, py);
      }
    int inside = 0, outside = 0;
    // Looks 300 pixels each way from the origin; the largest case, at scale 2, reaches 192.
    for (int py = 240; py < 840; ++py)
      for (int px = 660; px < 1260; ++px) {
        Rgb v = p.at(px, py);
        if (v.r + v.g + v.b == 0) continue;
        bool in = px >= l - 1 && px <= r + 1 && py >= top - 1 && py <= bottom + 1;
        (in ? inside : outside) += 1;
      }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0) << "box " << l << ".." << r << " x " << top << ".." << bottom;
  }
}

TEST_F(OffscreenPicture, SpritesShowTheirArtPixelForPixel) {
  // Drawn at scale 1 over black, a sprite's pixels are the art's premultiplied colours, placed by the
  // origin, mirrored with it, and cut by sprite_part, wherever the art left transparent margins.
  const auto art = presentation::draw_sprite_art(1);
  struct Case {
    presentation::Sprite sprite;
    int frame;
    bool mirrored;
    bool part;  // the middle of the frame only, by sprite_part
  };
  const Case cases[] = {
      {presentation::Sprite::tent, presentation::kEstateFinishedFrame, false, false},
      {presentation::Sprite::tent, 4, false, false},  // under construction: mostly margin
      {presentation::Sprite::tent, presentation::kEstateFrames - 1, false, false},  // shows the finished one
      {presentation::Sprite::big_tent, presentation::kEstateFinishedFrame, true, false},
      {presentation::Sprite::prestige, 0, true, false},
      {presentation::Sprite::big_tent, presentation::kEstateFinishedFrame, false, true},
  };
  for (const Case& k : cases) {
    const int id = static_cast<int>(k.sprite);
    SCOPED_TRACE(testing::Message() << "sprite " << id << " frame " << k.frame
                                    << (k.mirrored ? " mirrored" : "") << (k.part ? " part" : ""));
    const presentation::SpriteFrames& drawn = art.at(id);
    // Frames after the last one drawn show it.
    const runtime::Image& image =
        drawn.frames.at(std::min(static_cast<std::size_t>(k.frame), drawn.frames.size() - 1));
    // Whole numbers, so that art pixels and picture pixels can line up one to one.
    const double x = 700, y = 500;
    // The image's pixel that should land on picture pixel (px, py), if any.
    auto source = [&](int px, int py, int& ix, int& iy) {
      if (k.part) {
        // The cut-out's top-left corner lands on (x, y), with no origin applied. For an image 200
        // wide, columns 50 to 149 show at 700 to 799.
        ix = px - static_cast<int>(x) + image.width / 4;
        iy = py - static_cast<int>(y) + image.height / 4;
        return ix >= image.width / 4 && ix < image.width * 3 / 4 && iy >= image.height / 4 &&
               iy < image.height * 3 / 4;
      }
      // Mirroring swaps a pixel's left and right edges, hence the extra 1. With an origin 10
      // pixels in, column 0 lands at 690 unmirrored and at 709 mirrored.
      ix = k.mirrored ? static_cast<int>(x + drawn.info.origin_x) - 1 - px
                      : px - static_cast<int>(x - drawn.info.origin_x);
      iy = py - static_cast<int>(y - drawn.info.origin_y);
      return ix >= 0 && ix < image.width && iy >= 0 && iy < image.height;
    };
    runtime::Canvas& c = frame(1, runtime::kBlack);
    if (k.part) {
      c.sprite_part(id, k.frame, image.width / 4.0, image.height / 4.0, image.width / 2.0, image.height / 2.0,
                    x, y, runtime::kWhite, 1);
    } else {
      c.sprite(id, k.frame, x, y, k.mirrored ? -1 : 1, 1, 0, runtime::kWhite, 1);
    }
    Picture p = shot();
    int wrong = 0, inked = 0;
    for (int py = 0; py < 1080; ++py)
      for (int px = 0; px < 1920; ++px) {
        Rgb got = p.at(px, py);
        Rgb want{0, 0, 0};
        int ix = 0, iy = 0;
        if (source(px, py, ix, iy)) {
          // The colours are already multiplied by their alpha, so over black they are the expected
          // result as they stand.
          std::uint32_t v = image.argb[static_cast<std::size_t>(iy * image.width + ix)];
          want = {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>(v & 0xFF)};
        }
        // Counted from the art, not the picture, so a blank image cannot pass by matching a blank
        // screen.
        if (want.r + want.g + want.b > 0) ++inked;
        if (std::abs(got.r - want.r) > 3 || std::abs(got.g - want.g) > 3 || std::abs(got.b - want.b) > 3)
          ++wrong;
      }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(OffscreenPicture, BigSpritesLookTheSameDrawnFromPreparedCopies) {
  // The offscreen picture is drawn by the software renderer, which draws a big sprite asked for twice at one
  // size and tint from a copy with them (and its opacity) baked in: the picture must not change by it.
  struct Case {
    presentation::Sprite sprite;
    double scale, alpha;
    runtime::Colour tint;
  };
  const Case cases[] = {
      {presentation::Sprite::ground, 2, 1, runtime::kWhite},
      {presentation::Sprite::ground, 2, 0.7, runtime::Colour::hex(0xC8B4FF)},
      {presentation::Sprite::light, 1.5, 0.45, runtime::kWhite},
      // One colour: the copy keeps only its opacities.
      {presentation::Sprite::corner, 1, 1, runtime::kBlack},
      {presentation::Sprite::corner, 1, 0.6, runtime::kBlack},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "sprite " << static_cast<int>(k.sprite) << " alpha " << k.alpha);
    // The blue background lets the black-tinted cases show, and lets a wrong opacity change the
    // colour.
    auto draw = [&](long n, double alpha) {
      runtime::Canvas& c = frame(n, runtime::Colour::hex(0x204080));
      c.sprite(static_cast<int>(k.sprite), 0, 960, 600, k.scale, k.scale, 0, k.tint, alpha);
      c.rect(100, 100, 140, 140, kRed, 1);  // drawn after the copy was made, in its place
      return shot();
    };
    // The first request for this sprite serves as the reference; the same call in frames 2 and 3
    // is compared with it.
    const Picture ordinary = draw(1, k.alpha);
    for (long n = 2; n <= 3; ++n) {
      const Picture prepared = draw(n, k.alpha);
      int differ = 0;
      for (int py = 0; py < 1080; py += 3)
        for (int px = 0; px < 1920; px += 3) {
          Rgb a = ordinary.at(px, py), b = prepared.at(px, py);
          if (std::abs(a.r - b.r) > 4 || std::abs(a.g - b.g) > 4 || std::abs(a.b - b.b) > 4) ++differ;
        }
      EXPECT_EQ(differ, 0) << "frame " << n;
      expect_near(prepared.at(120, 120), {255, 0, 0}, 0, "the rectangle after the sprite");
      expect_near(prepared.at(150, 120), ordinary.at(150, 120), 4, "beside the rectangle");
    }
    if (k.alpha < 1) {
      // A new opacity is a new copy, not the old one.
      const Picture fainter = draw(4, k.alpha / 3);
      // A reused copy of the old opacity would leave almost no sample different. At a third of the
      // opacity, more than 1000 of the 82,944 samples must move.
      int differ = 0;
      for (int py = 0; py < 1080; py += 5)
        for (int px = 0; px < 1920; px += 5) {
          Rgb a = ordinary.at(px, py), b = fainter.at(px, py);
          if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6) ++differ;
        }
      EXPECT_GT(differ, 1000);
    }
  }
}

TEST_F(OffscreenPicture, FramesBeforeTheShotDrawNothing) {
  runtime::WindowOptions options;
  options.assets = presentation::game_assets();
  options.offscreen = true;
  options.first_drawn_frame = 2;
  // Replaces the platform made by SetUp, which is destroyed only after the new one exists; no
  // canvas reference from the old one may be used afterwards.
  platform = runtime::make_window_platform(options);
  ASSERT_TRUE(platform);
  runtime::Canvas& early = frame(1, runtime::kBlack);
  int s = early.create_surface(10, 10);
  EXPECT_TRUE(early.surface_exists(s));  // surfaces made meanwhile are real
  early.rect(0, 0, 1920, 1080, kRed, 1);
  expect_near(shot().at(960, 540), {0, 0, 0}, 0, "frame 1 is not drawn");
  // The same red rectangle is drawn again, so the only difference from the black shot is the frame
  // number reaching first_drawn_frame.
  runtime::Canvas& drawn = frame(2, runtime::kBlack);
  EXPECT_TRUE(drawn.surface_exists(s));
  drawn.rect(0, 0, 1920, 1080, kRed, 1);
  expect_near(shot().at(960, 540), {255, 0, 0}, 0, "frame 2 is drawn");
}

}  // namespace

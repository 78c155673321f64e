// Packing drawn frames: cut to their ink, equal neighbours shared, packed small as changes on the frame
// before where that is smaller, and the pixels back as they were.
#include "runtime/packed_art.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Pixels lie row by row, so (x, y) is at y * w + x: the dot at (7, 9) in a 40-wide frame is
// element 367. The caller must keep x and y inside the frame, as nothing here checks them.
runtime::Image image_with_dot(int w, int h, int x, int y, std::uint32_t argb) {
  runtime::Image image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0)};
  image.argb[static_cast<std::size_t>(y * w + x)] = argb;
  return image;
}

TEST(PackedArt, FramesAreCutToTheirInkSharedWhenEqualAndUnpackedAsDrawn) {
  runtime::SpriteFrames drawn;
  drawn.info.frames = 5;
  drawn.resolution = 1;
  drawn.first_frame = 2;
  drawn.frames.push_back(image_with_dot(40, 30, 7, 9, 0x80402010));
  drawn.frames.push_back(image_with_dot(40, 30, 7, 9, 0x80402010));  // the same again
  runtime::Image wide = image_with_dot(40, 30, 3, 2, 0xFF112233);
  // With the dot at (3, 2), this one at (35, 20) sets opposite corners of the ink: 35 - 3 + 1 = 33
  // wide and 20 - 2 + 1 = 19 high. An alpha of 1 must count, or the cut would shrink to a single
  // pixel.
  wide.argb[static_cast<std::size_t>(20 * 40 + 35)] = 0x01000000;  // barely there, still ink
  drawn.frames.push_back(wide);
  drawn.frames.push_back(runtime::Image{40, 30, std::vector<std::uint32_t>(40 * 30, 0)});  // no ink

  const runtime::PackedSprite packed = runtime::pack(std::move(drawn));
  EXPECT_EQ(packed.first_frame, 2);
  // One entry per drawn frame, each an index into `distinct`; the repeated dot points at 0 twice.
  ASSERT_EQ(packed.frames, (std::vector<int>{0, 0, 1, 2}));
  ASSERT_EQ(packed.distinct.size(), 3u);
  const runtime::PackedFrame& dot = packed.distinct[0];
  EXPECT_EQ((std::vector<int>{dot.x, dot.y, dot.w, dot.h}), (std::vector<int>{7, 9, 1, 1}));
  EXPECT_EQ(runtime::unpack(dot), (std::vector<std::uint32_t>{0x80402010}));
  const runtime::PackedFrame& spread = packed.distinct[1];
  EXPECT_EQ((std::vector<int>{spread.x, spread.y, spread.w, spread.h}), (std::vector<int>{3, 2, 33, 19}));
  const std::vector<std::uint32_t> back = runtime::unpack(spread);
  ASSERT_EQ(back.size(), 33u * 19u);
  EXPECT_EQ(back.front(), 0xFF112233u);
  EXPECT_EQ(back.back(), 0x01000000u);
  EXPECT_EQ(packed.distinct[2].w, 0);
  EXPECT_TRUE(runtime::unpack(packed.distinct[2]).empty());

  // No pixels is also the answer for an inkless frame, so only a nonzero width tells damage from
  // emptiness.
  runtime::PackedFrame damaged = spread;
  damaged.bytes.resize(damaged.bytes.size() / 2);
  EXPECT_TRUE(runtime::unpack(damaged).empty());
}

// A block of varied opaque pixels, `rows` rows high, in a 48 by 48 frame.
runtime::Image block(int rows) {
  // Colour depends on position alone, so a taller block repeats the shorter one's rows exactly.
  // The largest sum used, 39 * 977 + 34 * 331 = 49357, stays below the alpha byte.
  runtime::Image image{48, 48, std::vector<std::uint32_t>(48 * 48, 0)};
  for (int y = 4; y < 4 + rows; ++y)
    for (int x = 6; x < 40; ++x)
      image.argb[static_cast<std::size_t>(y * 48 + x)] =
          0xFF000000u | static_cast<std::uint32_t>(x * 977 + y * 331);
  return image;
}

TEST(PackedArt, PackedSmallAFrameKeepsItsChangesOnTheOneBeforeButTheLastStandsAlone) {
  runtime::SpriteFrames drawn;
  drawn.info.frames = 4;
  // The last step adds a single row, so its standing alone cannot come from having much to change.
  for (int rows : {10, 20, 30, 31}) drawn.frames.push_back(block(rows));
  const runtime::SpriteFrames fast_copy = drawn;
  const runtime::PackedSprite small = runtime::pack(drawn, runtime::Packing::small);
  ASSERT_EQ(small.distinct.size(), 4u);
  EXPECT_EQ(small.distinct[0].base, -1);
  EXPECT_EQ(small.distinct[1].base, 0);
  EXPECT_EQ(small.distinct[2].base, 1);
  EXPECT_EQ(small.distinct[3].base, -1) << "the last frame is packed alone";
  EXPECT_TRUE(runtime::unpack(small.distinct[1]).empty()) << "changes are not pixels";
  // Frame 0 needs no base, so the chain starts here; `pixels` then carries each result into the
  // next step, which makes the order matter.
  std::vector<std::uint32_t> pixels = runtime::unpack(small.distinct[0]);
  for (std::size_t i = 1; i < 4; ++i) {
    pixels = runtime::unpack(small.distinct[i], small.distinct[i - 1], pixels);
    const runtime::PackedFrame& f = small.distinct[i];
    // Stops the test before the loops below could index past a short result.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(f.w * f.h)) << i;
    // Heights for i = 1, 2, 3 are 20, 30, 31.
    const runtime::Image want = block(i == 3 ? 31 : static_cast<int>(i + 1) * 10);
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x)
        ASSERT_EQ(pixels[static_cast<std::size_t>(y * f.w + x)],
                  want.argb[static_cast<std::size_t>((f.y + y) * 48 + f.x + x)])
            << "frame " << i << " at " << x << "," << y;
  }
  EXPECT_LT(runtime::packed_size(small), runtime::packed_size(runtime::pack(fast_copy)));
  for (const runtime::PackedFrame& f : runtime::pack(fast_copy).distinct) EXPECT_EQ(f.base, -1);
}

}  // namespace

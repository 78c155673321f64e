// Packing drawn frames: cut to their ink, equal neighbours shared, and the pixels back as they were.
#include "runtime/window/packed_art.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Every pixel but one is zero. Pixels run row by row, so (x, y) is at y * w + x and must lie
// inside the image.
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
  // Index 20 * 40 + 35 is pixel (35, 20). With the dot at (3, 2) the ink spans columns 3 to 35 and
  // rows 2 to 20, the 33 by 19 box expected below.
  wide.argb[static_cast<std::size_t>(20 * 40 + 35)] = 0x01000000;  // barely there, still ink
  drawn.frames.push_back(wide);
  drawn.frames.push_back(runtime::Image{40, 30, std::vector<std::uint32_t>(40 * 30, 0)});  // no ink

  const runtime::window::PackedSprite packed = runtime::window::pack(std::move(drawn));
  EXPECT_EQ(packed.first_frame, 2);
  // One entry per drawn frame, indexing the distinct images: the two equal frames share 0.
  ASSERT_EQ(packed.frames, (std::vector<int>{0, 0, 1, 2}));
  ASSERT_EQ(packed.distinct.size(), 3u);
  const runtime::window::PackedFrame& dot = packed.distinct[0];
  EXPECT_EQ((std::vector<int>{dot.x, dot.y, dot.w, dot.h}), (std::vector<int>{7, 9, 1, 1}));
  EXPECT_EQ(runtime::window::unpack(dot), (std::vector<std::uint32_t>{0x80402010}));
  const runtime::window::PackedFrame& spread = packed.distinct[1];
  EXPECT_EQ((std::vector<int>{spread.x, spread.y, spread.w, spread.h}), (std::vector<int>{3, 2, 33, 19}));
  const std::vector<std::uint32_t> back = runtime::window::unpack(spread);
  ASSERT_EQ(back.size(), 33u * 19u);
  EXPECT_EQ(back.front(), 0xFF112233u);
  EXPECT_EQ(back.back(), 0x01000000u);
  // A frame without ink still keeps its place, as an entry of zero width.
  EXPECT_EQ(packed.distinct[2].w, 0);
  EXPECT_TRUE(runtime::window::unpack(packed.distinct[2]).empty());

  // Cuts a copy, leaving the original whole. Data that ends early must unpack to nothing, not to a
  // partial picture.
  runtime::window::PackedFrame damaged = spread;
  damaged.bytes.resize(damaged.bytes.size() / 2);
  EXPECT_TRUE(runtime::window::unpack(damaged).empty());
}

}  // namespace

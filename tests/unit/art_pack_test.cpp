// The art pack: what is written reads back as it was packed, masks included, and a damaged file is refused.
#include "runtime/art_pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/packed_art.h"

namespace {

using runtime::Image;
using runtime::PackedFrame;
using runtime::PackedSprite;
using runtime::SpriteFrames;
using runtime::SpriteInfo;

// The pixels outside the ink stay 0, and an ink size of 0 by 0 gives a wholly transparent picture.
// Ink pixels vary with x and y so that shifted or swapped ones show up. The ink must lie inside
// the picture, as the loops do not clip it.
Image picture(int w, int h, std::uint32_t fill, int ink_x, int ink_y, int ink_w, int ink_h) {
  Image im{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h))};
  for (int y = ink_y; y < ink_y + ink_h; ++y)
    for (int x = ink_x; x < ink_x + ink_w; ++x)
      im.argb[static_cast<std::size_t>(y * w + x)] = fill + x + 7 * y;
  return im;
}

// Leaves out info, since the masks do not travel with the frames. The size assertion returns
// before the loop could index past the shorter list.
void expect_same(const PackedSprite& got, const PackedSprite& want) {
  EXPECT_EQ(got.resolution, want.resolution);
  EXPECT_EQ(got.first_frame, want.first_frame);
  EXPECT_EQ(got.part, want.part);
  EXPECT_EQ(got.frames, want.frames);
  ASSERT_EQ(got.distinct.size(), want.distinct.size());
  for (std::size_t i = 0; i < got.distinct.size(); ++i) {
    const PackedFrame &g = got.distinct[i], &w = want.distinct[i];
    EXPECT_EQ((std::vector<int>{g.x, g.y, g.w, g.h}), (std::vector<int>{w.x, w.y, w.w, w.h})) << i;
    EXPECT_EQ(g.base, w.base) << i;
    EXPECT_EQ(g.bytes, w.bytes) << i;
  }
}

class ArtPack : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing one file.
    file =
        std::filesystem::temp_directory_path() / ("tarrowmark-art-" + std::to_string(::getpid()) + ".pack");
    // Two opposite corners of a mask that is not square, so mixed-up axes or rows would be
    // noticed.
    auto mask = std::make_shared<runtime::HitMask>(5, 3);
    mask->set(0, 0, true);
    mask->set(4, 2, true);
    info.frames = 4;
    info.width = 10;
    info.height = 6;
    info.origin_x = 5;
    info.origin_y = 6;
    info.masks = {mask};
    Image first = picture(10, 6, 0xFF000000, 2, 1, 3, 4);
    Image changed = first;  // a construction step: one more pixel
    // The pixel at (9, 5), the bottom right corner. It stretches the ink from columns 2 to 4 and
    // rows 1 to 4 out to columns 2 to 9 and rows 1 to 5.
    changed.argb[5 * 10 + 9] = 0x80112233;
    // Four frames with three distinct pictures: the first is repeated, the second is a change on
    // it and the third has no ink. The tests below index distinct in that order.
    sprite = runtime::pack({info, 1, {first, first, changed, picture(10, 6, 0x40000000, 0, 0, 0, 0)}},
                           runtime::Packing::small);
    // A sheet handed over in parts, one frame each.
    for (int t = 0; t < 2; ++t)
      parts.push_back(runtime::pack({info, 1, {picture(10, 6, 0xFF000000 + t, 1, 1, 2, 2)}, t, true}));
    runtime::ArtPackWriter writer(file);
    writer.add(7, info, sprite);
    // A sprite with no frames, whose resolution must still come back.
    writer.add(9, SpriteInfo{}, runtime::pack({SpriteInfo{}, 2, {}}));
    // Both parts go in under one id.
    for (const PackedSprite& p : parts) writer.add(11, info, p);
    ASSERT_TRUE(writer.finish());
  }
  void TearDown() override { std::filesystem::remove(file); }

  std::filesystem::path file;
  SpriteInfo info;
  PackedSprite sprite;
  std::vector<PackedSprite> parts;
};

TEST_F(ArtPack, ReadsBackGeometryMasksAndThePackedFrames) {
  std::map<int, SpriteInfo> defined;
  std::map<int, PackedSprite> read;
  std::vector<PackedSprite> read_parts;
  // Sprite 11 arrives twice, so its parts are collected in order; in the map the second would
  // replace the first.
  runtime::PackedArtSink sink = [&](int id, PackedSprite p) {
    if (id == 11)
      read_parts.push_back(std::move(p));
    else
      read[id] = std::move(p);
  };
  std::string error;
  ASSERT_TRUE(runtime::read_art_pack(
      file, [&](int id, SpriteInfo i) { defined[id] = std::move(i); }, &sink, error))
      << error;
  ASSERT_EQ(defined.size(), 3u);
  const SpriteInfo& got = defined.at(7);
  EXPECT_EQ(got.frames, 4);
  EXPECT_EQ(got.width, 10);
  EXPECT_EQ(got.origin_y, 6);
  ASSERT_EQ(got.masks.size(), 1u);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(got.masks[0]->at(x, y), info.masks[0]->at(x, y)) << x << "," << y;
  EXPECT_EQ(read.at(7).info.frames, 4);
  // The masks come with the definition only, not again with the frames.
  EXPECT_TRUE(read.at(7).info.masks.empty());
  expect_same(read.at(7), sprite);
  // The construction step comes as its changes on the frame before, and unpacks on it to its own pixels.
  const std::vector<PackedFrame>& distinct = read.at(7).distinct;
  ASSERT_EQ(distinct.at(1).base, 0);
  // The base must be unpacked first, as the second picture is stored as changes on its pixels.
  const std::vector<std::uint32_t> pixels =
      runtime::unpack(distinct[1], distinct[0], runtime::unpack(distinct[0]));
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(distinct[1].w * distinct[1].h));
  // The ink box starts at (2, 1), so its first pixel is 0xFF000000 + 2 + 7 * 1. Its last is the
  // pixel added in SetUp().
  EXPECT_EQ(pixels.front(), 0xFF000009u);
  EXPECT_EQ(pixels.back(), 0x80112233u);
  EXPECT_TRUE(read.at(9).frames.empty());
  EXPECT_EQ(read.at(9).resolution, 2);
  ASSERT_EQ(read_parts.size(), 2u);
  for (int t = 0; t < 2; ++t) expect_same(read_parts[t], parts[t]);

  // Geometry alone skips the frames.
  defined.clear();
  ASSERT_TRUE(runtime::read_art_pack(
      file, [&](int id, SpriteInfo i) { defined[id] = std::move(i); }, nullptr, error))
      << error;
  EXPECT_EQ(defined.size(), 3u);
}

TEST_F(ArtPack, ADamagedOrMissingFileIsRefused) {
  const auto size = std::filesystem::file_size(file);
  // Each cut shortens the file left by the one before, so the sizes must fall; a larger one would
  // pad the file with zeros instead.
  for (auto cut : {size - 1, size - 9, size / 2, std::uintmax_t{3}}) {
    std::filesystem::resize_file(file, cut);
    std::string error;
    runtime::PackedArtSink sink = [](int, PackedSprite) {};
    EXPECT_FALSE(runtime::read_art_pack(file, nullptr, &sink, error)) << "cut at " << cut;
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(runtime::read_art_pack(file.string() + ".none", nullptr, nullptr, error));
  EXPECT_NE(error.find("no art pack"), std::string::npos) << error;
}

TEST_F(ArtPack, FramesThatCannotBeAreRefused) {
  // Packs a good sprite 7 and a spoilt copy of it as sprite 8. The writer accepts both, so the
  // refusal has to come from the reader, after it has handed over sprite 7 alone.
  const auto bad = [&](const char* what, auto spoil) {
    PackedSprite broken = sprite;
    spoil(broken);
    runtime::ArtPackWriter writer(file);
    writer.add(7, info, sprite);
    writer.add(8, info, broken);
    ASSERT_TRUE(writer.finish());
    int handed = 0;
    runtime::PackedArtSink sink = [&](int, PackedSprite) { ++handed; };
    std::string error;
    EXPECT_FALSE(runtime::read_art_pack(file, nullptr, &sink, error)) << what;
    EXPECT_NE(error.find("damaged at sprite 8"), std::string::npos) << what << ": " << error;
    EXPECT_EQ(handed, 1) << what;
  };
  // With three distinct pictures the last valid index is 2.
  bad("a frame that is not there", [](PackedSprite& p) { p.frames.back() = 3; });
  bad("ink left of the frame", [](PackedSprite& p) { p.distinct[0].x = -1; });
  bad("ink too wide", [](PackedSprite& p) { p.distinct[0].w = 1 << 14; });
  bad("ink with no height", [](PackedSprite& p) { p.distinct[0].h = 0; });
  // The first picture has 3 by 4 ink pixels, 48 bytes when unpacked.
  bad("more bytes than its pixels", [](PackedSprite& p) { p.distinct[0].bytes.resize(4096); });
  // The third picture is the one without ink.
  bad("bytes without ink", [](PackedSprite& p) { p.distinct[2].bytes = {1, 2}; });
  // Index 1 is the picture itself; a base has to come earlier in the list.
  bad("changes on a later frame", [](PackedSprite& p) { p.distinct[1].base = 1; });
}

}  // namespace

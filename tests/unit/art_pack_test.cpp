// The art pack: what is written reads back pixel for pixel, masks included, and a damaged file is refused.
#include "runtime/art_pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using runtime::Image;
using runtime::SpriteFrames;
using runtime::SpriteInfo;

Image picture(int w, int h, std::uint32_t fill, int ink_x, int ink_y, int ink_w, int ink_h) {
  Image im{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h))};
  for (int y = ink_y; y < ink_y + ink_h; ++y)
    for (int x = ink_x; x < ink_x + ink_w; ++x)
      im.argb[static_cast<std::size_t>(y * w + x)] = fill + x + 7 * y;
  return im;
}

class ArtPack : public ::testing::Test {
 protected:
  void SetUp() override {
    file =
        std::filesystem::temp_directory_path() / ("tarrowmark-art-" + std::to_string(::getpid()) + ".pack");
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
    changed.argb[5 * 10 + 9] = 0x80112233;
    frames = {info, 1, {first, first, changed, picture(10, 6, 0x40000000, 0, 0, 0, 0)}};
    runtime::ArtPackWriter writer(file);
    writer.add(7, info, frames);
    writer.add(9, SpriteInfo{}, SpriteFrames{SpriteInfo{}, 2, {}});
    // A sheet handed over in parts, one frame each.
    for (int t = 0; t < 2; ++t)
      writer.add(11, info, SpriteFrames{info, 1, {picture(10, 6, 0xFF000000 + t, 1, 1, 2, 2)}, t, true});
    ASSERT_TRUE(writer.finish());
  }
  void TearDown() override { std::filesystem::remove(file); }

  std::filesystem::path file;
  SpriteInfo info;
  SpriteFrames frames;
};

TEST_F(ArtPack, ReadsBackGeometryMasksAndEveryFrame) {
  std::map<int, SpriteInfo> defined;
  std::map<int, SpriteFrames> drawn;
  std::vector<SpriteFrames> parts;
  runtime::ArtSink sink = [&](int id, SpriteFrames f) {
    if (id == 11)
      parts.push_back(std::move(f));
    else
      drawn[id] = std::move(f);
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
  const SpriteFrames& f = drawn.at(7);
  ASSERT_EQ(f.frames.size(), frames.frames.size());
  for (std::size_t i = 0; i < f.frames.size(); ++i) {
    EXPECT_EQ(f.frames[i].width, 10);
    EXPECT_EQ(f.frames[i].argb, frames.frames[i].argb) << "frame " << i;
  }
  EXPECT_TRUE(drawn.at(9).frames.empty());
  EXPECT_EQ(drawn.at(9).resolution, 2);
  ASSERT_EQ(parts.size(), 2u);
  for (int t = 0; t < 2; ++t) {
    EXPECT_EQ(parts[t].first_frame, t);
    EXPECT_TRUE(parts[t].part);
    ASSERT_EQ(parts[t].frames.size(), 1u);
    EXPECT_EQ(parts[t].frames[0].argb, picture(10, 6, 0xFF000000 + t, 1, 1, 2, 2).argb);
  }
  EXPECT_FALSE(drawn.at(7).part);
  EXPECT_EQ(drawn.at(7).first_frame, 0);
}

TEST_F(ArtPack, ADamagedOrMissingFileIsRefused) {
  const auto size = std::filesystem::file_size(file);
  for (auto cut : {size - 1, size / 2, std::uintmax_t{3}}) {
    std::filesystem::resize_file(file, cut);
    std::string error;
    runtime::ArtSink sink = [](int, SpriteFrames) {};
    EXPECT_FALSE(runtime::read_art_pack(file, nullptr, &sink, error)) << "cut at " << cut;
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(runtime::read_art_pack(file.string() + ".none", nullptr, nullptr, error));
}

}  // namespace

// The drawn sprites: every sprite has its frames at the registered size, building masks follow the
// pictures, construction reads as a building going up, and the drawing is the same on every run. With
// TARROWMARK_ART_SHEET=path.png the test also writes a contact sheet of all sprites and, next to it, a
// play-view scene of the Woody plain (path-scene.png).
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "estates/estate_catalogue.h"
#include "presentation/art/estate_art.h"
#include "presentation/art/image_ops.h"
#include "presentation/art/sprite_art.h"
#include "presentation/locked_plate.h"
#include "presentation/sprite_catalogue.h"
#include "presentation/sprite_ids.h"
#include "runtime/packed_art.h"

namespace {

using presentation::Sprite;

const std::unordered_map<int, presentation::SpriteFrames>& art_at_1() {
  static const auto art = presentation::draw_sprite_art(1);
  return art;
}

const runtime::SpriteRegistry& registry() {
  static const runtime::SpriteRegistry r = [] {
    runtime::SpriteRegistry reg;
    presentation::define_sprites(reg);
    return reg;
  }();
  return r;
}

std::vector<int> every_sprite_id() {
  std::vector<int> ids;
  for (int i = 0; i <= static_cast<int>(Sprite::last_estate); ++i) ids.push_back(i);
  for (int i = static_cast<int>(Sprite::ground); i <= static_cast<int>(Sprite::digits); ++i) ids.push_back(i);
  return ids;
}

TEST(ArtTest, EverySpriteHasItsFramesAtTheRegisteredSize) {
  for (int id : every_sprite_id()) {
    SCOPED_TRACE("sprite " + std::to_string(id));
    const runtime::SpriteInfo* info = registry().find(id);
    ASSERT_NE(info, nullptr);
    auto it = art_at_1().find(id);
    ASSERT_NE(it, art_at_1().end());
    const presentation::SpriteFrames& drawn = it->second;
    EXPECT_EQ(drawn.info.frames, info->frames);
    EXPECT_EQ(drawn.info.width, info->width);
    EXPECT_EQ(drawn.info.origin_x, info->origin_x);
    ASSERT_FALSE(drawn.frames.empty());
    ASSERT_LE(static_cast<int>(drawn.frames.size()), info->frames);
    for (const runtime::Image& f : drawn.frames) {
      EXPECT_EQ(f.width, static_cast<int>(std::lround(info->width)));
      EXPECT_EQ(f.height, static_cast<int>(std::lround(info->height)));
      ASSERT_EQ(f.argb.size(), static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height));
    }
    EXPECT_GT(presentation::art::coverage(drawn.frames.front(), 1), 0u) << "an empty picture";
  }
}

TEST(ArtTest, HigherResolutionScalesThePixelsNotTheSprite) {
  // One building at 2x is enough to show the rule.
  const presentation::art::EstateArt* cabin = presentation::art::estate_art(Sprite::cabin);
  ASSERT_NE(cabin, nullptr);
  runtime::Image sharp = presentation::art::finished_building(*cabin, 2);
  EXPECT_EQ(sharp.width, 400);
  EXPECT_EQ(sharp.height, 400);
}

TEST(ArtTest, EstateGeometryAndConstructionFrames) {
  for (int id = 0; id <= static_cast<int>(Sprite::last_estate); ++id) {
    SCOPED_TRACE("estate sprite " + std::to_string(id));
    const runtime::SpriteInfo* info = registry().find(id);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->width, 200);
    EXPECT_EQ(info->height, 200);
    EXPECT_EQ(info->origin_x, 100);
    EXPECT_EQ(info->origin_y, 170);
    EXPECT_EQ(info->frames, presentation::kEstateFrames);
    const auto& frames = art_at_1().at(id).frames;
    // The finished building is the last frame drawn; the later ones show it.
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(presentation::kEstateFinishedFrame + 1));
    const auto& done = frames[presentation::kEstateFinishedFrame];
    EXPECT_NE(frames[0].argb, done.argb);
    // More and more of the finished building shows as it rises (scaffolding and site works aside, so
    // only pixels of the finished silhouette count).
    auto shown = [&](int f) {
      const runtime::Image& img = frames[static_cast<std::size_t>(f)];
      int n = 0;
      for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += done.alpha_at(x, y) >= 96 && img.alpha_at(x, y) >= 96;
      return n;
    };
    EXPECT_LT(shown(0), shown(6));
    EXPECT_LT(shown(6), shown(12));
    EXPECT_LT(shown(12), shown(18));
    EXPECT_LT(presentation::art::coverage(frames[0], 96), presentation::art::coverage(done, 96));
  }
}

TEST(ArtTest, EstateMasksAreTheFinishedPicture) {
  for (int id = 0; id <= static_cast<int>(Sprite::last_estate); ++id) {
    SCOPED_TRACE("estate sprite " + std::to_string(id));
    const runtime::SpriteInfo* info = registry().find(id);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->masks.size(), 1u) << "one mask for all frames";
    const runtime::HitMask& mask = *info->masks.front();
    const runtime::Image& done = art_at_1().at(id).frames[presentation::kEstateFinishedFrame];
    EXPECT_TRUE(mask.at(100, 110)) << "60 above the footprint centre";
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{199, 0}, std::pair{0, 199}, std::pair{199, 199}, std::pair{100, 2}})
      EXPECT_FALSE(mask.at(x, y)) << x << "," << y;
    // Never wider than the footprint, so a tap cannot reach the cells beside; and only where it is drawn.
    int mismatches = 0, outside = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        outside += (x < 20 || x >= 180) && mask.at(x, y);
        mismatches += mask.at(x, y) != (done.alpha_at(x, y) >= presentation::art::kMaskAlpha);
      }
    EXPECT_EQ(outside, 0);
    EXPECT_LT(mismatches, 200) << "the mask should follow the finished picture";
  }
}

TEST(ArtTest, TapsAboveTheSiteHitEveryCatalogueBuildingAtItsGroundsScale) {
  // A tap 60 units above an estate's position, a few units off either way, lands on the building; the
  // estates' draw scale per ground type is smaller on the Rocky mountain and the Island.
  auto scale_of = [](int ground) { return ground == 5 ? 0.8 : ground == 9 ? 0.7 : 1.0; };
  for (int ground = 0; ground <= 11; ++ground)
    for (int type = 0; type <= 20; ++type) {
      const estates::EstateEntry* e = estates::find_estate_entry(ground, type);
      if (!e) continue;
      SCOPED_TRACE(std::string(e->name) + " on ground " + std::to_string(ground));
      const runtime::SpriteInfo* info = registry().find(static_cast<int>(e->sprite));
      ASSERT_NE(info, nullptr);
      const int y = static_cast<int>(std::lround(170 - 60 / scale_of(ground)));
      int misses = 0;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) misses += !info->mask_for(18)->at(100 + dx, y + dy);
      EXPECT_EQ(misses, 0);
    }
}

TEST(ArtTest, TappedSpritesOtherThanEstatesHaveMasks) {
  const runtime::SpriteInfo* mine = registry().find(static_cast<int>(Sprite::mineshaft));
  ASSERT_NE(mine, nullptr);
  ASSERT_EQ(mine->masks.size(), 2u);
  EXPECT_TRUE(mine->mask_for(0)->at(120, 140)) << "the tunnel portal";
  EXPECT_FALSE(mine->mask_for(0)->at(2, 2));
  const runtime::SpriteInfo* moored = registry().find(static_cast<int>(Sprite::ship_hull));
  ASSERT_NE(moored, nullptr);
  ASSERT_FALSE(moored->masks.empty());
  EXPECT_TRUE(moored->mask_for(0)->at(80, 60)) << "the docked ship's sails";
}

TEST(ArtTest, DrawingIsDeterministicAndHandsEveryFrameOverOnce) {
  // Drawn again, part by part as the window takes it: the same pictures, each frame handed over once.
  std::mutex m;
  std::map<std::pair<int, int>, runtime::Image> again;  // by sprite id and frame
  std::map<std::pair<int, int>, int> handed;
  presentation::draw_sprite_art(1, [&](int id, presentation::SpriteFrames part) {
    std::lock_guard lock(m);
    ++handed[{id, -1}];  // the sprite, at all
    for (std::size_t i = 0; i < part.frames.size(); ++i) {
      const std::pair<int, int> key{id, part.first_frame + static_cast<int>(i)};
      ++handed[key];
      again[key] = std::move(part.frames[i]);
    }
  });
  for (const auto& [id, drawn] : art_at_1()) {
    EXPECT_GE(handed[std::make_pair(id, -1)], 1) << "sprite " << id;
    for (std::size_t f = 0; f < drawn.frames.size(); ++f) {
      const std::pair<int, int> key{id, static_cast<int>(f)};
      EXPECT_EQ(handed[key], 1) << "sprite " << id << " frame " << f;
      EXPECT_EQ(again[key].argb, drawn.frames[f].argb) << "sprite " << id << " frame " << f;
    }
  }
  std::size_t frames = 0;
  for (const auto& [id, drawn] : art_at_1()) frames += drawn.frames.size();
  EXPECT_EQ(again.size(), frames) << "no frame beyond the whole drawing's";
}

// What a ground's pictures are made of, as shares of their opaque pixels: sea blue, sand, grass green.
struct Cover {
  double sea = 0, sand = 0, green = 0;
};

Cover cover_of(const runtime::Image& image) {
  Cover c;
  double opaque = 0;
  for (std::uint32_t p : image.argb) {
    const int a = static_cast<int>(p >> 24), r = static_cast<int>((p >> 16) & 0xFF),
              g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
    if (a < 250) continue;
    opaque += 1;
    if (b > r + 40 && b >= g) c.sea += 1;
    if (r > b + 40 && g > b + 20 && r >= g) c.sand += 1;
    if (g > r + 15 && g > b + 15) c.green += 1;
  }
  if (opaque > 0) c.sea /= opaque, c.sand /= opaque, c.green /= opaque;
  return c;
}

// The Island reads as an island at a glance, as the Woody plain reads as its meadow: sea all round its
// sand on top and in the sides of its plate, and no grass.
TEST(ArtTest, TheIslandIsSeaAndSandTheWoodyPlainGrass) {
  const auto& land = art_at_1().at(static_cast<int>(Sprite::map)).frames;
  const auto& plate = art_at_1().at(static_cast<int>(Sprite::ground)).frames;
  const Cover island_top = cover_of(land[9]), woody_top = cover_of(land[0]);
  const Cover island_sides = cover_of(plate[9]), woody_sides = cover_of(plate[0]);
  EXPECT_GT(island_top.sea, 0.3);
  EXPECT_GT(island_top.sand, 0.3);
  EXPECT_LT(island_top.green, 0.02);
  EXPECT_GT(woody_top.green, 0.8);
  EXPECT_LT(woody_top.sea, 0.02);
  // The sides show the sea down to its sandy bed, and its falls.
  EXPECT_GT(island_sides.sea, 0.1);
  EXPECT_LT(woody_sides.sea, 0.02);
}

// A packed sprite's frames as the window shows them: unpacked in order (a frame packed as its changes on
// the one before is made on that one's pixels), then greyed where a frame says so.
std::vector<std::vector<std::uint32_t>> shown(const runtime::PackedSprite& s) {
  std::vector<std::vector<std::uint32_t>> raw(s.distinct.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const runtime::PackedFrame& f = s.distinct[i];
    const auto base = static_cast<std::size_t>(std::max(f.base, 0));
    raw[i] = f.base < 0 ? runtime::unpack(f) : runtime::unpack(f, s.distinct[base], raw[base]);
  }
  std::vector<std::vector<std::uint32_t>> out = raw;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (s.distinct[i].grey > 0) runtime::grey_in_place(out[i], s.distinct[i].grey);
  return out;
}

// The browser shows the packed plates greyed as the locked ones rather than downloading both: pixel for
// pixel the drawn locked plates, a frame packed as its changes on the one before too.
TEST(ArtTest, LockedPlatesMadeFromThePackedPlatesAreTheDrawnOnes) {
  const presentation::SpriteFrames& plates = art_at_1().at(static_cast<int>(Sprite::ground));
  presentation::SpriteFrames locked = art_at_1().at(static_cast<int>(Sprite::ground_lock));
  presentation::SpriteFrames steps = plates;
  steps.frames.insert(steps.frames.begin() + 1, plates.frames[0]);
  for (int x = 200; x < 260; ++x)
    steps.frames[1].argb[static_cast<std::size_t>(150 * plates.frames[0].width + x)] = 0xFF204060;
  locked.frames.insert(locked.frames.begin() + 1, steps.frames[1]);
  runtime::grey_in_place(locked.frames[1].argb, presentation::kLockedBrightness);
  const runtime::PackedSprite packed = runtime::pack(steps, runtime::Packing::small);
  ASSERT_EQ(packed.distinct.at(1).base, 0) << "the changed copy of the first plate is packed as its changes";
  const runtime::PackedSprite made = presentation::locked_plate(packed), drawn = runtime::pack(locked);
  ASSERT_EQ(made.frames, drawn.frames);
  const auto pixels = shown(made);
  for (std::size_t i = 0; i < drawn.distinct.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    const runtime::PackedFrame &m = made.distinct[i], &d = drawn.distinct[i];
    EXPECT_EQ(std::vector<int>({m.x, m.y, m.w, m.h}), std::vector<int>({d.x, d.y, d.w, d.h}));
    EXPECT_FALSE(pixels[i].empty());
    EXPECT_TRUE(pixels[i] == runtime::unpack(d));
  }
}

// ---- The contact sheet and the play-view scene, for people to look at. ----

class Sheet {
 public:
  Sheet(int w, int h)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(surface_)) {}
  ~Sheet() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  cairo_t* cr() { return cr_; }
  void fill(double r, double g, double b) {
    cairo_set_source_rgb(cr_, r, g, b);
    cairo_paint(cr_);
  }
  void rect(double x, double y, double w, double h, double r, double g, double b, double a = 1) {
    cairo_rectangle(cr_, x, y, w, h);
    cairo_set_source_rgba(cr_, r, g, b, a);
    cairo_fill(cr_);
  }
  // A frame drawn with its origin at (x, y), at `scale` world units per logical unit.
  void sprite(const presentation::SpriteFrames& s, int frame, double x, double y, double scale = 1,
              double alpha = 1, bool black = false) {
    const runtime::Image& img = s.frames[std::min(static_cast<std::size_t>(frame), s.frames.size() - 1)];
    cairo_surface_t* src = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(img.argb.data())), CAIRO_FORMAT_ARGB32,
        img.width, img.height, img.width * 4);
    cairo_save(cr_);
    cairo_translate(cr_, x - s.info.origin_x * scale, y - s.info.origin_y * scale);
    cairo_scale(cr_, scale / s.resolution, scale / s.resolution);
    if (black) {
      // What the black tint does to a white picture.
      cairo_set_source_rgba(cr_, 0, 0, 0, alpha);
      cairo_mask_surface(cr_, src, 0, 0);
    } else {
      cairo_set_source_surface(cr_, src, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
      cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_restore(cr_);
    cairo_surface_destroy(src);
  }
  void label(const std::string& text, double x, double y, double size = 13) {
    cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr_, size);
    cairo_move_to(cr_, x, y);
    cairo_set_source_rgb(cr_, 0.18, 0.2, 0.32);
    cairo_show_text(cr_, text.c_str());
  }
  bool save(const std::string& path) {
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

const presentation::SpriteFrames& art(const std::unordered_map<int, presentation::SpriteFrames>& a,
                                      Sprite s) {
  return a.at(static_cast<int>(s));
}

// A ground as the map view shows it (s = 1): plate, land and detail at half size; or its locked picture.
void map_view_ground(Sheet& sheet, const std::unordered_map<int, presentation::SpriteFrames>& a, int type,
                     double x, double y, double s, bool locked) {
  if (locked) {
    sheet.sprite(art(a, Sprite::ground_lock), type, x, y, s);
    sheet.sprite(art(a, Sprite::map_lock), type, x, y - 240 * s, s);
    return;
  }
  sheet.sprite(art(a, Sprite::ground), type, x, y, s);
  sheet.sprite(art(a, Sprite::map), type, x, y - 240 * s, s);
  sheet.sprite(art(a, Sprite::road_all), type, x, y - 265 * s, 0.5 * s);
}

void write_contact_sheet(const std::string& path,
                         const std::unordered_map<int, presentation::SpriteFrames>& a) {
  Sheet sheet(2000, 4400);
  sheet.fill(0.78, 0.9, 0.96);
  // Every building: finished, and its construction below in small steps.
  for (int id = 0; id <= static_cast<int>(Sprite::last_estate); ++id) {
    const double cx = (id % 10) * 200, cy = (id / 10) * 290;
    const presentation::SpriteFrames& s = a.at(id);
    sheet.sprite(s, 18, cx + 100, cy + 200);
    for (int i = 0; i < 6; ++i) sheet.sprite(s, i * 3, cx + 18 + i * 33, cy + 262, 0.32);
    sheet.label(std::to_string(id), cx + 6, cy + 18);
  }
  // The ten grounds on the map, then locked.
  for (int t = 0; t < 10; ++t) {
    map_view_ground(sheet, a, t, 200 + (t % 5) * 400, 2160 + (t / 5) * 420, 0.58, false);
    map_view_ground(sheet, a, t, 200 + (t % 5) * 400, 3000 + (t / 5) * 400, 0.58, true);
  }
  // Everything else on a dark strip so the light pictures show.
  const double y0 = 3820;
  sheet.rect(0, y0, 2000, 580, 0.35, 0.38, 0.5);
  double x = 20;
  auto row = [&](Sprite s, double y, double scale, double step) {
    const auto& f = art(a, s);
    for (int i = 0; i < f.info.frames; ++i, x += step)
      sheet.sprite(f, i, x + f.info.origin_x * scale, y + f.info.origin_y * scale, scale);
  };
  row(Sprite::theme_icon, y0 + 20, 1, 70);
  row(Sprite::water_clock, y0 + 20, 1, 70);
  row(Sprite::bonus, y0 + 20, 1, 70);
  row(Sprite::prestige, y0 + 10, 1, 100);
  row(Sprite::inven_icon, y0 + 20, 1, 100);
  row(Sprite::glyphs, y0 + 30, 1, 40);
  x += 20;
  row(Sprite::digits, y0 + 20, 1, 30);
  x = 20;
  row(Sprite::item, y0 + 120, 0.6, 120);
  x = 20;
  row(Sprite::crops, y0 + 250, 1.5, 52);
  row(Sprite::crops_BW, y0 + 250, 1.5, 52);
  x += 10;
  for (int i = 0; i < 10; ++i, x += 52) sheet.sprite(art(a, Sprite::bird), i, x + 24, y0 + 275);
  x = 20;
  const int ship_frames = art(a, Sprite::ship).info.frames;
  for (int i = 0; i < ship_frames; i += ship_frames / 4, x += 170) {
    sheet.sprite(art(a, Sprite::ship_hull), i, x + 80, y0 + 420);
    sheet.sprite(art(a, Sprite::ship), i, x + 80, y0 + 420);
  }
  for (int i = 0; i < 2; ++i, x += 250) sheet.sprite(art(a, Sprite::mineshaft), i, x + 120, y0 + 500);
  sheet.sprite(art(a, Sprite::light_gradient), 0, x, y0 + 330, 0.2);
  sheet.sprite(art(a, Sprite::light), 0, x + 380, y0 + 430, 0.2);
  ASSERT_TRUE(sheet.save(path));
}

// The Woody plain in play, as a 1920 by 1080 view: sky, ground, buildings (a few still going up), the
// daylight glow and the dark corners.
void write_scene(const std::string& path, const std::unordered_map<int, presentation::SpriteFrames>& a) {
  Sheet sheet(1920, 1080);
  sheet.fill(0.71, 0.92, 1.0);
  const double gx = 960, gy = 1150;
  sheet.sprite(art(a, Sprite::ground), 0, gx, gy, 2);
  sheet.sprite(art(a, Sprite::map), 0, gx, gy - 480, 2);
  sheet.sprite(art(a, Sprite::road_all), 0, gx, gy - 530, 1);
  const Sprite woody[] = {Sprite::tent, Sprite::big_tent, Sprite::cabin, Sprite::broken_house};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const int n = r * 4 + c;
      const int frame = n % 5 == 3 ? 4 + n % 12 : 18;
      sheet.sprite(art(a, woody[(r + c * 3 + n / 5) % 4]), frame, gx - 10 + (c - r) * 155,
                   gy - 760 + (r + c) * 75);
    }
  sheet.sprite(art(a, Sprite::light), 0, 960, 540, 1.5, 0.8);
  sheet.sprite(art(a, Sprite::corner), 0, 0, 0, 1, 1, true);
  sheet.sprite(art(a, Sprite::bird), 2, 1400, 300);
  sheet.sprite(art(a, Sprite::bird), 6, 1460, 330);
  ASSERT_TRUE(sheet.save(path));
}

TEST(ArtTest, ContactSheetWhenAsked) {
  const char* path = std::getenv("TARROWMARK_ART_SHEET");
  if (!path || !*path) GTEST_SKIP() << "set TARROWMARK_ART_SHEET=file.png to write the contact sheet";
  const auto sharp = presentation::draw_sprite_art(2);
  write_contact_sheet(path, sharp);
  std::string scene = path;
  if (scene.size() > 4 && scene.substr(scene.size() - 4) == ".png") scene.resize(scene.size() - 4);
  write_scene(scene + "-scene.png", art_at_1());
}

}  // namespace

// Sprite geometry. Buildings share one frame layout: 200 by 200 pixels with the origin at the centre of the
// building's footprint, so a tap anywhere on the house (and not on the empty corners) hits it.
#include "presentation/sprite_catalogue.h"

#include <cmath>

#include "presentation/sprite_ids.h"

namespace presentation {

namespace {

std::shared_ptr<const runtime::HitMask> building_mask() {
  // An isometric block: a diamond footprint with walls rising 120 pixels above it.
  auto mask = std::make_shared<runtime::HitMask>(200, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      double dx = std::fabs(x - 100.0) / 75.0;
      double below = (y - 170.0) / 37.0;  // footprint half-height 37
      bool in_walls = dx <= 1 && y >= 50 && (y <= 170 || below <= 1 - dx);
      bool roof = dx <= 1 && y >= 50 - 37 * (1 - dx) && y < 50;
      mask->set(x, y, in_walls || roof);
    }
  return mask;
}

runtime::SpriteInfo plain(int frames, double w, double h, double ox, double oy) {
  runtime::SpriteInfo info;
  info.frames = frames;
  info.width = w;
  info.height = h;
  info.origin_x = ox;
  info.origin_y = oy;
  return info;
}

}  // namespace

void define_sprites(runtime::SpriteRegistry& registry) {
  runtime::SpriteInfo building = plain(kEstateFrames, 200, 200, 100, 170);
  building.masks.push_back(building_mask());
  for (int id = 0; id <= static_cast<int>(Sprite::last_estate); ++id) registry.define(id, building);

  auto define = [&](Sprite s, runtime::SpriteInfo info) {
    registry.define(static_cast<int>(s), std::move(info));
  };
  define(Sprite::ground, plain(10, 520, 400, 260, 200));
  define(Sprite::map, plain(10, 520, 300, 260, 150));
  define(Sprite::road_all, plain(10, 1100, 600, 550, 300));
  define(Sprite::ground_lock, plain(10, 1040, 800, 520, 400));
  define(Sprite::map_lock, plain(10, 1040, 600, 520, 300));
  define(Sprite::bird, plain(4, 48, 32, 24, 16));
  define(Sprite::theme_icon, plain(3, 64, 64, 0, 0));
  define(Sprite::water_clock, plain(1, 64, 64, 0, 0));
  define(Sprite::bonus, plain(4, 64, 64, 0, 32));
  define(Sprite::prestige, plain(1, 96, 96, 0, 96));
  define(Sprite::inven_icon, plain(1, 96, 80, 48, 80));
  define(Sprite::corner, plain(1, 1920, 1080, 0, 0));
  define(Sprite::light, plain(1, 1280, 720, 640, 360));
  define(Sprite::light_gradient, plain(1, 1200, 600, 0, 0));
  define(Sprite::item, plain(15, 192, 192, 96, 96));
  define(Sprite::crops, plain(6, 32, 32, 16, 16));
  define(Sprite::crops_BW, plain(6, 32, 32, 16, 16));
  define(Sprite::mineshaft, plain(2, 240, 200, 120, 160));
  define(Sprite::ship_hull, plain(8, 160, 120, 80, 90));
  define(Sprite::ship, plain(8, 160, 120, 80, 90));
  define(Sprite::glyphs, plain(2, 32, 32, 0, 0));
  define(Sprite::digits, plain(11, 40, 56, 0, 0));
}

}  // namespace presentation

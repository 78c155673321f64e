// The table of sprite sizes and the start-up drawing of all of them.
#include "presentation/art/sprite_art.h"

#include "presentation/art/estate_art.h"
#include "presentation/art/ground_art.h"
#include "presentation/art/ground_layout.h"
#include "presentation/art/icon_art.h"
#include "presentation/art/image_ops.h"
#include "presentation/sprite_ids.h"

namespace presentation {

using namespace art;

namespace {

runtime::SpriteInfo info(int frames, double w, double h, double ox, double oy) {
  runtime::SpriteInfo i;
  i.frames = frames;
  i.width = w;
  i.height = h;
  i.origin_x = ox;
  i.origin_y = oy;
  return i;
}

runtime::SpriteInfo sheet(const SheetGeometry& s) {
  return info(kGroundTypes, s.width, s.height, s.origin_x, s.origin_y);
}

int id(Sprite s) {
  return static_cast<int>(s);
}

}  // namespace

std::vector<std::pair<int, runtime::SpriteInfo>> sprite_geometry() {
  std::vector<std::pair<int, runtime::SpriteInfo>> g;
  for (int i = 0; i <= id(Sprite::last_estate); ++i)
    g.emplace_back(i, info(kEstateFrames, kEstateSize, kEstateSize, kEstateX, kEstateY));
  g.emplace_back(id(Sprite::ground), sheet(kGroundSheet));
  g.emplace_back(id(Sprite::map), sheet(kMapSheet));
  g.emplace_back(id(Sprite::road_all), sheet(kRoadSheet));
  g.emplace_back(id(Sprite::ground_lock), sheet(kGroundSheet));
  g.emplace_back(id(Sprite::map_lock), sheet(kMapSheet));
  g.emplace_back(id(Sprite::bird), info(kBirdFrames, 48, 32, 24, 16));
  g.emplace_back(id(Sprite::theme_icon), info(3, 64, 64, 0, 0));
  g.emplace_back(id(Sprite::water_clock), info(1, 64, 64, 0, 0));
  g.emplace_back(id(Sprite::bonus), info(4, 64, 64, 0, 32));
  g.emplace_back(id(Sprite::prestige), info(1, 96, 96, 0, 96));
  g.emplace_back(id(Sprite::inven_icon), info(1, 96, 80, 48, 80));
  g.emplace_back(id(Sprite::corner), info(1, 1920, 1080, 0, 0));
  g.emplace_back(id(Sprite::light), info(1, 1280, 720, 640, 360));
  g.emplace_back(id(Sprite::light_gradient), info(1, 1200, 600, 0, 0));
  g.emplace_back(id(Sprite::item), info(15, 192, 192, 96, 96));
  g.emplace_back(id(Sprite::crops), info(6, 32, 32, 16, 16));
  g.emplace_back(id(Sprite::crops_BW), info(6, 32, 32, 16, 16));
  g.emplace_back(id(Sprite::mineshaft), info(2, 240, 200, 120, 160));
  g.emplace_back(id(Sprite::ship_hull), info(kShipFrames, 160, 120, 80, 90));
  g.emplace_back(id(Sprite::ship), info(kShipFrames, 160, 120, 80, 90));
  g.emplace_back(id(Sprite::glyphs), info(2, 32, 32, 0, 0));
  g.emplace_back(id(Sprite::digits), info(11, 40, 56, 0, 0));
  return g;
}

std::unordered_map<int, SpriteFrames> draw_sprite_art(double res) {
  std::unordered_map<int, SpriteFrames> art;
  for (auto& [sprite, geometry] : sprite_geometry()) art[sprite] = {geometry, res, {}};
  auto put = [&](Sprite s, Frames frames) { art[id(s)].frames = std::move(frames); };

  for (int i = 0; i <= id(Sprite::last_estate); ++i)
    if (const EstateArt* a = estate_art(static_cast<Sprite>(i))) art[i].frames = estate_frames(*a, res);

  Frames plates, lands, roads, plate_locks, land_locks;
  for (int t = 0; t < kGroundTypes; ++t) {
    plates.push_back(draw_plate(t, res));
    lands.push_back(draw_land(t, res));
    roads.push_back(draw_roads(t, res));
    plate_locks.push_back(greyed(plates.back(), 0.78));
    land_locks.push_back(locked_land(lands.back(), roads.back(), res));
  }
  put(Sprite::ground, std::move(plates));
  put(Sprite::map, std::move(lands));
  put(Sprite::road_all, std::move(roads));
  put(Sprite::ground_lock, std::move(plate_locks));
  put(Sprite::map_lock, std::move(land_locks));

  put(Sprite::bird, draw_bird(res));
  put(Sprite::theme_icon, draw_theme_icons(res));
  put(Sprite::water_clock, draw_water_clock(res));
  put(Sprite::bonus, draw_bonus_icons(res));
  put(Sprite::prestige, draw_prestige_button(res));
  put(Sprite::inven_icon, draw_inventory_button(res));
  put(Sprite::corner, draw_corner(res));
  put(Sprite::light, draw_light(res));
  put(Sprite::light_gradient, draw_light_gradient(res));
  put(Sprite::item, draw_items(res));
  put(Sprite::crops, draw_crops(res, false));
  put(Sprite::crops_BW, draw_crops(res, true));
  put(Sprite::mineshaft, draw_mineshaft(res));
  put(Sprite::ship_hull, draw_ship_hull(res));
  put(Sprite::ship, draw_ship(res));
  put(Sprite::glyphs, draw_glyphs(res));
  put(Sprite::digits, draw_digits(res));
  return art;
}

}  // namespace presentation

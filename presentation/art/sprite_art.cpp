// The table of sprite sizes and the start-up drawing of all of them.
#include "presentation/art/sprite_art.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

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

namespace {

// Runs the jobs on every core: each sprite is drawn into its own images, so the jobs share nothing.
void run_on_all_cores(const std::vector<std::function<void()>>& jobs) {
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
  };
  std::vector<std::thread> threads;
  for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
}

}  // namespace

std::unordered_map<int, SpriteFrames> draw_sprite_art(double res) {
  std::unordered_map<int, SpriteFrames> art;
  for (auto& [sprite, geometry] : sprite_geometry()) art[sprite] = {geometry, res, {}};
  auto slot = [&](Sprite s) -> Frames& { return art[id(s)].frames; };

  std::vector<std::function<void()>> jobs;
  for (int i = 0; i <= id(Sprite::last_estate); ++i)
    if (const EstateArt* a = estate_art(static_cast<Sprite>(i)))
      jobs.emplace_back([a, res, &frames = art[i].frames] { frames = estate_frames(*a, res); });

  Frames& plates = slot(Sprite::ground);
  Frames& lands = slot(Sprite::map);
  Frames& roads = slot(Sprite::road_all);
  Frames& plate_locks = slot(Sprite::ground_lock);
  Frames& land_locks = slot(Sprite::map_lock);
  for (Frames* f : {&plates, &lands, &roads, &plate_locks, &land_locks}) f->resize(kGroundTypes);
  for (int t = 0; t < kGroundTypes; ++t)
    jobs.emplace_back([&, t, res] {
      const auto i = static_cast<std::size_t>(t);
      plates[i] = draw_plate(t, res);
      lands[i] = draw_land(t, res);
      roads[i] = draw_roads(t, res);
      plate_locks[i] = greyed(plates[i], 0.78);
      land_locks[i] = locked_land(lands[i], roads[i], res);
    });

  auto later = [&](Sprite s, std::function<Frames()> draw) {
    jobs.emplace_back([&frames = slot(s), draw = std::move(draw)] { frames = draw(); });
  };
  later(Sprite::bird, [res] { return draw_bird(res); });
  later(Sprite::theme_icon, [res] { return draw_theme_icons(res); });
  later(Sprite::water_clock, [res] { return draw_water_clock(res); });
  later(Sprite::bonus, [res] { return draw_bonus_icons(res); });
  later(Sprite::prestige, [res] { return draw_prestige_button(res); });
  later(Sprite::inven_icon, [res] { return draw_inventory_button(res); });
  later(Sprite::corner, [res] { return draw_corner(res); });
  later(Sprite::light, [res] { return draw_light(res); });
  later(Sprite::light_gradient, [res] { return draw_light_gradient(res); });
  later(Sprite::item, [res] { return draw_items(res); });
  later(Sprite::crops, [res] { return draw_crops(res, false); });
  later(Sprite::crops_BW, [res] { return draw_crops(res, true); });
  later(Sprite::mineshaft, [res] { return draw_mineshaft(res); });
  later(Sprite::ship_hull, [res] { return draw_ship_hull(res); });
  later(Sprite::ship, [res] { return draw_ship(res); });
  later(Sprite::glyphs, [res] { return draw_glyphs(res); });
  later(Sprite::digits, [res] { return draw_digits(res); });
  run_on_all_cores(jobs);
  return art;
}

}  // namespace presentation

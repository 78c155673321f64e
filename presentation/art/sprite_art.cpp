// The table of sprite sizes and the start-up drawing of all of them.
#include "presentation/art/sprite_art.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>

#include "presentation/art/estate_art.h"
#include "presentation/art/ground_art.h"
#include "presentation/art/ground_layout.h"
#include "presentation/art/icon_art.h"
#include "presentation/art/image_ops.h"
#include "presentation/locked_plate.h"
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
  // Standing on its base line: the inventory row lines the items up on the bottom edge, and one dragged
  // up stays in sight above the finger.
  g.emplace_back(id(Sprite::item), info(15, 192, 192, 96, 176));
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

// Runs the jobs on up to four cores: each sprite is drawn into its own images, so the jobs share nothing.
// More threads only fault fresh image pages in against each other (and against the game starting beside
// them): with fifteen the title's first pictures came three times later than with four.
void run_on_cores(const std::vector<std::function<void()>>& jobs) {
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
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

void draw_sprite_art(double res, const ArtSink& sink) {
  std::unordered_map<int, runtime::SpriteInfo> geometry;
  for (auto& [sprite, g] : sprite_geometry()) geometry[sprite] = g;
  auto hand_over = [&](int sprite, Frames frames) {
    sink(sprite, {geometry.at(sprite), res, std::move(frames)});
  };

  std::vector<std::function<void()>> jobs;

  // The title screen's art first, as the first frame shows it: the grounds, the light and the birds; the
  // buildings, wanted only once a ground is played, last.
  auto later = [&](Sprite s, std::function<Frames()> draw) {
    jobs.emplace_back([&hand_over, s, draw = std::move(draw)] { hand_over(id(s), draw()); });
  };
  later(Sprite::light_gradient, [res] { return draw_light_gradient(res); });
  // Every ground type's job draws its frame of the five ground sheets and hands each over as a part of its
  // own, so that no sheet waits whole for the slowest ground.
  for (int t = 0; t < kGroundTypes; ++t)
    jobs.emplace_back([&sink, &geometry, t, res] {
      auto part = [&](Sprite s, runtime::Image image) {
        Frames frames;
        frames.push_back(std::move(image));
        sink(id(s), {geometry.at(id(s)), res, std::move(frames), t, true});
      };
      runtime::Image plate = draw_plate(t, res);
      runtime::Image land = draw_land(t, res);
      runtime::Image roads = draw_roads(t, res);
      part(Sprite::ground_lock, greyed(plate, kLockedBrightness));
      part(Sprite::map_lock, locked_land(land, roads, res));
      part(Sprite::ground, std::move(plate));
      part(Sprite::map, std::move(land));
      part(Sprite::road_all, std::move(roads));
    });

  later(Sprite::bird, [res] { return draw_bird(res); });
  later(Sprite::theme_icon, [res] { return draw_theme_icons(res); });
  later(Sprite::water_clock, [res] { return draw_water_clock(res); });
  later(Sprite::bonus, [res] { return draw_bonus_icons(res); });
  later(Sprite::prestige, [res] { return draw_prestige_button(res); });
  later(Sprite::inven_icon, [res] { return draw_inventory_button(res); });
  later(Sprite::corner, [res] { return draw_corner(res); });
  later(Sprite::light, [res] { return draw_light(res); });
  later(Sprite::item, [res] { return draw_items(res); });
  later(Sprite::crops, [res] { return draw_crops(res, false); });
  later(Sprite::crops_BW, [res] { return draw_crops(res, true); });
  later(Sprite::mineshaft, [res] { return draw_mineshaft(res); });
  later(Sprite::ship_hull, [res] { return draw_ship_hull(res); });
  later(Sprite::ship, [res] { return draw_ship(res); });
  later(Sprite::glyphs, [res] { return draw_glyphs(res); });
  later(Sprite::digits, [res] { return draw_digits(res); });
  std::vector<int> undrawn;
  for (int i = 0; i <= id(Sprite::last_estate); ++i) {
    if (const EstateArt* a = estate_art(static_cast<Sprite>(i)))
      jobs.emplace_back([a, res, i, &hand_over] { hand_over(i, estate_frames(*a, res)); });
    else
      undrawn.push_back(i);
  }
  for (int sprite : undrawn) hand_over(sprite, {});
  run_on_cores(jobs);
}

std::unordered_map<int, SpriteFrames> draw_sprite_art(double res) {
  std::unordered_map<int, SpriteFrames> art;
  std::mutex m;
  draw_sprite_art(res, [&](int sprite, SpriteFrames part) {
    std::lock_guard lock(m);
    SpriteFrames& whole = art[sprite];
    whole.info = part.info;
    whole.resolution = part.resolution;
    const auto first = static_cast<std::size_t>(part.first_frame);
    if (whole.frames.size() < first + part.frames.size()) whole.frames.resize(first + part.frames.size());
    for (std::size_t i = 0; i < part.frames.size(); ++i) whole.frames[first + i] = std::move(part.frames[i]);
  });
  return art;
}

}  // namespace presentation

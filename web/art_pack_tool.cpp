// tarrowmark_art_pack TITLE_PACK PACK [ICON_FOLDER]: draws every sprite of the game at resolution 1 and
// writes it packed as the art packs the browser version loads: the title's, with every sprite's geometry
// and hit masks and the art of the title screen on the ground of the fewest bytes, which the page waits for;
// the pack of the other art every ground shows and the first ground's buildings, which it downloads while the
// title plays; and beside that one a pack "sprite-ID.pack" for each other building, which it downloads once
// the game asks for it. The locked plates are left out: the page greys the plates. With a folder, also the
// page's home-screen icons (a finished building on a square of grass) at 192 and 512 pixels, and a maskable
// one whose building keeps inside the circle a phone may cut it to.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "presentation/art/estate_art.h"
#include "presentation/art/sprite_art.h"
#include "presentation/sprite_catalogue.h"
#include "presentation/sprite_ids.h"
#include "runtime/art_pack.h"
#include "runtime/packed_art.h"
#include "runtime/sprite_registry.h"

namespace {

// `fill` is the share of the icon's side the building takes.
bool write_icon(int size, double fill, const std::filesystem::path& file) {
  namespace art = presentation::art;
  const art::EstateArt* building = art::estate_art(presentation::Sprite::sand_castle);
  if (!building) return false;
  const double resolution = size * fill / art::kEstateSize;
  runtime::Image picture = art::finished_building(*building, resolution);
  cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(icon);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, size);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.80, 0.95);
  cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.78, 0.90, 0.98);
  cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.42, 0.68, 0.30);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.30, 0.52, 0.22);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  cairo_surface_t* drawn = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.argb.data()), CAIRO_FORMAT_ARGB32, picture.width,
      picture.height, picture.width * 4);
  cairo_set_source_surface(cr, drawn, (size - picture.width) / 2.0,
                           (size - picture.height) / 2.0 - size * 0.04);
  cairo_paint(cr);
  cairo_surface_destroy(drawn);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(icon, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(icon);
  return ok;
}

// The sprites of the title screen: its light and birds whole, and one ground's plate, land and detail.
bool title_sprite(int id) {
  using presentation::Sprite;
  return id == static_cast<int>(Sprite::light_gradient) || id == static_cast<int>(Sprite::bird);
}
// The buildings of the first ground, the Woody plain, where every game starts: the others' wait until they
// are wanted.
bool first_ground_building(int id) {
  for (const presentation::art::EstateArt& a : presentation::art::woody_estates())
    if (static_cast<int>(a.sprite) == id) return true;
  return false;
}
bool ground_sheet(int id) {
  using presentation::Sprite;
  return id == static_cast<int>(Sprite::ground) || id == static_cast<int>(Sprite::map) ||
         id == static_cast<int>(Sprite::road_all);
}

struct Packed {
  int id;
  runtime::SpriteInfo info;
  runtime::PackedSprite sprite;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s TITLE_PACK PACK [ICON_FOLDER]\n", argv[0]);
    return 2;
  }
  runtime::SpriteRegistry registry;
  presentation::define_sprites(registry);
  runtime::ArtPackWriter title(argv[1]), rest(argv[2]);
  // Every sprite's geometry and masks, without art, in the title's pack: the game defines its sprites
  // from it.
  for (const auto& [id, geometry] : presentation::sprite_geometry()) {
    runtime::PackedSprite none;
    const runtime::SpriteInfo* info = registry.find(id);
    title.add(id, info ? *info : geometry, none);
  }
  // Packed as the window keeps its art, only harder: the page hands the sprites to the window as they are.
  // The ground sheets' parts wait until the lightest ground is known, which the title's pack gets.
  std::mutex mutex;
  std::vector<Packed> sheets;
  std::atomic<bool> failed = false;
  presentation::draw_sprite_art(1, [&](int id, runtime::SpriteFrames frames) {
    // The game defines its sprites from every entry of the title's pack, the later over the earlier: those
    // keep their masks. The other pack's are read for the art alone.
    // The page makes the locked plates from the plates: their geometry alone is packed (above).
    if (id == static_cast<int>(presentation::Sprite::ground_lock)) return;
    const runtime::SpriteInfo* info = registry.find(id);
    runtime::SpriteInfo bare = frames.info;
    bare.masks.clear();
    runtime::PackedSprite packed = runtime::pack(std::move(frames), runtime::Packing::small);
    if (title_sprite(id)) {
      title.add(id, info ? *info : bare, packed);
    } else if (presentation::is_estate_sprite(id) && !packed.distinct.empty() && !first_ground_building(id)) {
      runtime::ArtPackWriter alone(std::filesystem::path(argv[2]).parent_path() /
                                   ("sprite-" + std::to_string(id) + ".pack"));
      alone.add(id, bare, packed);
      if (!alone.finish()) failed = true;
    } else if (ground_sheet(id)) {
      std::lock_guard lock(mutex);
      sheets.push_back({id, info ? *info : bare, std::move(packed)});
    } else {
      rest.add(id, bare, packed);
    }
  });
  std::map<int, std::size_t> ground_bytes;
  for (const Packed& p : sheets) ground_bytes[p.sprite.first_frame] += runtime::packed_size(p.sprite);
  const int lightest =
      std::min_element(ground_bytes.begin(), ground_bytes.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  for (Packed& p : sheets) {
    if (p.sprite.first_frame == lightest) {
      title.add(p.id, p.info, p.sprite);
    } else {
      p.info.masks.clear();
      rest.add(p.id, p.info, p.sprite);
    }
  }
  for (int i = 1; i <= 2; ++i)
    if (!(i == 1 ? title : rest).finish()) {
      std::fprintf(stderr, "cannot write %s\n", argv[i]);
      return 1;
    }
  if (failed) {
    std::fprintf(stderr, "cannot write a building's pack beside %s\n", argv[2]);
    return 1;
  }
  // The plain icons' building fills about four fifths of them; a mask may keep only the middle 80 %
  // circle of the maskable one.
  struct Icon {
    int size;
    double fill;
    const char* name;
  };
  constexpr Icon kIcons[] = {
      {192, 0.8, "icon-192.png"}, {512, 0.8, "icon-512.png"}, {512, 0.56, "icon-maskable.png"}};
  if (argc == 4)
    for (const Icon& icon : kIcons) {
      const std::filesystem::path file = std::filesystem::path(argv[3]) / icon.name;
      if (!write_icon(icon.size, icon.fill, file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return 1;
      }
    }
  return 0;
}

// tarrowmark_art_pack PACK [ICON_FOLDER]: draws every sprite of the game at resolution 1 and writes it
// packed, with its geometry and hit masks, as the art pack the browser version loads; with a folder, also the
// page's home-screen icons (a finished building on a square of grass) at 192 and 512 pixels, and a maskable
// one whose building keeps inside the circle a phone may cut it to.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s PACK [ICON_FOLDER]\n", argv[0]);
    return 2;
  }
  runtime::SpriteRegistry registry;
  presentation::define_sprites(registry);
  runtime::ArtPackWriter pack(argv[1]);
  // Packed as the window keeps its art, only harder: the page hands the sprites to the window as they are.
  presentation::draw_sprite_art(1, [&](int id, runtime::SpriteFrames frames) {
    const runtime::SpriteInfo* info = registry.find(id);
    const runtime::PackedSprite packed = runtime::pack(std::move(frames), runtime::Packing::small);
    pack.add(id, info ? *info : packed.info, packed);
  });
  if (!pack.finish()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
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
  if (argc == 3)
    for (const Icon& icon : kIcons) {
      const std::filesystem::path file = std::filesystem::path(argv[2]) / icon.name;
      if (!write_icon(icon.size, icon.fill, file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return 1;
      }
    }
  return 0;
}

// Sprite geometry and hit masks. The masks come from the pictures themselves (drawn once at resolution 1
// and kept for the life of the process), so a tap lands exactly on what is drawn.
#include "presentation/sprite_catalogue.h"

#include <array>
#include <map>

#include "presentation/art/estate_art.h"
#include "presentation/art/icon_art.h"
#include "presentation/art/image_ops.h"
#include "presentation/art/sprite_art.h"
#include "presentation/sprite_ids.h"
#include "runtime/packed_art.h"

namespace presentation {

namespace {

using Masks = std::vector<std::shared_ptr<const runtime::HitMask>>;

// Only what is tapped needs a mask: buildings (one shape for all their frames: the finished building),
// the mineshaft (per frame) and the ship's mooring, where the docked ship lies too. Each mask is drawn when
// it is first tapped at, so that start-up, which waits for this, draws none of them.
std::map<int, Masks> draw_masks() {
  std::map<int, Masks> masks;
  for (int i = 0; i <= static_cast<int>(Sprite::last_estate); ++i)
    if (const art::EstateArt* a = art::estate_art(static_cast<Sprite>(i)))
      masks[i] = {std::make_shared<const runtime::HitMask>(
          [a] { return *art::mask_of(art::finished_building(*a, 1)); })};
  // The mineshaft's two frames: closed and open.
  Masks& mine = masks[static_cast<int>(Sprite::mineshaft)];
  for (std::size_t frame = 0; frame < 2; ++frame)
    mine.push_back(std::make_shared<const runtime::HitMask>(
        [frame] { return *art::mask_of(art::draw_mineshaft(1).at(frame)); }));
  masks[static_cast<int>(Sprite::ship_hull)] = {std::make_shared<const runtime::HitMask>([] {
    const std::array<runtime::Image, 2> moored = {art::draw_mooring_frame(0, 1), art::draw_ship_frame(0, 1)};
    return *art::mask_of_all(moored.data(), moored.size());
  })};
  return masks;
}

const std::map<int, Masks>& masks() {
  static const std::map<int, Masks> cached = draw_masks();
  return cached;
}

}  // namespace

void define_sprites(runtime::SpriteRegistry& registry) {
  const std::map<int, Masks>& m = masks();
  for (auto& [id, info] : sprite_geometry()) {
    auto it = m.find(id);
    if (it != m.end()) info.masks = it->second;
    registry.define(id, std::move(info));
  }
}

runtime::ArtSource sprite_art_source() {
  // Each sprite is packed on the thread that drew it, as soon as it is drawn.
  return [](double resolution, const runtime::PackedArtSink& sink) {
    draw_sprite_art(resolution, [&sink](int id, runtime::SpriteFrames frames) {
      sink(id, runtime::pack(std::move(frames)));
    });
  };
}

}  // namespace presentation

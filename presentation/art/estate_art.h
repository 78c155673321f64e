// How a building is described to the construction sequence: its drawing in two layers and its footprint.
#pragma once

#include <span>
#include <vector>

#include "presentation/art/kit.h"
#include "presentation/sprite_ids.h"
#include "runtime/image.h"

namespace presentation::art {

// Estate frames are 200 by 200 with the footprint centre at (100, 170).
constexpr double kEstateSize = 200;
constexpr double kEstateX = 100, kEstateY = 170;

// The body goes up first (walls), the top last (roofs, spires, flames, props).
enum class Layer { body, top };

// How the site is built: a house under scaffolding, a small thing without it, a field tilled across.
enum class Rise { scaffold, plain, field };

struct EstateArt {
  Sprite sprite;
  void (*draw)(const Kit&, Layer);
  Box foot;  // the walls' block: where the stakes, foundation and scaffolding go (h1: scaffolding top)
  Rise rise = Rise::scaffold;
};

// The buildings of each ground theme.
std::span<const EstateArt> woody_estates();
std::span<const EstateArt> desert_estates();
std::span<const EstateArt> tropical_estates();
std::span<const EstateArt> mountain_estates();
std::span<const EstateArt> arctic_estates();
std::span<const EstateArt> farm_estates();
std::span<const EstateArt> gold_estates();
std::span<const EstateArt> test_site_estates();
std::span<const EstateArt> island_estates();
std::span<const EstateArt> war_estates();

// The art of one estate sprite, or nullptr.
const EstateArt* estate_art(Sprite s);

// The finished building alone (frame 18 onwards).
runtime::Image finished_building(const EstateArt& art, double resolution);
// All kEstateFrames frames: the construction sequence, then the finished building.
std::vector<runtime::Image> estate_frames(const EstateArt& art, double resolution);

}  // namespace presentation::art

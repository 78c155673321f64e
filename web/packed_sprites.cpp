// The browser version's sprites: geometry, hit masks and art all come from the art packs that the page puts
// into the file system: the title's pack, with every sprite's geometry and the art the title screen shows,
// before the game starts; the pack of the other art shared by every ground when it has downloaded, which
// may be later; and a pack of its own for each building not on the first ground, once the game asks for it.
// The locked grounds' plates are made here from the plates.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "presentation/locked_plate.h"
#include "presentation/sprite_catalogue.h"
#include "presentation/sprite_ids.h"
#include "runtime/art_pack.h"

namespace presentation {

namespace {

constexpr const char* kArtFolder = "/art";
constexpr const char* kTitlePack = "/art/title.pack";

void read_pack(const std::string& file, const runtime::SpriteDefiner& define,
               const runtime::PackedArtSink* sink) {
  std::string error;
  if (!runtime::read_art_pack(file, define, sink, error)) throw std::runtime_error(error);
}

// The packs placed so far, the title's first.
std::vector<std::string> placed_packs() {
  std::vector<std::string> packs;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(kArtFolder, ec))
    if (entry.path().extension() == ".pack") packs.push_back(entry.path().string());
  std::sort(packs.begin(), packs.end(), [](const std::string& a, const std::string& b) {
    return std::make_pair(a != kTitlePack, a) < std::make_pair(b != kTitlePack, b);
  });
  return packs;
}

}  // namespace

void define_sprites(runtime::SpriteRegistry& registry) {
  read_pack(
      kTitlePack, [&registry](int id, runtime::SpriteInfo info) { registry.define(id, std::move(info)); },
      nullptr);
}

runtime::ArtSource sprite_art_source() {
  // The packs hold the art at resolution 1 only: it is what a phone's screen shows, and twice as fine
  // would be four times the download. Each call hands over the packs placed since the one before.
  auto read = std::make_shared<std::set<std::string>>();
  return [read](double, const runtime::PackedArtSink& sink) {
    const runtime::PackedArtSink with_locks = [&sink](int id, runtime::PackedSprite packed) {
      if (id == static_cast<int>(Sprite::ground) && !packed.distinct.empty())
        sink(static_cast<int>(Sprite::ground_lock), locked_plate(packed));
      sink(id, std::move(packed));
    };
    for (const std::string& pack : placed_packs()) {
      if (read->count(pack)) continue;
      read_pack(pack, nullptr, &with_locks);
      read->insert(pack);
    }
  };
}

}  // namespace presentation

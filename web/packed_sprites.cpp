// The browser version's sprites: geometry, hit masks and art all come from the art packs that the page puts
// into the file system: the title's pack, with every sprite's geometry and the art the title screen shows,
// before the game starts, and the pack of all the other art when it has downloaded, which may be later.
#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "presentation/sprite_catalogue.h"
#include "runtime/art_pack.h"

namespace presentation {

namespace {

constexpr const char* kTitlePack = "/art/title.pack";
constexpr const char* kRestPack = "/art/sprites.pack";

void read_pack(const char* file, const runtime::SpriteDefiner& define, const runtime::PackedArtSink* sink) {
  std::string error;
  if (!runtime::read_art_pack(file, define, sink, error)) throw std::runtime_error(error);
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
  auto read = std::make_shared<std::array<bool, 2>>();
  return [read](double, const runtime::PackedArtSink& sink) {
    const std::array<const char*, 2> packs{kTitlePack, kRestPack};
    for (std::size_t i = 0; i < packs.size(); ++i) {
      std::error_code ec;
      if ((*read)[i] || !std::filesystem::exists(packs[i], ec)) continue;
      read_pack(packs[i], nullptr, &sink);
      (*read)[i] = true;
    }
  };
}

}  // namespace presentation

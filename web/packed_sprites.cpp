// The browser version's sprites: geometry, hit masks and art all come from the art pack that the page
// puts into the file system before the game starts.
#include <stdexcept>
#include <string>

#include "presentation/sprite_catalogue.h"
#include "runtime/art_pack.h"

namespace presentation {

namespace {

constexpr const char* kArtPack = "/art/sprites.pack";

}  // namespace

void define_sprites(runtime::SpriteRegistry& registry) {
  std::string error;
  if (!runtime::read_art_pack(
          kArtPack, [&registry](int id, runtime::SpriteInfo info) { registry.define(id, std::move(info)); },
          nullptr, error))
    throw std::runtime_error(error);
}

runtime::ArtSource sprite_art_source() {
  // The pack holds the art at resolution 1 only: it is what a phone's screen shows, and twice as fine
  // would be four times the download.
  return [](double, const runtime::PackedArtSink& sink) {
    std::string error;
    if (!runtime::read_art_pack(kArtPack, nullptr, &sink, error)) throw std::runtime_error(error);
  };
}

}  // namespace presentation

// A file of drawn sprites (geometry, hit masks and frames packed as the backend keeps them) for a backend
// that loads the art instead of drawing it at start: the art is drawn and packed once by a native program
// and the file shipped.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

#include "runtime/assets.h"
#include "runtime/sprite_registry.h"

namespace runtime {

// Writes sprites one after another; add may be called from several threads.
class ArtPackWriter {
 public:
  explicit ArtPackWriter(const std::filesystem::path& file);
  // `info` carries the masks, `sprite` the frames (its own info is not used).
  void add(int id, const SpriteInfo& info, const PackedSprite& sprite);
  // False when any write failed.
  bool finish();

 private:
  std::mutex mutex_;
  std::ofstream out_;
};

using SpriteDefiner = std::function<void(int id, SpriteInfo info)>;

// Reads the pack: every sprite's geometry and masks go to `define` when there is one; its packed frames, as
// they were written, to `sink` when there is one (skipped otherwise). False, with the reason in `error`, for
// a missing or damaged file; what was read before the damage has been handed over. The frames' compressed
// bytes are checked when they are unpacked.
bool read_art_pack(const std::filesystem::path& file, const SpriteDefiner& define, const PackedArtSink* sink,
                   std::string& error);

}  // namespace runtime

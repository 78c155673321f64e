// The game's art as renderer textures: drawn once by the game's art source at the chosen resolution, then
// uploaded with the transparent margins of each frame cut off.
#pragma once

#include <SDL.h>

#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/assets.h"
#include "runtime/sprite_registry.h"

namespace runtime::window {

class SpriteTextures {
 public:
  // The part of a frame that holds any ink, in pixels of the whole frame; no texture when there is none.
  struct Frame {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
  };
  struct Sprite {
    SpriteInfo info;
    double resolution = 1;      // frame pixels per picture unit
    std::vector<Frame> frames;  // equal neighbouring frames share one texture
  };

  // `premultiplied` says the renderer can blend premultiplied pixels; without it they are converted.
  SpriteTextures(SDL_Renderer* renderer, bool premultiplied, ArtSource source)
      : renderer_(renderer), premultiplied_(premultiplied), source_(std::move(source)) {}
  ~SpriteTextures() { release(); }
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Draws the art at `resolution` and replaces every texture with it.
  void load(double resolution);
  // Replaces every texture with art already drawn at `resolution`.
  void upload(std::unordered_map<int, SpriteFrames> art, double resolution);
  // The same a sprite at a time: begin drops every texture, add makes one sprite's (its drawn pixels are
  // freed as they go).
  void begin(double resolution);
  void add(int id, SpriteFrames drawn);
  void release();
  double resolution() const { return resolution_; }

  const Sprite* find(int id) const {
    auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : &it->second;
  }

 private:
  SDL_Renderer* renderer_;
  bool premultiplied_;
  ArtSource source_;
  double resolution_ = 0;
  std::unordered_map<int, Sprite> sprites_;
  std::vector<SDL_Texture*> owned_;
};

}  // namespace runtime::window

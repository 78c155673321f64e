// The game's art as renderer textures: drawn by the game's art source at the chosen resolution and kept
// packed, each distinct frame made a texture (cut to its ink) only when it is drawn, and let go again once
// it has not been drawn for a few seconds (a building's frames while it rose, the title's pictures).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/assets.h"
#include "runtime/packed_art.h"
#include "runtime/sprite_registry.h"
#include "runtime/window/idle_clock.h"
#include "runtime/window/smooth_mesh.h"

namespace runtime::window {

class SpriteTextures {
 public:
  // The part of a frame that holds any ink, in pixels of the whole frame; no texture when there is none.
  struct Frame {
    SDL_Texture* texture = nullptr;  // made when first asked for
    int x = 0, y = 0, w = 0, h = 0;
    int id = 0, index = 0;  // the sprite and its distinct frame: stable while the art is loaded
    // For a big frame on an accelerated renderer, the parts of its texture that hold ink (in its pixels),
    // when drawing only those spares much: a GPU, or a CPU rasteriser, shades every pixel of a quad, ink
    // or none. Empty: the whole texture is drawn.
    std::vector<SDL_Rect> parts;
    // A smooth big frame on an accelerated renderer is drawn as a mesh of colours instead of its texture.
    std::optional<SmoothMesh> mesh;
    bool mesh_asked = false;
    std::uint64_t drawn_at = 0;  // when its texture was last asked for, in the clock's milliseconds
  };
  struct Sprite {
    SpriteInfo info;
    double resolution = 1;              // frame pixels per picture unit
    std::vector<PackedFrame> distinct;  // the art, until drawn
    std::vector<Frame> made;            // their textures, once drawn
    std::vector<int> frames;            // every frame's entry in distinct; -1 not yet handed over
    // The pixels of the distinct frame last made, while the one after it is packed as changes on it.
    std::vector<std::uint32_t> kept;
    int kept_index = -1;
  };

  // `premultiplied` says the renderer can blend premultiplied pixels; without it they are converted.
  SpriteTextures(SDL_Renderer* renderer, bool premultiplied, ArtSource source)
      : renderer_(renderer), premultiplied_(premultiplied), source_(std::move(source)) {}
  ~SpriteTextures() { release(); }
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Draws the art at `resolution` and replaces every sprite with it.
  void load(double resolution);
  // The same a sprite (or part of one) at a time: begin drops every sprite, add keeps one (unless it was
  // drawn at another resolution).
  void begin(double resolution);
  void add(int id, PackedSprite packed);
  void release();
  // Every texture goes (the renderer lost them); the packed art stays and makes them again.
  void forget_textures();
  // Makes the textures with this renderer from now on (after forget_textures).
  void use_renderer(SDL_Renderer* renderer) { renderer_ = renderer; }
  double resolution() const { return resolution_; }
  void set_clock(IdleClock clock) { clock_ = std::move(clock); }
  // How many textures are made, for measuring.
  int textures() const;

  const Sprite* find(int id) const {
    auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : &it->second;
  }
  // Whether the frame has been handed over yet (with ink or without).
  bool arrived(int id, double frame) const;
  // The frame to draw (whole frames, wrapping round, as the hit masks choose); nothing when it has no ink.
  Frame* ink(int id, double frame);
  // Its texture, made from the packed art if need be; null when that fails. Textures idle for kIdleMs
  // (idle_clock.h) go meanwhile: a texture is good until the next call.
  SDL_Texture* texture(Frame& frame);
  // Its mesh, worked out from the packed art when first asked for; null for frames that are not smooth, or
  // on a renderer that cannot blend premultiplied colours.
  const SmoothMesh* mesh(Frame& frame);
  // Lets the texture go (a copy of it is kept elsewhere): it is made again when next asked for.
  void drop_texture(Frame& frame);

 private:
  SDL_Texture* make_texture(std::vector<std::uint32_t> pixels, int w, int h, std::vector<SDL_Rect>& parts);
  // A distinct frame's pixels, made on its base's when it was packed as changes; empty when damaged.
  static std::vector<std::uint32_t> pixels(Sprite& s, int index);
  // The same as shown: greyed when the frame says so (the frames after it are packed on the pixels before).
  static std::vector<std::uint32_t> shown_pixels(Sprite& s, int index);
  void drop_idle(std::uint64_t now);
  // The entry in the sprite's distinct frames for a frame number; -1 when it has not come.
  static int index_of(const Sprite& s, double frame);

  SDL_Renderer* renderer_;
  bool premultiplied_;
  ArtSource source_;
  double resolution_ = 0;
  std::unordered_map<int, Sprite> sprites_;
  IdleClock clock_ = sdl_clock();
  std::uint64_t swept_at_ = 0;
};

}  // namespace runtime::window

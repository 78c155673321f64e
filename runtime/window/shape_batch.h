// Shapes and small discs drawn one after another reach the renderer as one geometry call: on WebGL and on
// llvmpipe a call each costs far more than its few triangles (a burst of particles is thousands). The
// canvas sends what is gathered before any other drawing and every change of target, so the order stays
// as drawn.
#pragma once

#include <SDL.h>

#include <vector>

namespace runtime::window {

class ShapeBatch {
 public:
  // A convex fan of `count` points drawn with `texture` (or none) in `blend`; what was gathered with another
  // texture or blend is sent first.
  void add_fan(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
               int count) {
    if (!vertices_.empty() && (texture_ != texture || blend_ != blend)) send(renderer);
    texture_ = texture;
    blend_ = blend;
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {first, first + i, first + i + 1});
  }
  // Draws what is gathered, if anything.
  void flush(SDL_Renderer* renderer) {
    if (!vertices_.empty()) send(renderer);
  }
  // Forgets what is gathered: it was for a renderer that is gone.
  void drop() {
    vertices_.clear();
    indices_.clear();
  }

 private:
  void send(SDL_Renderer* renderer);

  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace runtime::window

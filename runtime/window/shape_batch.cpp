// Sending the gathered shapes as one geometry call.
#include "runtime/window/shape_batch.h"

namespace runtime::window {

// Sets the blend on the texture, or on the renderer when there is none, draws the gathered
// triangles, then empties both lists so that the next fan's indices count from zero again.
void ShapeBatch::send(SDL_Renderer* renderer) {
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, blend_);
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, blend_);
  }
  SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace runtime::window

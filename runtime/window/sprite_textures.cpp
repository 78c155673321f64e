// Uploading the drawn art: one texture per distinct frame, trimmed to its ink, converted when the renderer
// cannot blend premultiplied pixels.
#include "runtime/window/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace runtime::window {

namespace {

void unpremultiply(std::vector<std::uint32_t>& px) {
  for (std::uint32_t& p : px) {
    std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    auto channel = [&](int shift) {
      std::uint32_t c = (p >> shift) & 0xFF;
      return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    };
    p = (a << 24) | channel(16) | channel(8) | channel(0);
  }
}

// The smallest rectangle holding every pixel that is not fully transparent; empty when there is none.
SpriteTextures::Frame ink_bounds(const Image& image) {
  int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* row =
        image.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
    int first = 0;
    while (first < image.width && (row[first] >> 24) == 0) ++first;
    if (first == image.width) continue;
    int last = image.width - 1;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {};
  return {nullptr, x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

void SpriteTextures::release() {
  for (SDL_Texture* t : owned_) SDL_DestroyTexture(t);
  owned_.clear();
  sprites_.clear();
}

void SpriteTextures::load(double resolution) {
  std::unordered_map<int, SpriteFrames> art;
  std::mutex m;
  if (source_)
    source_(resolution, [&](int id, SpriteFrames frames) {
      std::lock_guard lock(m);
      art[id] = std::move(frames);
    });
  upload(std::move(art), resolution);
}

void SpriteTextures::upload(std::unordered_map<int, SpriteFrames> art, double resolution) {
  begin(resolution);
  for (auto& [id, drawn] : art) add(id, std::move(drawn));
}

void SpriteTextures::begin(double resolution) {
  release();
  resolution_ = resolution;
}

void SpriteTextures::add(int id, SpriteFrames drawn) {
  const SDL_BlendMode blend =
      premultiplied_ ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                  SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                  SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)
                     : SDL_BLENDMODE_BLEND;
  Sprite sprite;
  sprite.info = drawn.info;
  sprite.resolution = drawn.resolution;
  Image* previous = nullptr;
  // The drawn pixels go as soon as their texture is made and the next frame compared, so the art and its
  // textures are not both held whole at once.
  auto let_go = [](Image& image) { std::vector<std::uint32_t>().swap(image.argb); };
  for (Image& image : drawn.frames) {
    if (previous && previous->width == image.width && previous->height == image.height &&
        std::memcmp(previous->argb.data(), image.argb.data(), image.argb.size() * 4) == 0) {
      sprite.frames.push_back(sprite.frames.back());
      let_go(image);
      continue;
    }
    if (previous) let_go(*previous);
    previous = &image;
    Frame frame;
    if (image.width > 0 && image.height > 0 &&
        image.argb.size() >= static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
      frame = ink_bounds(image);
    if (frame.w > 0) {
      frame.texture =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, frame.w, frame.h);
    }
    if (frame.texture) {
      const std::uint32_t* ink = image.argb.data() +
                                 static_cast<std::size_t>(frame.y) * static_cast<std::size_t>(image.width) +
                                 static_cast<std::size_t>(frame.x);
      if (premultiplied_) {
        SDL_UpdateTexture(frame.texture, nullptr, ink, image.width * 4);
      } else {
        std::vector<std::uint32_t> straight;
        straight.reserve(static_cast<std::size_t>(frame.w) * static_cast<std::size_t>(frame.h));
        for (int y = 0; y < frame.h; ++y) {
          const std::uint32_t* row =
              ink + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
          straight.insert(straight.end(), row, row + frame.w);
        }
        unpremultiply(straight);
        SDL_UpdateTexture(frame.texture, nullptr, straight.data(), frame.w * 4);
      }
      SDL_SetTextureBlendMode(frame.texture, blend);
      owned_.push_back(frame.texture);
    }
    sprite.frames.push_back(frame);
  }
  if (previous) let_go(*previous);
  // Frames after the last drawn one show it.
  while (!sprite.frames.empty() && static_cast<int>(sprite.frames.size()) < sprite.info.frames)
    sprite.frames.push_back(sprite.frames.back());
  sprites_.insert_or_assign(id, std::move(sprite));
}

}  // namespace runtime::window

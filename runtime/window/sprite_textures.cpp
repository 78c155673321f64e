// Keeping the packed art and making a frame's texture when it is drawn, converted when the renderer cannot
// blend premultiplied pixels, and letting idle textures go.
#include "runtime/window/sprite_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace runtime::window {

namespace {

// Straight channel values by alpha and premultiplied value, worked out once: the division per channel is
// most of what a big frame's first texture costs on the software renderer.
struct StraightTable {
  std::array<std::uint8_t, 256 * 256> value{};
  StraightTable() {
    for (std::uint32_t a = 1; a < 256; ++a)
      for (std::uint32_t c = 0; c < 256; ++c)
        value[a * 256 + c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
  }
};

void unpremultiply(std::vector<std::uint32_t>& px) {
  static const StraightTable table;
  // Flat art repeats its pixels: the last one worked out is kept.
  std::uint32_t last_in = 0, last_out = 0;
  for (std::uint32_t& p : px) {
    const std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    if (p == last_in) {
      p = last_out;
      continue;
    }
    const std::uint8_t* row = table.value.data() + a * 256;
    last_in = p;
    p = (a << 24) | std::uint32_t{row[(p >> 16) & 0xFF]} << 16 | std::uint32_t{row[(p >> 8) & 0xFF]} << 8 |
        row[p & 0xFF];
    last_out = p;
  }
}

// Big frames are cut into tiles; a tile is left out when neither it nor the texels around it hold ink, so
// that smoothing across its edge, which reads them, adds nothing there either.
constexpr int kTile = 64;
constexpr int kMargin = 2;
constexpr int kSmallestCut = 256 * 256;

std::vector<SDL_Rect> inked_parts(const std::vector<std::uint32_t>& px, int w, int h) {
  std::vector<SDL_Rect> parts;
  if (w * h < kSmallestCut) return parts;
  long kept = 0;
  for (int ty = 0; ty < h; ty += kTile) {
    const int th = std::min(kTile, h - ty);
    int run = -1;  // where the current run of inked tiles in this row starts
    const int tiles = (w + kTile - 1) / kTile;
    for (int t = 0; t <= tiles; ++t) {
      const int tx = t * kTile;
      bool ink = false;
      if (t < tiles) {
        const int x0 = std::max(0, tx - kMargin), x1 = std::min(w, tx + kTile + kMargin);
        const int y0 = std::max(0, ty - kMargin), y1 = std::min(h, ty + th + kMargin);
        for (int y = y0; y < y1 && !ink; ++y) {
          const std::uint32_t* row = px.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
          for (int x = x0; x < x1; ++x)
            if (row[x] >> 24) {
              ink = true;
              break;
            }
        }
      }
      if (ink && run < 0) run = tx;
      if (!ink && run >= 0) {
        const int end = std::min(w, tx);
        parts.push_back({run, ty, end - run, th});
        kept += static_cast<long>(end - run) * th;
        run = -1;
      }
    }
  }
  // Not worth the extra calls when nearly all of it has ink.
  if (kept * 10 > static_cast<long>(w) * h * 9) parts.clear();
  return parts;
}

}  // namespace

void SpriteTextures::forget_textures() {
  for (auto& [id, s] : sprites_)
    for (Frame& f : s.made) {
      if (f.texture) SDL_DestroyTexture(f.texture);
      f.texture = nullptr;
    }
}

void SpriteTextures::release() {
  forget_textures();
  sprites_.clear();
}

void SpriteTextures::load(double resolution) {
  std::vector<std::pair<int, PackedSprite>> art;
  std::mutex m;
  if (source_)
    source_(resolution, [&](int id, PackedSprite packed) {
      std::lock_guard lock(m);
      art.emplace_back(id, std::move(packed));
    });
  begin(resolution);
  for (auto& [id, packed] : art) add(id, std::move(packed));
}

void SpriteTextures::begin(double resolution) {
  release();
  resolution_ = resolution;
}

void SpriteTextures::add(int id, PackedSprite packed) {
  if (packed.resolution != resolution_) return;
  Sprite& s = sprites_[id];
  s.info = packed.info;
  s.resolution = packed.resolution;
  const int count = std::max(packed.info.frames, packed.first_frame + static_cast<int>(packed.frames.size()));
  if (static_cast<int>(s.frames.size()) < count) s.frames.resize(static_cast<std::size_t>(count), -1);
  const int base = static_cast<int>(s.distinct.size());
  for (PackedFrame& f : packed.distinct) {
    if (f.base >= 0) f.base += base;
    s.made.push_back({nullptr, f.x, f.y, f.w, f.h, id, static_cast<int>(s.made.size()), {}, {}, false});
    s.distinct.push_back(std::move(f));
  }
  int last = -1;
  for (std::size_t i = 0; i < packed.frames.size(); ++i) {
    last = base + packed.frames[i];
    s.frames[static_cast<std::size_t>(packed.first_frame) + i] = last;
  }
  // Frames after the last one drawn show it (a finished building stands still); a part leaves them to
  // their own parts.
  if (last >= 0 && !packed.part)
    for (std::size_t i = static_cast<std::size_t>(packed.first_frame) + packed.frames.size();
         i < s.frames.size(); ++i)
      s.frames[i] = last;
}

std::vector<std::uint32_t> SpriteTextures::pixels(Sprite& s, int index) {
  const PackedFrame& f = s.distinct[static_cast<std::size_t>(index)];
  std::vector<std::uint32_t> out;
  if (f.base < 0) {
    out = unpack(f);
  } else {
    // A building rising frame by frame finds the frame before kept; otherwise its base is made first.
    std::vector<std::uint32_t> base = s.kept_index == f.base ? std::move(s.kept) : pixels(s, f.base);
    out = unpack(f, s.distinct[static_cast<std::size_t>(f.base)], base);
  }
  const auto next = static_cast<std::size_t>(index) + 1;
  if (next < s.distinct.size() && s.distinct[next].base == index && !out.empty()) {
    s.kept = out;
    s.kept_index = index;
  } else {
    std::vector<std::uint32_t>().swap(s.kept);
    s.kept_index = -1;
  }
  return out;
}

std::vector<std::uint32_t> SpriteTextures::shown_pixels(Sprite& s, int index) {
  std::vector<std::uint32_t> out = pixels(s, index);
  const double grey = s.distinct[static_cast<std::size_t>(index)].grey;
  if (grey > 0) grey_in_place(out, grey);
  return out;
}

SDL_Texture* SpriteTextures::make_texture(std::vector<std::uint32_t> pixels, int w, int h,
                                          std::vector<SDL_Rect>& parts) {
  if (pixels.empty()) return nullptr;
  // The software renderer draws only what has ink anyway.
  if (premultiplied_) parts = inked_parts(pixels, w, h);
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  if (!premultiplied_) unpremultiply(pixels);
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  const SDL_BlendMode blend =
      premultiplied_ ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                  SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                  SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)
                     : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(t, blend);
  return t;
}

int SpriteTextures::index_of(const Sprite& s, double frame) {
  if (s.frames.empty()) return -1;
  double f = std::fmod(std::floor(frame), static_cast<double>(s.frames.size()));
  if (!(f >= 0)) f = 0;
  return s.frames[static_cast<std::size_t>(f)];
}

bool SpriteTextures::arrived(int id, double frame) const {
  auto it = sprites_.find(id);
  return it != sprites_.end() && index_of(it->second, frame) >= 0;
}

SpriteTextures::Frame* SpriteTextures::ink(int id, double frame) {
  auto it = sprites_.find(id);
  if (it == sprites_.end()) return nullptr;
  const int index = index_of(it->second, frame);
  if (index < 0) return nullptr;
  Frame& made = it->second.made[static_cast<std::size_t>(index)];
  return made.w > 0 ? &made : nullptr;
}

SDL_Texture* SpriteTextures::texture(Frame& frame) {
  const std::uint64_t now = clock_();
  frame.drawn_at = now;
  // A few thousand frames at most to look over.
  if (now - swept_at_ >= kSweepMs) drop_idle(now);
  if (!frame.texture) {
    auto it = sprites_.find(frame.id);
    if (it == sprites_.end()) return nullptr;
    Sprite& s = it->second;
    const PackedFrame& packed = s.distinct.at(static_cast<std::size_t>(frame.index));
    frame.texture = make_texture(shown_pixels(s, frame.index), packed.w, packed.h, frame.parts);
  }
  return frame.texture;
}

const SmoothMesh* SpriteTextures::mesh(Frame& frame) {
  if (!frame.mesh_asked) {
    frame.mesh_asked = true;
    auto it = sprites_.find(frame.id);
    if (!premultiplied_ || it == sprites_.end()) return nullptr;
    const PackedFrame& packed = it->second.distinct.at(static_cast<std::size_t>(frame.index));
    if (packed.w * packed.h >= kSmallestMeshed)
      frame.mesh = smooth_mesh(shown_pixels(it->second, frame.index), packed.w, packed.h);
  }
  return frame.mesh ? &*frame.mesh : nullptr;
}

void SpriteTextures::drop_idle(std::uint64_t now) {
  swept_at_ = now;
  for (auto& [id, s] : sprites_)
    for (Frame& f : s.made)
      if (f.texture && now - f.drawn_at >= kIdleMs) drop_texture(f);
}

int SpriteTextures::textures() const {
  int n = 0;
  for (const auto& [id, s] : sprites_)
    n += static_cast<int>(
        std::count_if(s.made.begin(), s.made.end(), [](const Frame& f) { return f.texture; }));
  return n;
}

void SpriteTextures::drop_texture(Frame& frame) {
  if (frame.texture) SDL_DestroyTexture(frame.texture);
  frame.texture = nullptr;
}

}  // namespace runtime::window

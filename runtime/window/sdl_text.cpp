// Font loading, measuring by the game's font sizes, and drawing lines through the texture cache.
#include "runtime/window/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/window/text_layout.h"

namespace runtime::window {

namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Bounds of the line cache: prices and eased figures change every frame, so old lines must go.
constexpr std::size_t kMaxLines = 512;
constexpr std::size_t kMaxPixels = std::size_t{16} << 20;
constexpr std::size_t kMaxWidths = 4096;

struct FontFace {
  int size;
  bool bold;
};

// In the order of runtime::Font.
constexpr std::array<FontFace, 9> kFaces{{
    {26, false},  // m
    {20, false},  // ms
    {34, false},  // ml
    {42, false},  // l
    {64, false},  // x
    {96, true},   // x_t
    {28, true},   // m_t
    {44, true},   // l_t
    {36, true},   // ml_t
}};

// One key for the measure and the texture of a line: the font, then the text.
std::string cache_key(std::string_view line, Font f) {
  std::string key;
  key.reserve(line.size() + 1);
  key.push_back(static_cast<char>('A' + static_cast<int>(f)));
  key.append(line);
  return key;
}

TTF_Font* open_font(const FontFace& face, int size) {
  const char* path = face.bold ? kBold : kRegular;
  TTF_Font* font = TTF_OpenFont(path, size);
  if (!font) throw std::runtime_error(std::string("cannot load the font ") + path + ": " + TTF_GetError());
  return font;
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit()) throw std::runtime_error("SDL_ttf is not started");
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    try {
      layout_[i] = open_font(kFaces[i], kFaces[i].size);
    } catch (...) {
      for (TTF_Font* f : layout_)
        if (f) TTF_CloseFont(f);
      throw;
    }
  }
  set_pixel_scale(1);
}

SdlText::~SdlText() {
  forget_textures();
  close_render_sets();
  for (TTF_Font* f : layout_)
    if (f) TTF_CloseFont(f);
}

void SdlText::set_pixel_scale(double pixel_scale) {
  // Steps of an eighth keep a window being dragged to a new size from reloading fonts every frame.
  double quantised = std::max(0.25, std::round(pixel_scale * 8) / 8);
  if (quantised == pixel_scale_) return;
  pixel_scale_ = quantised;
  forget_textures();
  close_render_sets();
}

void SdlText::close_render_sets() {
  for (auto& [eighths, set] : render_)
    for (TTF_Font* f : set.fonts)
      if (f) TTF_CloseFont(f);
  render_.clear();
}

SdlText::RenderSet& SdlText::render_set(int eighths) {
  auto [it, fresh] = render_.try_emplace(eighths);
  if (fresh) {
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
      int size = std::max(4, static_cast<int>(std::lround(kFaces[i].size * eighths / 8.0)));
      it->second.fonts[i] = open_font(kFaces[i], size);
      it->second.ratio[i] = static_cast<double>(size) / kFaces[i].size;
    }
  }
  return it->second;
}

double SdlText::size(Font f) {
  return kFaces[static_cast<std::size_t>(f)].size;
}

double SdlText::line_width(std::string_view line, Font f) {
  if (line.empty()) return 0;
  // Shaping is the dearest part of text, and the same figures are measured frame after frame.
  std::string key = cache_key(line, f);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(layout_font(f), key.c_str() + 1, &w, &h) != 0) w = 0;
  if (widths_.size() >= kMaxWidths) widths_.clear();
  widths_.emplace(std::move(key), w);
  return w;
}

double SdlText::line_skip(Font f) {
  return TTF_FontLineSkip(layout_font(f));
}

double SdlText::width(std::string_view s, Font f) {
  double widest = 0;
  for (const std::string& line : break_lines(s, -1, [&](std::string_view l) { return line_width(l, f); }))
    widest = std::max(widest, line_width(line, f));
  return widest;
}

double SdlText::height(std::string_view s, Font f, double wrap_width) {
  auto lines = break_lines(s, wrap_width, [&](std::string_view l) { return line_width(l, f); });
  return static_cast<double>(lines.size()) * line_skip(f);
}

void SdlText::draw(std::string_view s, double x, double y, const TextStyle& style, const Placement& at,
                   bool additive, double grow) {
  const Font f = style.font;
  auto lines = break_lines(s, style.wrap_width, [&](std::string_view l) { return line_width(l, f) * grow; });
  const double skip = line_skip(f) * grow;
  const double block = static_cast<double>(lines.size()) * skip;
  double top = y;
  if (style.valign == VAlign::middle) top -= block / 2;
  if (style.valign == VAlign::bottom) top -= block;

  const double a = std::clamp(style.alpha, 0.0, 1.0);
  // Steps of an eighth, as for the window's own scale.
  const int eighths = std::max(2, static_cast<int>(std::lround(at.scale * grow * 8)));
  const double ratio = render_set(eighths).ratio[static_cast<std::size_t>(f)];
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    const Line* tex = rendered(line, f, eighths);
    if (!tex) continue;
    double w = line_width(line, f) * grow;
    double left = x;
    if (style.halign == HAlign::centre) left -= w / 2;
    if (style.halign == HAlign::right) left -= w;
    // The texture has the render font's pixels, shown at the layout font's size; whole-pixel corners
    // keep the glyphs as crisp as the font rendered them.
    const double to_drawable = at.scale * grow / ratio;
    SDL_FRect dst{static_cast<float>(std::round(at.x0 + left * at.scale)),
                  static_cast<float>(std::round(at.y0 + (top + static_cast<double>(i) * skip) * at.scale)),
                  static_cast<float>(tex->w * to_drawable), static_cast<float>(tex->h * to_drawable)};
    SDL_SetTextureBlendMode(tex->texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex->texture, style.colour.r, style.colour.g, style.colour.b);
    SDL_SetTextureAlphaMod(tex->texture, static_cast<Uint8>(std::lround(a * 255)));
    SDL_RenderCopyF(renderer_, tex->texture, nullptr, &dst);
  }
}

const SdlText::Line* SdlText::rendered(std::string_view line, Font f, int eighths) {
  const std::uint64_t now = clock_();
  std::string key = cache_key(line, f);
  // Lines of one font rendered for two scales are two textures.
  key.insert(1, std::to_string(eighths) + ":");
  if (auto it = cache_.find(key); it != cache_.end()) {
    ages_.splice(ages_.begin(), ages_, it->second.age);
    it->second.age->drawn_at = now;
    evict_to_fit(now);
    return &it->second;
  }
  const std::string text(line);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(render_set(eighths).fonts[static_cast<std::size_t>(f)],
                                                text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Line l;
  l.w = surface->w;
  l.h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  l.texture = texture;
  cached_pixels_ += static_cast<std::size_t>(l.w) * static_cast<std::size_t>(l.h);
  ages_.push_front({key, now});
  l.age = ages_.begin();
  auto it = cache_.emplace(std::move(key), l).first;
  evict_to_fit(now);
  return &it->second;
}

void SdlText::evict_to_fit(std::uint64_t now) {
  // The newest line always stays, however large. The oldest is last, so the idle ones go from the back.
  while (ages_.size() > 1) {
    const bool idle = now - ages_.back().drawn_at >= kIdleMs;
    if (!idle && ages_.size() <= kMaxLines && cached_pixels_ <= kMaxPixels) break;
    auto it = cache_.find(ages_.back().key);
    cached_pixels_ -= static_cast<std::size_t>(it->second.w) * static_cast<std::size_t>(it->second.h);
    SDL_DestroyTexture(it->second.texture);
    cache_.erase(it);
    ages_.pop_back();
  }
}

void SdlText::forget_textures() {
  for (auto& [key, line] : cache_) SDL_DestroyTexture(line.texture);
  cache_.clear();
  ages_.clear();
  cached_pixels_ = 0;
}

}  // namespace runtime::window

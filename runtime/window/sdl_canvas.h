// The game's drawing calls on an SDL renderer: the 1920 by 1080 picture letterboxed into the drawable, the
// art as premultiplied textures, shapes as geometry, text through SDL_ttf and off-screen target textures.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/assets.h"
#include "runtime/canvas.h"
#include "runtime/layout_report.h"
#include "runtime/window/kept_layer.h"
#include "runtime/window/prepared_copies.h"
#include "runtime/window/sdl_text.h"
#include "runtime/window/shape_batch.h"
#include "runtime/window/sprite_textures.h"
#include "runtime/window/viewport.h"

namespace runtime::window {

class SdlCanvas final : public Canvas, private KeptLayer::Painter {
 public:
  // The art comes from `art` whenever it must be drawn again (a new resolution, a lost device). Throws
  // std::runtime_error when a font is missing.
  SdlCanvas(SDL_Renderer* renderer, ArtSource art);
  // The same without throwing: nothing, and the reason in `error`, when a font is missing.
  static std::unique_ptr<SdlCanvas> make(SDL_Renderer* renderer, ArtSource art, std::string& error);
  ~SdlCanvas() override;

  // Starts a frame on a drawable of this many pixels: the bars black, the picture the background colour.
  void begin_picture(Extent drawable);
  // Ends the frame's picture, before it is shown or read.
  void end_picture();
  // Draws what did not change since the last frame from a kept layer (see kept_layer.h); off, every call
  // is drawn as it comes.
  void set_kept_layer(bool on);
  // Draws the art for this resolution (texture pixels per picture unit), if it is not the one loaded.
  void use_art_resolution(double resolution);
  // Takes art drawn elsewhere at this resolution, a sprite at a time after begin_art.
  void begin_art(double resolution) {
    if (prepared_) prepared_->drop();
    art_->begin(resolution);
  }
  void add_art(int id, PackedSprite packed) { art_->add(id, std::move(packed)); }
  // The renderer lost the content of its target textures: every surface is gone.
  void targets_lost();
  // The renderer lost every texture: surfaces go, the art and the text are made again.
  void device_lost();
  // The renderer itself is to be remade (a WebGL context that was lost and restored keeps none of the
  // renderer's objects): every texture goes, while the old renderer still stands.
  void release_renderer();
  // Draws on `renderer` from now on, as it did on the one it replaces: the same background, viewport and
  // surface numbers. The art and the text are made again as they are drawn; surfaces are gone, so their
  // owners make them anew.
  void use_renderer(SDL_Renderer* renderer);

  void set_background(Colour c) override { background_ = c; }
  void set_additive(bool on) override { additive_ = on; }
  void sprite(int id, double frame, double x, double y, double scale_x, double scale_y, double rotation,
              Colour blend, double alpha) override;
  void sprite_part(int id, double frame, double left, double top, double width, double height, double x,
                   double y, Colour blend, double alpha) override;
  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha) override;
  void circle(double x, double y, double radius, Colour c, double alpha) override;
  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) override;
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Colour c,
                double alpha) override;
  void text(std::string_view s, double x, double y, const TextStyle& style) override;
  int create_surface(int width, int height) override;
  bool surface_exists(int surface) override { return surfaces_.count(surface) != 0; }
  void set_target(int surface) override;
  void reset_target() override;
  void clear_target(Colour c, double alpha) override;
  void draw_surface(int surface, double x, double y, double alpha) override;
  void draw_surface_part(int surface, double left, double top, double width, double height, double x,
                         double y, double alpha) override;
  void touch_area(std::string_view name, double left, double top, double right, double bottom) override;
  void set_ui_scale(double scale, double least_text) override;
  double text_width(std::string_view s, Font f) override { return text_->width(s, f) * grow(f); }
  double text_height(std::string_view s, Font f, double wrap_width) override {
    const double g = grow(f);
    return text_->height(s, f, wrap_width > 0 ? wrap_width / g : wrap_width) * g;
  }

  // Art the canvas has not got yet is on its way (see art_here).
  void set_art_to_come(bool on) { art_to_come_ = on; }
  bool art_here(int id, double frame) override { return !art_to_come_ || art_->arrived(id, frame); }
  bool all_art_here() override { return !art_to_come_; }
  // Asks `fetch` once for each sprite that is wanted or drawn before any of its art is here.
  void set_art_fetch(std::function<void(int id)> fetch) { fetch_art_ = std::move(fetch); }
  void want_art(int id) override;

  bool premultiplied_blending() const { return premultiplied_; }
  // Each frame from now on notes where its texts and touch areas on the screen lie into `report`, cleared
  // as a frame begins; none stops it.
  void set_layout_report(LayoutReport* report) { report_ = report; }
  // Texts are laid out and reported but not drawn: the picture shows what lies behind them.
  void set_text_hidden(bool hidden) { text_hidden_ = hidden; }
  // Called when a sprite's frame is asked for before it came: waits for more art, false when none will come.
  void set_more_art(std::function<bool()> more) { more_art_ = std::move(more); }
  // The surface the software renderer draws the screen on, which big sprites are then blended onto directly.
  void set_screen_surface(std::function<SDL_Surface*()> screen) { screen_ = std::move(screen); }
  // Plain drawing, for measuring against: every sprite one scaled, tinted copy of its art and every circle
  // a triangle fan, with no disc texture, cached discs or prepared copies.
  void set_plain(bool plain) { plain_ = plain; }
  // Big sprites drawn by their inked parts, and texture copies that land texel for pixel sampled nearest,
  // with the same picture (on by default; off, for comparing).
  void set_sparing(bool on) {
    flush_batch();
    sparing_ = on;
  }
  // Shapes and small discs one after another as one geometry call (on by default; off, for comparing).
  void set_batching(bool on) {
    flush_batch();
    batching_ = on;
  }

 private:
  struct Surface {
    SDL_Texture* texture = nullptr;
    long generation = 0;        // counts the times it was made the target
    int width = 0, height = 0;  // picture units
    double scale = 1;           // texture pixels per picture unit
    // For the layout report: the texts drawn into it since it was last cleared, in its own units.
    std::vector<LaidText> texts;
  };

  // The renderer's life and the frame (sdl_canvas.cpp).
  SDL_FPoint at(double x, double y) const {
    return {static_cast<float>(place_.x0 + x * place_.scale),
            static_cast<float>(place_.y0 + y * place_.scale)};
  }
  static Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }
  // The picture's part of the drawable, in whole pixels.
  SDL_Rect picture_rect() const;
  void place_on_screen();
  // The picture's placement on a target of the drawable's size: the screen, or the kept layer.
  void place_on(SDL_Texture* target);
  // The target, viewport and clip back as they were after something was drawn off screen.
  void restore_target();

  // Sprites and meshes (sdl_canvas_sprites.cpp).
  // The frame to draw, waited for if it has not come yet; nothing when it has no ink.
  SpriteTextures::Frame* ink(int id, double frame);
  // Colour and alpha modulation and blend mode for one draw of a premultiplied texture.
  void prepare_texture(SDL_Texture* t, Colour blend, double alpha);
  // A smooth frame drawn as its mesh, where its texture would have been drawn at `dst`.
  void draw_mesh(const SmoothMesh& mesh, const SDL_FRect& dst, int w, int h, Colour blend, double alpha);
  // Nearest-texel sampling where a texture lands texel for pixel, smoothing where it is scaled.
  void choose_sampling(SDL_Texture* t, const SDL_FRect& dst, int w, int h, bool straight);

  // Shapes and discs (sdl_canvas_shapes.cpp), batched (shape_batch.h) where that is cheaper. Any other
  // drawing, and every change of target, sends what is batched first, so the order stays as drawn.
  void prepare_shapes(Colour c, double alpha, SDL_Color& out);
  void fill_polygon(const SDL_FPoint* points, int count, Colour c, double alpha);
  bool batches() const { return batching_ && !software_ && !plain_; }
  void flush_batch() { batch_.flush(renderer_); }
  // A white anti-aliased disc for small circles: a textured quad is far cheaper than a triangle fan.
  void make_disc();
  // On the software renderer a tinted, scaled disc is slow too: small circles come from discs made at their
  // colour, opacity (in 32 steps) and size, which SDL blits on its fast path.
  bool draw_cached_disc(SDL_FPoint centre, double pixels, Colour c, double alpha);
  void drop_discs();

  // Text and surfaces (sdl_canvas_surfaces.cpp).
  // Where a text lies as laid out on the target, in the target's own units.
  LaidText laid_text(std::string_view s, double x, double y, const TextStyle& style, double grow);
  // Reports the texts of a surface shown on the screen: those whose boxes meet the part (left, top, width,
  // height) shown with its corner at (x, y).
  void report_surface(const Surface& s, double left, double top, double width, double height, double x,
                      double y);
  // How much larger than its own size a font is drawn on the screen, so that it is no smaller than the
  // least text at the UI scale.
  double grow(Font f) const {
    if (least_text_ <= 0 || SDL_GetRenderTarget(renderer_)) return 1;
    return std::max(1.0, least_text_ / (SdlText::size(f) * ui_scale_));
  }

  // The kept layer's painter (kept_layer_painter.cpp): whether a call is taken care of by the layer, and
  // what the layer needs of the canvas.
  bool keep(DrawCall call) {
    if (!kept_ || layer_broken_ || replaying_ || plain_ || ui_scale_ != 1 || SDL_GetRenderTarget(renderer_))
      return false;
    call.additive = additive_;
    return kept_->take(call, *this);
  }
  void start_kept_frame(Extent drawable);
  void drop_layer();
  void replay(const DrawCall& call);
  // The calls drawn on the present target, as they were noted (not noted again).
  void replay_all(const DrawCall* calls, std::size_t count);
  void into_layer(const DrawCall* calls, std::size_t count) override;
  bool make_layer();
  void lay_layer() override;

  SDL_Renderer* renderer_;
  bool premultiplied_ = true;
  SDL_BlendMode premultiplied_blend_{};
  SDL_BlendMode premultiplied_add_{};
  std::unique_ptr<SpriteTextures> art_;
  std::unique_ptr<SdlText> text_;
  SDL_Texture* disc_ = nullptr;
  bool software_ = false;
  bool plain_ = false;
  bool batching_ = true;
  bool sparing_ = true;
  std::unique_ptr<PreparedCopies> prepared_;  // software renderer only
  std::function<SDL_Surface*()> screen_;
  std::function<bool()> more_art_;
  bool art_to_come_ = false;
  std::function<void(int)> fetch_art_;
  std::unordered_set<int> art_asked_;
  std::unordered_map<Uint64, SDL_Texture*> discs_;
  ShapeBatch batch_;
  std::vector<SDL_Vertex> mesh_points_;
  Colour background_ = kBlack;
  bool additive_ = false;

  std::unique_ptr<KeptLayer> kept_;
  SDL_Texture* layer_ = nullptr;
  int layer_w_ = 0, layer_h_ = 0;
  bool replaying_ = false;     // calls drawn into the layer are not noted again
  bool layer_broken_ = false;  // no layer texture could be made
  // On the software renderer: the layer's pixels as last read, and the part of them with ink.
  std::vector<std::uint32_t> layer_pixels_;
  SDL_Rect layer_ink_{0, 0, 0, 0};
  bool layer_read_ = false;
  std::vector<SpriteTextures::Frame*> layer_art_;  // big frames drawn into the layer this time

  Viewport viewport_;
  Placement place_;  // of the current target
  LayoutReport* report_ = nullptr;
  double ui_scale_ = 1, least_text_ = 0;
  int target_ = -1;  // the surface drawn into, or -1 for the screen
  bool text_hidden_ = false;
  bool drawing_nowhere_ = false;  // the target surface was lost; draws go nowhere until reset_target
  std::map<int, Surface> surfaces_;
  int next_surface_ = 1;
};

}  // namespace runtime::window

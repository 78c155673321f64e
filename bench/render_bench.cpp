// The game side of the render benchmark: a busy frame in the real window, timed, and recorded for bare_sdl.
//
// The frame: the first ground with all its estates standing and their price labels, the HUD and 5,000 live
// particles at 1920 by 1080, on the SDL renderer named on the command line.
// Usage: tarrowmark_render_bench --driver software|opengl [--frames N] [--warmup N] [--record FILE]
//                                [--drawing game|plain] [--particles N]
// --particles sets how many particles live (5,000 by default; 0 gives the ground as it plays).
// With --drawing plain the canvas draws every frame as it draws the recorded one, plainly. Needs a display
// (the script runs it under Xvfb). Prints one line, which starts with plain instead of game then:
//   game DRIVER median_ms=... p90_ms=... step_ms=... sprites=... texts=... rects=... shapes=... particles=...
// The frame is timed from the picture's start (begin_frame) through the world and screen draws to the
// present and a one-pixel read back, which waits for the renderer to finish; the game's update is left out.
//
// The recording holds every SDL drawing call of one frame, drawn by the canvas in its plain mode (no disc
// textures, cached discs or prepared copies), with the pixels of every texture it draws from, so that
// bare_sdl can draw the same content with its own plain calls. Text file FILE:
//   texture ID W H OFFSET                 W*H ARGB pixels at byte OFFSET of FILE.pixels
//   clear R G B A
//   fill BLEND R G B A X Y W H
//   copy ID BLEND R G B A SX SY SW SH DX DY DW DH ANGLE CX CY FLIP
//   shape BLEND NV NI then NV times X Y R G B A, then NI indices
// BLEND is none, blend or add (the premultiplied modes, where the renderer has them, count as blend and add).
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/game_session.h"
#include "estates/estate.h"
#include "grounds/ground.h"
#include "play/game_controller.h"
#include "presentation/game_assets.h"
#include "presentation/hud.h"
#include "presentation/sprite_ids.h"
#include "runtime/window/hidden_canvas.h"
#include "runtime/window/sdl_canvas.h"
#include "runtime/window/window_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the linker's --wrap options route here: the renderer, a copy of every texture's pixels, and the
// calls of the frame being recorded.
struct Recorder {
  SDL_Renderer* renderer = nullptr;
  std::unordered_map<SDL_Texture*, std::vector<std::uint32_t>> pixels;  // ARGB rows without padding
  bool recording = false;
  std::string calls;
  std::vector<SDL_Texture*> used;

  int id_of(SDL_Texture* t) {
    auto it = std::find(used.begin(), used.end(), t);
    if (it == used.end()) {
      used.push_back(t);
      return static_cast<int>(used.size()) - 1;
    }
    return static_cast<int>(it - used.begin());
  }
};

Recorder& recorder() {
  static Recorder r;
  return r;
}

const char* blend_name(SDL_BlendMode mode) {
  static const SDL_BlendMode premultiplied_add =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  if (mode == SDL_BLENDMODE_NONE) return "none";
  if (mode == SDL_BLENDMODE_ADD || mode == premultiplied_add) return "add";
  return "blend";
}

void append(std::string& out, const char* format, auto... values) {
  char line[512];
  std::snprintf(line, sizeof line, format, values...);
  out += line;
}

void record_copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst, double angle, const SDL_FPoint* c,
                 int flip) {
  Recorder& r = recorder();
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  SDL_Rect s = src ? *src : SDL_Rect{0, 0, w, h};
  SDL_FRect d = dst ? *dst : SDL_FRect{0, 0, 1920, 1080};
  SDL_FPoint centre = c ? *c : SDL_FPoint{d.w / 2, d.h / 2};
  SDL_BlendMode mode{};
  Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
  SDL_GetTextureBlendMode(t, &mode);
  SDL_GetTextureColorMod(t, &cr, &cg, &cb);
  SDL_GetTextureAlphaMod(t, &ca);
  append(r.calls, "copy %d %s %d %d %d %d %d %d %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %d\n", r.id_of(t),
         blend_name(mode), cr, cg, cb, ca, s.x, s.y, s.w, s.h, d.x, d.y, d.w, d.h, angle, centre.x, centre.y,
         flip);
}

void keep_pixels(SDL_Texture* t, const void* argb, int pitch, int w, int h) {
  std::vector<std::uint32_t>& p = recorder().pixels[t];
  p.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(p.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                static_cast<const std::uint8_t*>(argb) + static_cast<std::ptrdiff_t>(y) * pitch,
                static_cast<std::size_t>(w) * 4);
}

}  // namespace

// The wrapped SDL calls: each does what SDL does and notes what the recording needs.
extern "C" {
SDL_Renderer* __real_SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags);
SDL_Renderer* __wrap_SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
  SDL_Renderer* r = __real_SDL_CreateRenderer(window, index, flags);
  if (r) recorder().renderer = r;
  return r;
}

int __real_SDL_UpdateTexture(SDL_Texture* t, const SDL_Rect* rect, const void* pixels, int pitch);
int __wrap_SDL_UpdateTexture(SDL_Texture* t, const SDL_Rect* rect, const void* pixels, int pitch) {
  Uint32 format = 0;
  int w = 0, h = 0;
  if (!rect && SDL_QueryTexture(t, &format, nullptr, &w, &h) == 0 && format == SDL_PIXELFORMAT_ARGB8888)
    keep_pixels(t, pixels, pitch, w, h);
  return __real_SDL_UpdateTexture(t, rect, pixels, pitch);
}

SDL_Texture* __real_SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
SDL_Texture* __wrap_SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* t = __real_SDL_CreateTextureFromSurface(renderer, surface);
  if (t) {
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
      keep_pixels(t, argb->pixels, argb->pitch, argb->w, argb->h);
      SDL_FreeSurface(argb);
    }
  }
  return t;
}

void __real_SDL_DestroyTexture(SDL_Texture* t);
void __wrap_SDL_DestroyTexture(SDL_Texture* t) {
  recorder().pixels.erase(t);
  __real_SDL_DestroyTexture(t);
}

int __real_SDL_RenderClear(SDL_Renderer* renderer);
int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
  if (recorder().recording) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    append(recorder().calls, "clear %d %d %d %d\n", r, g, b, a);
  }
  return __real_SDL_RenderClear(renderer);
}

int __real_SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect);
int __wrap_SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
  if (recorder().recording && rect) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode mode{};
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    append(recorder().calls, "fill %s %d %d %d %d %.3f %.3f %.3f %.3f\n", blend_name(mode), r, g, b, a,
           rect->x, rect->y, rect->w, rect->h);
  }
  return __real_SDL_RenderFillRectF(renderer, rect);
}

int __real_SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst);
int __wrap_SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* t, const SDL_Rect* src,
                           const SDL_FRect* dst) {
  if (recorder().recording) record_copy(t, src, dst, 0, nullptr, 0);
  return __real_SDL_RenderCopyF(renderer, t, src, dst);
}

int __real_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* t, const SDL_Rect* src,
                             const SDL_FRect* dst, double angle, const SDL_FPoint* centre,
                             SDL_RendererFlip flip);
int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* t, const SDL_Rect* src,
                             const SDL_FRect* dst, double angle, const SDL_FPoint* centre,
                             SDL_RendererFlip flip) {
  if (recorder().recording) record_copy(t, src, dst, angle, centre, static_cast<int>(flip));
  return __real_SDL_RenderCopyExF(renderer, t, src, dst, angle, centre, flip);
}

int __real_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* t, const SDL_Vertex* vertices, int nv,
                              const int* indices, int ni);
int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* t, const SDL_Vertex* vertices, int nv,
                              const int* indices, int ni) {
  if (recorder().recording && !t && indices) {
    SDL_BlendMode mode{};
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    std::string& out = recorder().calls;
    append(out, "shape %s %d %d", blend_name(mode), nv, ni);
    for (int i = 0; i < nv; ++i) {
      const SDL_Vertex& v = vertices[i];
      append(out, " %.2f %.2f %d %d %d %d", v.position.x, v.position.y, v.color.r, v.color.g, v.color.b,
             v.color.a);
    }
    for (int i = 0; i < ni; ++i) append(out, " %d", indices[i]);
    out += '\n';
  }
  return __real_SDL_RenderGeometry(renderer, t, vertices, nv, indices, ni);
}
}

namespace {

namespace fs = std::filesystem;

// Passes every call on to the canvas of the moment, counts what the frame draws and notes when its first
// drawing call came.
class CountingCanvas final : public runtime::Canvas {
 public:
  struct Counts {
    long sprites = 0, texts = 0, rects = 0, shapes = 0, surfaces = 0;
  };

  void use(runtime::Canvas& c) { to_ = &c; }
  void start_frame() {
    counts_ = {};
    first_draw_.reset();
  }
  const Counts& counts() const { return counts_; }
  std::optional<Clock::time_point> first_draw() const { return first_draw_; }

  void set_background(runtime::Colour c) override { to_->set_background(c); }
  void set_additive(bool on) override {
    mark();
    to_->set_additive(on);
  }
  void sprite(int id, double frame, double x, double y, double sx, double sy, double rotation,
              runtime::Colour blend, double alpha) override {
    mark();
    ++counts_.sprites;
    to_->sprite(id, frame, x, y, sx, sy, rotation, blend, alpha);
  }
  void sprite_part(int id, double frame, double left, double top, double width, double height, double x,
                   double y, runtime::Colour blend, double alpha) override {
    mark();
    ++counts_.sprites;
    to_->sprite_part(id, frame, left, top, width, height, x, y, blend, alpha);
  }
  void rect(double x1, double y1, double x2, double y2, runtime::Colour c, double alpha) override {
    mark();
    ++counts_.rects;
    to_->rect(x1, y1, x2, y2, c, alpha);
  }
  void circle(double x, double y, double radius, runtime::Colour c, double alpha) override {
    mark();
    ++counts_.shapes;
    to_->circle(x, y, radius, c, alpha);
  }
  void line(double x1, double y1, double x2, double y2, double width, runtime::Colour c,
            double alpha) override {
    mark();
    ++counts_.shapes;
    to_->line(x1, y1, x2, y2, width, c, alpha);
  }
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, runtime::Colour c,
                double alpha) override {
    mark();
    ++counts_.shapes;
    to_->triangle(x1, y1, x2, y2, x3, y3, c, alpha);
  }
  void text(std::string_view s, double x, double y, const runtime::TextStyle& style) override {
    mark();
    ++counts_.texts;
    to_->text(s, x, y, style);
  }
  int create_surface(int width, int height) override { return to_->create_surface(width, height); }
  bool surface_exists(int surface) override { return to_->surface_exists(surface); }
  void set_target(int surface) override {
    mark();
    to_->set_target(surface);
  }
  void reset_target() override { to_->reset_target(); }
  void clear_target(runtime::Colour c, double alpha) override {
    mark();
    to_->clear_target(c, alpha);
  }
  void draw_surface_part(int surface, double left, double top, double w, double h, double x, double y,
                         double alpha) override {
    mark();
    ++counts_.surfaces;
    to_->draw_surface_part(surface, left, top, w, h, x, y, alpha);
  }
  void draw_surface(int surface, double x, double y, double alpha) override {
    mark();
    ++counts_.surfaces;
    to_->draw_surface(surface, x, y, alpha);
  }
  double text_width(std::string_view s, runtime::Font f) override { return to_->text_width(s, f); }
  double text_height(std::string_view s, runtime::Font f, double wrap_width) override {
    return to_->text_height(s, f, wrap_width);
  }

 private:
  void mark() {
    if (!first_draw_) first_draw_ = Clock::now();
  }

  runtime::Canvas* to_ = nullptr;
  Counts counts_;
  std::optional<Clock::time_point> first_draw_;
};

// The real window with its real canvas, but shown at once and unpaced: a frame ends with the present and
// a read back of one pixel. While `drawing` is off the game runs on a canvas that draws nothing.
class BenchPlatform final : public runtime::Platform {
 public:
  explicit BenchPlatform(runtime::window::WindowPlatform& window)
      : window_(window), hidden_(window.canvas()) {
    counting_.use(hidden_);
  }

  void set_drawing(bool on) {
    drawing_ = on;
    counting_.use(on ? window_.canvas() : static_cast<runtime::Canvas&>(hidden_));
  }
  const CountingCanvas& counting() const { return counting_; }
  // The last frame's start of the picture, then its world and screen draws through to the finished present.
  double last_frame_ms() const { return last_frame_ms_; }

  runtime::Canvas& canvas() override { return counting_; }
  runtime::Audio& audio() override { return window_.audio(); }
  runtime::Size display_size() override { return window_.display_size(); }
  runtime::Size window_size() override { return window_.window_size(); }
  void resize_window(runtime::Size size) override { window_.resize_window(size); }
  runtime::Pointer pointer() override { return {}; }

  bool begin_frame(long frame_number) override {
    counting_.start_frame();
    if (!drawing_) return true;
    const auto start = Clock::now();
    const bool open = window_.begin_frame(frame_number);
    begin_ms_ = ms(Clock::now() - start);
    return open;
  }

  void end_frame() override {
    if (!drawing_) return;
    const auto draws_end = Clock::now();
    SDL_Renderer* renderer = recorder().renderer;
    dynamic_cast<runtime::window::SdlCanvas&>(window_.canvas()).end_picture();
    SDL_RenderPresent(renderer);
    // Reading a pixel back waits until the renderer has drawn everything asked of it.
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    const auto end = Clock::now();
    last_frame_ms_ = begin_ms_ + ms(end - counting_.first_draw().value_or(draws_end));
  }

 private:
  static double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

  runtime::window::WindowPlatform& window_;
  runtime::window::HiddenCanvas hidden_;
  CountingCanvas counting_;
  bool drawing_ = false;
  double begin_ms_ = 0;
  double last_frame_ms_ = 0;
};

// Purchase bursts over the estates, before each step, so that about `live` particles are alive when the
// frame draws them: the step retires some first, as many as the step before did.
class ParticleFeed {
 public:
  explicit ParticleFeed(std::size_t live) : live_(live) {}

  void before_step(core::Game& game) {
    if (live_ == 0) return;
    presentation::Particles& particles = game.hud->particles();
    const grounds::Ground& ground = *game.map[0];
    fed_ = live_ + retired_;
    std::size_t left = fed_ > particles.live() ? fed_ - particles.live() : 0;
    for (std::size_t i = 0; left > 0; ++i) {
      const estates::Estate& e = *ground.asseti[i % ground.asseti.size()];
      const int count = static_cast<int>(std::min<std::size_t>(left, 200));
      particles.burst(0, presentation::ParticleKind::buy, e.x - 20, e.y - 80, e.x + 20, e.y - 40, count);
      left -= static_cast<std::size_t>(count);
    }
  }
  void after_step(core::Game& game) {
    const std::size_t live = game.hud->particles().live();
    retired_ = fed_ > live ? fed_ - live : 0;
  }

 private:
  std::size_t live_;
  std::size_t fed_ = 0, retired_ = 0;
};

bool all_standing(const grounds::Ground& ground) {
  return std::all_of(ground.asseti.begin(), ground.asseti.end(), [](const estates::Estate* e) {
    return e->stat != 0 && e->animation == 0 && e->frame >= presentation::kEstateFinishedFrame;
  });
}

// Every estate of the first ground built and finished, none to be demolished while the frames are timed,
// and the first-run pages closed.
bool raise_first_ground(app::GameSession& session) {
  core::Game& game = session.game();
  session.run(5);
  grounds::Ground& ground = *game.map[0];
  game.controller->tutorial = 5;
  ground.tutorial = ground.dialog;
  for (int frame = 0; frame < 200 && !all_standing(ground); ++frame) {
    for (estates::Estate* e : ground.asseti)
      if (e->stat == 0 && e->animation == 0 && e->timer[1] > 1) e->timer[1] = 1;
    session.step();
  }
  for (estates::Estate* e : ground.asseti) e->timer[4] = 1e9;
  return all_standing(ground);
}

bool write_recording(const fs::path& file) {
  Recorder& r = recorder();
  std::ofstream text(file), pixels(fs::path(file) += ".pixels", std::ios::binary);
  long offset = 0;
  for (std::size_t id = 0; id < r.used.size(); ++id) {
    auto it = r.pixels.find(r.used[id]);
    int w = 0, h = 0;
    SDL_QueryTexture(r.used[id], nullptr, nullptr, &w, &h);
    if (it == r.pixels.end()) {
      text << "texture " << id << ' ' << w << ' ' << h << " -1\n";
      continue;
    }
    text << "texture " << id << ' ' << w << ' ' << h << ' ' << offset << '\n';
    const auto bytes = static_cast<std::streamsize>(it->second.size() * 4);
    pixels.write(reinterpret_cast<const char*>(it->second.data()), bytes);
    offset += bytes;
  }
  text << r.calls;
  return static_cast<bool>(text) && static_cast<bool>(pixels);
}

double percentile(std::vector<double> v, double p) {
  auto at = v.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), at, v.end());
  return *at;
}

struct Options {
  std::string driver;
  int frames = 200, warmup = 20;
  fs::path record;
  bool plain = false;  // times the canvas's plain drawing, the recorded frame's, instead of its own
  std::size_t particles = 5000;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    const char* value = argv[i + 1];
    if (key == "--driver") {
      o.driver = value;
    } else if (key == "--frames") {
      o.frames = std::max(1, std::atoi(value));
    } else if (key == "--warmup") {
      o.warmup = std::max(0, std::atoi(value));
    } else if (key == "--particles") {
      o.particles = static_cast<std::size_t>(std::max(0, std::atoi(value)));
    } else if (key == "--record") {
      o.record = value;
    } else if (key == "--drawing" &&
               (value == std::string_view("game") || value == std::string_view("plain"))) {
      o.plain = value == std::string_view("plain");
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !o.driver.empty();
}

// Raises the first ground, times the frames, records one more if asked, and prints the result line.
int measure(runtime::window::WindowPlatform& window, const Options& options, const char* renderer,
            const fs::path& saves) {
  BenchPlatform platform(window);
  app::GameSession::Config config;
  config.save_dir = saves;
  config.seed = 3;
  config.durable = false;
  app::GameSession session(config, &platform);
  if (!raise_first_ground(session)) {
    std::fprintf(stderr, "the first ground's estates did not all stand\n");
    return 1;
  }

  platform.set_drawing(true);
  auto& canvas = dynamic_cast<runtime::window::SdlCanvas&>(window.canvas());
  canvas.set_plain(options.plain);
  ParticleFeed feed(options.particles);
  auto frame = [&] {
    feed.before_step(session.game());
    const auto start = Clock::now();
    session.step();
    const auto end = Clock::now();
    feed.after_step(session.game());
    return std::chrono::duration<double, std::milli>(end - start).count();
  };
  for (int i = 0; i < options.warmup; ++i) frame();
  std::vector<double> frame_ms, step_ms;
  for (int i = 0; i < options.frames; ++i) {
    step_ms.push_back(frame());
    frame_ms.push_back(platform.last_frame_ms());
  }
  int status = 0;
  if (!options.record.empty()) {
    // The recorded frame is drawn plainly, so that the bare program replays the content and not the
    // canvas's shortcuts.
    canvas.set_plain(true);
    recorder().recording = true;
    frame();
    recorder().recording = false;
    canvas.set_plain(options.plain);
    if (!write_recording(options.record)) {
      std::fprintf(stderr, "cannot write %s\n", options.record.c_str());
      status = 1;
    }
  }
  if (!all_standing(*session.game().map[0])) {
    std::fprintf(stderr, "an estate of the first ground fell while the frames were timed\n");
    status = 1;
  }
  const CountingCanvas::Counts& c = platform.counting().counts();
  std::printf(
      "%s %s median_ms=%.2f p90_ms=%.2f step_ms=%.2f sprites=%ld texts=%ld rects=%ld shapes=%ld "
      "surfaces=%ld particles=%zu\n",
      options.plain ? "plain" : "game", renderer, percentile(frame_ms, 0.5), percentile(frame_ms, 0.9),
      percentile(step_ms, 0.5), c.sprites, c.texts, c.rects, c.shapes, c.surfaces,
      session.game().hud->particles().live());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s --driver software|opengl [--frames N] [--warmup N] [--record FILE] "
                 "[--drawing game|plain] [--particles N]\n",
                 argv[0]);
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.driver.c_str());
  // Naming a driver turns SDL's batching of draw calls off; the game, which names none, has it on.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

  std::string error;
  auto window = runtime::window::WindowPlatform::open(presentation::game_assets(), error);
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 1;
  }
  SDL_RendererInfo info{};
  if (!recorder().renderer || SDL_GetRendererInfo(recorder().renderer, &info) != 0 ||
      options.driver != info.name) {
    std::fprintf(stderr, "asked for the %s renderer, got %s\n", options.driver.c_str(),
                 info.name ? info.name : "none");
    return 1;
  }

  const fs::path saves =
      fs::temp_directory_path() / ("tarrowmark-render-bench-" + std::to_string(::getpid()));
  fs::remove_all(saves);
  const int status = measure(*window, options, info.name, saves);
  fs::remove_all(saves);
  return status;
}

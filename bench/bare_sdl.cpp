// The bare side of the render benchmark: a plain SDL2 program drawing a recorded game frame's content.
//
// It is the yardstick for the game's own drawing, so it draws that content the simplest way: the same
// textures at the same places, the same filled rectangles, and every particle circle rebuilt each frame from
// its centre and radius into one geometry call.
// Usage: tarrowmark_bare_sdl --driver software|opengl --recording FILE [--frames N] [--warmup N]
//                            [--paced SECONDS]
// FILE is what tarrowmark_render_bench --record wrote (its format is described there). Prints one line:
//   bare DRIVER median_ms=... p90_ms=... copies=... fills=... circles=... polygons=...
// A frame is timed from the clear to the present and a one-pixel read back, as the game's is.
// With --paced it instead draws the frame 30 times a second for SECONDS, as the game plays, so that its
// share of the CPU can be measured from outside; it then prints "bare DRIVER paced frames=N".
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Clear {
  SDL_Color colour;
};
struct Fill {
  SDL_BlendMode mode;
  SDL_Color colour;
  SDL_FRect rect;
};
struct Copy {
  SDL_Texture* texture;
  SDL_BlendMode mode;
  SDL_Color mod;
  SDL_Rect src;
  SDL_FRect dst;
  double angle;
  SDL_FPoint centre;
  SDL_RendererFlip flip;
};
struct Circle {
  float x, y, radius;
  int segments;
  SDL_Color colour;
};
struct Polygon {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};
// Neighbouring shapes of one blend mode, drawn with one call.
struct Shapes {
  SDL_BlendMode mode;
  std::vector<std::variant<Circle, Polygon>> items;
};
using Command = std::variant<Clear, Fill, Copy, Shapes>;

SDL_BlendMode blend_mode(const std::string& name) {
  if (name == "none") return SDL_BLENDMODE_NONE;
  if (name == "add") return SDL_BLENDMODE_ADD;
  return SDL_BLENDMODE_BLEND;
}

SDL_Color colour(std::istream& in) {
  int r = 0, g = 0, b = 0, a = 0;
  in >> r >> g >> b >> a;
  return SDL_Color{static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
                   static_cast<Uint8>(a)};
}

// A fan whose outer points lie evenly on a circle, as particles are drawn, is kept as that circle.
std::variant<Circle, Polygon> shape(Polygon p) {
  const int n = static_cast<int>(p.vertices.size());
  bool fan = n >= 12 && p.indices.size() == static_cast<std::size_t>(3 * (n - 2));
  for (int i = 0; fan && i + 2 < n; ++i) {
    const auto k = static_cast<std::size_t>(3 * i);
    fan = p.indices[k] == 0 && p.indices[k + 1] == i + 1 && p.indices[k + 2] == i + 2;
  }
  if (!fan) return p;
  float cx = 0, cy = 0;
  for (const SDL_Vertex& v : p.vertices) {
    cx += v.position.x;
    cy += v.position.y;
  }
  cx /= static_cast<float>(n);
  cy /= static_cast<float>(n);
  const float r = std::hypot(p.vertices[0].position.x - cx, p.vertices[0].position.y - cy);
  return Circle{cx, cy, r, n, p.vertices[0].color};
}

struct Recording {
  std::vector<SDL_Texture*> textures;
  std::vector<Command> commands;
  long copies = 0, fills = 0, circles = 0, polygons = 0;
};

bool load(SDL_Renderer* renderer, const std::string& file, Recording& out) {
  std::ifstream text(file);
  std::ifstream pixels(file + ".pixels", std::ios::binary);
  if (!text || !pixels) return false;
  std::string line;
  while (std::getline(text, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "texture") {
      int id = 0, w = 0, h = 0;
      long offset = 0;
      in >> id >> w >> h >> offset;
      SDL_Texture* t = nullptr;
      if (offset >= 0) {
        std::vector<Uint32> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        pixels.seekg(offset);
        pixels.read(reinterpret_cast<char*>(argb.data()), static_cast<std::streamsize>(argb.size() * 4));
        t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (t) SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
      } else {
        t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      }
      if (!t || id != static_cast<int>(out.textures.size())) return false;
      out.textures.push_back(t);
    } else if (kind == "clear") {
      out.commands.push_back(Clear{colour(in)});
    } else if (kind == "fill") {
      std::string mode;
      in >> mode;
      Fill f{blend_mode(mode), colour(in), {}};
      in >> f.rect.x >> f.rect.y >> f.rect.w >> f.rect.h;
      out.commands.push_back(f);
      ++out.fills;
    } else if (kind == "copy") {
      std::size_t id = 0;
      std::string mode;
      int flip = 0;
      in >> id >> mode;
      if (id >= out.textures.size()) return false;
      Copy c{out.textures[id], blend_mode(mode), colour(in), {}, {}, 0, {}, SDL_FLIP_NONE};
      in >> c.src.x >> c.src.y >> c.src.w >> c.src.h >> c.dst.x >> c.dst.y >> c.dst.w >> c.dst.h >> c.angle >>
          c.centre.x >> c.centre.y >> flip;
      c.flip = static_cast<SDL_RendererFlip>(flip);
      out.commands.push_back(c);
      ++out.copies;
    } else if (kind == "shape") {
      std::string mode;
      int nv = 0, ni = 0;
      in >> mode >> nv >> ni;
      Polygon p;
      for (int i = 0; i < nv; ++i) {
        SDL_Vertex v{};
        in >> v.position.x >> v.position.y;
        v.color = colour(in);
        p.vertices.push_back(v);
      }
      for (int i = 0; i < ni; ++i) in >> p.indices.emplace_back();
      auto item = shape(std::move(p));
      ++(std::holds_alternative<Circle>(item) ? out.circles : out.polygons);
      const SDL_BlendMode m = blend_mode(mode);
      auto* last = out.commands.empty() ? nullptr : std::get_if<Shapes>(&out.commands.back());
      if (!last || last->mode != m) {
        out.commands.push_back(Shapes{m, {}});
        last = &std::get<Shapes>(out.commands.back());
      }
      last->items.push_back(std::move(item));
    } else if (!kind.empty()) {
      return false;
    }
    if (in.fail()) return false;
  }
  return true;
}

// Draws one recorded frame; `vertices` and `indices` are reused from frame to frame.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void operator()(const Clear& c) {
    SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    SDL_RenderClear(renderer_);
  }
  void operator()(const Fill& f) {
    SDL_SetRenderDrawBlendMode(renderer_, f.mode);
    SDL_SetRenderDrawColor(renderer_, f.colour.r, f.colour.g, f.colour.b, f.colour.a);
    SDL_RenderFillRectF(renderer_, &f.rect);
  }
  void operator()(const Copy& c) {
    SDL_SetTextureBlendMode(c.texture, c.mode);
    SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(c.texture, c.mod.a);
    if (c.angle == 0 && c.flip == SDL_FLIP_NONE) {
      SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
    } else {
      SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, c.angle, &c.centre, c.flip);
    }
  }
  void operator()(const Shapes& s) {
    vertices_.clear();
    indices_.clear();
    for (const auto& item : s.items) {
      const int first = static_cast<int>(vertices_.size());
      if (const Circle* c = std::get_if<Circle>(&item)) {
        const std::vector<SDL_FPoint>& unit = unit_circle(c->segments);
        for (const SDL_FPoint& u : unit)
          vertices_.push_back({{c->x + c->radius * u.x, c->y + c->radius * u.y}, c->colour, {0, 0}});
        for (int i = 1; i + 1 < c->segments; ++i)
          indices_.insert(indices_.end(), {first, first + i, first + i + 1});
      } else {
        const Polygon& p = std::get<Polygon>(item);
        vertices_.insert(vertices_.end(), p.vertices.begin(), p.vertices.end());
        for (int i : p.indices) indices_.push_back(first + i);
      }
    }
    SDL_SetRenderDrawBlendMode(renderer_, s.mode);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }

 private:
  const std::vector<SDL_FPoint>& unit_circle(int segments) {
    std::vector<SDL_FPoint>& points = unit_[segments];
    if (points.empty()) {
      for (int i = 0; i < segments; ++i) {
        const double t = 2 * std::numbers::pi * i / segments;
        points.push_back({static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t))});
      }
    }
    return points;
  }

  SDL_Renderer* renderer_;
  std::map<int, std::vector<SDL_FPoint>> unit_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

double percentile(std::vector<double> v, double p) {
  auto at = v.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), at, v.end());
  return *at;
}

}  // namespace

int main(int argc, char** argv) {
  std::string driver, file;
  int frames = 200, warmup = 20;
  double paced = 0;
  bool ok = argc % 2 == 1;
  for (int i = 1; ok && i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    if (key == "--driver") {
      driver = argv[i + 1];
    } else if (key == "--recording") {
      file = argv[i + 1];
    } else if (key == "--frames") {
      frames = std::max(1, std::atoi(argv[i + 1]));
    } else if (key == "--warmup") {
      warmup = std::max(0, std::atoi(argv[i + 1]));
    } else if (key == "--paced") {
      paced = std::atof(argv[i + 1]);
      ok = paced > 0;
    } else {
      ok = false;
    }
  }
  if (!ok || driver.empty() || file.empty()) {
    std::fprintf(stderr,
                 "usage: %s --driver software|opengl --recording FILE [--frames N] [--warmup N] "
                 "[--paced SECONDS]\n",
                 argv[0]);
    return 2;
  }

  SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1920, 1080, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || driver != info.name) {
    std::fprintf(stderr, "no %s renderer: %s\n", driver.c_str(), SDL_GetError());
    return 1;
  }
  Recording recording;
  if (!load(renderer, file, recording)) {
    std::fprintf(stderr, "cannot read the recording %s\n", file.c_str());
    return 1;
  }

  Painter painter(renderer);
  // Timed frames wait for the renderer by reading a pixel back; paced ones, like the game's, do not.
  auto frame = [&](bool read_back) {
    const auto start = Clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    for (const Command& c : recording.commands) std::visit(painter, c);
    SDL_RenderPresent(renderer);
    if (read_back) {
      Uint32 pixel = 0;
      SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  if (paced > 0) {
    // A steady 30 frames a second with sleeps between them, as the game's own pacer keeps.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30));
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(paced));
    auto next = Clock::now();
    long drawn = 0;
    while (Clock::now() < end) {
      frame(false);
      ++drawn;
      next += period;
      std::this_thread::sleep_until(next);
    }
    std::printf("bare %s paced frames=%ld\n", info.name, drawn);
  } else {
    for (int i = 0; i < warmup; ++i) frame(true);
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) ms.push_back(frame(true));
    std::printf("bare %s median_ms=%.2f p90_ms=%.2f copies=%ld fills=%ld circles=%ld polygons=%ld\n",
                info.name, percentile(ms, 0.5), percentile(ms, 0.9), recording.copies, recording.fills,
                recording.circles, recording.polygons);
  }

  for (SDL_Texture* t : recording.textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

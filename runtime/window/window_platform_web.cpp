// The window in the browser: the page's canvas drawn through WebGL, the art the page has downloaded (the
// rest handed over as it arrives), a lost WebGL context followed until it is restored, and a window that
// the page sizes and that cannot close its tab.
#include <emscripten.h>

#include "runtime/window/renderer_choice.h"
#include "runtime/window/window_platform.h"

namespace runtime::window {

namespace {

// The browser loads the art drawn at resolution 1 only.
constexpr double kArtResolution = 1;

// The one window of the page, which the page tells when more art has arrived.
WindowPlatform* page_window = nullptr;

}  // namespace

std::unique_ptr<WindowPlatform> WindowPlatform::open(const Assets& assets,
                                                     const std::optional<WindowPlace>& place,
                                                     std::string& error) {
  set_common_hints();
  // The browser's canvas draws through WebGL.
  std::unique_ptr<WindowPlatform> p(new WindowPlatform());
  if (!p->start_sdl(error) || !p->open_window(place, error)) return nullptr;
  // Each sprite is packed already; its frames become textures when they are first drawn.
  p->art_source_ = assets.art;
  // The renderer draws flat pictures: a depth buffer the size of the window would only cost memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // The page has no threads: the art it has placed, packed already, is read here. What it is still
  // downloading comes later, through take_page_art.
  p->read_page_art();
  p->arriving_.finish();
  p->renderer_ = create_renderer(p->window_, false);
  // A phone takes the page's WebGL context away when the player switches apps, a GPU reset takes it too.
  // Cancelling the loss is what lets the browser restore it; the frames then see the restore.
  EM_ASM({
    Module.webglContext = 'kept';
    Module.canvas.addEventListener(
        'webglcontextlost', function(e) {
          e.preventDefault();
          Module.webglContext = 'lost';
        });
    Module.canvas.addEventListener(
        'webglcontextrestored', function() { Module.webglContext = 'restored'; });
  });
  if (!p->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!p->make_canvas(assets, kArtResolution, error)) return nullptr;
  p->take_art();
  p->canvas_->set_art_to_come(EM_ASM_INT({
                                Module.artRead = true;
                                return Module.artToCome ? 1 : 0;
                              }) != 0);
  // The page downloads a building's art only once the game wants it, and says when it is placed.
  p->canvas_->set_art_fetch([](int id) {
    EM_ASM(
        {
          if (Module.wantArt) Module.wantArt($0);
        },
        id);
  });
  page_window = p.get();
  return p;
}

void WindowPlatform::read_page_art() {
  if (art_source_)
    art_source_(kArtResolution,
                [this](int id, PackedSprite packed) { arriving_.push(id, std::move(packed)); });
}

void WindowPlatform::take_page_art() {
  read_page_art();
  take_art();
  canvas_->set_art_to_come(false);
}

// The page has placed more art: the rest of it, which it downloads while the title plays, or a building's
// that the game asked for.
extern "C" EMSCRIPTEN_KEEPALIVE void tarrowmark_art_arrived() {
  if (page_window) page_window->take_page_art();
}

bool WindowPlatform::can_quit() {
  return false;  // a page cannot close its tab, and a page whose loop ended only stands still
}

void WindowPlatform::resize_window(Size) {
  // The page sizes the canvas to the browser's window.
}

void WindowPlatform::choose_art_resolution() {
  canvas_->use_art_resolution(kArtResolution);
}

void WindowPlatform::wait_for_turn() {
  // The browser's frame callback paces the frames.
}

bool WindowPlatform::hung_up() const {
  return false;
}

// The page's WebGL context: while it is lost nothing is drawn (the game goes on); once it is restored the
// renderer is made anew.
bool WindowPlatform::can_draw() {
  // 0 kept, 1 lost, 2 restored.
  const int state = EM_ASM_INT({
    return Module.webglContext == 'lost' ? 1 : Module.webglContext == 'restored' ? 2 : 0;
  });
  if (state == 1) context_lost_ = true;
  if (state != 2) return !context_lost_;
  // The restored context has none of the renderer's shaders, buffers and textures, whose names SDL keeps:
  // the renderer is made anew on it.
  canvas_->release_renderer();
  // Deleting a GL context takes every page event handler off its canvas with it, SDL's mouse and touch
  // among them, which the window still needs.
  EM_ASM({
    const remove = JSEvents.removeAllHandlersOnTarget;
    JSEvents.removeAllHandlersOnTarget = function(){};
    Module.removeHandlers = remove;
  });
  if (renderer_) SDL_DestroyRenderer(renderer_);
  EM_ASM({ JSEvents.removeAllHandlersOnTarget = Module.removeHandlers; });
  renderer_ = create_renderer(window_, false);
  if (!renderer_) return false;  // tried again next frame
  canvas_->use_renderer(renderer_);
  context_lost_ = false;
  EM_ASM({
    Module.webglContext = 'kept';
    Module.renderersRemade = (Module.renderersRemade || 0) + 1;
  });
  return true;
}

void WindowPlatform::leave_page() {
  if (page_window == this) page_window = nullptr;
}

}  // namespace runtime::window

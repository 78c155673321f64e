// Owns the SDL subsystems a platform started, so they shut down in the right order with it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

namespace runtime::window {

class SdlSession {
 public:
  // `subsystems` may be 0: the off-screen picture needs no video.
  explicit SdlSession(Uint32 subsystems) : subsystems_(subsystems) {
    ok_ = subsystems == 0 || SDL_InitSubSystem(subsystems) == 0;
    if (ok_ && TTF_Init() != 0) {
      if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
      ok_ = false;
    }
  }
  ~SdlSession() {
    if (!ok_) return;
    TTF_Quit();
    if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  bool ok() const { return ok_; }

 private:
  Uint32 subsystems_;
  bool ok_ = false;
};

}  // namespace runtime::window

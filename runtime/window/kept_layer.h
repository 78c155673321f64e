// The kept layer: what the screen picture draws first and the same as last frame (the ground's plate,
// its standing buildings) stays drawn in a layer of its own, and each frame lays that layer over the
// background and draws only the rest anew.
//
// Every call drawn on the screen is noted. The layer holds the first calls of the frame that equal last
// frame's calls at the same place; a call joins it once it has stayed the same for a while, so that
// something that changes now and then does not make the layer be drawn again and again. The first call
// that differs ends the layer for the frame: the layer goes onto the screen and that call and all after it
// are drawn as usual. When calls joined, or one of the layer's own calls changed, the layer is drawn
// again whole (up to the change) just before it is laid.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/canvas.h"

namespace runtime::window {

// One drawing call on the screen, as the canvas was asked for it.
struct DrawCall {
  enum class Kind { sprite, sprite_part, rect, circle, line, triangle, text, surface, surface_part, clear };
  DrawCall(Kind k, bool add, int which, long content, std::array<double, 9> values, Colour c)
      : kind(k), additive(add), id(which), generation(content), v(values), colour(c) {}

  Kind kind = Kind::rect;
  bool additive = false;
  int id = 0;                 // the sprite or surface
  long generation = 0;        // the surface's content: it counts up whenever the surface is drawn into
  std::array<double, 9> v{};  // the call's numbers in order
  Colour colour{};
  std::string text;
  TextStyle style;

  bool operator==(const DrawCall& o) const;
};

class KeptLayer {
 public:
  // What the layer needs from the canvas that owns it.
  class Painter {
   public:
    virtual ~Painter() = default;
    // Draws the layer afresh with these calls.
    virtual void into_layer(const DrawCall* calls, std::size_t count) = 0;
    // Lays the layer over the screen.
    virtual void lay_layer() = 0;
  };

  // Frames a call must have stayed the same before it joins the layer.
  static constexpr int kSteadyFrames = 15;

  // A new frame: this frame's calls become the ones to compare with.
  void start_frame();
  // The next call on the screen: true when it is taken care of (it is in the layer), false when the
  // caller should draw it on the screen now.
  bool take(const DrawCall& call, Painter& painter);
  // Before the frame is shown: the layer goes onto the screen if no call has ended it.
  void end_frame(Painter& painter);
  // The layer's content is lost or no longer fits: it starts empty.
  void forget();

  std::size_t kept() const { return kept_; }

 private:
  void lay(Painter& painter);

  std::vector<DrawCall> previous_, calls_;
  std::vector<int> steady_;  // per place: the frames its call has stayed the same
  std::size_t kept_ = 0;     // calls [0, kept_) of previous_ are in the layer
  bool redraw_ = false;      // ... or are to be, once it is laid this frame
  bool laid_ = true;         // the layer has gone onto the screen this frame, or will not
};

}  // namespace runtime::window

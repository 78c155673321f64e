// Comparing a frame's screen calls with the last frame's, growing the layer and ending it.
#include "runtime/window/kept_layer.h"

#include <utility>

namespace runtime::window {

bool DrawCall::operator==(const DrawCall& o) const {
  return kind == o.kind && additive == o.additive && id == o.id && generation == o.generation && v == o.v &&
         colour == o.colour && text == o.text && style.font == o.style.font &&
         style.halign == o.style.halign && style.valign == o.style.valign && style.colour == o.style.colour &&
         style.alpha == o.style.alpha && style.wrap_width == o.style.wrap_width;
}

void KeptLayer::start_frame() {
  // How long each place's call has stayed the same, now that the frame's calls are all known.
  steady_.resize(calls_.size(), 0);
  for (std::size_t i = 0; i < calls_.size(); ++i)
    steady_[i] = i < previous_.size() && previous_[i] == calls_[i] ? steady_[i] + 1 : 0;
  previous_ = std::move(calls_);
  calls_.clear();
  // A frame that ended without end_frame may have been shorter than the layer: it starts again.
  if (kept_ > previous_.size()) kept_ = 0;
  laid_ = false;
}

bool KeptLayer::take(const DrawCall& call, Painter& painter) {
  const std::size_t i = calls_.size();
  calls_.push_back(call);
  if (laid_) return false;
  const bool same = i < previous_.size() && previous_[i] == call;
  if (same && i < kept_) return true;
  if (same && i == kept_ && i < steady_.size() && steady_[i] >= kSteadyFrames) {
    kept_ = i + 1;
    redraw_ = true;
    return true;
  }
  if (i < kept_) {
    // One of the layer's own calls changed: the layer is drawn again up to it.
    kept_ = i;
    redraw_ = true;
  }
  lay(painter);
  return false;
}

void KeptLayer::end_frame(Painter& painter) {
  if (laid_) return;
  if (calls_.size() < kept_) {
    // The frame ended before the layer's last calls: without them, the layer is drawn again.
    kept_ = calls_.size();
    redraw_ = true;
  }
  lay(painter);
}

void KeptLayer::lay(Painter& painter) {
  // Last frame's calls draw it: this frame's so far equal them.
  if (redraw_ && kept_ > 0) painter.into_layer(previous_.data(), kept_);
  redraw_ = false;
  if (kept_ > 0) painter.lay_layer();
  laid_ = true;
}

void KeptLayer::forget() {
  previous_.clear();
  calls_.clear();
  steady_.clear();
  kept_ = 0;
  redraw_ = false;
  laid_ = true;
}

}  // namespace runtime::window

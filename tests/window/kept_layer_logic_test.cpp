// The kept layer's bookkeeping: which calls join it, when it is laid, and when it is drawn again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/window/kept_layer.h"

namespace {

using runtime::window::DrawCall;
using runtime::window::KeptLayer;

DrawCall call(int id, double x = 0) {
  return DrawCall(DrawCall::Kind::sprite, false, id, 0, {0, x}, runtime::kWhite);
}

// Notes what the layer asks of the canvas.
struct Log final : KeptLayer::Painter {
  std::vector<std::string> asked;
  void into_layer(const DrawCall* calls, std::size_t count) override {
    std::string s = "draw";
    for (std::size_t i = 0; i < count; ++i) s += " " + std::to_string(calls[i].id);
    asked.push_back(s);
  }
  void lay_layer() override { asked.push_back("lay"); }
};

// One frame of calls: which of them the caller had to draw itself.
std::vector<int> frame(KeptLayer& layer, Log& log, const std::vector<DrawCall>& calls) {
  std::vector<int> drawn;
  layer.start_frame();
  for (const DrawCall& c : calls)
    if (!layer.take(c, log)) drawn.push_back(c.id);
  layer.end_frame(log);
  return drawn;
}

TEST(KeptLayerLogic, SteadyCallsJoinChangedOnesEndItAndAShorterFrameRedrawsIt) {
  KeptLayer layer;
  Log log;
  const std::vector<DrawCall> scene = {call(1), call(2), call(3, 10)};
  for (int f = 0; f <= KeptLayer::kSteadyFrames; ++f)
    EXPECT_EQ(frame(layer, log, scene), (std::vector<int>{1, 2, 3})) << "not steady yet, frame " << f;
  EXPECT_TRUE(log.asked.empty());
  // Steady now: all three join and are laid; the next frame draws none of them.
  EXPECT_EQ(frame(layer, log, scene), (std::vector<int>{}));
  EXPECT_EQ(log.asked, (std::vector<std::string>{"draw 1 2 3", "lay"}));
  log.asked.clear();
  EXPECT_EQ(frame(layer, log, scene), (std::vector<int>{}));
  EXPECT_EQ(log.asked, (std::vector<std::string>{"lay"}));
  // The last call moves: the layer is drawn again without it, laid, and the moved call drawn after it.
  log.asked.clear();
  EXPECT_EQ(frame(layer, log, {call(1), call(2), call(3, 11), call(4)}), (std::vector<int>{3, 4}));
  EXPECT_EQ(log.asked, (std::vector<std::string>{"draw 1 2", "lay"}));
  EXPECT_EQ(layer.kept(), 2u);
  // A frame without the layer's second call: the layer is drawn again with what is left of it.
  log.asked.clear();
  EXPECT_EQ(frame(layer, log, {call(1)}), (std::vector<int>{}));
  EXPECT_EQ(log.asked, (std::vector<std::string>{"draw 1", "lay"}));
  // Lost (a device reset): nothing is kept, everything is drawn.
  layer.forget();
  log.asked.clear();
  EXPECT_EQ(frame(layer, log, {call(1)}), (std::vector<int>{1}));
  EXPECT_TRUE(log.asked.empty());
}

}  // namespace

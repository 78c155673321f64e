// Telling Mesa's CPU rasterisers from OpenGL on a graphics card by the renderer string.
#include "runtime/window/renderer_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(RendererChoice, OnlyCpuRasterisersGiveWayToTheSoftwareRenderer) {
  struct Case {
    const char* gl_renderer;
    bool cpu;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", false},  // not one of Mesa's names
      {"Mesa X11 swrast", true},
      {"LLVMPIPE", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(runtime::window::is_cpu_opengl(c.gl_renderer), c.cpu) << c.gl_renderer;
}

}  // namespace

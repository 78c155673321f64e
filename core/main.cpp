// The tarrowmark program: parses its options, then runs the game headless or in real time.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "core/app_options.h"
#include "core/game_session.h"
#include "core/state_dump.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "tarrowmark: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  core::ParsedOptions parsed = core::parse_options(args);
  if (!parsed.error.empty()) return fail(parsed.error + " (" + core::usage() + ")");
  const core::AppOptions& o = parsed.options;
  if (o.help) {
    std::puts(core::usage().c_str());
    return 0;
  }

  // Everything that can be wrong with the input is found before any save file is touched.
  std::vector<runtime::PointerEvent> script;
  if (o.input) {
    std::ifstream in(*o.input, std::ios::binary);
    if (!in) return fail("cannot read input file '" + o.input->string() + "'");
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return fail("cannot read input file '" + o.input->string() + "'");
    std::string error;
    script = core::parse_pointer_script(text.str(), error);
    if (!error.empty()) return fail(o.input->string() + " " + error);
  }
  if (o.screenshot) return fail("--screenshot needs the window backend, which this build does not have");

  core::GameSession::Config config;
  config.save_dir = o.save_dir ? *o.save_dir : runtime::SaveArea::default_folder();
  config.seed = o.seed;
  core::GameSession session(config);
  session.set_script(script);

  if (o.headless) {
    session.run(*o.frames);
  } else {
    // Until the window backend arrives the game runs at its real pace without a picture.
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    for (long f = 0; !o.frames || f < *o.frames; ++f) {
      session.step();
      next += std::chrono::microseconds(33333);
      std::this_thread::sleep_until(next);
    }
  }
  if (o.dump_state) std::cout << core::state_json(session.game()) << "\n";
  return 0;
}

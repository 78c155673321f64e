// The command line of the program and the pointer script of --input.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/headless_platform.h"

namespace app {

struct AppOptions {
  bool headless = false;
  std::optional<long> frames;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> save_dir;
  std::optional<std::filesystem::path> input;
  std::optional<std::filesystem::path> screenshot;
  bool dump_state = false;
  bool title = false;  // a headless or screenshot run that starts on the title screen
  bool startup_time = false;
  // Where the layout of the frames drawn (texts and touch areas, as JSON) is written, now and then and at
  // the end; with --screenshot, the size of window the screen is laid out for.
  std::optional<std::filesystem::path> layout_report;
  std::optional<runtime::Size> window_pixels;  // prints how long the window took to show its first frame
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // empty when the command line is good
};

ParsedOptions parse_options(const std::vector<std::string>& args);

// The largest pointer coordinate a script may give, either way, in world units.
constexpr double kMaxCoordinate = 100000;

// One event a line: "FRAME press|hold|release X Y" in world units; blank lines and '#' comments are skipped.
// On a malformed line, `error` names it and the result is empty.
std::vector<runtime::PointerEvent> parse_pointer_script(std::string_view text, std::string& error);

std::string usage();
// The --help text: the usage line, each option on a line of its own, and the save folder in use.
std::string help_text(const std::filesystem::path& save_folder);

}  // namespace app

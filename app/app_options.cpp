// Parsing of the command line and of pointer scripts, with one-line messages naming what is wrong.
#include "app/app_options.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "runtime/number_text.h"

namespace app {

namespace {

// Turns the program's arguments and the text of a pointer script into typed values, giving up at
// the first thing it can't read. Both parsers send whole numbers through one strict reader and
// shorten quoted input before it goes into a message. The command line reports failure in its
// result, the script through its error parameter. The usage and help texts are written by hand, so
// a new option must be added there as well as to the parser.
template <class T>
bool read_whole(std::string_view s, T& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Both tests are needed: 12x reads as 12 with no error code but stops before the x, while an
  // empty string or a number too large for T sets the code. A minus is accepted only when T is
  // signed.
  return ec == std::errc() && end == s.data() + s.size();
}

// A token as a message shows it: a long one is cut short, so that a line of megabytes stays one short line.
std::string shown(std::string_view token) {
  constexpr std::size_t kShown = 40;
  // A token of exactly 40 bytes stays whole; one of 41 comes out as 43, its first 40 and three
  // dots.
  if (token.size() <= kShown) return std::string(token);
  return std::string(token.substr(0, kShown)) + "...";
}

}  // namespace

std::string usage() {
  return "usage: tarrowmark [--headless --frames N] [--seed N] [--save-dir DIR] [--input FILE] "
         "[--dump-state] "
         "[--screenshot FILE.png] [--title] [--startup-time] [--layout-report FILE.json] [--window-pixels "
         "WxH] "
         "[--help] [--version]";
}

std::string help_text(const std::filesystem::path& save_folder) {
  return usage() +
         "\n\n"
         "A game about trading buildings. Without options it opens its window on the title screen.\n\n"
         "  --headless --frames N   run N frames without window or sound, then exit\n"
         "  --frames N              with the window: close it after N frames\n"
         "  --seed N                fix the random seed (default: from the clock)\n"
         "  --save-dir DIR          keep the save files and settings in DIR\n"
         "  --input FILE            with --headless or --screenshot: play a pointer script,\n"
         "                          'FRAME press|hold|release X Y' a line\n"
         "  --dump-state            print the whole game state as JSON at the end\n"
         "  --screenshot FILE.png   draw frame N (--frames N) off screen and write it as a PNG\n"
         "  --title                 start a headless or screenshot run on the title screen\n"
         "  --startup-time          with the window: print the seconds until the first frame is shown\n"
         "  --layout-report FILE    with the window or --screenshot: write where the frame drew its texts\n"
         "                          and touch areas (JSON, in the window's pixels), every second and at the "
         "end\n"
         "  --window-pixels WxH     with --screenshot: lay the screen out for a window of that size\n"
         "  --help, -h              print this text and exit\n"
         "  --version               print the version and exit\n\n"
         "In the game: Esc or the gear button at the top left opens the pause menu; F11 or Alt+Enter\n"
         "switches fullscreen.\n\n"
         "Save folder: " +
         save_folder.string() + "\n";
}

// Walks the arguments once; a repeated option overwrites its earlier value, so the last one wins.
// Rules between options wait until the loop is done, so options may come in any order. On failure
// the options read so far are still in the result, so check error before using them.
ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions out;
  AppOptions& o = out.options;
  auto fail = [&](std::string message) {
    out.error = std::move(message);
    return out;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value it takes, so the loop doesn't read that value as an option next. The
    // following argument is taken whatever it looks like, even with leading dashes.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dump-state") {
      o.dump_state = true;
    } else if (a == "--title") {
      o.title = true;
    } else if (a == "--startup-time") {
      o.startup_time = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--frames") {
      if (!value(v)) return fail("--frames needs a value");
      long n = 0;
      // A long can hold -5, so the sign needs its own test; the unsigned seed refuses it while
      // reading.
      if (!read_whole(v, n) || n < 0)
        return fail("--frames needs a whole number of 0 or more, not '" + shown(v) + "'");
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) return fail("--seed needs a value");
      std::uint64_t n = 0;
      if (!read_whole(v, n)) return fail("--seed needs a whole number of 0 or more, not '" + shown(v) + "'");
      o.seed = n;
    } else if (a == "--save-dir") {
      if (!value(v)) return fail("--save-dir needs a value");
      if (v.empty()) return fail("--save-dir needs a folder name");
      o.save_dir = v;
    } else if (a == "--input") {
      if (!value(v)) return fail("--input needs a value");
      o.input = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return fail("--screenshot needs a value");
      o.screenshot = v;
    } else if (a == "--layout-report") {
      if (!value(v) || v.empty()) return fail("--layout-report needs a file name");
      o.layout_report = v;
    } else if (a == "--window-pixels") {
      if (!value(v)) return fail("--window-pixels needs a value");
      const std::size_t x = v.find('x');
      long w = 0, h = 0;
      // A missing x is settled first, because npos + 1 would wrap to 0 in the second substr.
      // 1920x1080 splits at index 4 into 1920 and 1080; 800x600x2 fails, as 600x2 is not a whole
      // number.
      if (x == std::string::npos || !read_whole(v.substr(0, x), w) || !read_whole(v.substr(x + 1), h) ||
          w < 1 || h < 1 || w > 65536 || h > 65536)
        return fail("--window-pixels needs WIDTHxHEIGHT, not '" + shown(v) + "'");
      o.window_pixels = runtime::Size{static_cast<double>(w), static_cast<double>(h)};
    } else {
      return fail("unknown option '" + shown(a) + "'");
    }
  }
  // Tests whether a count was given, not its value, so --frames 0 passes. Asking for help or the
  // version lifts this rule and the next.
  if (o.headless && !o.frames && !o.help && !o.version) return fail("--headless needs --frames N");
  // The window plays the real mouse and touch; a script there would fight the player's own hand.
  if (o.input && !o.headless && !o.screenshot && !o.help && !o.version)
    return fail("--input plays a script only in a --headless or --screenshot run, not in the window");
  return out;
}

// An empty result can mean a script without events or a failed one; error tells them apart. It is
// written only on failure, so pass it in empty. Events keep the order of their lines, whatever
// their frame numbers.
std::vector<runtime::PointerEvent> parse_pointer_script(std::string_view text, std::string& error) {
  std::vector<runtime::PointerEvent> events;
  std::istringstream in{std::string(text)};
  std::string line;
  long number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines and comments are skipped, so messages give the line's true place
    // in the script.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    // Words read with >> are never empty, so w[0][0] exists once w has an element. A # counts only
    // at the start of the first word: 5 press 1 2 # note has six words and is refused below.
    if (w.empty() || w[0][0] == '#') continue;
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::vector<runtime::PointerEvent>{};
    };
    if (w.size() != 4) return bad("expected 'FRAME press|hold|release X Y'");
    runtime::PointerEvent e;
    if (!read_whole(w[0], e.frame) || e.frame < 1)
      return bad("frame '" + shown(w[0]) + "' is not a whole number from 1");
    if (w[1] == "press") {
      e.action = runtime::PointerAction::press;
    } else if (w[1] == "hold") {
      e.action = runtime::PointerAction::hold;
    } else if (w[1] == "release") {
      e.action = runtime::PointerAction::release;
    } else {
      return bad("action '" + shown(w[1]) + "' is not press, hold or release");
    }
    auto x = runtime::read_finite_number(w[2]);
    auto y = runtime::read_finite_number(w[3]);
    if (!x || !y) return bad("position '" + shown(w[2]) + " " + shown(w[3]) + "' is not two numbers");
    // Far beyond any window; larger ones would only overflow the camera's sums.
    if (std::fabs(*x) > kMaxCoordinate || std::fabs(*y) > kMaxCoordinate)
      return bad("position '" + shown(w[2]) + " " + shown(w[3]) + "' is outside -" +
                 runtime::exact_number(kMaxCoordinate) + " to " + runtime::exact_number(kMaxCoordinate));
    e.x = *x;
    e.y = *y;
    events.push_back(e);
  }
  return events;
}

}  // namespace app

// Reading and writing the settings file.
#include "app/settings.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace app {

namespace {

// The whole word must be a number: "12x" stops early and is refused, as are "+5" and a value too
// large for int. `out` may have changed even when the answer is false.
bool read_int(const std::string& word, int& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size();
}

// Exactly a name and a 0 or 1; on anything else `out` keeps its value.
bool read_switch(const std::vector<std::string>& w, bool& out) {
  int v = 0;
  if (w.size() != 2 || !read_int(w[1], v) || (v != 0 && v != 1)) return false;
  out = v == 1;
  return true;
}

// A window smaller than the game allows, or larger than any display, is a damaged value.
constexpr int kLargestSide = 65536;

// Lines of a later version's settings are skipped, but only lines the game could have written: a name of
// small letters, digits and underscores, then words of printable text. Anything else is junk.
bool plain_lines(std::string_view text) {
  // line_start holds until the line's first word ends, in_name while inside that word. In "window
  // 5" the space clears both, so the 5 need only be printable.
  bool line_start = true, in_name = false;
  for (char c : text) {
    if (c == '\n') {
      line_start = true;
      in_name = false;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      // Spaces before the name change nothing, so the name of an indented line is still checked.
      if (in_name) line_start = in_name = false;
      continue;
    }
    // Bytes above 0x7E fail whether char is signed or not: as negative numbers they fall below
    // 0x21.
    if (c < 0x21 || c > 0x7E) return false;
    if (line_start) {
      if (!in_name && !(c >= 'a' && c <= 'z')) return false;
      if (in_name && !((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
      in_name = true;
    }
  }
  return true;
}

}  // namespace

// The names must match those parse_settings compares with, and keep to the letters plain_lines
// lets through.
std::string settings_text(const Settings& s) {
  std::ostringstream out;
  out << "effects " << (s.effects ? 1 : 0) << "\n";
  out << "ambience " << (s.ambience ? 1 : 0) << "\n";
  out << "fullscreen " << (s.fullscreen ? 1 : 0) << "\n";
  out << "larger_text " << (s.larger_text ? 1 : 0) << "\n";
  out << "high_contrast " << (s.high_contrast ? 1 : 0) << "\n";
  out << "calmer_days " << (s.calmer_days ? 1 : 0) << "\n";
  if (s.window)
    out << "window " << s.window->x << " " << s.window->y << " " << s.window->width << " " << s.window->height
        << "\n";
  return out.str();
}

// One bad value in a known line rejects the whole text, while an unknown name is passed over. A
// setting not named keeps its default, and of repeated lines the last counts.
std::optional<Settings> parse_settings(std::string_view text) {
  if (!plain_lines(text)) return std::nullopt;
  Settings s;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    bool ok = true;
    if (w[0] == "effects") {
      ok = read_switch(w, s.effects);
    } else if (w[0] == "ambience") {
      ok = read_switch(w, s.ambience);
    } else if (w[0] == "fullscreen") {
      ok = read_switch(w, s.fullscreen);
    } else if (w[0] == "larger_text") {
      ok = read_switch(w, s.larger_text);
    } else if (w[0] == "high_contrast") {
      ok = read_switch(w, s.high_contrast);
    } else if (w[0] == "calmer_days") {
      ok = read_switch(w, s.calmer_days);
    } else if (w[0] == "window") {
      runtime::WindowPlace p;
      // The word count is tested first, as the reads after it index up to w[4]. A position may be
      // negative; each side must lie from 1 to kLargestSide.
      ok = w.size() == 5 && read_int(w[1], p.x) && read_int(w[2], p.y) && read_int(w[3], p.width) &&
           read_int(w[4], p.height) && p.width > 0 && p.height > 0 && p.width <= kLargestSide &&
           p.height <= kLargestSide;
      s.window = p;
    }
    if (!ok) return std::nullopt;
  }
  // Done after the loop because the fullscreen line may follow the window line; the window line
  // itself does not carry the flag.
  if (s.window) s.window->fullscreen = s.fullscreen;
  return s;
}

Settings load_settings(runtime::SaveArea& saves) {
  runtime::SaveFile file = saves.load(kSettingsFile);
  if (file.state == runtime::SaveFile::State::missing) return {};
  if (file.state == runtime::SaveFile::State::found) {
    if (auto s = parse_settings(file.text)) return *s;
    // Text that was found but does not parse has its reason set here, then is set aside just like
    // an unusable file.
    file.why = "is damaged";
  }
  saves.set_aside(kSettingsFile, file.why, runtime::SaveArea::Holds::settings);
  return {};
}

// Unlike load_settings, this leaves a damaged file where it is and just answers with the defaults.
Settings peek_settings(const runtime::SaveArea& saves) {
  std::optional<std::string> text = saves.read(kSettingsFile);
  if (!text) return {};
  return parse_settings(*text).value_or(Settings{});
}

bool store_settings(runtime::SaveArea& saves, const Settings& s) {
  return saves.write(kSettingsFile, settings_text(s), runtime::SaveArea::Holds::settings);
}

}  // namespace app

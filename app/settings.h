// The player's settings: the pause menu's switches and where the window was left. They live in a file of
// their own in the save folder, apart from the game's saves, so a reset of the game keeps them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/platform.h"
#include "runtime/save_area.h"

namespace app {

inline constexpr std::string_view kSettingsFile = "Settings.txt";

struct Settings {
  bool effects = true;
  bool ambience = true;
  bool fullscreen = false;
  // Seeing and reading: texts and buttons larger, a stronger plate behind every text on the scene, a sky
  // whose brightness swings less between noon and night. A file from before them means all off.
  bool larger_text = false;
  bool high_contrast = false;
  bool calmer_days = false;
  std::optional<runtime::WindowPlace> window;  // none until a window has been closed once
  bool operator==(const Settings&) const = default;
};

// One setting a line ("effects 1", "window X Y WIDTH HEIGHT"); lines of names it does not know are skipped.
std::string settings_text(const Settings& s);
// Nothing when the text is damaged: a known line with a bad value, or a window of no size.
std::optional<Settings> parse_settings(std::string_view text);

// The defaults when the file is missing or damaged: settings never stop the game from starting. A damaged
// or unusable file (a bad value, junk, a FIFO, a folder, a huge file, a link to a device) is kept aside
// as "Settings.txt.bad" with one line said, as a damaged save is; its failures never count as progress lost.
Settings load_settings(runtime::SaveArea& saves);
// The same look, changing nothing and saying nothing: for the window's place before the game starts.
Settings peek_settings(const runtime::SaveArea& saves);
bool store_settings(runtime::SaveArea& saves, const Settings& s);

}  // namespace app

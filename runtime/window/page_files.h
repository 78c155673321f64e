// Files between the game and the player in the browser: a text handed over as a download, and a file picked
// in the page's file picker, copied into the game's file system. Elsewhere there is no page, and each call
// says so.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace runtime::window::page_files {

// Hands `text` to the browser as a download named `file_name`; false where there is no browser.
bool download(std::string_view file_name, std::string_view text);
// Opens the page's file picker; false where there is none.
bool open_picker();
// The file picked since last asked, as a path in the game's file system.
std::optional<std::filesystem::path> take_picked();

}  // namespace runtime::window::page_files

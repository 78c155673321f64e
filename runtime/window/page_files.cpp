// The page's download and file picker, through the browser's own elements. A browser lets a page start a
// download or open a picker only during a player's gesture; a touch counts once the finger lifts, which is
// often after the frame that saw it press, so the act then waits for that lift.
#include "runtime/window/page_files.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <array>

// Runs `act` now while the player's gesture lets the page, else at the end of the next one.
EM_JS(void, define_page_helpers, (), {
  if (Module.whenGestureAllows) return;
  Module.whenGestureAllows = function(act) {
    if (!navigator.userActivation || navigator.userActivation.isActive) {
      act();
      return;
    }
    const kinds = [ "pointerup", "touchend", "keyup" ];
    const once = function() {
      kinds.forEach(function(k) { document.removeEventListener(k, once, true); });
      act();
    };
    kinds.forEach(function(k) { document.addEventListener(k, once, true); });
  };
  Module.pickedFiles = [];
  Module.downloads = 0;
});

EM_JS(void, start_download, (const char* name, int name_bytes, const char* text, int text_bytes), {
  const file = UTF8ToString(name, name_bytes);
  const blob = new Blob([HEAPU8.slice(text, text + text_bytes)], {
    type:
      "text/plain"
  });
  Module.whenGestureAllows(function() {
    const url = URL.createObjectURL(blob);
    const link = document.createElement("a");
    link.href = url;
    link.download = file;
    link.style.display = "none";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(
        function() { URL.revokeObjectURL(url); }, 60000);
    Module.downloads++;
  });
});

// The picked file is copied into the game's file system, under a name of safe characters.
EM_JS(void, start_picker, (int keep), {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = ".txt,text/plain";
  input.style.display = "none";
  input.addEventListener(
      "change", function() {
        const file = input.files && input.files[0];
        input.remove();
        if (!file) return;
        file.slice(0, keep).arrayBuffer().then(function(data) {
          const folder = "/tmp/picked-" + Date.now();
          FS.mkdirTree(folder);
          const path =
              folder + "/" + (file.name.replace(new RegExp("[^A-Za-z0-9._-]", "g"), "_") || "progress.txt");
          FS.writeFile(path, new Uint8Array(data));
          Module.pickedFiles.push(path);
        });
      });
  document.body.appendChild(input);
  Module.whenGestureAllows(function() { input.click(); });
});

EM_JS(int, next_picked, (char* out, int room), {
  if (!Module.pickedFiles || !Module.pickedFiles.length) return 0;
  const path = Module.pickedFiles.shift();
  stringToUTF8(path, out, room);
  return lengthBytesUTF8(path);
});

#endif

namespace runtime::window::page_files {

#if defined(__EMSCRIPTEN__)

// More than the game reads from any picked file, so that a larger one is still seen as too large, without
// copying all of it into memory.
constexpr int kPickedBytesKept = 8 << 20;

bool download(std::string_view file_name, std::string_view text) {
  define_page_helpers();
  start_download(file_name.data(), static_cast<int>(file_name.size()), text.data(),
                 static_cast<int>(text.size()));
  return true;
}

bool open_picker() {
  define_page_helpers();
  start_picker(kPickedBytesKept);
  return true;
}

std::optional<std::filesystem::path> take_picked() {
  std::array<char, 1024> path{};
  const int length = next_picked(path.data(), static_cast<int>(path.size()));
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return std::nullopt;
  return std::filesystem::path(path.data());
}

#else

bool download(std::string_view, std::string_view) {
  return false;
}
bool open_picker() {
  return false;
}
std::optional<std::filesystem::path> take_picked() {
  return std::nullopt;
}

#endif

}  // namespace runtime::window::page_files

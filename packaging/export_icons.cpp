// Writes the program's icon as PNG files in the freedesktop icon theme layout, at build time:
// export_icons OUT_DIR NAME writes OUT_DIR/hicolor/SIZExSIZE/apps/NAME.png for every usual size.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "presentation/art/app_icon.h"

// Draws the icon afresh at each of nine sizes and writes each as a PNG in its own folder. The
// first file that cannot be written ends the run with exit code 1, leaving the earlier ones in
// place.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: export_icons OUT_DIR NAME\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    runtime::Image icon = presentation::art::draw_app_icon(size);
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = out / "hicolor" / dim / "apps";
    // Not checked: a folder that could not be made shows up as a failed PNG write below.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The surface borrows the icon's pixels without copying, so the icon must outlive it.
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(icon.argb.data()),
                                            CAIRO_FORMAT_ARGB32, icon.width, icon.height, icon.width * 4);
    const std::filesystem::path file = folder / (name + ".png");
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) {
      std::fprintf(stderr, "export_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}

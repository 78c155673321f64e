// Writing a picture of opaque ARGB32 pixels as a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>

namespace runtime::window {

// `pitch` is the distance in bytes between rows. False when the file cannot be written.
bool write_png(const std::uint32_t* pixels, int width, int height, int pitch,
               const std::filesystem::path& file);

}  // namespace runtime::window

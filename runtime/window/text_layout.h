// Breaking a text into lines: '#' always breaks, and a wrap width breaks further between words.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::window {

using MeasureText = std::function<double(std::string_view)>;

// The lines of `text` in order. A negative wrap width never wraps; a word wider than the wrap width keeps a
// line of its own rather than being cut.
std::vector<std::string> break_lines(std::string_view text, double wrap_width, const MeasureText& measure);

}  // namespace runtime::window

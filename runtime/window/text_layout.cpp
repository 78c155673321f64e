// Line breaking by '#' and by words that would run past the wrap width.
#include "runtime/window/text_layout.h"

namespace runtime::window {

namespace {

// Packs words greedily, measuring the whole candidate line each time rather than summing word
// widths. At one unit per character and width 10, "aaaa bbbb cccc" gives "aaaa bbbb" (9), then
// "cccc", since joining them makes 14.
void wrap_paragraph(std::string_view para, double wrap_width, const MeasureText& measure,
                    std::vector<std::string>& lines) {
  if (wrap_width < 0 || measure(para) <= wrap_width) {
    lines.emplace_back(para);
    return;
  }
  std::string line;
  std::size_t pos = 0;
  // Reaching pos == size lets a trailing space yield one last empty word; after the final word pos
  // is size + 1, which ends the loop.
  while (pos <= para.size()) {
    std::size_t space = para.find(' ', pos);
    if (space == std::string_view::npos) space = para.size();
    std::string_view word = para.substr(pos, space - pos);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && measure(candidate) > wrap_width) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
    pos = space + 1;
  }
  lines.push_back(std::move(line));
}

}  // namespace

// Each paragraph adds at least one line, so empty text gives one empty line and "a##b" gives
// three, the middle one empty.
std::vector<std::string> break_lines(std::string_view text, double wrap_width, const MeasureText& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t hash = text.find('#', start);
    std::string_view para = text.substr(start, hash == std::string_view::npos ? text.npos : hash - start);
    wrap_paragraph(para, wrap_width, measure, lines);
    if (hash == std::string_view::npos) break;
    start = hash + 1;
  }
  return lines;
}

}  // namespace runtime::window

// Breaking text into lines: '#' breaks, blank lines from "##", wrapping between words at the wrap width.
#include "runtime/window/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::window::break_lines;
using Lines = std::vector<std::string>;

// Every character 10 units wide.
double ten_each(std::string_view s) {
  return 10.0 * static_cast<double>(s.size());
}

TEST(WindowTextLayout, BreaksAtHashesAndBetweenWords) {
  struct Case {
    const char* text;
    double wrap;
    Lines expected;
  };
  const Case cases[] = {
      {"", -1, {""}},
      {"one line", -1, {"one line"}},
      {"a#b", -1, {"a", "b"}},
      {"a##b", -1, {"a", "", "b"}},
      {"end#", -1, {"end", ""}},
      {"a long line that goes on", -1, {"a long line that goes on"}},
      {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
      {"aaa bbb ccc", 110, {"aaa bbb ccc"}},
      {"aaa bbb#ccc ddd eee", 70, {"aaa bbb", "ccc ddd", "eee"}},
      {"tiny enormousword x", 50, {"tiny", "enormousword", "x"}},  // a long word keeps its own line
  };
  for (const Case& c : cases)
    EXPECT_EQ(break_lines(c.text, c.wrap, ten_each), c.expected) << '"' << c.text << "\" wrap " << c.wrap;
}

}  // namespace

// The number the player reads: whole values without decimals at every size, others with two.
#include "runtime/number_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "presentation/text_helpers.h"

namespace {

TEST(NumberText, PlainFormByMagnitudeAndSign) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {12.5, "12.50"},
      {-12.5, "-12.50"},
      {999999999999999, "999999999999999"},
      {1e15, "1000000000000000"},
      {-1e15, "-1000000000000000"},
      {1e15 + 0.5, "1000000000000000.50"},
      {1e18, "1000000000000000000"},
      {-1e18, "-1000000000000000000"},
      {1e21, "1000000000000000000000"},
      {-1e21, "-1000000000000000000000"},
      // A cash figure as a long session piles it up.
      {2499987695297904508928.0, "2499987695297904508928"},
  };
  for (const Case& c : cases) EXPECT_EQ(runtime::plain_number(c.v), c.text) << c.v;
  EXPECT_EQ(presentation::string_digit(1e21), "1,000,000,000,000,000,000,000");
  EXPECT_EQ(runtime::plain_number(std::numeric_limits<double>::max()).size(), 309u)
      << "every digit, no point";
}

}  // namespace

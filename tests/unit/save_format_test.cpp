// Tests of the save file texts: exact round trips and refusal of damaged files.
#include "core/save_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/number_text.h"

namespace {

using core::AssetValues;
using core::CoreValues;
using core::GroundValues;

// Compares bit patterns, so that -0 against 0 counts as a difference.
template <class Range>
void expect_same_bits(const Range& got, const Range& want) {
  // ASSERT leaves only this helper, not the calling test, so a size mismatch is reported once and
  // the loop below never indexes past the end of the shorter range.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got[i]), std::bit_cast<std::uint64_t>(want[i]))
        << "value " << i << ": " << got[i] << " vs " << want[i];
}

// Lines of values as a hand-edited file may hold them, out of range too: the writers would bring them in.
template <class Values>
std::string raw_lines(const std::vector<Values>& lines) {
  std::string out;
  for (const Values& values : lines) {
    // A space goes before every value but the first, so the line {1, 2} becomes "1 2" and a break.
    // No range is applied on the way, which lets a probe reach the reader unchanged.
    for (std::size_t i = 0; i < values.size(); ++i)
      out += (i > 0 ? " " : "") + runtime::exact_number(values[i]);
    out += '\n';
  }
  return out;
}

bool sprite_0_to_51(double v) {
  // The bounds must come before the cast: converting a double outside the int range is undefined.
  // NaN fails the first comparison, and 2.5 fails the last because it casts to 2.
  return v >= 0 && v <= 51 && v == static_cast<int>(v);
}

// Values that a printer with a fixed number of digits would lose: a third, the smallest subnormal,
// the largest double, a negative zero, and a whole number too large for a double to hold every
// digit. Their order matters, since tricky_for walks the list from a given position.
constexpr double kTricky[] = {2500000000.5,
                              1650,
                              312.375,
                              0.1,
                              1e-300,
                              -42.125,
                              -0.0,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              -std::numeric_limits<double>::min(),
                              1.0 / 3.0,
                              123456789012345678.0,
                              100000};

// Value i of a file: the first tricky value from position `from` that its range allows.
template <std::size_t N>
double tricky_for(const std::array<core::ValueRange, N>& ranges, std::size_t i, std::size_t from) {
  for (std::size_t k = 0; k < std::size(kTricky); ++k) {
    // The walk wraps round the 13 entries: from 11, the steps k = 0 to 3 try positions 11, 12, 0
    // and 1.
    double v = kTricky[(from + k) % std::size(kTricky)];
    if (ranges[i].holds(v)) return v;
  }
  // Reached when a range admits none of the list. The lower edge stands in, so that the file built
  // from these values can still be read.
  return ranges[i].lo;
}

TEST(SaveFormat, CoreAndGroundRoundTripBitExact) {
  CoreValues core{};
  // Starting the search at i gives neighbouring values different candidates, so two values swapped
  // in the text are likely to show up as a difference.
  for (std::size_t i = 0; i < core.size(); ++i) core[i] = tricky_for(core::kCoreRanges, i, i);
  auto core_back = core::parse_core(core::format_core(core));
  ASSERT_TRUE(core_back);
  expect_same_bits(*core_back, core);

  GroundValues ground{};
  for (std::size_t i = 0; i < ground.size(); ++i) ground[i] = tricky_for(core::kGroundRanges, i, i + 3);
  // Set by hand because the search for this slot starts at position 8, the largest double, and
  // would not reliably pick an amount with a fraction. Both fixed values have to be in place
  // before the ground is formatted.
  ground[5] = 2500000000.5;  // cash
  ground[10] = 1650;         // a bonus duration
  auto ground_back = core::parse_ground(core::format_ground(ground));
  ASSERT_TRUE(ground_back);
  expect_same_bits(*ground_back, ground);
}

// One value of an otherwise fresh file set to the probe: the file reads only while the value is in range.
TEST(SaveFormat, ValuesOutsideTheirRangeMakeTheFileDamaged) {
  enum class File { core, ground, asset };
  struct Case {
    File file;
    std::size_t index;
    double value;
    bool reads;
  };
  // 2 to the power 53. From here on doubles lie 2 apart, so adding 1 to this value gives the same
  // value back and a frame count would stand still.
  const double two53 = 9007199254740992.0;
  const Case cases[] = {
      {File::core, 1, two53 - 1, true},  // TIME: the last exact frame
      {File::core, 1, two53, false},
      {File::core, 1, 1e300, false},
      {File::core, 1, 1499.5, false},
      {File::core, 1, -1, false},
      {File::core, 0, 6, false},      // tutorial page
      {File::core, 3, -1, false},     // object_complete
      {File::core, 2, 1e59, true},    // permits
      {File::core, 4, -1e61, false},  // water
      {File::ground, 3, 100, true},   // prestige
      {File::ground, 3, 101, false},
      {File::ground, 3, 1e15, false},
      {File::ground, 3, 2.5, false},
      {File::ground, 4, 4, false},            // animation
      {File::ground, 5, 2500000000.5, true},  // cash
      {File::ground, 10, -1, false},          // a bonus duration below 0 never runs out
      {File::ground, 10, 0.5, false},
      {File::ground, 22, -5, true},  // objective_cool: below 0 has run out
      {File::ground, 22, 0.5, false},
      {File::ground, 0, 2, false},     // unlock
      {File::asset, 4, 1e300, false},  // sprite, far outside the int range
      {File::asset, 4, 3e9, false},
      {File::asset, 4, -2, false},
      {File::asset, 4, -1, true},
      {File::asset, 1, -1, true},  // a timer that is off
      {File::asset, 1, -2, false},
      {File::asset, 5, 1e300, false},   // frame index
      {File::asset, 17, 1e300, false},  // type
      {File::asset, 8, 1e59, true},     // price
  };
  for (const auto& c : cases) {
    // The trace names the case in any failure below. The enum is cast because a scoped enum has no
    // stream output of its own.
    SCOPED_TRACE(testing::Message() << "file " << static_cast<int>(c.file) << " value " << c.index << " = "
                                    << c.value);
    switch (c.file) {
      case File::core: {
        // The other values stay 0, so the probe alone decides the result. The cases that expect a
        // read show that those zeros are accepted, here and in the two files below.
        CoreValues v{};
        v[c.index] = c.value;
        EXPECT_EQ(core::parse_core(raw_lines<CoreValues>({v})).has_value(), c.reads);
        break;
      }
      case File::ground: {
        GroundValues v{};
        v[c.index] = c.value;
        EXPECT_EQ(core::parse_ground(raw_lines<GroundValues>({v})).has_value(), c.reads);
        break;
      }
      case File::asset: {
        AssetValues v{};
        v[c.index] = c.value;
        // Accepts every sprite, so that a refused sprite such as 3e9 or -2 is refused by the range
        // of the value and not by this check.
        auto any_sprite = [](double) { return true; };
        EXPECT_EQ(core::parse_assets(raw_lines<AssetValues>({v}), 1, any_sprite).has_value(), c.reads);
        break;
      }
    }
  }
}

TEST(SaveFormat, FreshFilesText) {
  // Pins the exact text. A round trip alone would also pass if writer and reader changed their
  // format together, and files already saved would then stop reading.
  EXPECT_EQ(core::format_core({0, 0, 100000, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0}),
            "0 0 100000 0 100 0 0 0 0 0 0 0 0\n");
  EXPECT_EQ(core::format_inventory({}), "0\n");
  // The count comes first, then the ids: two items, 3 and 15, give "2 3 15".
  EXPECT_EQ(core::format_inventory({3, 15}), "2 3 15\n");
  EXPECT_EQ(core::format_core({0, 0, 2500000000.5, 0, 312.375, 0.1, -0.0, 1e-300, 0, 0, 0, 0, 0}),
            "0 0 2500000000.5 0 312.375 0.1 -0 1e-300 0 0 0 0 0\n");
}

TEST(SaveFormat, CoreReaderSeparatorsAndExtras) {
  // Tabs, double spaces and both kinds of line break separate values alike, and the last value
  // needs no break after it.
  auto tabs = core::parse_core("1\t2  3\r\n4\n5 6 7 8 9 10 11 12 13");
  ASSERT_TRUE(tabs);
  EXPECT_EQ((*tabs)[0], 1);
  EXPECT_EQ((*tabs)[12], 13);

  // Numbers past the thirteenth are ignored, but only numbers: the next test has a word in the
  // same place refused.
  auto extra = core::parse_core("0 0 100000 0 100 0 0 0 0 0 0 0 0 99 98\n");
  ASSERT_TRUE(extra);
  EXPECT_EQ((*extra)[2], 100000);
  EXPECT_EQ((*extra)[12], 0);
}

TEST(SaveFormat, CoreReaderRefusesDamagedText) {
  const char* cases[] = {
      "",
      "   \n",
      "0 0 100000 0 100 0 0 0 0 0 0 0",         // one short
      "0 0 100000 0 100 0 0 0 0 0 0 0 x",       // garbage in place of the last
      "0 0 100000 0 100 0 0 0 0 0 0 0 0 junk",  // garbage past the last value
      "0 0 nan 0 100 0 0 0 0 0 0 0 0",
      "0 0 inf 0 100 0 0 0 0 0 0 0 0",
      "0 0 -inf 0 100 0 0 0 0 0 0 0 0",
      "0 0 1e999 0 100 0 0 0 0 0 0 0 0",
      "0 0 12abc 0 100 0 0 0 0 0 0 0 0",
      "0 0 1,5 0 100 0 0 0 0 0 0 0 0",
      "0 0 0x10 0 100 0 0 0 0 0 0 0 0",
  };
  for (const char* text : cases) EXPECT_FALSE(core::parse_core(text)) << '"' << text << '"';
  // Built as a std::string because a plain C string would end at the zero byte. Index 4 is the
  // leading 1 of 100000, so the byte lands inside the third value.
  std::string with_nul = "0 0 100000 0 100 0 0 0 0 0 0 0 0";
  with_nul[4] = '\0';
  EXPECT_FALSE(core::parse_core(with_nul));
}

TEST(SaveFormat, GroundReaderNeedsAllValues) {
  GroundValues g{};
  std::string text = core::format_ground(g);
  EXPECT_TRUE(core::parse_ground(text));
  // Each value here is 0, so the tail is three characters: a space, the digit and the line break.
  text.resize(text.size() - 3);  // drop the last value
  EXPECT_FALSE(core::parse_ground(text));
}

// A line written before its last field was added: it reads, with that value absent, only where the oldest
// files end there; one shorter than the oldest is damage.
TEST(SaveFormat, ALineOlderThanItsLastFieldReadsWithThatValueAbsent) {
  std::string text = core::format_core(CoreValues{});
  text.resize(text.size() - 3);  // drop the last value
  // The third argument is the fewest values a line may hold. The text now has 12 of the 13, which
  // passes with a minimum of 12 and is refused below with 13.
  const auto older = core::parse_line(text, core::kCoreRanges, core::kCoreValues - 1);
  ASSERT_TRUE(older);
  EXPECT_EQ((*older)[0], 0);
  EXPECT_TRUE(core::absent((*older)[core::kCoreValues - 1]));
  EXPECT_FALSE(core::parse_line(text, core::kCoreRanges, core::kCoreValues));
  // The line break went with the first cut, so a value is now two characters, a space and a digit.
  // 11 values remain, one below the minimum.
  text.resize(text.size() - 2);
  EXPECT_FALSE(core::parse_line(text, core::kCoreRanges, core::kCoreValues - 1));
}

TEST(SaveFormat, InventoryReader) {
  struct Case {
    const char* text;
    // No value means the text is refused. An empty list is a successful read of an inventory
    // without items.
    std::optional<std::vector<double>> want;
  };
  // The cases mark the limits: six items read and seven do not, id 15 reads and 16 does not. Spare
  // numbers after the ids are ignored, while a word there refuses the whole text.
  const Case cases[] = {
      {"0\n", std::vector<double>{}},
      {"0", std::vector<double>{}},
      {"2 3 15\r\n", std::vector<double>{3, 15}},
      {"6 0 1 2 3 4 5", std::vector<double>{0, 1, 2, 3, 4, 5}},
      {"1 7 9", std::vector<double>{7}},  // values past the count are ignored
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"2.5 1 2", std::nullopt},
      {"7 0 1 2 3 4 5 6", std::nullopt},
      {"2 3", std::nullopt},  // fewer ids than the count
      {"1 16", std::nullopt},
      {"1 -1", std::nullopt},
      {"1 2.5", std::nullopt},
      {"1 nan", std::nullopt},
      {"inf", std::nullopt},
      {"1 3 x", std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = core::parse_inventory(c.text);
    // Stops the test on a mismatch, so that once got holds a list, the wanted list dereferenced
    // below exists too.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << '"' << c.text << '"';
    if (got) {
      EXPECT_EQ(*got, *c.want) << '"' << c.text << '"';
    }
  }

  // Unsorted and with 7 twice, so the round trip also shows that order and duplicates are kept.
  std::vector<double> items{15, 0, 7, 7, 1, 2};
  EXPECT_EQ(core::parse_inventory(core::format_inventory(items)), items);
}

class AssetFile : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t e = 0; e < 25; ++e) {
      AssetValues v{};
      // Starting at e + i makes the same field meet different tricky values from one estate to the
      // next.
      for (std::size_t i = 0; i < v.size(); ++i) v[i] = tricky_for(core::kAssetRanges, i, e + i);
      // tricky_for knows only the range, not the sprite check the tests pass to the reader. Even
      // numbers from 0 to 48 satisfy sprite_0_to_51 and differ for each estate.
      v[4] = static_cast<double>(e * 2);  // sprite
      estates.push_back(v);
    }
  }

  std::vector<AssetValues> estates;
};

TEST_F(AssetFile, TwentyFiveLinesRoundTrip) {
  std::string text = core::format_assets(estates);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  auto back = core::parse_assets(text, 25, sprite_0_to_51);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 25u);
  for (std::size_t e = 0; e < 25; ++e) expect_same_bits((*back)[e], estates[e]);

  // A reader needing fewer estates ignores the lines after them.
  auto first_eight = core::parse_assets(text, 8, sprite_0_to_51);
  ASSERT_TRUE(first_eight);
  EXPECT_EQ(first_eight->size(), 8u);
}

TEST_F(AssetFile, LineBreaksAndExtraTokens) {
  std::string line = core::format_assets({estates[0]});
  // The break is removed so that the extra words land on the same line. Unlike the core file, an
  // estate line may end in words that are not numbers.
  line.pop_back();
  std::string text = line + " 77 trailing words\r\n" + line;  // last line without a break
  auto back = core::parse_assets(text, 2, sprite_0_to_51);
  ASSERT_TRUE(back);
  expect_same_bits((*back)[0], estates[0]);
  expect_same_bits((*back)[1], estates[0]);
}

TEST_F(AssetFile, RefusesShortOrDamagedFiles) {
  std::string good = core::format_assets(estates);
  // Offset of line n, counted from 0. It needs at least n breaks in the text: past the last one
  // find returns npos, and adding 1 wraps the position back to 0.
  auto line_start = [&](int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) pos = good.find('\n', pos) + 1;
    return pos;
  };

  std::string short_line = good;
  std::size_t end13 = short_line.find('\n', line_start(12));
  // Removes the last space of the line and the value after it but keeps the break, so the lines
  // that follow stay whole and only the thirteenth is short.
  short_line.erase(short_line.rfind(' ', end13), end13 - short_line.rfind(' ', end13));  // 22 values
  EXPECT_FALSE(core::parse_assets(short_line, 25, sprite_0_to_51));

  EXPECT_FALSE(core::parse_assets(good.substr(0, line_start(24)), 25, sprite_0_to_51));  // 24 lines

  std::string blank_line = good;
  // All 25 good lines are still there, so the refusal shows that a blank line counts as an estate
  // without values and is not skipped.
  blank_line.insert(line_start(3), "\n");
  EXPECT_FALSE(core::parse_assets(blank_line, 25, sprite_0_to_51));

  auto bad = estates;
  // One past the last sprite the check allows, on one estate out of 25: a single bad line refuses
  // the whole file.
  bad[20][4] = 52;
  EXPECT_FALSE(core::parse_assets(core::format_assets(bad), 25, sprite_0_to_51));
  // Written with raw_lines because format_assets would bring the fraction into range before the
  // reader saw it.
  bad[20][4] = 2.5;
  EXPECT_FALSE(core::parse_assets(raw_lines(bad), 25, sprite_0_to_51));

  std::string nan_value = good;
  // Replacing zero characters inserts the text. The line keeps all its own values after the nan,
  // so it is not refused for being short.
  nan_value.replace(line_start(5), 0, "nan ");
  EXPECT_FALSE(core::parse_assets(nan_value, 25, sprite_0_to_51));

  EXPECT_FALSE(core::parse_assets("", 1, sprite_0_to_51));
  // With no estates needed, empty text is a successful read of an empty list.
  EXPECT_TRUE(core::parse_assets("", 0, sprite_0_to_51));
}

}  // namespace

// The field tables on a small record of their own: what the file keeps of each kind of row, what a load
// sets, what the state shows, and the check that every slot of a line is kept once under one name.
#include "core/field_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

struct Record {
  double plain = 0, hidden = 0, global = 0;
  std::array<double, 2> timers{};
  int sprite = 0;
  std::string label;
};

using F = core::Field<Record>;
constexpr core::ValueRange kAny{-10, 10, false};

// clang-format off
constexpr auto kRecord = core::field_table<Record, 6>(
    F::kept(0, "plain", &Record::plain, kAny),
    F::words("label", [](const Record& r) -> std::string_view { return r.label; }),
    F::blank(1, kAny),
    F::kept(2, "timer", [](auto& r) -> auto& { return r.timers[1]; }, kAny)
        .written_as([](double v) { return v < 0 ? -1 : v; }),
    F::kept(3, "sprite", [](const Record& r) { return static_cast<double>(r.sprite); },
            [](Record& r, double v) { r.sprite = static_cast<int>(v); }, {0, 9, true}),
    F::kept(4, "hidden", &Record::hidden, kAny).unshown(),
    F::kept(5, "plain", &Record::global, kAny).under("globals"),  // the same name in another section
    F::number("twice", [](const Record& r) { return 2 * r.plain; }));
// clang-format on
static_assert(kRecord.well_formed());
static_assert(kRecord.slot_of("plain") == 0 && kRecord.slot_of("plain", "globals") == 5);
static_assert(!kRecord.slot_of("twice") && !kRecord.slot_of("label") && !kRecord.slot_of(""));

// A slot left out, a slot kept twice, a slot past the line, a name twice in a section.
static_assert(!core::field_table<Record, 2>(F::kept(0, "a", &Record::plain, kAny)).well_formed());
static_assert(!core::field_table<Record, 2>(F::kept(0, "a", &Record::plain, kAny),
                                            F::kept(0, "b", &Record::hidden, kAny))
                   .well_formed());
static_assert(!core::field_table<Record, 1>(F::kept(0, "a", &Record::plain, kAny),
                                            F::kept(1, "b", &Record::hidden, kAny))
                   .well_formed());
static_assert(!core::field_table<Record, 2>(F::kept(0, "a", &Record::plain, kAny),
                                            F::kept(1, "b", &Record::hidden, kAny),
                                            F::number("a", &Record::global))
                   .well_formed());

class Shown final : public runtime::FieldSink {
 public:
  void number(std::string_view name, double value) override {
    fields.push_back(std::string(name) + "=" + std::to_string(static_cast<int>(value)));
  }
  void text(std::string_view name, std::string_view value) override {
    fields.push_back(std::string(name) + "=" + std::string(value));
  }
  std::vector<std::string> fields;
};

TEST(FieldTable, EachKindOfRowSavesLoadsAndShows) {
  Record r{.plain = 1, .hidden = 2, .global = 3, .timers = {0, -5}, .sprite = 7, .label = "x"};
  // The blank slot holds 0; the timer is kept as -1 when off.
  EXPECT_EQ(kRecord.save(r), (std::array<double, 6>{1, 0, -1, 7, 2, 3}));

  Record back;
  kRecord.restore(back, {4, 9, 6, 8, 5, -3});
  EXPECT_EQ(back.plain, 4);
  EXPECT_EQ(back.timers, (std::array<double, 2>{0, 6}));
  EXPECT_EQ(back.sprite, 8);
  EXPECT_EQ(back.hidden, 5);
  EXPECT_EQ(back.global, -3);

  // Values a file is too old to hold leave their fields as the record starts them.
  Record older;
  older.hidden = 2;
  older.global = 3;
  kRecord.restore(older, {4, 0, 6, 8, core::kAbsent, core::kAbsent});
  EXPECT_EQ(older.plain, 4);
  EXPECT_EQ(older.hidden, 2);
  EXPECT_EQ(older.global, 3);

  // Neither the unshown row nor the one of another section; the timer as it is, not as kept.
  Shown shown;
  kRecord.describe(r, shown);
  EXPECT_EQ(shown.fields,
            (std::vector<std::string>{"plain=1", "label=x", "timer=-5", "sprite=7", "twice=2"}));
  EXPECT_EQ(kRecord.ranges()[3].hi, 9);
}

}  // namespace

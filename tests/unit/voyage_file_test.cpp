// The ship's voyage file: its text read strictly, the ship's state back bit for bit at the next launch, and
// a save folder from before the file loading as it always did.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "core/voyage_format.h"
#include "expeditions/ship.h"
#include "expeditions/ship_fields.h"
#include "test_session.h"

namespace {

using testing_support::GameTest;

// The format tests call parse_voyage and format_voyage directly on text made of a line of twenty
// values, a line with the cargo count and its items, and a log line. The session tests launch a
// game, change the ship or the saved file, launch again and look at what came back. kGood is the
// accepted text from which the damaged ones depart.
constexpr const char* kGood =
    "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n3 0 3 7\nTraded Mango##\n";

// Compares the bits of each double, so 0.0 and -0.0 count as different and a value that is off in
// its last binary digit fails.
void expect_same_voyage(const core::VoyageRecord& got, const core::VoyageRecord& want) {
  for (std::size_t i = 0; i < core::kVoyageValues; ++i)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.values[i]), std::bit_cast<std::uint64_t>(want.values[i]))
        << "value " << i << ": " << got.values[i] << " vs " << want.values[i];
  EXPECT_EQ(got.cargo, want.cargo);
  EXPECT_EQ(got.log, want.log);
}

TEST(VoyageFormat, ReadsWhatItWritesAndRefusesDamage) {
  auto good = core::parse_voyage(kGood);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->values[*expeditions::kShipFields.slot_of("ship_rum")], 400);
  EXPECT_EQ(good->cargo, (std::vector<double>{0, 3, 7}));
  EXPECT_EQ(good->log, "Traded Mango##");
  // The text comes back byte for byte, so 0.05 must be written as 0.05 and not with the longer
  // digits of its binary value.
  EXPECT_EQ(core::format_voyage(*good), kGood);
  // A docked ship after its maintenance has an empty cargo list and an empty log.
  EXPECT_TRUE(core::parse_voyage("0 -1 0 0.05 0 100 0 0 0 0 0 0 0 0 0 1 0 0 0 -1\n0\n\n"));

  // A missing log line is refused although an empty one is accepted above: the third line must be
  // there even when it holds nothing. Likewise a count of 4 before three items is refused, not
  // filled up.
  const struct {
    const char* what;
    const char* text;
  } damaged[] = {
      {"no log line", "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n3 0 3 7\n"},
      {"19 values", "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 2 75 0 0\n3 0 3 7\nx\n"},
      {"stat 3", "3 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n3 0 3 7\nx\n"},
      {"speed 0", "1 1 50 0 400 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n3 0 3 7\nx\n"},
      {"fractional frames", "1 1 50 0.05 400 120 1000.5 0 0 0 0 0 0 1 51 2 75 0 0 -1\n3 0 3 7\nx\n"},
      {"port 3", "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 3 75 0 0 -1\n3 0 3 7\nx\n"},
      {"rum 1e300", "1 1 50 0.05 1e300 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n3 0 3 7\nx\n"},
      {"not a number", "1 1 50 0.05 nan 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n3 0 3 7\nx\n"},
      {"item 16", "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n3 0 3 16\nx\n"},
      {"fewer items than counted", "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n4 0 3 7\nx\n"},
      {"negative count", "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n-1\nx\n"},
      {"control character in the log", "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 2 75 0 0 -1\n0\na\tb\n"},
  };
  for (const auto& c : damaged) EXPECT_FALSE(core::parse_voyage(c.text)) << c.what;
}

TEST(VoyageFormat, AnOverLongLogIsWrittenFromALineBreakNearItsEnd) {
  core::VoyageRecord v = *core::parse_voyage(kGood);
  // Each round of the loop adds 25 characters and it ends only past kMaxVoyageLog, so writing has
  // to cut the log.
  v.log.clear();
  while (v.log.size() <= core::kMaxVoyageLog) v.log += "Your crew found 7 golds.#";
  v.log += "Expedition continued.##";
  auto back = core::parse_voyage(core::format_voyage(v));
  ASSERT_TRUE(back) << "the file stays readable";
  EXPECT_LE(back->log.size(), core::kMaxVoyageLog);
  // A whole sentence at the front shows that the cut fell right after a #, and the ending below
  // shows that the oldest text was dropped, not the newest.
  EXPECT_TRUE(back->log.starts_with("Your crew found 7 golds.#"));
  EXPECT_TRUE(back->log.ends_with("Expedition continued.##"));
}

class VoyageSave : public GameTest {
 protected:
  expeditions::Ship& ship() { return *game().ship; }
};

TEST_F(VoyageSave, TheShipReadsBackExactlyAtTheNextLaunch) {
  launch();
  run(5);
  // Home again, waiting out its maintenance: a state in which the ship does not move on by itself.
  expeditions::Ship& s = ship();
  s.stat = 2;
  s.ship_route = 0;
  s.ship_rum = 312.375;
  // Unlike 312.375, 0.1 has no exact binary form, so it returns bit for bit only if enough digits
  // are written.
  s.ship_gold = 0.1;
  s.ship_time = 7777;
  s.ship_cool = 700;
  s.ship = {0, 4, 9};
  s.port = 1;
  s.event_log = "Traded Mango with 35 rums.##Low amount of rums. Captain decide to end the expedition.##";
  const core::VoyageRecord before = s.saved_voyage();
  controller().save_core();

  launch();
  run(5);
  expect_same_voyage(ship().saved_voyage(), before);
}

TEST_F(VoyageSave, AFolderWithoutTheVoyageFileLoadsAsBefore) {
  launch();
  run(5);
  ground(0).cash = 4321;
  controller().gold = 55;
  // 7 differs from the 100 of a newly built ship, so the check after the second launch can tell
  // the two apart.
  ship().ship_gold = 7;
  ground(0).save_scene();
  controller().save_core();
  ASSERT_TRUE(session->saves().remove(core::kVoyageFile));

  launch();
  run(5);
  EXPECT_EQ(ground(0).cash, 4321);
  EXPECT_EQ(controller().gold, 55);
  EXPECT_EQ(ship().stat, 0);
  EXPECT_EQ(ship().ship_gold, 100) << "a ship as built, docked with its 100 gold";
  EXPECT_FALSE(session->saves().exists(std::string(core::kVoyageFile) + ".bad"));
  auto fresh = session->saves().read(core::kVoyageFile);
  ASSERT_TRUE(fresh) << "written fresh at the Island's load";
  expect_same_voyage(*core::parse_voyage(*fresh), ship().saved_voyage());
}

TEST_F(VoyageSave, ADamagedVoyageFileIsKeptAsideAndTheShipStartsDocked) {
  launch();
  run(5);
  // Sixteen of the twenty values, with neither a cargo nor a log line. Its first value, stat, is
  // 1, so the 0 found below shows that the ship did not take it over.
  ASSERT_TRUE(session->saves().write(core::kVoyageFile, "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 9\n"));
  launch();
  run(5);
  EXPECT_EQ(ship().stat, 0);
  EXPECT_EQ(*session->saves().read(std::string(core::kVoyageFile) + ".bad"),
            "1 1 50 0.05 400 120 1000 0 0 0 0 0 0 1 51 9\n");
}

}  // namespace

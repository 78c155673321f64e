// The inventory and the voyage saved as one moment: a run killed at any step of their save leaves, at the
// next launch, the items a voyage brought home either on board or in the inventory, never both nor neither.
#include "core/inventory_voyage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save_format.h"
#include "core/voyage_format.h"
#include "expeditions/ship.h"
#include "killed_file_ops.h"
#include "test_session.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameTest;
using testing_support::KilledOps;

class InventoryVoyage : public GameTest {};

TEST_F(InventoryVoyage, AKillAtAnyStepOfTheirSaveLeavesOneMoment) {
  // Saved: the ship a frame from home with two items on board, the inventory empty.
  launch();
  run(6);
  expeditions::Ship& ship = *game().ship;
  ship.stat = 1;
  ship.ship_route = 0;
  ship.ship_dist = 0.01;
  ship.ship = {0, 3, 7};
  controller().inven.clear();
  controller().save_core();
  // The arrival hands them over; this moment is what the save below writes.
  run(1);
  ASSERT_EQ(ship.stat, 2);
  ASSERT_EQ(controller().inven, (std::vector<double>{3, 7}));
  const std::string inventory = core::format_inventory(controller().inven);
  const std::string voyage = core::format_voyage(ship.saved_voyage());
  session.reset();
  const fs::path before = folder.string() + "-before";
  fs::remove_all(before);
  fs::copy(folder, before, fs::copy_options::recursive);

  // Every step of the save: the commit's file (written, moved in), each file (written, moved in), the
  // commit's file removed; and past the last.
  for (int steps = 0; steps <= 7; ++steps) {
    SCOPED_TRACE(testing::Message() << "killed after " << steps << " file calls");
    fs::remove_all(folder);
    fs::copy(before, folder, fs::copy_options::recursive);
    {
      runtime::SaveArea killed(folder, false, std::make_unique<KilledOps>(steps), [](const std::string&) {});
      core::write_inventory_and_voyage(killed, inventory, voyage);
    }
    launch();
    run(10);
    EXPECT_EQ(controller().inven, (std::vector<double>{3, 7})) << "the items are lost or doubled";
    EXPECT_EQ(game().ship->stat, 2);
    EXPECT_FALSE(session->saves().exists(core::kInventoryVoyageFile)) << "the commit was not finished";
    EXPECT_FALSE(session->saves().exists(std::string(core::kInventoryVoyageFile) + ".bad"));
  }
  fs::remove_all(before);
}

}  // namespace

// Every saved value at either edge of the range its reader accepts, played on and saved: the files the game
// writes then always read back, however far play carries a value from an edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save_format.h"
#include "core/voyage_format.h"
#include "expeditions/ship.h"
#include "presentation/sprite_ids.h"
#include "test_session.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameTest;

class RangeEdges : public GameTest {
 protected:
  // Every file of the folder, read with the game's own readers; the names of those refused.
  std::vector<std::string> refused_files() {
    runtime::SaveArea& saves = session->saves();
    std::vector<std::string> refused;
    auto check = [&](const std::string& name, bool reads) {
      if (!reads) refused.push_back(name);
    };
    auto text = [&](const std::string& name) { return saves.read(name).value_or(""); };
    check("CoreFile.txt", core::parse_core(text("CoreFile.txt")).has_value());
    check("Inventory.txt", core::parse_inventory(text("Inventory.txt")).has_value());
    check(core::kVoyageFile, core::parse_voyage(text(core::kVoyageFile)).has_value());
    for (int i = 0; i < core::kMapGrounds; ++i) {
      const std::string g = std::to_string(i) + "Ground.txt", a = std::to_string(i) + "Asset.txt";
      check(g, core::parse_ground(text(g)).has_value());
      check(a, core::parse_assets(text(a), ground(i).asseti.size(), presentation::is_saved_estate_sprite)
                   .has_value());
    }
    return refused;
  }
};

TEST_F(RangeEdges, EveryFileTheGameWritesReadsBack) {
  // The starting folder: a rich first ground, so that the taps below buy and sell, and the ship at sea.
  launch();
  run(300);
  ground(0).cash = 1e6;
  ground(0).save_scene();
  game().ship->stat = 1;
  game().ship->ship_route = 1;
  game().ship->ship_rum = 500;
  session->save_everything();
  session.reset();
  const fs::path base = folder.string() + "-base";
  fs::remove_all(base);
  fs::copy(folder, base, fs::copy_options::recursive);

  enum class File { core, inventory, ground, asset, voyage };
  struct Field {
    File file;
    std::size_t index;
    core::ValueRange range;
  };
  std::vector<Field> fields;
  for (std::size_t i = 0; i < core::kCoreValues; ++i) fields.push_back({File::core, i, core::kCoreRanges[i]});
  for (std::size_t i = 0; i < core::kGroundValues; ++i)
    fields.push_back({File::ground, i, core::kGroundRanges[i]});
  for (std::size_t i = 0; i < core::kAssetValues; ++i)
    fields.push_back({File::asset, i, core::kAssetRanges[i]});
  for (std::size_t i = 0; i < core::kVoyageValues; ++i)
    fields.push_back({File::voyage, i, core::kVoyageRanges[i]});
  fields.push_back({File::inventory, 0, {0, 15, true}});  // six items, all of the first or the last id

  for (const Field& f : fields) {
    for (double edge : {f.range.lo, f.range.hi}) {
      SCOPED_TRACE(testing::Message()
                   << "file " << static_cast<int>(f.file) << " value " << f.index << " at " << edge);
      fs::remove_all(folder);
      fs::copy(base, folder, fs::copy_options::recursive);
      {
        runtime::SaveArea saves(folder, false);
        auto text = [&](const char* name) { return *saves.read(name); };
        switch (f.file) {
          case File::core: {
            auto v = *core::parse_core(text("CoreFile.txt"));
            v[f.index] = edge;
            saves.write("CoreFile.txt", core::format_core(v));
            break;
          }
          case File::inventory:
            saves.write("Inventory.txt", core::format_inventory(std::vector<double>(6, edge)));
            break;
          case File::ground: {
            auto v = *core::parse_ground(text("0Ground.txt"));
            v[f.index] = edge;
            saves.write("0Ground.txt", core::format_ground(v));
            break;
          }
          case File::asset: {
            auto lines = *core::parse_assets(text("0Asset.txt"), 16, [](double) { return true; });
            for (auto& line : lines) line[f.index] = edge;
            saves.write("0Asset.txt", core::format_assets(lines));
            break;
          }
          case File::voyage: {
            auto v = *core::parse_voyage(text(core::kVoyageFile));
            v.values[f.index] = edge;
            saves.write(core::kVoyageFile, core::format_voyage(v));
            break;
          }
        }
      }
      launch();
      run(5);
      // Buys, sells and buys again on the first ground, with every rule running between.
      for (int round = 0; round < 3; ++round) {
        for (std::size_t e = 0; e < 4 && game().map[0] != nullptr; ++e) {
          tap_estate(estate(0, static_cast<int>(e)));
          run(3);
        }
        run(50);
      }
      session->save_everything();
      EXPECT_EQ(refused_files(), std::vector<std::string>{});
    }
  }
  fs::remove_all(base);
}

}  // namespace

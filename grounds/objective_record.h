// The objective a ground carries, five slots (text, code = kind * 100 + target, amount, reward, spare), and
// the kinds of objective by name. The objectives room draws, advances and rewards it.
#pragma once

#include <string>

namespace grounds {

// The kinds of objective, the hundreds digit of a code. What kinds 5 to 7 ask depends on the ground type.
namespace kind {
constexpr double kProfit = 1;
constexpr double kBuy = 2;
constexpr double kSell = 3;
constexpr double kOwn = 4;
constexpr double kHarvest = 4;  // kind 4 on the Farmland, whose target is a crop
constexpr double kWaterRate = 5, kLamps = 5, kRentRate = 5, kWatering = 5, kGold = 5, kNuclear = 5, kRum = 5;
constexpr double kLightUp = 6, kTravel = 6;  // Tropical, Island
constexpr double kCollect = 7;               // Island
}  // namespace kind

// The code of an objective of `kind` on `target` (an asset type, a crop id, or 0 for kinds without one).
constexpr double objective_code(double kind, double target = 0) {
  return kind * 100 + target;
}

struct ObjectiveRecord {
  std::string text;   // slot 0; empty means no objective
  double code = 0;    // slot 1
  double amount = 0;  // slot 2: still to do (counting kinds) or the target value (rate kinds)
  double reward = 0;  // slot 3: permits paid on completion
  double spare = 0;   // slot 4: saved, never used

  bool empty() const { return text.empty(); }
  // Completion leaves slots 0..3 cleared and the spare as it was.
  void clear() {
    text.clear();
    code = amount = reward = 0;
  }
  // The hundreds digit of the code (the code / 100 rounded) and the target (code mod 100).
  double kind() const;
  double target() const;
  // Whether the code is exactly that of kind `k` without a target, as every code of kinds 5 to 7 is.
  bool code_is(double k) const { return code == objective_code(k); }
};

}  // namespace grounds

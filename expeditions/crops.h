// The Farmland's crop table: what a plot grows, how much it yields and what it earns.
#pragma once

#include <optional>
#include <string>

#include "runtime/random.h"

namespace expeditions {

struct CropData {
  std::string crop_name;
  double crop_yield;  // drawn anew on every request
  double crop_price;
  double crop_growh;
  double crop_cost;
  double crop_food;
};

// Crop ids 0..5. Crops 4 and 5 have one variant for plot type 10 and one for 11; for any other plot type
// (and for ids outside 0..5) there is no data. Draws the yield from `rng` only when data is returned.
std::optional<CropData> get_crop(double crop, double plot_type, runtime::Random& rng);

// Only the name of the crop that get_crop would give, without drawing a yield (so callers that name a crop
// keep their own sequence of draws); nothing where get_crop gives no data.
std::optional<std::string> crop_name(double crop, double plot_type);

}  // namespace expeditions

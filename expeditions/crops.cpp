// The Farmland's crop table and its lookups.
#include "expeditions/crops.h"

#include <cmath>

namespace expeditions {

namespace {

constexpr double kAnyPlot = -1;

// The yield is yield_step times a whole number from yield_lo to yield_hi.
struct CropRow {
  double crop;
  double plot;  // kAnyPlot, or the plot type (10 or 11) the variant grows on
  const char* name;
  double yield_step;
  double yield_lo;
  double yield_hi;
  double price;
  double growh;
  double cost;
  double food;
};

constexpr CropRow kCrops[] = {
    {0, kAnyPlot, "Potatoes", 1, 10, 15, 2, 50, 0, 20},
    {1, kAnyPlot, "Tomatoes", 1, 15, 25, 10, 60, 500, 40},
    {2, kAnyPlot, "Eggplants", 1, 25, 40, 50, 75, 2000, 50},
    {3, kAnyPlot, "Chili", 1, 20, 30, 500, 40, 20000, 35},
    {4, 10, "Pumpkin", 5, 5, 6, 15000, 100, 300000, 120},
    {4, 11, "Gourmet", 10, 4, 5, 10000, 60, 400000, 55},
    {5, 10, "Strawberry", 10, 10, 30, 10000, 120, 2000000, 90},
    {5, 11, "Grapes", 10, 25, 50, 15000, 150, 6000000, 65},
};

const CropRow* find_crop(double crop, double plot_type) {
  for (const CropRow& row : kCrops) {
    if (row.crop == crop && (row.plot == kAnyPlot || row.plot == plot_type)) return &row;
  }
  return nullptr;
}

}  // namespace

std::optional<CropData> get_crop(double crop, double plot_type, runtime::Random& rng) {
  const CropRow* row = find_crop(crop, plot_type);
  if (row == nullptr) return std::nullopt;
  return CropData{row->name,  row->yield_step * rng.whole(row->yield_lo, row->yield_hi),
                  row->price, row->growh,
                  row->cost,  row->food};
}

std::optional<std::string> crop_name(double crop, double plot_type) {
  const CropRow* row = find_crop(crop, plot_type);
  if (row == nullptr) return std::nullopt;
  return std::string(row->name);
}

}  // namespace expeditions

// Draws a new random objective for a ground from its type's tables, its level and its prestige bonus.
#pragma once

#include <limits>
#include <string>

#include "grounds/objective_record.h"
#include "runtime/random.h"

namespace objectives {

// Overwrites slots 0..3 of `record` (the spare is kept) with an objective of `ground_type` at `level`
// (from grounds::level_for_cash of that ground's own cash). Every objective drawn is one the ground can
// meet there: a target type that rises at that level, and a rate of at most `rate_reach` (what the
// ground's sites can make at its prestige). Levels beyond a table's last row still give a positive amount.
// Returns false and changes nothing for ground types without tables (10..12).
bool generate_objective(grounds::ObjectiveRecord& record, double ground_type, int level, double prestige_obj,
                        runtime::Random& rng, double rate_reach = std::numeric_limits<double>::infinity());

// The profit objective's text for `amount` still to make, in the ground's own currency (ice on the Arctic).
std::string profit_text(double ground_type, double amount);

}  // namespace objectives

// The game's state as fields by name: one JSON object for --dump-state, and a flat list of dotted paths
// ("ground.0.estate.3.owner") for scenario checks.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/game.h"

namespace app {

using FieldValue = std::variant<double, std::string>;

std::string state_json(const core::Game& game);
std::vector<std::pair<std::string, FieldValue>> flat_state(const core::Game& game);

}  // namespace app

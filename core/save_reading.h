// Reading a save file that may be missing or damaged: a damaged one is kept aside as "NAME.bad" and then
// counts as missing, so the game writes it fresh and goes on.
#pragma once

#include <string_view>

#include "runtime/save_area.h"

namespace core {

template <class Parse>
auto read_save(runtime::SaveArea& saves, std::string_view name, Parse parse)
    -> decltype(parse(std::string_view{})) {
  auto text = saves.read(name);
  if (!text) return {};
  auto values = parse(std::string_view(*text));
  if (!values) saves.keep_aside_as_bad(name);
  return values;
}

}  // namespace core

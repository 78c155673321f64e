// Reading a save file that may be missing or damaged: a damaged or unusable one (no number where one
// belongs, a value out of range, unreadable, not a regular file, far too large) is set aside and then
// counts as missing, so the game starts it fresh and goes on. Set aside means kept as "NAME.bad", or held
// back where even that fails, in which case the fresh values are never written over it.
#pragma once

#include <string_view>

#include "runtime/save_area.h"

namespace core {

template <class Parse>
auto read_save(runtime::SaveArea& saves, std::string_view name, Parse parse)
    -> decltype(parse(std::string_view{})) {
  runtime::SaveFile file = saves.load(name);
  if (file.state == runtime::SaveFile::State::missing) return {};
  if (file.state == runtime::SaveFile::State::found) {
    if (auto values = parse(std::string_view(file.text))) return values;
    file.why = "is damaged";
  }
  saves.set_aside(name, file.why);
  return {};
}

}  // namespace core

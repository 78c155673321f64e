// Looks up a building's art among the theme tables.
#include <array>

#include "presentation/art/estate_art.h"

namespace presentation::art {

const EstateArt* estate_art(Sprite s) {
  static const std::array<std::span<const EstateArt>, 10> themes = {
      woody_estates(), desert_estates(), tropical_estates(),  mountain_estates(), arctic_estates(),
      farm_estates(),  gold_estates(),   test_site_estates(), island_estates(),   war_estates()};
  for (auto theme : themes)
    for (const EstateArt& a : theme)
      if (a.sprite == s) return &a;
  return nullptr;
}

}  // namespace presentation::art

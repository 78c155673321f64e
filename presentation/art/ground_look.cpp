// The ground types' colours, from the palette.
#include "presentation/art/ground_look.h"

#include "presentation/palette.h"

namespace presentation::art {

// Each returned list fills GroundLook by position, in the order surface, patches, lot, path, band,
// earth, rock, so swapping two entries compiles without complaint and silently recolours the land
// or its plate. Both the plate and the road pictures take their colours from here, which keeps the
// two layers matching.
GroundLook look_of(int type) {
  using namespace palette;
  switch (type) {
    case 1:
      return {rgb(kDune),    rgb(0xF7E2B4), rgb(0xEBC889), rgb(0xF8EACB),
              rgb(0xF0CF92), rgb(0xDDA26A), rgb(0xC9875A)};
    case 2:
      return {rgb(kJungle),  rgb(0x9ED69A), rgb(0x9CCB8A), rgb(0xD9C79B),
              rgb(0x6FB478), rgb(0x9C7358), rgb(0x8A6E62)};
    case 3:
      return {rgb(kStoneSlope), rgb(0xD9DCE2), rgb(0xDADCE0), rgb(0xEDEBE4),
              rgb(0xBFC3CC),    rgb(0xA5A3A8), rgb(0x8F8C96)};
    case 4:
      return {rgb(kSnowField), rgb(0xFFFFFF), rgb(0xDDEEF7), rgb(0xF6FBFF),
              rgb(0xF4FAFF),   rgb(0xAFD6EC), rgb(0x8FB7D4)};
    case 5:
      return {rgb(kRockBrown), rgb(0xD5AD8A), rgb(0xD9B595), rgb(0xBFB8B0),
              rgb(0xC29070),   rgb(0xA9785A), rgb(0x8E6A58)};
    case 6:
      return {rgb(kMeadow),  rgb(0xB7DE8C), rgb(0xCFE7A2), rgb(0xE3CC98),
              rgb(0x9FD27E), rgb(0xA57A56), rgb(0x8F7060)};
    case 7:
      return {rgb(kOchre),   rgb(0xEBC586), rgb(0xE9C58A), rgb(0xF2DDB2),
              rgb(0xDDA960), rgb(0xB9824E), rgb(0x9A6E50)};
    case 8:
      return {rgb(kTestConcrete), rgb(0xE0DED8), rgb(0xE6E4DE), rgb(0xC3C1BA),
              rgb(0xC9C7C0),      rgb(0xA9A6A0), rgb(0x8E8C8C)};
    case 9:
      return {rgb(kSea),     rgb(0x9AD8EE), rgb(0xF8EBC4), rgb(0xF7E6BC),
              rgb(0x6CC0E4), rgb(0xD9C08E), rgb(0xA88C74)};
    // Type 0 has no case of its own: it lands here together with negative numbers and values above
    // 9, so an unknown type gets the grass colours. draw_roads falls back the same way, to woody.
    default:
      return {rgb(kGrass),   rgb(kMeadow),     rgb(0xBDE39C),  rgb(kPath),
              rgb(0x98CF78), rgb(kCliffEarth), rgb(kCliffRock)};
  }
}

}  // namespace presentation::art

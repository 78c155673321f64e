// The game's named colours: the soft daylight palette of the art and the fixed colours of the HUD texts.
#pragma once

#include "runtime/canvas.h"

namespace presentation::palette {

using runtime::Colour;

// Light and shade. Every block is lit from the upper left: tops take the warm light, right faces the cool
// shadow.
constexpr Colour kSunlight = Colour::hex(0xFFF4DC);
// Blue is the strongest channel (0x70 against 0x3B red), the reverse of the sunlight above, so
// blending towards it cools a face as well as darkening it.
constexpr Colour kShadow = Colour::hex(0x3B4470);
// Darker than the shadow in each channel yet still bluish, so ink drawn over a shaded face stays
// distinct without turning to plain black.
constexpr Colour kInk = Colour::hex(0x2E3352);
constexpr Colour kGlow = Colour::hex(0xFFE9A8);
constexpr Colour kWindowLit = Colour::hex(0xFFE08A);
// Blue leads here while red leads in the lit pane, so the two states differ in hue as well as
// brightness.
constexpr Colour kWindowDark = Colour::hex(0x55657F);
constexpr Colour kGlass = Colour::hex(0xBFEAF5);

// Materials of the buildings (light and bright, so the state tints read well).
constexpr Colour kCanvas = Colour::hex(0xF3DFB5);
constexpr Colour kCoral = Colour::hex(0xF07E6E);
constexpr Colour kWood = Colour::hex(0xD39A62);
constexpr Colour kLog = Colour::hex(0xC98B55);
constexpr Colour kWeatheredWood = Colour::hex(0xB9B2A2);
constexpr Colour kSandstone = Colour::hex(0xEFCB8E);
constexpr Colour kSandstoneDeep = Colour::hex(0xDDA86A);
constexpr Colour kTerracotta = Colour::hex(0xE5825E);
constexpr Colour kRoofGreen = Colour::hex(0x7DBF8E);
constexpr Colour kRoofBlue = Colour::hex(0x7E9CCF);
constexpr Colour kSlate = Colour::hex(0x8F9BB5);
constexpr Colour kThatch = Colour::hex(0xE4C36B);
constexpr Colour kBamboo = Colour::hex(0xD8C27A);
constexpr Colour kLimestone = Colour::hex(0xF2EDE0);
constexpr Colour kPlaster = Colour::hex(0xFAF6EE);
constexpr Colour kCream = Colour::hex(0xF7E7C4);
constexpr Colour kMossStone = Colour::hex(0xC9CDA0);
constexpr Colour kSnow = Colour::hex(0xF4FAFF);
constexpr Colour kIce = Colour::hex(0xBFE6F7);
constexpr Colour kMint = Colour::hex(0xBDEBD6);
constexpr Colour kBarnRed = Colour::hex(0xE0735F);
constexpr Colour kSteel = Colour::hex(0xC9D2DC);
constexpr Colour kCopper = Colour::hex(0xE3A070);
constexpr Colour kBrass = Colour::hex(0xE8C06A);
constexpr Colour kGold = Colour::hex(0xF5CD45);
constexpr Colour kBrick = Colour::hex(0xD98A6A);
constexpr Colour kConcrete = Colour::hex(0xCFCCC4);
constexpr Colour kHazard = Colour::hex(0xF6CF3A);
constexpr Colour kOlive = Colour::hex(0xB6B982);
constexpr Colour kKhaki = Colour::hex(0xD8CB98);
constexpr Colour kBone = Colour::hex(0xEAE3CF);
constexpr Colour kRum = Colour::hex(0xB7774A);
constexpr Colour kFlagRed = Colour::hex(0xE8574F);
constexpr Colour kLeaf = Colour::hex(0x8CCB6A);
// Keeps the blue of kLeaf (0x6A) and lowers only red and green, which turns the deeper leaf
// towards blue-green.
constexpr Colour kLeafDeep = Colour::hex(0x5FA86A);
constexpr Colour kFlame = Colour::hex(0xFF9A3C);
constexpr Colour kSoil = Colour::hex(0xB98C5F);
constexpr Colour kWater = Colour::hex(0x7FCBEB);

// The grounds.
constexpr Colour kGrass = Colour::hex(0xA9D98B);
constexpr Colour kMeadow = Colour::hex(0xC2E59A);
constexpr Colour kDune = Colour::hex(0xF2D49A);
constexpr Colour kJungle = Colour::hex(0x86C98A);
constexpr Colour kStoneSlope = Colour::hex(0xC7CBD3);
constexpr Colour kSnowField = Colour::hex(0xEAF5FB);
constexpr Colour kRockBrown = Colour::hex(0xC89B78);
constexpr Colour kField = Colour::hex(0xD9C27F);
constexpr Colour kOchre = Colour::hex(0xE2B267);
// A shade lighter than kConcrete in each channel; the two are separate values, so a change to one
// does not carry over to the other.
constexpr Colour kTestConcrete = Colour::hex(0xD5D3CC);
constexpr Colour kBeach = Colour::hex(0xF4E2B0);
constexpr Colour kSea = Colour::hex(0x79C6E6);
constexpr Colour kDeepSea = Colour::hex(0x4FA3D1);
constexpr Colour kCliffEarth = Colour::hex(0xB78A66);
constexpr Colour kCliffRock = Colour::hex(0x9C8A86);
constexpr Colour kPath = Colour::hex(0xE9DDBE);

// Colours the game's texts and tints use.
constexpr Colour kOwned = Colour::hex(0x1CAB00);
// The owned green deepened to read on the cream of a menu row (4.4:1; the bright green makes 2.5:1).
constexpr Colour kSwitchOn = Colour::hex(0x177A0B);
constexpr Colour kAlarm = Colour::hex(0xFF0000);
// Blue is already at 255, so the HSV value is 1 and a daylight factor scales straight down from
// it: at 0.2, with hue and saturation kept, 181, 235, 255 becomes about 36, 47, 51.
constexpr Colour kSkyDay = Colour::hex(0xB5EBFF);
constexpr Colour kLabelGrey = Colour::hex(0x676767);
constexpr Colour kDarkGrey = Colour::hex(0x2A2A2A);
constexpr Colour kWaterBlue = Colour::hex(0x00BFF7);
constexpr Colour kWaterLow = Colour::hex(0x67614A);
constexpr Colour kIceBlue = Colour::hex(0x71D8FF);
// Darker than the material kCopper in each channel, as kGoldText and kRumText are beside kGold and
// kRum: the building shades are too light to swap in for these.
constexpr Colour kCopperText = Colour::hex(0x9D3F00);
constexpr Colour kIronText = Colour::hex(0x838383);
constexpr Colour kGoldText = Colour::hex(0xCEB600);
constexpr Colour kRumText = Colour::hex(0x873C00);
constexpr Colour kShipGold = Colour::hex(0xCAB300);
// The channels are equal, so multiplying by it dims red, green and blue alike to 217/255, about 85
// percent, and leaves the hue alone.
constexpr Colour kNightTint = Colour::hex(0xD9D9D9);
constexpr Colour kPriceFalling = Colour::hex(0x8C0000);
// Shares its red (0x8C) with kPriceFalling and differs only in green, 0x51 against 0, so lowering
// that green makes steady and falling prices hard to tell apart.
constexpr Colour kPriceSteady = Colour::hex(0x8C5100);
constexpr Colour kPriceRising = Colour::hex(0x019600);
constexpr Colour kGoldHeld = Colour::hex(0xD9CA00);

}  // namespace presentation::palette

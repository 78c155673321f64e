// Colour contrast: the ratio's known points, and the lift that lightens a text only as far as it must.
#include "presentation/contrast.h"

#include <gtest/gtest.h>

#include "presentation/palette.h"
#include "presentation/text_plate.h"

namespace {

using presentation::contrast_ratio;
using presentation::lift_to_contrast;
using runtime::Colour;

TEST(Contrast, RatioRunsFromOneToTwentyOne) {
  EXPECT_NEAR(contrast_ratio(runtime::kBlack, runtime::kWhite), 21, 1e-9);
  EXPECT_NEAR(contrast_ratio(runtime::kWhite, runtime::kBlack), 21, 1e-9);
  EXPECT_NEAR(contrast_ratio(Colour::hex(0x2A2A2A), Colour::hex(0x2A2A2A)), 1, 1e-9);
  // Mid grey #777777 is the classic pair of 4.48 with white.
  EXPECT_NEAR(contrast_ratio(Colour::hex(0x777777), runtime::kWhite), 4.48, 0.01);
}

TEST(Contrast, LiftLightensOnlyAsFarAsItMust) {
  struct Case {
    std::uint32_t text, backdrop;
    bool kept;
  };
  for (Case c :
       {Case{0x2A2A2A, 0x1F282B, false}, Case{0x9D3F00, 0x1F282B, false}, Case{0x873C00, 0x1F282B, false},
        Case{0xD9D9D9, 0x1F282B, true}, Case{0x2A2A2A, 0xB5EBFF, true}, Case{0xFFFFFF, 0xB5EBFF, true}}) {
    const Colour text = Colour::hex(c.text), backdrop = Colour::hex(c.backdrop);
    const Colour lifted = lift_to_contrast(text, backdrop, 3);
    if (c.kept) {
      EXPECT_EQ(lifted, text) << std::hex << c.text << " on " << c.backdrop;
      continue;
    }
    EXPECT_GE(contrast_ratio(lifted, backdrop), 3) << std::hex << c.text;
    EXPECT_LT(contrast_ratio(lifted, backdrop), 3.2) << "no lighter than it must be: " << std::hex << c.text;
    // Mixed towards white: every channel rises, and their order (the hue) stays.
    EXPECT_GE(lifted.r, text.r);
    EXPECT_GE(lifted.g, text.g);
    EXPECT_GE(lifted.b, text.b);
    EXPECT_EQ(lifted.r >= lifted.g, text.r >= text.g);
    EXPECT_EQ(lifted.g >= lifted.b, text.g >= text.b);
  }
  // On a backdrop so light that even white falls short, the darker of the two stays.
  EXPECT_EQ(lift_to_contrast(Colour::hex(0x838383), Colour::hex(0xB5EBFF), 3), Colour::hex(0x838383));
}

// Every text colour of the HUD and the labels, plain or added to what lies under it, reads on its plate
// laid over any backdrop: black, white, the day sky, a shaded corner of it, a ground.
TEST(Contrast, PlateWorksOverAnyBackdrop) {
  namespace pal = presentation::palette;
  const Colour texts[] = {pal::kOwned,     runtime::kWhite,    pal::kLabelGrey, pal::kDarkGrey,
                          pal::kWaterBlue, pal::kWaterLow,     pal::kIceBlue,   pal::kCopperText,
                          pal::kIronText,  pal::kGoldText,     pal::kRumText,   pal::kShipGold,
                          pal::kNightTint, pal::kPriceFalling, pal::kGoldHeld};
  const Colour backdrops[] = {runtime::kBlack,       runtime::kWhite, pal::kSkyDay,
                              Colour::hex(0x638182), pal::kGrass,     Colour::hex(0x1F282B)};
  auto over = [](Colour below, const presentation::Plate& p) {
    auto m = [&](std::uint8_t b, std::uint8_t s) { return static_cast<std::uint8_t>(b + (s - b) * p.alpha); };
    return Colour{m(below.r, p.colour.r), m(below.g, p.colour.g), m(below.b, p.colour.b)};
  };
  for (const Colour text : texts)
    for (bool additive : {false, true})
      for (double ratio : {3.0, 4.5}) {
        const presentation::Plate plate = presentation::plate_for(text, additive, ratio);
        for (const Colour below : backdrops) {
          const Colour behind = over(below, plate);
          auto add = [](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::min(255, a + b));
          };
          const Colour seen =
              plate.additive ? Colour{add(behind.r, text.r), add(behind.g, text.g), add(behind.b, text.b)}
                             : text;
          EXPECT_GE(contrast_ratio(seen, behind), ratio)
              << std::hex << text.rgb() << (additive ? " added" : "") << " over " << below.rgb();
        }
      }
}

}  // namespace

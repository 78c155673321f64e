// How far two colours stand apart to the eye (the contrast ratio of their relative luminances, as in the
// common accessibility guides), and the lift that keeps a text readable on what lies behind it.
#pragma once

#include "runtime/canvas.h"

namespace presentation {

// The contrast every text drawn straight on the scene keeps with what lies behind it: the common guides'
// least for large text, which the HUD's fonts are.
constexpr double kReadableContrast = 3;
// What the player's "High contrast" asks of them: the common guides' least for body text.
constexpr double kHighContrast = 4.5;

// The contrast the texts on the scene keep now: the player's "High contrast" is a setting of the whole
// display, as the window's size is, so the drawing reads it here.
double text_contrast();
void set_high_contrast(bool on);

// 0 for black to 1 for white, for sRGB colours.
double relative_luminance(runtime::Colour c);
// From 1 (the same luminance) to 21 (black on white), whichever of the two is lighter.
double contrast_ratio(runtime::Colour a, runtime::Colour b);

// `text` itself when it stands `ratio` apart from `backdrop`. Otherwise `text` mixed towards white just
// far enough to do so; where even white falls short, white if it stands further apart than `text`, else
// `text`. So a dark text lightens on a dark backdrop and is left alone on a light one.
runtime::Colour lift_to_contrast(runtime::Colour text, runtime::Colour backdrop, double ratio);

}  // namespace presentation

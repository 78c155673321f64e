// Day and night: the daylight factor of a frame, the sky it gives, the text colours that read on that sky
// and the light laid over the scene.
#pragma once

#include "runtime/canvas.h"

namespace presentation {

// One daylight cycle is 600 frames; the factor swings between 0.2 (deep night) and 1 (noon).
constexpr double kDaylightPeriod = 600;
// Below this factor it is night (frames 325 to 575 of each cycle).
constexpr double kNightBelow = 0.5;

double daylight_factor(double frame_counter);
// The daylight the sky shows with the player's "Calmer day and night": half the swing about its middle, so
// noon is less glaring and night less dark.
double calmer_daylight(double daylight);
bool is_night(double daylight);

// The day sky with its value scaled by the daylight, hue and saturation kept.
runtime::Colour sky_colour(double daylight);

// The sky under the night's veil: what texts drawn straight on the scene stand on at night, at its lightest
// (the dark corners and the ground's shade lie darker still).
runtime::Colour night_scene(double daylight);
// A text colour that reads on the scene at this daylight: by day the colour itself; at night the colour
// itself where it stands apart from the night scene, otherwise lifted towards white until it does.
runtime::Colour readable_on_sky(runtime::Colour text, double daylight);

// The glow over the whole view, as strong as the daylight.
void draw_daylight_overlay(runtime::Canvas& canvas, double daylight);

}  // namespace presentation

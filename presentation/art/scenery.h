// Small things that dress the land: trees of each climate, bushes, rocks, flowers, fences and paths.
#pragma once

#include "presentation/art/kit.h"

namespace presentation::art {

void round_tree(const Kit& k, double u, double v, double size, Rgb leaf);
void pine(const Kit& k, double u, double v, double size, Rgb needles, bool snowy);
void palm(const Kit& k, double u, double v, double size, double lean);
void cactus(const Kit& k, double u, double v, double size);
void bush(const Kit& k, double u, double v, double size, Rgb leaf);
void rock(const Kit& k, double u, double v, double size, Rgb stone, std::uint32_t seed);
void flowers(const Kit& k, double u, double v, double spread, std::uint32_t seed);
// Posts every `gap` along the straight line from a to b, with two rails.
void fence(const Kit& k, V3 a, V3 b, double height, double gap, Rgb wood);
// A flat strip on the ground between two points, `width` across.
void strip(const Kit& k, V3 a, V3 b, double width, Rgb c, double alpha = 1);
// A flat iso rectangle on the ground.
void patch(const Kit& k, double u0, double u1, double v0, double v1, Rgb c, double alpha = 1, double h = 0);
// A soft blob on the ground (a darker or lighter patch of grass, sand or snow).
void blob(const Kit& k, double u, double v, double r, Rgb c, double alpha);

}  // namespace presentation::art

// Laying out a ground's building sites on its isometric grid, and choosing what type rises on a site.
#pragma once

#include <cstddef>

namespace grounds {
class Ground;
}

namespace estates {

class Estate;

// Lays out the ground's estates by its type, fills `asseti` in layout order, and sets the ground's start
// cash, bankruptcy line and first prestige price.
void build(grounds::Ground& ground);
// How many building sites `build` lays out on a ground type: the lines its estate file must hold.
std::size_t site_count(double ground_type);

// The asset type of a new building on this site, from the wealth of its ground; also writes `level`.
// `r` is the draw from 0 up to 100 that every step of the choice shares.
double rand_type(Estate& estate);
double rand_type_with(Estate& estate, double r);

// How many building sites a ground of this type lays out (0 for types without a layout).
std::size_t site_count(double ground_type);

// Wealth level of `cash` on a ground type (the level bands), 1 when the type has none.
int wealth_level(double ground_type, double cash);

}  // namespace estates

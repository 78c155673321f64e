// Details shared by the buildings: flags, stripes, wall courses, doors, smoke, columns and crenellations.
#pragma once

#include "presentation/art/kit.h"

namespace presentation::art {

// A small triangular flag flying to the right from the top of a pole at (u, v, h).
void pennant(const Kit& k, double u, double v, double h, double length, Rgb c);
// A pyramid roof whose faces are cut in alternating stripes from eave to apex.
void striped_pyramid(const Kit& k, double u0, double u1, double v0, double v1, double eave, double apex,
                     Rgb a, Rgb b, int stripes);
// Scalloped cloth hanging under the two front eaves.
void valance(const Kit& k, double u0, double u1, double v0, double v1, double eave, Rgb c);
// Horizontal log courses on the front walls with the round log ends at the corners.
void log_courses(const Kit& k, double u0, double u1, double v0, double v1, double h0, double h1, double step,
                 Rgb log);
void log_gable(const Kit& k, double u, double v0, double v1, double eave, double ridge, Rgb log);
// Vertical boards on the front walls, and in a gable end on the left face.
void board_lines(const Kit& k, double u0, double u1, double v0, double v1, double h0, double h1, double step,
                 Rgb c);
void board_gable(const Kit& k, double v, double u0, double u1, double eave, double ridge, Rgb c);
// Lines across the near slope of a ridge-along-u roof, parallel to the eave.
void shingle_lines(const Kit& k, double u0, double u1, double v_eave, double v_ridge, double eave,
                   double ridge, Rgb roof);
void door_left(const Kit& k, double v, double u0, double u1, double h0, double h1, Rgb c);
void smoke(const Kit& k, double u, double v, double h, double alpha);
// A round column from h0 to h1 with a square base and capital.
void column(const Kit& k, double u, double v, double r, double h0, double h1, Rgb c);
// Merlons along the two front edges and the two back edges of a block's top.
void crenellate(const Kit& k, double u0, double u1, double v0, double v1, double h, double size,
                const Mat& m);
// Merlons around a round tower's top.
void crenellate_round(const Kit& k, double cu, double cv, double r, double h, double size, Rgb c);
// A row of windows along the left face (between u0 and u1) and the right face (v0..v1).
void window_row_left(const Kit& k, double v, double u0, double u1, int n, double h0, double h1, Rgb glass,
                     Rgb frame);
void window_row_right(const Kit& k, double u, double v0, double v1, int n, double h0, double h1, Rgb glass,
                      Rgb frame);

}  // namespace presentation::art

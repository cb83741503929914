#pragma once
// Sampled curves x0, y0, x1, y1, ...: derivative and running integral.
#include "geomsim/numeric/vec.h"

namespace geomsim {

// Slopes of neighbouring samples; the last repeats the one before. Fewer
// than two samples give the input back unchanged.
Values curve_derivative(const Values& samples);
// Running trapezoid sum from (x0, 0). A piece touching an undefined sample
// adds nothing and its output sample is undefined.
Values curve_integral(const Values& samples);

}  // namespace geomsim

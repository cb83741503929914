#pragma once
// The shaded ball drawn for a moving object without a picture: brightest at
// a highlight up and left of the centre, darkening linearly outward, never
// below 48 per channel; the corners outside the ball stay black.
#include <cstdint>

namespace mechsim {

// Pixel radius of the ball bitmap: trunc(r / metres_per_pixel + 1), at least 3.
int ball_pixel_radius(double r, double metres_per_pixel);

// Shades a square of 2b x 2b colours (0x00BBGGRR, row after row) in place:
// every pixel that is not black belongs to the ball and gets its shade.
void shade_ball(std::uint32_t* pixels, int b, int red, int green, int blue);

}  // namespace mechsim

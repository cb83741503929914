#pragma once
// Angle conversions of the dialogs: records hold radians, edits show degrees.
namespace mechsim {

inline constexpr double DIALOG_PI = 3.141592653589793;
inline constexpr double TWO_PI = 6.283185307179586;

// value x 180 x (1/pi) on the way out, value x pi x (1/180) on the way in.
inline double to_degrees(double radians) { return radians * 180.0 * (1.0 / DIALOG_PI); }
inline double to_radians(double degrees) { return degrees * DIALOG_PI * (1.0 / 180.0); }

// Direction of (x, y) in degrees, in [0, 360): 0 for the zero vector, 90 or
// 270 straight up or down.
double direction_degrees(double x, double y);

}  // namespace mechsim

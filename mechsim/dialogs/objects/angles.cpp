/*
 * Turns a vector into its direction angle, handling x = 0 apart to avoid dividing by it.
 */
#include "mechsim/dialogs/objects/angles.h"

#include <cmath>

namespace mechsim {

double direction_degrees(double x, double y) {
  if (x == 0) {
    if (y > 0) return 90;
    if (y < 0) return 270;
    return 0;
  }
  double a = std::atan(y / x) * (1.0 / DIALOG_PI) * 180.0;
  // atan cannot tell opposite directions apart: (-1, -1) gives 45, then 225; (1, -1) gives -45,
  // then 315.
  if (x < 0) a += 180;
  if (a < 0) a += 360;
  return a;
}

}  // namespace mechsim

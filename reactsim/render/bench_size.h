// The size of the control the bench picture is shown in, for the zoom and
// the scroll box around it; the laboratory's window and the player share it.
#pragma once

#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"

namespace reactsim {

// Zoomed in, the bench is the scroll box's outer size times the zoom and
// scrolls; at 1.0 it fills the box. The scroll range follows the bench.
void size_bench_control(TImage& image, TScrollBox& box, double zoom);

}  // namespace reactsim

#include "reactsim/render/bench_size.h"

#include <algorithm>

namespace reactsim {

void size_bench_control(TImage& image, TScrollBox& box, double zoom) {
  if (zoom > 1.0) {
    // Taken anew whenever the box changes size, so that a zoomed experiment
    // opened before the window took its size is reachable whole.
    const int w = static_cast<int>(std::max(box.GetWidth(), 1) * zoom);
    const int h = static_cast<int>(std::max(box.GetHeight(), 1) * zoom);
    if (image.GetWidth() != w || image.GetHeight() != h) image.SetBounds(0, 0, w, h);
    box.UpdateScrollRange();
    return;
  }
  // A bench that shrank leaves no scroll bars, and once they go the bench
  // takes their room.
  for (int k = 0; k < 3; ++k) {
    const int w = std::max(box.GetClientWidth(), 1), h = std::max(box.GetClientHeight(), 1);
    image.SetBounds(0, 0, w, h);
    box.UpdateScrollRange();
    if (box.GetClientWidth() == w && box.GetClientHeight() == h) break;
  }
}

}  // namespace reactsim

#include "mechsim/dialogs/objects/wood_texture.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "mechsim/drawing/tiling.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

bool load_wood_texture(TBitmap& dst, const AnsiString& path, WoodKind kind, int width, int height) {
  try {
    TBitmap file;
    file.LoadFromFile(path);
    if (!file.Empty()) {
      // A texture smaller than the shape is repeated until it covers it.
      if (file.Width() >= width && file.Height() >= height) {
        dst.Assign(&file);
      } else {
        dst.SetSize(std::max(width, file.Width()), std::max(height, file.Height()));
        tile_picture(*dst.Canvas, file, dst.Width(), dst.Height());
        dst.Changed();
      }
      return true;
    }
  } catch (const std::exception&) {
    // A missing or damaged texture: painted below.
  }
  paint_wood_grain(dst, kind, width, height);
  return false;
}

void paint_wood_grain(TBitmap& dst, WoodKind kind, int width, int height) {
  const int wd = width > 0 ? width : 1, ht = height > 0 ? height : 1;
  dst.SetSize(wd, ht);
  // Sliders darker than the plates they rest on, so that both show.
  const double base[3] = {kind == WoodKind::slider ? 150.0 : 210.0, kind == WoodKind::slider ? 95.0 : 165.0,
                          kind == WoodKind::slider ? 45.0 : 105.0};
  for (int y = 0; y < ht; ++y) {
    std::uint32_t* row = dst.Row(y);
    for (int x = 0; x < wd; ++x) {
      const double t = y + 4 * std::sin(x * 0.05) + 2 * std::sin(x * 0.013 + y * 0.07);
      const double shade = 0.78 + 0.22 * (0.5 + 0.5 * std::sin(t * 0.6));
      const int r = static_cast<int>(base[0] * shade), g = static_cast<int>(base[1] * shade),
                b = static_cast<int>(base[2] * shade);
      row[x] = ColorToPixel(RGB(r, g, b));
    }
  }
  dst.Changed();
}

}  // namespace mechsim

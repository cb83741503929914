#pragma once
// The wood-grain pictures of sliders, plates and slopes. They are read from
// the program's res folder; when a file is missing or unreadable a grain of
// the same kind is painted instead, so that OK never stops half-way over a
// missing data file.
#include "platform/vcl/ansistring.h"

class TBitmap;

namespace mechsim {

enum class WoodKind { slider, plate };

// `dst` becomes the picture at `path`, or a painted grain of at least
// width x height pixels. Returns true when the file was used.
bool load_wood_texture(TBitmap& dst, const AnsiString& path, WoodKind kind, int width, int height);

// The painted grain alone.
void paint_wood_grain(TBitmap& dst, WoodKind kind, int width, int height);

}  // namespace mechsim

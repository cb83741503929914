#pragma once
// The parts box's pictures: each class drawn by its own Draw, small, as a
// mouse drag would make it.
#include "lenssim/model/world.h"
#include "platform/vcl/graphics.h"

namespace lenssim {

inline constexpr int TOOL_GLYPH_SIZE = 24;

// Draws the class into the 24 x 24 picture (on the scene's black); false,
// leaving it unchanged, for a class the factory does not know.
bool DrawToolGlyph(World& w, const AnsiString& type_name, TBitmap& out);

// The arrow of the parts box's selection button, 16 x 16.
void DrawArrowGlyph(TBitmap& out);

}  // namespace lenssim

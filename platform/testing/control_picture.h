#pragma once
// Test seam: what a control shows, painted by the toolkit into a picture as
// the user would see it (greyed text and glyphs of a disabled control
// included).
#include "platform/vcl/graphics.h"

class TControl;

namespace seam {

// The control's look at its present size; an empty picture when it has no
// window of its own.
void ControlPicture(TControl* c, TBitmap& out);

}  // namespace seam

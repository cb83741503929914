#pragma once
// Test seam: what a control shows, painted by the toolkit into a picture as
// the user would see it (greyed text and glyphs of a disabled control
// included).
#include "platform/vcl/graphics.h"

class TControl;
class TMenuItem;

namespace seam {

// The control's look at its present size; an empty picture when it has no
// window of its own.
void ControlPicture(TControl* c, TBitmap& out);
// What the screen holds over the control now: the window's pixels as last
// put there, not painted afresh (a part left unpainted shows what it showed
// before). An empty picture when the control has no window.
void ScreenPicture(TControl* c, TBitmap& out);
// The picture a menu shows beside the item's caption, over white as on the
// menu's light ground; an empty picture when the item shows none.
void MenuItemPicture(TMenuItem* item, TBitmap& out);

}  // namespace seam

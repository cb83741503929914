#pragma once
// Cursors drawn by the program: a picture on a bitmap becomes a cursor for
// Screen->Cursors, its transparent colour (when set) left out.
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"

// Null for an empty picture. With picture.Transparent() the pixels of its
// transparent colour are see-through; otherwise the picture is opaque.
HCURSOR CreateCursorFromBitmap(const TBitmap& picture, int hot_x, int hot_y);
// Copies the picture of a cursor made from a bitmap or file into `out`, the
// see-through pixels in `see_through`; false (and `out` untouched) for null
// or for a cursor of a standard shape.
bool CursorPixels(HCURSOR cursor, TBitmap& out, TColor see_through);
// The hot spot of a cursor; (0, 0) for null.
TPoint CursorHotSpot(HCURSOR cursor);

#pragma once
// A list box whose selection follows the held left mouse button: while the
// button is held after a press in the list, the entry under the mouse is
// the selected one (above the first entry the first, below the last the
// last), so a press, a drag and the release tell where an entry was taken
// and where it was let go (OnMouseDown, then ItemIndex at OnMouseUp).
#include "platform/vcl/controls_std.h"
#include "platform/vcl/types.h"

void SetListBoxFollowsMouse(TListBox& list, bool on);
bool ListBoxFollowsMouse(const TListBox& list);

// The entry at a point of the list's client area (inside its frame, where
// its mouse events are counted); -1 when there is none.
int ListBoxItemAtPos(const TListBox& list, TPoint p);
// The entry's rectangle in the list's client area; empty when it is not shown.
TRect ListBoxItemRect(const TListBox& list, int index);

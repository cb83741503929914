#pragma once
// Test seam: the commands a user can reach on a form that do nothing.
#include <vector>

#include "platform/vcl/ansistring.h"

class TComponent;

namespace seam {

// Every leaf menu item (of the main menu and the pop-up menus the form owns)
// and every tool, dialog or box button the form owns (directly or through the
// components it owns) that has no handler: no OnClick for a menu item; no
// OnClick, OnMouseDown or OnMouseUp for a button, no ModalResult for a dialog
// button, no item handler on the box for an item of a parts box. Separators,
// sub-menu heads and the box's own headers and arrows are not commands; a
// speed button of a group latches (its Down state is what it does) and is not
// listed either. Each is named by its component name, or by its caption when
// it has none; the list is sorted.
std::vector<AnsiString> CommandsWithoutHandler(TComponent* form);

}  // namespace seam

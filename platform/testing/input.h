#pragma once
// Test seam: user input delivered through the toolkit, so that tests run the
// same event path as a real mouse, keyboard or menu choice.
#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

class TControl;
class TMenuItem;

namespace seam {

void MousePress(TControl* c, int x, int y, TMouseButton b = mbLeft, TShiftState s = 0);
void MouseRelease(TControl* c, int x, int y, TMouseButton b = mbLeft, TShiftState s = 0);
void MouseMove(TControl* c, int x, int y, TShiftState s = 0);
// Press and release.
void MouseClick(TControl* c, int x, int y, TMouseButton b = mbLeft, TShiftState s = 0);
// Press, release, double click, release: the sequence of a real double click.
void MouseDoubleClick(TControl* c, int x, int y);
// A double click whose last release never reaches the control: press,
// release, double click, as when the double click opens a modal window,
// which takes the release.
void MouseDoubleClickPress(TControl* c, int x, int y);
// The second press of a double click alone, as the toolkit delivers it to the
// control now under the pointer, wherever the first click went (a dialog's
// button that closed the dialog, say).
void MouseSecondPress(TControl* c, int x, int y);
void MouseWheel(TControl* c, int x, int y, int delta, TShiftState s = 0);
// A key press and release on the control (the form's focus aside); a menu
// shortcut reaches its item as a real key does.
void PressKey(TControl* c, unsigned short vk, TShiftState s = 0);
// A key press and release as the keyboard sends it: to the control of the
// form's window that has the focus, or to the window itself when none has.
void PressKeyWhereFocused(TControl* form, unsigned short vk, TShiftState s = 0);
// The control of the form's window that has the keys, or null.
TControl* ControlWithKeys(TControl* form);
// Types GBK text into the control as key presses.
void TypeText(TControl* c, const AnsiString& text);
// Chooses the item as a user opening its menus would: the opening handlers
// of the menus above it run first, top down, then the item if it is still
// enabled (TMenuItem::ChooseFromMenu).
void ChooseMenuItem(TMenuItem* item);
// Makes the form's window the active window, as a click on its frame does,
// and waits (up to a second) until the toolkit reports it active.
void ActivateWindow(TControl* form);
// Handles pending events.
void ProcessEvents();
// Whether the control's window is on the screen: shown by the toolkit, not
// only marked visible.
bool IsOnScreen(TControl* c);

}  // namespace seam

#pragma once
// The frame a tool window asks of the window manager.
#include <string>
#include <vector>

class QWidget;

// Tells the window manager, just before a tool window is mapped, that it is a
// tool bar of its program's rather than a window of its own: window managers
// then draw its title and a close box only, as a tool window's small frame
// has, where for a plain utility window some draw minimise and maximise as
// well and leave a narrow palette no room for its caption. Does nothing on
// a platform without such a window manager (offscreen).
void AskForToolFrame(QWidget* window);

// The window types a tool window asks for, most wanted first, as the window
// manager reads them back; empty off an X display. For tests.
std::vector<std::string> AskedWindowTypes(QWidget* window);

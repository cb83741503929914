#pragma once
// The order the display stacks the program's windows in.
#include <vector>

class QWidget;

// Sorts windows bottom first, as the display stacks them (a window manager's
// frame stands for the window it holds). Without an X display, and for
// windows the display does not show, the order stays as it was.
void SortByStacking(std::vector<QWidget*>& windows);

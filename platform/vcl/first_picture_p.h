#pragma once
// The memory a program's main window draws its first picture into.
#include <cstdint>

class QWidget;

// The pages of a window's picture memory, shared with the display.
struct PictureMemory {
  std::uintptr_t from = 0;
  std::uintptr_t to = 0;
  explicit operator bool() const { return to > from; }
};

// Makes the picture memory of a top-level window about to be shown, at the
// size it will be shown at (the screen's free area when it is to be
// maximised): its native window is made now, while the display has nothing
// else to do, rather than in the first paint. Called once the window's state
// is final (after its form's OnShow), before it is shown; empty where the
// toolkit keeps no such memory.
PictureMemory MakePictureMemory(QWidget* window);

// Touches every page of that memory on a thread of its own, so that the
// first paint finds them there. Called after the window is shown, while the
// window manager maps it and the interface thread waits: started before,
// it slowed the show itself, which is busy work on the interface thread.
// Joined at the program's end.
void FaultInBeside(PictureMemory memory);

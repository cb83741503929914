#pragma once
// Test seam: a string grid's in-place editors worked as the user works them:
// a click on the cell opens its editor, then the "..." button is pressed, an
// entry of the drop-down list is clicked or a text is typed, all through the
// toolkit.
#include <vector>

#include "platform/vcl/ansistring.h"

class TStringGrid;

namespace seam {

// Clicks the cell and presses the "..." button at the right end of its
// editor. False when the cell's editor has no such button.
bool PressCellEllipsis(TStringGrid* grid, int col, int row);
// Clicks the cell, opens its drop-down list and clicks the entry `text`.
// False when the cell offers no list or `text` is not on it.
bool ChooseCellItem(TStringGrid* grid, int col, int row, const AnsiString& text);
// Clicks the cell and types `text` into its editor in place of what it
// held, then Enter. False when the cell opens no text editor.
bool TypeIntoCell(TStringGrid* grid, int col, int row, const AnsiString& text);
// What the cell's drop-down list offers once the cell is clicked (empty: the
// cell has no list).
std::vector<AnsiString> CellChoices(TStringGrid* grid, int col, int row);

}  // namespace seam

#pragma once
// The toolkit's file dialog as the programs' open and save dialogs show it:
// the toolkit's own dialog (not the desktop's), its size, type and date
// columns written in Chinese as a Chinese desktop writes them, each column
// wide enough for the longest text it can hold.
class QFileDialog;

void PrepareFileDialog(QFileDialog& dialog);

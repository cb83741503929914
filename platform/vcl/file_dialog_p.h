#pragma once
// The toolkit's file dialog as the programs' open and save dialogs show it:
// the toolkit's own dialog (not the desktop's), its size, type and date
// columns written in Chinese as a Chinese desktop writes them, each column
// wide enough for the longest text it can hold.
class QFileDialog;
class QObject;
class QString;

void PrepareFileDialog(QFileDialog& dialog);

// An open dialog whose name box takes a name typed without its extension
// ("benzene") as the file of the document type ("benzene.mzd"), as its save
// dialog names a new file; `suffix` without its dot, "" for none.
void OpenTypedNameAs(QFileDialog& dialog, const QString& suffix);

// Every list of files inside `owner` (a file name field's completion in the
// toolkit's print dialog) tells a file's type and picture by its name alone,
// as the file dialogs do: the toolkit's own look-up reads the file and waits
// for ever on one that never ends (a pipe, a file under /proc).
void TypesByNameIn(QObject& owner);

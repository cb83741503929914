#pragma once
// Pictures a program reads while its windows are made, read and decoded
// beforehand on another thread (one started beside the toolkit,
// StartBesideToolkit in application.h): TBitmap::LoadFromFile of such a
// file takes the picture decoded instead of reading the file.
#include <cstddef>
#include <vector>

#include "platform/vcl/ansistring.h"

// Names BMP files to be read ahead: from the call on, a LoadFromFile of one
// of them on any thread waits until it is read.
void NameBitmapsAhead(const std::vector<AnsiString>& paths);
// Reads and decodes the files named and not yet read, on the calling thread,
// one after another. A file that cannot be read or decoded here is read
// again by its LoadFromFile, which fails as it would have. Each picture read
// ahead serves one load, under the path exactly as named.
void ReadBitmapsAhead();

// How many pictures read ahead no load has taken yet (for tests: a program's
// list of what it reads at start that names a file it does not read).
std::size_t BitmapsReadAheadLeft();

#pragma once
// A document named on the command line, as the shell meant it. The programs'
// own relative paths are taken from the program folder (MapPath); a relative
// path typed in a shell is taken from the folder the program was started in.
#include <string>

// The argument made absolute against the current folder, in the programs'
// GBK text (the shell's UTF-8 converted); an empty or absolute ASCII
// argument comes back unchanged.
std::string CommandLinePath(const std::string& arg);

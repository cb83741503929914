#pragma once
// The main window's two path helpers. Both take "\" and "/" as separators
// and read the path as GBK, so the second byte of a two-byte character that
// happens to be 0x5C separates nothing.
#include "platform/vcl/ansistring.h"

namespace reactsim {

// What stands before the last separator (without it); empty for a path
// without one.
AnsiString GetFilePath(const AnsiString& path);
// What stands after the last separator (the whole path when there is none),
// at most 255 bytes, a two-byte character never cut in half.
AnsiString GetFileSinglename(const AnsiString& path);

}  // namespace reactsim

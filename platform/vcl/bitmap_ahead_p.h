#pragma once
// The loads' side of the pictures read ahead (bitmap_ahead.h).
#include "platform/vcl/ansistring.h"
#include "platform/vcl/bmp_codec_p.h"

// True, with the picture, when `path` was read ahead; waits while it is still
// being read. False when it was not named, could not be read, or was taken.
bool TakeBitmapReadAhead(const AnsiString& path, bmp_codec::Decoded& out);

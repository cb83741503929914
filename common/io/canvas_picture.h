#pragma once
// The canvas of a laboratory saved as a picture file ("保存为图片"): the
// format comes from the name's extension, the file goes through a temporary
// file renamed over the old one.
#include "platform/vcl/ansistring.h"

class TBitmap;

namespace common {

enum class PictureFormat { none, bmp, jpeg, png };

// The format a file name asks for by its extension (any case): ".bmp", ".jpg"
// or ".jpeg", ".png"; none for anything else.
PictureFormat picture_format_of(const AnsiString& file_name);

// Writes the picture in the format of the name's extension. False with
// `error` set when the name asks for no format written here, or the file
// cannot be written (the old file is left then).
bool save_canvas_picture(const TBitmap& canvas, const AnsiString& file_name, AnsiString* error);

}  // namespace common

#pragma once
// The canvas taken out of the program: saved as a picture ("保存为图片"),
// the printer set up ("打印设置") and the canvas printed on one page ("打印").
#include "common/io/canvas_print.h"
#include "platform/vcl/ansistring.h"

class TBitmap;

namespace mechsim {

struct World;

enum class PictureFormat { none, bmp, jpeg, png };

// The format a file name asks for by its extension (any case): ".bmp", ".jpg"
// or ".jpeg", ".png"; none for anything else.
PictureFormat picture_format_of(const AnsiString& file_name);

// Writes the canvas picture in the format of the name's extension through a
// temporary file. False with `error` set when the name asks for no format
// this program writes, or the file cannot be written.
bool save_canvas_picture(const TBitmap& canvas, const AnsiString& file_name, AnsiString* error);

// N86Click: the picture save dialog ("保存为图片"); a name typed without an
// extension gets the one of the chosen file type, and a file that exists is
// replaced only after the user agrees. A name in a format that cannot be
// written, or a failed write, is reported.
void N86Click(World& w);
// N88Click: the printer set-up dialog.
void N88Click(World& w);
// N89Click: the print dialog, then one page: the canvas picture stretched
// across the page's width, as high as the canvas control's proportions give.
void N89Click(World& w);

// The page layout and the stretch of the print, shared with the other
// laboratories.
using common::print_rect;
using common::StretchBltBitmap;

}  // namespace mechsim

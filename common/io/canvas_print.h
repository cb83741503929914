#pragma once
// The canvas of a laboratory printed on one page ("打印"): the picture at
// the page's top left, as wide as the page, its height in the proportions
// of the canvas; on a page too short for that (one on its side), as tall as
// the page instead, so that no row of the canvas falls off it.
#include <functional>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

class TBitmap;
class TCanvas;

namespace common {

// The rectangle the canvas takes on a page: the height is page_width x
// canvas height / canvas width, truncated; where that is taller than the
// page, the page's height, and the width page_height x canvas width /
// canvas height.
TRect print_rect(int page_width, int page_height, int canvas_width, int canvas_height);

// The whole bitmap stretched into (x, y, width, height), pixels copied as
// they are.
void StretchBltBitmap(TCanvas* canvas, int x, int y, int width, int height, const TBitmap* bitmap);

// One print job titled `title` with the picture on its first page, sized by
// print_rect. False with `error` set when the printer fails (the job is
// abandoned).
bool print_canvas(const TBitmap& picture, int canvas_width, int canvas_height, const AnsiString& title,
                  AnsiString* error);

// Where a picture goes on a page of the given size (printer pixels).
using PagePlacement = std::function<TRect(int page_width, int page_height)>;
// One print job titled `title` with the picture stretched into the
// rectangle `place` gives for the first page. False with `error` set when
// the printer fails (the job is abandoned).
bool print_picture(const TBitmap& picture, const PagePlacement& place, const AnsiString& title, AnsiString* error);

}  // namespace common

#pragma once
// The name labels of points, lines and circles, and the canvas picture as a
// file or on the printer.
#include "geomsim/model/world.h"
#include "platform/vcl/graphics.h"

class TPrinter;

namespace geomsim {

// Sets the label-shown flag of the points, segments, rays, lines, circles
// and arcs among the selection (or the whole page), leaving other objects
// alone; then repaints and takes one undo snapshot. Returns how many
// objects it set.
int set_name_labels(World& w, bool shown, bool whole_page);

enum class PictureFormat { jpeg, bmp };
// The file name a picture is saved under: the chosen name, with ".jpg"
// appended unless its extension is .jpg, .jpeg or .bmp (in any case).
AnsiString picture_file_name(const AnsiString& chosen);
// JPEG for .jpg and .jpeg, a Windows bitmap for .bmp (in any case).
PictureFormat picture_format_of(const AnsiString& file_name);
// Saves the canvas picture under picture_file_name(chosen) in the format
// its extension names, through a temporary file renamed over the target.
// False, with the platform's message, when it cannot be written.
bool export_picture(const TBitmap& canvas, const AnsiString& chosen, AnsiString& written, AnsiString& message);

// One print job "Tovalin" of the canvas picture across the page's width.
// False, with the platform's message, when the printer fails.
bool print_picture(TPrinter& printer, const TBitmap& canvas, AnsiString& message);
// The picture resampled to width x height, each pixel weighed from its four
// nearest source pixels, so that thin lines and small text keep every
// stroke when the page's pixels do not match the canvas's.
void smooth_scale(const TBitmap& from, TBitmap& to, int width, int height);

}  // namespace geomsim

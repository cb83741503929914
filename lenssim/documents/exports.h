#pragma once
// What leaves the optics editor besides its documents: a standalone
// executable (the player stub with the document appended), the drawing as a
// picture, and the page rectangle of a print.
#include "lenssim/model/world.h"
#include "platform/vcl/graphics.h"

namespace lenssim {

// The player stub beside the program.
AnsiString StubPath();
// Copies the stub to the target and appends the document (S = the stub's
// length), all through a temporary file renamed over the target; the copy has
// the stub's permission bits, writable by its owner. False with
// the message to show when the stub is missing or the target cannot be
// written (with the reason, as a failed save gives it); nothing is left
// half-written then.
bool WriteExecutable(World& w, const AnsiString& stub, const AnsiString& target, AnsiString& message);
// Opens the document appended to a file (its last ten bytes are the
// trailer, the int32 before them its start). False, and nothing changed,
// when there is none or it is damaged; for one the trailer names that is
// damaged (its size or a record), `damage` receives the message to show.
bool ReadAppendedDocument(World& w, TCanvas* canvas, const AnsiString& path, AnsiString* damage = nullptr);

// Saves the picture as BMP or JPEG by the name's extension (any case).
// False with the message to show for any other extension (nothing written)
// or a failed write.
bool SaveDrawingPicture(const TBitmap& picture, const AnsiString& path, AnsiString& message);

// The printed rectangle in printer pixels: 100 from the left, top and right
// edges, its height keeping the image's proportions; on a page too short for
// that (one on its side), 100 from the foot instead, as wide as the
// proportions make it.
TRect PrintRectangle(int page_width, int page_height, int image_width, int image_height);

}  // namespace lenssim

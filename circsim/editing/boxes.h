#pragma once
// Black boxes and annotation boxes as the canvas makes them. A black box is
// kept in model units (it follows the view), an annotation box in screen
// pixels. Neither takes part in the circuit.
#include "circsim/model/world.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stringlist.h"

namespace circsim {

inline constexpr TColor BLACK_BOX_COLOR = 16512;

// The black box whose inside (strictly) holds canvas pixel (X, Y), through
// the view; -1 when none.
int black_box_at(const World& w, int X, int Y);

// A new black box from the rectangle dragged between two canvas pixels:
// its slot, which becomes sel_index; -1 when the rectangle has no width or
// no height in model units (nothing is created), or every slot is in use
// (message 19 shown).
int create_black_box(World& w, int X0, int Y0, int X1, int Y1);

// Opens (removes) the box in `slot`; the later boxes move down one place.
void remove_black_box(World& w, int slot);

// Whether `typed` opens the box: exactly its password, case included.
bool opens_black_box(const HEIHEZI& box, const AnsiString& typed);

// The first free annotation slot for a new box at canvas pixel (X, Y): its
// in-use flag 0, its lines emptied, its position set, sel_index set. -1
// (message 20 shown) when the free slot lies above 97.
int start_annotation(World& w, int X, int Y);

// Whether a text has something to show: a line that is not empty (a line
// of blanks counts as text).
bool annotation_has_text(const TStrings& lines);

// The annotation box takes the lines and the font, and its size: the widest
// line as `measure` draws it in that font, and |lines x font height x 1.1|
// rows, both truncated.
void store_annotation(ZHU_SHI_S& z, const TStrings& lines, const TFont& font, TCanvas& measure);

// The first free picture slot for a new picture, or -1 (message 18 shown)
// when it is 198 or above.
int free_picture_slot(World& w);
// Loads the picture file into `slot` at canvas pixel (X, Y): a ".bmp"
// (in use 1) or a ".jpg" (in use 2, its pixels kept beside), in any case of
// letters. A file of another kind (".jpeg", ".png") is passed over without a
// word; one that does not load leaves the slot free and is reported naming
// the file. True when the slot was taken.
bool place_picture(World& w, int slot, const AnsiString& path, int X, int Y);

}  // namespace circsim

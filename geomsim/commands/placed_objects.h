#pragma once
// The objects the dialog tools of the tool box place where the canvas was
// pressed: a text label through the text dialog, a formula label through
// the formula editor and a picture through the picture dialog. Each asks
// its dialog through the world's ports; on OK it appends the new object,
// named from its counter, and returns true (the caller repaints and takes
// the undo snapshot); Cancel changes nothing.
#include "geomsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

struct ButtonRequest;
struct FormulaFont;
struct TextLabelRequest;

bool place_text_label(World& w, int x, int y);
bool place_formula_label(World& w, int x, int y);
// The new picture is draggable and selected alone. A file that does not
// load leaves no picture behind and returns false with the message.
bool place_picture(World& w, int x, int y, AnsiString& message);

// A label font as the dialogs carry it, and back.
void set_font(TFont& font, const TextLabelRequest& q);
void set_font(TFont& font, const FormulaFont& f);
void set_font(TFont& font, const ButtonRequest& q);
void get_font(const TFont& font, TextLabelRequest& q);
void get_font(const TFont& font, FormulaFont& f);
void get_font(const TFont& font, ButtonRequest& q);

}  // namespace geomsim

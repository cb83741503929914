/*
 * Runs three dialog-driven placement commands and converts label fonts between TFont and the flat
 * fields of the dialog requests. Each command clears the selection before its dialog opens, so a
 * cancelled dialog still leaves nothing selected. An accepted request becomes a heap object on
 * object_list: labels get there through append_label, which also runs the update pass, pictures
 * directly once their file has loaded.
 */
#include "geomsim/commands/placed_objects.h"

#include <memory>

#include "geomsim/commands/name_labels.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/photograph.h"
#include "geomsim/ports/dialog_requests.h"
#include "geomsim/ports/dialogs_port.h"
#include "platform/lang/translate.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

// The style is built as a fresh set and assigned whole, so a flag that is false takes that style
// off the font instead of leaving the old one.
void set_font_fields(TFont& font, const AnsiString& name, int height, int colour, bool bold, bool italic,
                     bool underline, bool strikeout) {
  font.Name = name;
  font.Height = height;
  font.Color = static_cast<TColor>(colour);
  TFontStyles style;
  if (bold) style << fsBold;
  if (italic) style << fsItalic;
  if (underline) style << fsUnderline;
  if (strikeout) style << fsStrikeOut;
  font.Style = style;
}

// The dialogs' requests carry a font as the same seven fields.
template <class Request>
void get_font_fields(const TFont& font, Request& q) {
  q.font_name = font.Name;
  q.font_height = font.Height;
  q.font_colour = static_cast<int>(font.Color);
  q.font_bold = font.Style.Contains(fsBold);
  q.font_italic = font.Style.Contains(fsItalic);
  q.font_underline = font.Style.Contains(fsUnderline);
  q.font_strikeout = font.Style.Contains(fsStrikeOut);
}

AnsiString next_label_name(World& w) { return new_label_name(w); }

// Appends a label and lets the update pass place it.
void append_label(World& w, Labels* label) {
  // The list entry and the moving flag both come before update_pass, which receives only the world
  // and has to find the label there.
  w.object_list.push_back(label);
  label->moving = true;
  update_pass(w);
}

}  // namespace

void set_font(TFont& font, const TextLabelRequest& q) {
  set_font_fields(font, q.font_name, q.font_height, q.font_colour, q.font_bold, q.font_italic, q.font_underline,
                  q.font_strikeout);
}

void set_font(TFont& font, const FormulaFont& f) {
  set_font_fields(font, f.name, f.height, static_cast<int>(f.colour), f.bold, f.italic, f.underline, f.strikeout);
}

void set_font(TFont& font, const ButtonRequest& q) {
  set_font_fields(font, q.font_name, q.font_height, q.font_colour, q.font_bold, q.font_italic, q.font_underline,
                  q.font_strikeout);
}

void get_font(const TFont& font, TextLabelRequest& q) { get_font_fields(font, q); }

void get_font(const TFont& font, ButtonRequest& q) { get_font_fields(font, q); }

// FormulaFont names its fields without the font_ prefix, so the template above cannot fill it and
// the copy is written out.
void get_font(const TFont& font, FormulaFont& f) {
  f.name = font.Name;
  f.height = font.Height;
  f.colour = static_cast<std::int32_t>(font.Color);
  f.bold = font.Style.Contains(fsBold);
  f.italic = font.Style.Contains(fsItalic);
  f.underline = font.Style.Contains(fsUnderline);
  f.strikeout = font.Style.Contains(fsStrikeOut);
}

bool place_text_label(World& w, int x, int y) {
  clear_selection(w);
  TextLabelRequest q;
  w.ports.property_dialogs->text_label(q);
  if (!q.accepted) return false;
  auto* label = new Labels(w, Values{double(x), double(y)}, q.text, LABEL_TEXT);
  label->name = next_label_name(w);
  set_font(*label->font, q);
  append_label(w, label);
  return true;
}

bool place_formula_label(World& w, int x, int y) {
  clear_selection(w);
  FormulaRequest q;
  q.kind = FormulaRequest::NEW_LABEL;
  w.ports.dialogs->formula_editor(w, q);
  // An empty formula counts as a cancel, while place_text_label accepts an empty text.
  if (!q.accepted || q.text.IsEmpty()) return false;
  auto* label = new Labels(w, Values{double(x), double(y)}, q.text, LABEL_FORMULA);
  label->name = next_label_name(w);
  set_font(*label->font, q.font);
  append_label(w, label);
  return true;
}

bool place_picture(World& w, int x, int y, AnsiString& message) {
  clear_selection(w);
  PictureRequest q;
  w.ports.property_dialogs->picture(q);
  if (!q.accepted || q.new_file.IsEmpty()) return false;
  // Zero stands for a bitmap and 1 for any other format; in the next argument zero stands for
  // transparent, so choosing that option passes 0.
  const int jpeg = picture_format_of(q.new_file) == PictureFormat::bmp ? 0 : 1;
  auto picture = std::make_unique<Photograph>(w, q.new_file, jpeg, q.transparent ? 0 : 1);
  try {
    // The unique_ptr owns the picture until loading has succeeded: an Exception becomes the
    // message, and the early return destroys the object, which has not been put on the list here.
    picture->load_picture();
  } catch (const Exception& e) {
    message = AnsiString(e.Message());
    return false;
  }
  picture->name = new_picture_name(w);
  picture->values = Values{double(x), double(y)};
  picture->draggable = true;
  Photograph* p = picture.release();
  w.object_list.push_back(p);
  // The selected flag and selected_list are kept in step by hand, so both are set.
  p->selected = true;
  w.selected_list.push_back(p);
  return true;
}

}  // namespace geomsim

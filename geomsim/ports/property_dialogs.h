#pragma once
// The property dialogs the properties command opens, as requests: the
// command presets a request's fields, the dialog shows them and, on OK,
// writes them back and sets `accepted`. Every default leaves the request
// unaccepted, so the command changes nothing headless; the main window
// installs the dialogs and tests install recorders.
#include <cstdint>
#include <vector>

#include "platform/vcl/ansistring.h"

class TGraphic;

namespace geomsim {

// The formula editor's font, as the requests carry it.
struct FormulaFont {
  AnsiString name = "Times New Roman";
  int height = 21;  // pixels
  bool bold = false, italic = false, underline = false, strikeout = false;
  std::int32_t colour = 0;  // a TColor
};

// The formula editor under its function-curve caption.
struct FormulaEditorRequest {
  AnsiString text;   // the curve's expression
  FormulaFont font;  // the curve's, shown in the editor and given back
  int samples = 0;
  int line_type = 0;  // 0 points, 1 joined
  bool accepted = false;
  // The names of the variables its check found in the text, in order.
  std::vector<AnsiString> variables;
};

// The equation dialog of circles, ellipses, hyperbolas, parametric and
// polar curves; `kind` may come back changed.
struct OtherCurveRequest {
  int kind = 1;  // 1 circle, 2 ellipse, 3 hyperbola, 4 parametric, 5 polar
  AnsiString a, b, r, str_x, str_y;
  AnsiString begin_rad, end_rad;
  int samples = 0;
  int line_type = 0;
  bool accepted = false;
  std::vector<AnsiString> variables;
};

// The dialog of derived and transformed curves: only the sampling.
struct DerivedCurveRequest {
  AnsiString caption;  // empty: the dialog's own
  AnsiString memo;     // how the curve was made; empty: as it is
  int samples = 0;
  int line_type = 0;
  bool accepted = false;
};

// The picture dialog.
struct PictureRequest {
  AnsiString caption;
  const TGraphic* picture = nullptr;  // the picture the object shows (not owned), previewed
  bool transparent = true;
  AnsiString new_file;  // a file the user picked, empty otherwise
  bool accepted = false;
};

struct ButtonRequest;
struct TextLabelRequest;

class PropertyDialogs {
public:
  virtual ~PropertyDialogs() = default;
  // The general dialog of points, lines and circles, on the first selected
  // object; it writes the label text, font and flag itself, and answers
  // whether OK changed any of them.
  virtual bool object_properties() { return false; }
  virtual void formula_editor(FormulaEditorRequest&) {}
  virtual void other_curve(OtherCurveRequest&) {}
  virtual void derived_curve(DerivedCurveRequest&) {}
  virtual void picture(PictureRequest&) {}
  // The dialog of an action button by its type (ButtonRequest, below).
  virtual void action_button(ButtonRequest&) {}
  // The text dialog of a plain text label.
  virtual void text_label(TextLabelRequest&) {}
};

// One opening of an action button's dialog, for a new button (the button
// commands) or an edited one (the properties command). `type` picks the
// dialog: 0, 2, 7 and 8 the custom dialog, 1 the link, 3 the move, 4 the
// free move and 5 the animation dialog; an edited 2, 7 or 8 shows the
// custom dialog under 56 "按钮属性".
struct ButtonRequest {
  int type = 0;
  bool existing = false;
  AnsiString caption;
  AnsiString font_name = "MS Sans Serif";
  int font_height = -11;
  bool font_bold = false, font_italic = false, font_underline = false, font_strikeout = false;
  int font_colour = 0;
  // Link: 1 a page of the document, 2 an address, 3 a file; the target
  // text is the page's name, the address or the file. Animation: 1 once,
  // 2 one way, 3 to and fro.
  int style = 0;
  AnsiString target;
  int speed = 50;  // the speed bar of move and animation, 1 … 100
  bool reversed = false;
  // Free move: the speed and acceleration texts as typed and the angle in
  // radians (the dialog shows degrees). A new button keeps the last texts.
  AnsiString speed_text, acc_text;
  double angle = 0;
  bool accepted = false;
};

// The text label dialog: a new label (empty text, the font picker's font
// comes back) or an edited one (its text and font shown and given back).
struct TextLabelRequest {
  bool existing = false;
  AnsiString text;
  AnsiString font_name = "MS Sans Serif";
  int font_height = -11;
  bool font_bold = false, font_italic = false, font_underline = false, font_strikeout = false;
  int font_colour = 0;
  bool accepted = false;
};

}  // namespace geomsim

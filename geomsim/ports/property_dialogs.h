#pragma once
// The property dialogs the properties command opens, as requests: the
// command presets a request's fields, the dialog shows them and, on OK,
// writes them back and sets `accepted`. Every default leaves the request
// unaccepted, so the command changes nothing headless; the main window
// installs the dialogs and tests install recorders.
#include <vector>

#include "platform/vcl/ansistring.h"

namespace geomsim {

// The formula editor under its function-curve caption.
struct FormulaEditorRequest {
  AnsiString text;  // the curve's expression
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
  bool transparent = true;
  AnsiString new_file;  // a file the user picked, empty otherwise
  bool accepted = false;
};

class PropertyDialogs {
public:
  virtual ~PropertyDialogs() = default;
  // The general dialog of points, lines and circles, on the first selected
  // object; it writes the label text, font and flag itself.
  virtual void object_properties() {}
  virtual void formula_editor(FormulaEditorRequest&) {}
  virtual void other_curve(OtherCurveRequest&) {}
  virtual void derived_curve(DerivedCurveRequest&) {}
  virtual void picture(PictureRequest&) {}
};

}  // namespace geomsim

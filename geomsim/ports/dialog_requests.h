#pragma once
// The requests of the dialogs port (dialogs_port.h): the opener presets a
// request's fields, the dialog shows them and, when the user confirms,
// writes them back and sets `accepted`. An unaccepted request is left as the
// opener filled it. The other-curve dialog takes the properties command's
// OtherCurveRequest (property_dialogs.h) for new curves as well.
#include <cstdint>
#include <vector>

#include "geomsim/ports/property_dialogs.h"
#include "platform/vcl/ansistring.h"

namespace geomsim {

// The output font of a formula.
// One opening of the formula editor.
struct FormulaRequest {
  enum Kind {
    CALCULATION,  // a calculated variable: names must be variables or numbers
    NEW_CURVE,    // a function curve: also x
    NEW_LABEL,    // a formula label: any text that typesets, even none
    EDIT_CURVE,
    EDIT_LABEL,
  };
  Kind kind = NEW_LABEL;
  AnsiString text;  // the input, line breaks included
  int samples = 200;
  int line_type = 1;  // 0 points, 1 joined
  FormulaFont font;
  bool accepted = false;
  // The variables the check of a calculation or a curve found, in order.
  std::vector<AnsiString> variables;
};

// The rotate dialog: angle_text is in radians ("3.14*(30)/180.0" for 30°).
struct RotateRequest {
  AnsiString angle_text;
  bool accepted = false;
};

struct ScaleRequest {
  AnsiString ratio_text;
  bool accepted = false;
};

// The translate dialog: by the world's marked vector when by_vector comes
// back set, otherwise by the two offset texts (world units).
struct TranslateRequest {
  bool by_vector = false;
  AnsiString offset_x_text, offset_y_text;
  bool accepted = false;
};

// The clock speed dialog: the two timers' intervals in ms, preset by the
// opener and written back when accepted.
struct ClockSpeedRequest {
  int clock_interval = 20;
  int button_interval = 20;
  bool accepted = false;
};

// The background dialog: the page's background and axis colours (TColor),
// preset by the opener and written back when accepted.
struct BackgroundRequest {
  std::int32_t background = 0xFFFFFF;
  std::int32_t axes = 0;
  bool accepted = false;
};

// The drawing plug-in chooser: it starts in `folder` (the program's
// "Image Plug-in").
struct PluginChooserRequest {
  AnsiString folder;
  bool accepted = false;
};

}  // namespace geomsim

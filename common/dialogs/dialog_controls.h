#pragma once
// Small builders of the shared dialogs' controls.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace common {

// A label on form f with its top-left corner at (left, top).
inline TLabel* make_label(TForm* f, const char* caption, int left, int top) {
  auto* l = new TLabel(f);
  l->Parent = f;
  l->Caption = caption;
  l->Left = left;
  l->Top = top;
  return l;
}

}  // namespace common

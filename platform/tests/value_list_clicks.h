#pragma once
// A click on a value list's cell, as the user gives it.
#include "platform/testing/input.h"
#include "platform/vcl/valuelist.h"

// A click in the middle of the row's value, as the user clicks it.
inline void ClickValue(TValueListEditor* v, const char* key) {
  const TRect r = v->CellRect(1, v->FindRow(key));
  seam::MouseClick(v, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  seam::ProcessEvents();
}

#pragma once
// A progress bar: Position between Min and Max, drawn as a filled share.
#include "platform/vcl/controls.h"

class TProgressBar : public TWinControl {
public:
  explicit TProgressBar(TComponent* owner);
  int GetMin() const;
  void SetMin(int v);
  int GetMax() const;
  void SetMax(int v);
  int GetPosition() const;
  // Held to Min..Max.
  void SetPosition(int v);
  VCL_PROP(TProgressBar, int, Min);
  VCL_PROP(TProgressBar, int, Max);
  VCL_PROP(TProgressBar, int, Position);
};

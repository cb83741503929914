#pragma once
// "作图过程": the construction of the page as numbered steps, one per object
// in creation order that has a step text (kind of step and the object's
// name). The four built-in variables t, x, y and p that start every page are
// left out; Φ, the fifth, is the first step. Read-only, rebuilt at every show.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;

class TForm7 : public TForm {
public:
  explicit TForm7(TComponent* owner);

  TStringGrid* StringGrid1;

  void prepare_open(World& w) { world_ = &w; }
  void FormShow(TObject*);

private:
  World* world_ = nullptr;
};

}  // namespace geomsim

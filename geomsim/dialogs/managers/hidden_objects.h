#pragma once
// "隐藏器件管理器": every object of the page that exists and is hidden, one
// row each (number, name, kind, status). A double click on a row shows its
// object, a second one hides it again; the status cell decides, and the row
// stays. The list is built at every show; a toggle takes no undo snapshot.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;

class THideManForm : public TForm {
public:
  explicit THideManForm(TComponent* owner);

  TStringGrid* StringGrid1;

  void prepare_open(World& w) { world_ = &w; }
  void FormShow(TObject*);
  void StringGrid1DblClick(TObject*);

private:
  World* world_ = nullptr;
};

}  // namespace geomsim

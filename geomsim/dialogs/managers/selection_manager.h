#pragma once
// "选中管理器": the selection in picking order, one row per object with its
// name and a sentence of how it was built ("线a和圆b交点"). It stays on top
// while the user works; the window rebuilds it after every change while it
// is open (manager_closed false). A double click, or Enter, deselects the
// row's object; Esc closes it.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;
class Base_Transfer;

// The sentence of one object ("在线a对象上的点", "以点A为圆心，以线a长度为半径的圆").
AnsiString construction_sentence(Base_Transfer& o);

class TForm17 : public TForm {
public:
  explicit TForm17(TComponent* owner);

  TStringGrid* StringGrid1;
  bool manager_closed = true;

  // Shows the window on `w`'s selection (not modal).
  void open(World& w);
  // The refresh: the rows from the selection.
  void FormShow(TObject*);
  void FormClose(TObject*) { manager_closed = true; }
  void StringGrid1DblClick(TObject*);

private:
  World* world_ = nullptr;
};

}  // namespace geomsim

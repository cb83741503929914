#pragma once
// The property dialog of points, segments, rays, lines, circles and arcs:
// one read-only sentence of how the object was built, named by the label
// texts as the canvas shows them ("B是A关于中心点O旋转90°后的点。"), and the
// object's label: text, shown flag and font. It works on the first selected
// object; only "确定" writes the label back.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;
class Base_Transfer;

// The sentence of a point, line, circle or arc of `w`; empty when no rule fits.
AnsiString object_description(World& w, Base_Transfer& o);

class TForm15 : public TForm {
public:
  explicit TForm15(TComponent* owner);

  TMemo* Memo1;
  TEdit* Edit1;
  TButton* BitBtn3;  // "字体"
  TCheckBox* CheckBox1;
  TButton *BitBtn1, *BitBtn2;
  TFontDialog* FontDialog1;

  // The first selected object of `w`, when it is a point, line, circle or arc.
  bool prepare_open(World& w);
  // OK changed the label's text, font or flag.
  bool changed = false;

  void FormShow(TObject*);
  void BitBtn3Click(TObject*) { FontDialog1->Execute(); }
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);

private:
  World* world_ = nullptr;
  Base_Transfer* object_ = nullptr;
};

}  // namespace geomsim

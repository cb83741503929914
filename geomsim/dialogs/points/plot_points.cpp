/*
 * Creates points whose coordinates are expressions, either one from two edit fields or several
 * from pairs of lines in a memo. Button1Click first checks the texts it will use, then calls
 * make_point for each pair, selects the new points and takes one undo snapshot. World::parent_list
 * is shared scratch space: the expression check collects the variables a text names there, and
 * make_point copies them into the point. prepare_open has to supply the world first, since
 * Button1Click does nothing without it.
 */
#include "geomsim/dialogs/points/plot_points.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/expression_routines.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_label;
using common::make_radio;

TMdForm::TMdForm(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "MdForm", "描点", 330, 300);
  Caption = tr(0, "描点");
  TGroupBox* kind = common::make_group(this, "GroupBox1", "", 8, 4, 314, 60);
  RadioButton3 = make_radio(kind, "RadioButton3", "按直角坐标描点", 10, 12, 140);
  RadioButton4 = make_radio(kind, "RadioButton4", "按极坐标描点", 10, 34, 140);
  RadioButton3->Checked = true;
  // This group is nested inside the first one because radio buttons exclude each other within one
  // parent. Degrees and radians can then be chosen without clearing the choice of coordinate
  // system.
  GroupBox2 = common::make_group(kind, "GroupBox2", "", 160, 6, 146, 48);
  RadioButton5 = make_radio(GroupBox2, "RadioButton5", "角度", 8, 16, 60);
  RadioButton6 = make_radio(GroupBox2, "RadioButton6", "弧度", 76, 16, 60);
  RadioButton5->Checked = true;
  TGroupBox* count = common::make_group(this, "GroupBox3", "", 8, 68, 314, 36);
  RadioButton1 = make_radio(count, "RadioButton1", "单个", 10, 10, 80);
  RadioButton2 = make_radio(count, "RadioButton2", "多点", 160, 10, 80);
  RadioButton1->Checked = true;
  Label1 = make_label(this, "X坐标:", 12, 116);
  Edit1 = common::make_edit(this, "Edit1", 70, 112, 100);
  Label2 = make_label(this, "Y坐标:", 12, 146);
  Edit2 = common::make_edit(this, "Edit2", 70, 142, 100);
  Label4 = make_label(this, "度", 174, 146);
  Memo1 = new TMemo(this);
  Memo1->Parent = this;
  Memo1->Name = "Memo1";
  Memo1->SetBounds(200, 110, 122, 140);
  Button1 = make_button(this, "Button1", "确定", 70, 262);
  Button2 = make_button(this, "Button2", "取消", 180, 262);
  Button2->Cancel = true;
  // The click handlers are attached after the controls exist and the initial Checked values are
  // set, so those settings can't run apply_mode on controls not yet created.
  RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
  RadioButton4->OnClick = [this](TObject* s) { RadioButton4Click(s); };
  RadioButton5->OnClick = [this](TObject* s) { RadioButton5Click(s); };
  RadioButton6->OnClick = [this](TObject* s) { RadioButton6Click(s); };
  Memo1->OnClick = [this](TObject* s) { Memo1Click(s); };
  // Enter moves from the first field to the second and from there to the OK button. Setting key to
  // 0 uses up the keystroke so the edit field doesn't process it as well.
  Edit1->OnKeyPress = [this](TObject*, char& key) {
    if (key == '\r') {
      key = 0;
      common::focus_field(Edit2);
    }
  };
  Edit2->OnKeyPress = [this](TObject*, char& key) {
    if (key == '\r') {
      key = 0;
      Button1->SetFocus();
    }
  };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  apply_mode();
}

void TMdForm::prepare_open(World& w) { world_ = &w; }

// Brings captions, hints and the angle controls in line with the radio buttons. It replaces the
// memo's content with hints, so lines typed there are lost when the coordinate system is switched
// or the dialog is shown again.
void TMdForm::apply_mode() {
  const bool polar = RadioButton4->Checked;
  Memo1->Lines->Clear();
  if (polar) {
    Label1->Caption = tr(351, "r 坐标:");
    Label2->Caption = tr(352, "p 坐标:");
    const std::pair<int, const char*> hints[] = {{353, "点1r 坐标"}, {354, "点1p 坐标"}, {355, "点2r 坐标"},
                                                 {356, "点2p 坐标"}, {357, "点3r 坐标"}, {358, "点3p 坐标"}};
    for (const auto& [id, text] : hints) Memo1->Lines->Add(tr(id, text));
  } else {
    Label1->Caption = tr(359, "X坐标:");
    Label2->Caption = tr(360, "Y坐标:");
    const std::pair<int, const char*> hints[] = {{361, "点1X坐标"}, {362, "点1Y坐标"}, {363, "点2X坐标"},
                                                 {364, "点2Y坐标"}, {365, "点3X坐标"}, {366, "点3Y坐标"}};
    for (const auto& [id, text] : hints) Memo1->Lines->Add(tr(id, text));
  }
  GroupBox2->Visible = polar;
  // The degree mark belongs to the angle field, so it needs both polar mode and the degree choice.
  Label4->Visible = polar && RadioButton5->Checked;
}

void TMdForm::FormShow(TObject*) {
  apply_mode();
  accepted = 0;
  // One point is typed into its first field, not into the button clicked
  // the time before; the list waits for the click that takes its hints.
  if (RadioButton1->Checked) common::focus_field(Edit1);
}

void TMdForm::RadioButton3Click(TObject*) { apply_mode(); }
void TMdForm::RadioButton4Click(TObject*) { apply_mode(); }

void TMdForm::Memo1Click(TObject*) {
  if (Memo1->Lines->Count() == 0) return;
  const AnsiString first = Memo1->Lines->Strings(0);
  // The first line tells hints from input: only while it still equals a hint text does a click
  // empty the memo. Both hint sets go through tr, as in apply_mode, so the comparison holds for
  // translated texts too.
  if (first == tr(361, "点1X坐标") || first == tr(353, "点1r 坐标")) Memo1->Lines->Clear();
}

// Builds texts, not numbers, so the point can be evaluated again from its variables. For polar
// input 2 and 90 in degrees, x becomes "(2)*cos(3.1415926*(90)/180)".
void TMdForm::coordinate_texts(bool polar, bool degrees, const AnsiString& a, const AnsiString& b, AnsiString& x,
                               AnsiString& y) {
  if (!polar) {
    x = a;
    y = b;
    return;
  }
  // The angle in radians; degrees through the laboratory's rounded π.
  const AnsiString angle = degrees ? "3.1415926*(" + b + ")/180" : "(" + b + ")";
  // The brackets keep each input together: a radius typed as 1+2 must give (1+2)*cos(...), as
  // without them only the 2 would be multiplied.
  x = "(" + a + ")*cos(" + angle + ")";
  y = "(" + a + ")*sin(" + angle + ")";
}

// Expects texts that Button1Click has already checked, and ignores the results of the checks here,
// which run again only to collect this point's own variables in parent_list.
void TMdForm::make_point(const AnsiString& a, const AnsiString& b) {
  World& w = *world_;
  // The variables the two texts name: the point's parents.
  w.parent_list.clear();
  check_simple_expression(w, "", a, 0, false);
  check_simple_expression(w, "", b, 0, false);
  auto* p = new Dot(w, Values{0, 0});
  p->brush_style = w.current_dot_style;
  p->color = w.current_colour;
  *p->font = w.label_font;
  p->name = new_point_name(w);
  p->text = p->name;
  p->type = DOT_EXPRESSION;
  p->draggable = false;
  // The stored expressions are always Cartesian, so a polar point needs no mode of its own later;
  // bhs1 gives x and bhs2 gives y.
  coordinate_texts(RadioButton4->Checked, RadioButton5->Checked, a, b, p->bhs1, p->bhs2);
  // The variables must be copied before the shared list is cleared, or the point would lose the
  // parents its expressions depend on.
  p->parents = w.parent_list;
  w.parent_list.clear();
  double x = 0, y = 0;
  // If the first expression fails, the second is not evaluated and y stays 0. The point is still
  // added to the world, with `defined` false.
  p->defined = evaluate_with_variables(w, p->bhs1, p->parents, 0, 1, x) &&
               evaluate_with_variables(w, p->bhs2, p->parents, 0, 1, y);
  p->values = {x, y};
  w.object_list.push_back(p);
}

void TMdForm::Button1Click(TObject*) {
  if (!world_) return;
  World& w = *world_;
  w.parent_list.clear();
  int made = 0;
  if (RadioButton1->Checked) {
    for (TEdit* e : {Edit1, Edit2}) {
      // A failed check may leave variables from earlier texts in parent_list, so the list is
      // cleared before the message and no point has been made yet.
      if (!check_simple_expression(w, "", e->Text(), 0, false)) {
        w.parent_list.clear();
        ShowMessage(tr(347, "你输入的点的坐标中含有未知变量，请重新输入！"));
        e->SetFocus();
        return;
      }
    }
    make_point(Edit1->Text(), Edit2->Text());
    made = 1;
  } else {
    const int lines = Memo1->Lines->Count();
    // Every line is checked before the first point is made, so an unknown variable in a later line
    // can't leave half of the points behind.
    for (int i = 0; i < lines; ++i) {
      if (check_simple_expression(w, "", Memo1->Lines->Strings(i), 0, false)) continue;
      w.parent_list.clear();
      ShowMessage(tr(349, "你输入的点的坐标中第") + IntToStr(i + 1) + tr(350, "行中含有未知变量，请重新输入"));
      Memo1->SetFocus();
      int caret = 0;
      // The caret offset adds each earlier line's length plus one for its line break. If the third
      // line fails after "3" and "14", it is 2 + 3 = 5.
      for (int k = 0; k < i; ++k) caret += Memo1->Lines->Strings(k).Length() + 1;
      Memo1->SelStart = caret;
      return;
    }
    for (int i = 0; 2 * i + 1 < lines; ++i) make_point(Memo1->Lines->Strings(2 * i), Memo1->Lines->Strings(2 * i + 1));
    made = lines / 2;
  }
  clear_selection(w);
  // make_point appends to object_list, so the last `made` entries are the new points. With 10
  // objects after adding 2, the loop covers indices 8 and 9. Each point gets both its flag and its
  // place in selected_list, which have to agree.
  for (std::size_t i = w.object_list.size() - std::size_t(made); i < w.object_list.size(); ++i) {
    w.object_list[i]->selected = true;
    w.selected_list.push_back(w.object_list[i]);
  }
  accepted = 1;
  w.ports.main_window->redraw_all();
  // One snapshot follows the whole batch, after selection, so it covers all the points made by
  // this confirmation.
  w.ports.main_window->push_undo_snapshot();
  if (IsModal()) ModalResult = mrOk;
  else Close();
}

void TMdForm::Button2Click(TObject*) {
  accepted = 0;
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

}  // namespace geomsim

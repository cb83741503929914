/*
 * Runs the property windows of the coil with magnet, the moving rod and the two generators, all
 * kept in one table whose general fields p2 to p5 mean something different for each type.
 * open_apparatus_properties checks the selection, shows the matching form modally and then calls
 * doing(). Each form fills its controls from the record when activated. The coil and rod forms
 * write only once OK has passed its checks, while the generator form writes as its controls move
 * and relies on finish() being called with the modal result to undo that.
 */
#include "circsim/dialogs/apparatus_dialogs.h"

#include <cmath>
#include <numbers>

#include "circsim/engine/view.h"
#include "circsim/run/solve_step.h"
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/sysutils.h"

namespace circsim {

using common::make_button;
using common::make_check;
using common::make_edit;
using common::make_group;
using common::make_image;
using common::make_label;
using common::make_radio;
using common::make_slider;

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;

int trunc_position(double v) { return trunc_int(v); }

// An OK or Cancel button of the dialog's own size; Esc presses the Cancel
// one, Enter the OK one.
TButton* modal_button(TForm* form, const char* caption, int l, int t, TModalResult result) {
  auto* b = make_button(form, "", caption, l, t, 75, 25);
  // The OK buttons here are made with mrNone, so pressing one does not close the form by itself;
  // its click handler sets mrOk once the input is accepted.
  b->ModalResult = result;
  b->Cancel = result == mrCancel;
  b->Default = result != mrCancel;
  return b;
}

void show_picture(TImage* image, const World& w, int slot) {
  const TBitmap* b = w.obj_bmp[static_cast<std::size_t>(slot)].get();
  // With no bitmap for the slot the image stays as it is.
  if (!b || b->Empty()) return;
  image->Picture->Assign(b);
  image->Transparent = true;
  image->Picture->Bitmap->SetTransparent(true);
  // White counts as background, so the form shows through around the drawing.
  image->Picture->Bitmap->SetTransparentColor(clWhite);
}

// The edit's text as a real; false when it is not a number.
bool read_real(const TEdit* edit, double& out) {
  // Parsed into a local, so out keeps its value on failure. Infinity and NaN are refused as well,
  // and blanks around the number are accepted.
  double v = 0;
  if (!TryStrToFloat(edit->GetText().Trim(), v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Shows the message and then puts the cursor in the offending box. Handlers return straight after
// it, with ModalResult still unset, so the dialog stays open for another try.
void refuse(const World& w, TEdit* edit, int id, const char* text) {
  w.ports.prompts->message_box(w.ports.prompts->translate(id, text));
  edit->SetFocus();
}

}  // namespace

// ---- coil and magnet -----------------------------------------------------------------

TForm26::TForm26(TComponent* owner, World& w, int slot) : TForm(owner), w_(w), slot_(slot) {
  Name = "Form26";
  Caption = "线圈与磁铁";
  Position = poScreenCenter;
  ClientWidth = 420;
  ClientHeight = 300;
  BorderStyle = bsDialog;
  Image1 = make_image(this, "", 8, 8, 90, 88);
  Image2 = make_image(this, "", 104, 8, 90, 88);
  Image3 = make_image(this, "", 210, 8, 40, 75);
  Image4 = make_image(this, "", 260, 8, 40, 75);
  GroupBox1 = make_group(this, "", "", 8, 100, 196, 50);
  RadioButton1 = make_radio(GroupBox1, "", "绕线方法一", 8, 18, 88, 20);
  RadioButton2 = make_radio(GroupBox1, "", "绕线方法二", 100, 18, 88, 20);
  GroupBox2 = make_group(this, "", "", 210, 100, 196, 50);
  RadioButton3 = make_radio(GroupBox2, "", "磁铁一", 8, 18, 88, 20);
  RadioButton4 = make_radio(GroupBox2, "", "磁铁二", 100, 18, 88, 20);
  // Positions 0 to 11 stand for strengths 1 to 12; FormActivate subtracts the one and BitBtn1Click
  // adds it back. The magnet's slider works the same way.
  TrackBar1 = make_slider(this, "", 8, 160, 200, 0, 11, 0, 30);
  make_label(this, "少", 8, 190);
  make_label(this, "多", 190, 190);
  TrackBar2 = make_slider(this, "", 210, 160, 200, 0, 11, 0, 30);
  make_label(this, "弱", 210, 190);
  make_label(this, "强", 392, 190);
  // The coil's resistance, named and with its unit.
  make_label(this, "线圈电阻", 8, 214);
  Edit1 = make_edit(this, "", 72, 210, 120);
  make_label(this, "欧姆", 198, 214);
  BitBtn1 = modal_button(this, "确定", 240, 260, mrNone);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = modal_button(this, "取消", 330, 260, mrCancel);
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TForm26::FormActivate(TObject*) {
  const FACT_TWO_OBJ& p = w_.fact_two_obj_tab[static_cast<std::size_t>(slot_)];
  show_picture(Image1, w_, BMP_COIL_1);
  show_picture(Image2, w_, BMP_COIL_2);
  show_picture(Image3, w_, BMP_MAGNET_1);
  show_picture(Image4, w_, BMP_MAGNET_2);
  Edit1->Text = FloatToStr(p.r);
  (p.p3 >= 0 ? RadioButton1 : RadioButton2)->Checked = true;
  // The sign of p3 holds the winding and its size the number of turns: -4 selects the second
  // winding and puts the slider at 3. The magnet's p4 is split likewise.
  TrackBar1->Position = trunc_position(std::fabs(p.p3) - 1);
  (p.p4 >= 0 ? RadioButton3 : RadioButton4)->Checked = true;
  TrackBar2->Position = trunc_position(std::fabs(p.p4) - 1);
}

void TForm26::BitBtn1Click(TObject*) {
  double r = 0;
  // Text that is no number and a number that is not positive get different messages, so they are
  // tested one after the other, before the record is touched.
  if (!read_real(Edit1, r)) return refuse(w_, Edit1, 110, "请输入一个正实数。");
  if (!(r > 0)) return refuse(w_, Edit1, 109, "线圈的电阻必须是正实数。");
  FACT_TWO_OBJ& p = w_.fact_two_obj_tab[static_cast<std::size_t>(slot_)];
  p.r = r;
  // Position 3 with the second winding gives -4. Because of the added one the size is never 0,
  // where the sign, and with it the chosen winding, would be lost.
  p.p3 = (TrackBar1->Position + 1) * (RadioButton2->Checked ? -1 : 1);
  p.p4 = (TrackBar2->Position + 1) * (RadioButton4->Checked ? -1 : 1);
  ModalResult = mrOk;
}

// ---- rod ------------------------------------------------------------------------------

TForm27::TForm27(TComponent* owner, World& w, int slot) : TForm(owner), w_(w), slot_(slot) {
  Name = "Form27";
  Caption = "金属杆切割磁力线模型";
  Position = poScreenCenter;
  ClientWidth = 440;
  ClientHeight = 330;
  BorderStyle = bsDialog;
  Image1 = make_image(this, "", 8, 8, 280, 100);
  GroupBox1 = make_group(this, "", "", 300, 8, 130, 70);
  RadioButton1 = make_radio(GroupBox1, "", "垂直向内", 8, 18, 110, 20);
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2 = make_radio(GroupBox1, "", "垂直向外", 8, 42, 110, 20);
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  // Each box named on its left and given its unit on its right, as the
  // coil's resistance box is.
  static const struct {
    const char* name;
    const char* unit;
  } rows[] = {{"有效电阻：", "欧姆"}, {"磁感应强度：", "特斯拉"}, {"金属杆速度：", "米/秒"}, {"金属杆长度：", "米"}};
  // Pointers to the members in the order of rows, so the loop can create each box next to its own
  // name and unit; the two lists must stay in step. The tops come out at 120, 150, 180 and 210.
  TEdit** boxes[] = {&Edit1, &Edit2, &Edit3, &Edit4};
  for (int k = 0; k < 4; ++k) {
    const int top = 120 + 30 * k;
    make_label(this, rows[k].name, 8, top + 3);
    *boxes[k] = make_edit(this, "", 120, top, 120);
    make_label(this, rows[k].unit, 248, top + 3);
  }
  CheckBox1 = make_check(this, "", "显示金属杆的速度", 8, 240, 200, 20);
  CheckBox2 = make_check(this, "", "显示金属杆受到的安培力", 8, 264, 200, 20);
  BitBtn1 = modal_button(this, "确定", 260, 295, mrNone);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = modal_button(this, "取消", 350, 295, mrCancel);
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

// Paints from back to front: a grey ground that wipes the previous preview, the field for the
// given direction, then the rod over it. A bitmap that is missing or empty is left out and the
// rest is still drawn.
void TForm27::draw_preview(bool into_page) {
  TCanvas* c = Image1->Canvas;
  c->Brush->Color = 0xBFBFBF;
  c->Brush->Style = bsSolid;
  c->FillRect(TRect{0, 0, Image1->Width, Image1->Height});
  const TBitmap* field = w_.obj_bmp[into_page ? BMP_FIELD_IN : BMP_FIELD_OUT].get();
  if (field && !field->Empty()) c->Draw(0, 0, field);
  const TBitmap* rod = w_.obj_bmp[BMP_ROD].get();
  if (rod && !rod->Empty()) c->Draw(130, 2, rod);
}

void TForm27::FormActivate(TObject*) {
  const FACT_TWO_OBJ& p = w_.fact_two_obj_tab[static_cast<std::size_t>(slot_)];
  // The sign of p3 is the field's direction, with zero or more meaning into the page. The box
  // shows the size alone, so -0.5 appears as 0.5 with the second button chosen.
  draw_preview(p.p3 >= 0);
  (p.p3 >= 0 ? RadioButton1 : RadioButton2)->Checked = true;
  Edit1->Text = FloatToStr(p.r);
  Edit2->Text = FloatToStr(std::fabs(p.p3));
  Edit3->Text = FloatToStr(p.p4);
  Edit4->Text = FloatToStr(p.p5);
  // show_label holds two independent flags: 1 for the speed, 2 for the force, 3 for both.
  CheckBox1->Checked = p.show_label == 1 || p.show_label == 3;
  CheckBox2->Checked = p.show_label == 2 || p.show_label == 3;
}

void TForm27::RadioButton1Click(TObject*) {
  // Draws only for the button that is now chosen, so a click event from the one being cleared
  // cannot bring back the old direction.
  if (RadioButton1->Checked) draw_preview(true);
}
void TForm27::RadioButton2Click(TObject*) {
  if (RadioButton2->Checked) draw_preview(false);
}

void TForm27::BitBtn1Click(TObject*) {
  // All four numbers are read and checked before the first write, so a refusal at the last box
  // leaves the record whole.
  double r = 0, b = 0, v = 0, l = 0;
  if (!read_real(Edit1, r)) return refuse(w_, Edit1, 112, "请输入一个实数。");
  if (!(r > 0)) return refuse(w_, Edit1, 111, "有效电阻必须是大于零的实数。");
  if (!read_real(Edit2, b)) return refuse(w_, Edit2, 112, "请输入一个实数。");
  if (!(b > 0)) return refuse(w_, Edit2, 113, "磁感应强度必须是大于零的实数。");
  // Speed has no sign test: zero and negative values are accepted, unlike the other three.
  if (!read_real(Edit3, v)) return refuse(w_, Edit3, 112, "请输入一个实数。");
  if (!read_real(Edit4, l)) return refuse(w_, Edit4, 112, "请输入一个实数。");
  if (!(l > 0)) return refuse(w_, Edit4, 114, "金属杆的长度必须是大于零的实数。");
  FACT_TWO_OBJ& p = w_.fact_two_obj_tab[static_cast<std::size_t>(slot_)];
  p.r = r;
  // Joins the size from the box with the direction from the buttons: 0.5 with the second button
  // chosen is stored as -0.5. The check above keeps b from being 0, which could not carry a
  // direction.
  p.p3 = RadioButton1->Checked ? std::fabs(b) : -std::fabs(b);
  p.p4 = v;
  p.p5 = l;
  // Packs the two boxes into the flags that FormActivate unpacks: both ticked gives 3.
  p.show_label = (CheckBox1->Checked ? 1 : 0) + (CheckBox2->Checked ? 2 : 0);
  ModalResult = mrOk;
}

// ---- generators -------------------------------------------------------------------------

TGeneratorForm::TGeneratorForm(TComponent* owner, World& w, int slot, bool dc) : TForm(owner), w_(w), slot_(slot) {
  // One class serves both generators; dc changes the name, the caption, the size and the rate's
  // end labels, while the controls and the fields behind them are the same.
  Name = dc ? "Form29" : "Form28";
  Caption = dc ? "直流发电机" : "交流发电机";
  Position = poScreenCenter;
  ClientWidth = dc ? 275 : 274;
  ClientHeight = dc ? 230 : 246;
  BorderStyle = bsDialog;
  // Each slider between its end labels: the low end's on its left, the
  // high end's on its right; the rate's "0" beneath its middle position.
  Label1 = make_label(this, "磁感应强度：", 8, 8);
  make_label(this, "小", 8, 26);
  TrackBar1 = make_slider(this, "", 26, 26, 200, 0, 10, 0, 30);
  make_label(this, "大", 230, 26);
  Label2 = make_label(this, "线圈的转动速率：", 8, 62);
  make_label(this, dc ? "慢" : "反", 8, 80);
  // The stored rate is the position less 11, so the slider covers -11 to 10 and stands still at
  // position 11. The offset appears again in FormActivate, TrackBar2Change and BitBtn1Click.
  TrackBar2 = make_slider(this, "", 26, 80, 200, 0, 21, 0, 30);
  make_label(this, "0", 122, 98);
  make_label(this, dc ? "快" : "正", 230, 80);
  Label3 = make_label(this, "线圈角度：", 8, 116);
  make_label(this, "0", 8, 134);
  // 36 steps make a full turn, 10 degrees each; the record holds the angle in radians.
  TrackBar3 = make_slider(this, "", 26, 134, 200, 0, 36, 0, 30);
  make_label(this, "360", 230, 134);
  CheckBox1 = make_check(this, "", "显示电动势方向", 8, 170, 160, 20);
  BitBtn1 = modal_button(this, "确定", 100, ClientHeight - 33, mrNone);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn3 = modal_button(this, "取消", 185, ClientHeight - 33, mrCancel);
  TrackBar1->OnChange = [this](TObject* s) { TrackBar1Change(s); };
  TrackBar2->OnChange = [this](TObject* s) { TrackBar2Change(s); };
  TrackBar3->OnChange = [this](TObject* s) { TrackBar3Change(s); };
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TGeneratorForm::FormActivate(TObject*) {
  // Taken before any control is set, since finish() restores from this copy.
  saved_ = rec();
  loading_ = true;  // showing the values changes none of them
  TrackBar1->Position = trunc_position(rec().p3);
  TrackBar2->Position = trunc_position(rec().p4 + 11);
  // Radians to steps: an angle of 2 gives about 11.46, shown at position 11. As the slider is
  // coarser than the angle, loading_ must be set here, or showing the angle would round it in the
  // record.
  TrackBar3->Position = trunc_position(rec().p2 * 36 / TWO_PI);
  CheckBox1->Checked = rec().show_label == 1;
  loading_ = false;
}

void TGeneratorForm::TrackBar1Change(TObject*) {
  if (!loading_) rec().p3 = TrackBar1->Position;
}
void TGeneratorForm::TrackBar2Change(TObject*) {
  if (!loading_) rec().p4 = TrackBar2->Position - 11;
}
void TGeneratorForm::TrackBar3Change(TObject*) {
  if (loading_) return;
  // Steps to radians: position 9 is a quarter turn, about 1.571.
  rec().p2 = TrackBar3->Position * TWO_PI / 36;
  // Tells finish() that the angle was set by hand and has to be put back on Cancel.
  angle_touched_ = true;
}
void TGeneratorForm::CheckBox1Click(TObject*) {
  if (!loading_) rec().show_label = CheckBox1->Checked ? 1 : 0;
}

void TGeneratorForm::BitBtn1Click(TObject*) {
  // Sliders and a check box cannot hold invalid input, so nothing is refused here.
  rec().p3 = TrackBar1->Position;
  rec().p4 = TrackBar2->Position - 11;
  rec().p2 = TrackBar3->Position * TWO_PI / 36;
  rec().show_label = CheckBox1->Checked ? 1 : 0;
  ModalResult = mrOk;
}

void TGeneratorForm::finish(TModalResult result) {
  // Any result other than mrOk counts as Cancel.
  if (result == mrOk) return;
  // Cancel: the live preview ends and the record is as it was.
  FACT_TWO_OBJ& p = rec();
  if (angle_touched_) p.p2 = saved_.p2;  // else the rotor's own turning stands
  // Only the fields this dialog writes are put back one by one; copying the whole of saved_ would
  // also undo changes made elsewhere in the record while the dialog was open.
  p.p3 = saved_.p3;
  p.p4 = saved_.p4;
  p.show_label = saved_.show_label;
}

// ---- the Properties command ----------------------------------------------------------------

bool open_apparatus_properties(World& w) {
  const EditorState& ed = w.editor;
  const int slot = ed.sel_index;
  // The range is tested before the slot is used as an index. An empty selection or an unused slot
  // opens nothing.
  if (slot < 0 || slot >= TWO_OBJ_CAP || w.fact_two_obj_tab[slot].state == 0) return false;
  const int type = w.fact_two_obj_tab[slot].type;
  // The slot's type must agree with the selection's; otherwise the selected part belongs to
  // something else than this record.
  if (type != ed.sel_type) return false;
  TForm* owner = ed.main_form;
  switch (type) {
    case T_COIL_MAGNET: {
      TForm26 form(owner, w, slot);
      form.ShowModal();
      break;
    }
    case T_ROD: {
      TForm27 form(owner, w, slot);
      form.ShowModal();
      break;
    }
    case T_AC_GENERATOR: {
      TForm28 form(owner, w, slot);
      // finish() must get the modal result while the form still exists, because the saved copy
      // lives in it.
      form.finish(form.ShowModal());
      break;
    }
    case T_DC_GENERATOR: {
      TForm29 form(owner, w, slot);
      form.finish(form.ShowModal());
      break;
    }
    default: return false;  // the motor has no dialog
  }
  // Reached after Cancel as well as OK, once the form is gone and the record final. The result
  // true means that a dialog was shown, not that something changed.
  doing(w);
  return true;
}

}  // namespace circsim

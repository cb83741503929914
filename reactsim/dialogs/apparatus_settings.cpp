/*
 * Three small dialogs, each setting one value of the apparatus w_.rq[slot_]. They share the
 * helpers below for the window, the OK and Cancel buttons, messages and closing. They differ in
 * when the world changes: TForm13 writes on a valid OK, TForm14 writes while the bar moves and
 * restores the old opening unless OK was pressed, and TForm15 clears in_use when shown and sets it
 * again after a sound mass.
 */
#include "reactsim/dialogs/apparatus_settings.h"

#include "common/dialogs/dialog_controls.h"
#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"

namespace reactsim {

using common::make_button;
using common::make_edit;
using common::make_label;

namespace {

void set_up(TForm* f, const char* name, const char* caption, int width, int height) {
  f->Name = name;
  f->Caption = caption;
  f->Position = poScreenCenter;
  f->FormStyle = fsStayOnTop;
  f->ClientWidth = width;
  f->ClientHeight = height;
  f->BorderStyle = bsSingle;
  f->BorderIcons = TBorderIcons() << biSystemMenu;
}

// Returns nothing, so a handler can refuse input with "return say(...)". No ModalResult is set on
// that path, and the dialog stays open for another try.
void say(int id, const char* def) { ShowMessage(Translate(id, def)); }

// OK and Cancel at the foot of a dialog.
void buttons(TForm* f, TButton*& ok, TButton*& cancel, const char* ok_name, const char* cancel_name, int top) {
  // Needs ClientWidth, so set_up has to run first. A width of 307 gives mid 153: OK spans 57 to
  // 141 and Cancel 165 to 249.
  const int mid = f->ClientWidth / 2;
  ok = make_button(f, ok_name, "确定", mid - 96, top, 84, 28);
  ok->Default = true;
  cancel = make_button(f, cancel_name, "取消", mid + 12, top, 84, 28);
  cancel->Cancel = true;
}

void finish(TForm* f) {
  // The result ends a modal show; a modeless form has to be closed by hand. It is set before Close
  // because TForm14's close handler reads it.
  f->ModalResult = mrOk;
  if (!f->IsModal()) f->Close();
}

void abandon(TForm* f) {
  f->ModalResult = mrCancel;
  if (!f->IsModal()) f->Close();
}

}  // namespace

TForm13::TForm13(TComponent* owner, World& w, int slot) : TForm(owner), w_(w), slot_(slot) {
  set_up(this, "Form13", "设置冷凝管的温度", 307, 148);
  make_label(this, "温度：", 40, 40);
  Edit1 = make_edit(this, "Edit1", 90, 36, 140);
  make_label(this, "℃", 238, 40);
  buttons(this, BitBtn1, BitBtn2, "BitBtn1", "BitBtn2", 96);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm13::FormShow(TObject*) { Edit1->Text = FloatToStr(w_.rq[slot_].temperature); }

void TForm13::BitBtn1Click(TObject*) {
  double t = 0;
  if (!TryStrToFloat(Edit1->Text().Trim(), t)) return say(81, "温度应该是实数，请重新输入。");
  // Both limits are allowed: 20 and -30 pass, 20.1 is refused.
  if (t > 20.0 || t < -30.0) return say(82, "温度范围(-30.0~20.0)，请重新输入。");
  w_.rq[slot_].temperature = t;
  finish(this);
}

void TForm13::BitBtn2Click(TObject*) { abandon(this); }

TForm14::TForm14(TComponent* owner, World& w, int slot) : TForm(owner), w_(w), slot_(slot) {
  set_up(this, "Form14", "阀门调节", 352, 180);
  make_label(this, "阀门大小：", 24, 28);
  Edit1 = make_edit(this, "Edit1", 104, 24, 100);
  Edit1->Enabled = false;
  make_label(this, "%", 210, 28);
  make_label(this, "阀门调节：", 24, 76);
  // Positions 0 to 50 stand for 0 to 100 %.
  TrackBar1 = common::make_slider(this, "TrackBar1", 100, 68, 220, 0, 50, 0);
  TrackBar1->Frequency = 2;
  make_label(this, "关闭", 100, 100);
  make_label(this, "最大", 296, 100);
  TrackBar1->OnChange = [this](TObject* s) { TrackBar1Change(s); };
  buttons(this, BitBtn1, BitBtn2, "BitBtn1", "BitBtn2", 136);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  // Closed by its close box: the same as Cancel, the opening of before.
  OnClose = [this](TObject*, TCloseAction&) {
    if (ModalResult != mrOk) w_.rq[slot_].valve = shown_valve;
  };
}

void TForm14::FormShow(TObject*) {
  // Kept for Cancel and the close box, which write it back.
  shown_valve = w_.rq[slot_].valve;
  // Placing the bar is not the user moving it: the valve keeps its exact
  // opening until the bar is dragged.
  showing_ = true;
  // The cast drops the fraction: an opening of 0.29 gives 14.5 and puts the bar at 14, while the
  // valve stays 0.29 and the field shows the percentage from the valve itself.
  TrackBar1->Position = static_cast<int>(50 * shown_valve);
  showing_ = false;
  Edit1->Text = FloatToStr(shown_valve * 100);
}

void TForm14::TrackBar1Change(TObject*) {
  if (showing_) return;
  // Multiplied before dividing, as these are whole numbers: position 13 gives 1300 / 50 = 26,
  // where 13 / 50 first would give 0. The valve then gets 0.26.
  const int percent = TrackBar1->Position * 100 / 50;
  Edit1->Text = AnsiString(percent);
  w_.rq[slot_].valve = percent * 0.01;
}

void TForm14::BitBtn1Click(TObject*) { finish(this); }

void TForm14::BitBtn2Click(TObject*) {
  w_.rq[slot_].valve = shown_valve;
  abandon(this);
}

TForm15::TForm15(TComponent* owner, World& w, int slot) : TForm(owner), w_(w), slot_(slot) {
  set_up(this, "Form15", "碱金属", 297, 180);
  make_label(this, "药品名称：", 24, 30);
  ComboBox1 = common::make_list(this, "ComboBox1", {"Li(固体)", "Na(固体)", "K(固体)"}, 110, 26, 150);
  make_label(this, "质         量：", 24, 72);
  Edit1 = make_edit(this, "Edit1", 110, 68, 120);
  Edit1->Text = "0";
  make_label(this, "g", 238, 72);
  buttons(this, Button1, Button2, "Button1", "Button2", 130);
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm15::FormShow(TObject*) {
  ComboBox1->ItemIndex = 0;
  // Cleared before any choice, so that leaving by Cancel or the close box leaves the piece unused.
  w_.rq[slot_].in_use = 0;
}

void TForm15::Button1Click(TObject*) {
  // Same names and order as the list in the constructor, since ItemIndex picks from here. The
  // names are also the keys for the reagent lookup.
  static const char* const METALS[] = {"Li(固体)", "Na(固体)", "K(固体)"};
  const int item = ComboBox1->ItemIndex;
  const AnsiString name = item >= 0 && item < 3 ? AnsiString(METALS[item]) : AnsiString(" ");
  const int y = find_yp_index(w_, name);
  // With no such reagent in the world the dialog still closes with mrOk, but in_use stays 0. The
  // flag, not the modal result, tells whether a metal was stored.
  if (y < 0) return finish(this);
  RONGQI& r = w_.rq[slot_];
  r.yp[0] = y;
  double mass = 0;
  if (!TryStrToFloat(Edit1->Text().Trim(), mass)) return say(89, "质量大小应该是个实数！");
  // Zero is refused and 5 is allowed.
  if (mass <= 0 || mass > 5) return say(88, "质量的范围是0~5克！");
  r.mass[0] = mass;
  const double weight = w_.yp[static_cast<std::size_t>(y)].mol_weight;
  // Grams over molar weight: 2.3 g at a weight of 23 gives 0.1 mol. A weight of 0 gives 0 mol in
  // place of a division by zero.
  r.mol[0] = weight != 0 ? mass / weight : 0;
  r.in_use = 1;
  finish(this);
}

void TForm15::Button2Click(TObject*) { abandon(this); }

}  // namespace reactsim

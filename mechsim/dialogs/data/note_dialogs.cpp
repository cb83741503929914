/*
 * Runs two note editors that work on one slot of their note table, picked by w.cur_index.
 * Activation copies the record into the controls, and font choices change only the sample label,
 * which carries the pending font until OK. OK checks the text first and then writes text, font and
 * frame or box size back to the record; Cancel closes without writing. When cur_index is outside
 * the table, loading and OK do nothing. The two size functions at file level give the multi-line
 * note its box and need no dialog.
 */
#include "mechsim/dialogs/data/note_dialogs.h"

#include <algorithm>
#include <cmath>

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/model/world.h"

namespace mechsim {

using common::make_button;
using common::make_check;
using common::make_edit;
using common::make_label;
using common::set_up_dialog;

using namespace data_dialogs;

namespace {

// Null when cur_index lies outside the table, so every caller must test the result before using
// it. The pointer goes straight into the table: a write through it changes the note at once.
ZHU_SHI* single_note(World& w) {
  return w.cur_index >= 0 && w.cur_index < ZHU_SHI_CAP ? &w.zhu_shi_tab[w.cur_index] : nullptr;
}

ZHU_SHI_S* multi_note(World& w) {
  return w.cur_index >= 0 && w.cur_index < ZHU_SHI_S_CAP ? &w.zhu_shi_s_tab[w.cur_index] : nullptr;
}

// The font sample shows the note as the canvas will: on the canvas colour
// (a note's default white would vanish on the dialog's grey).
void show_sample(TLabel* sample, const TFont& font, TColor canvas) {
  sample->Font->Assign(font);
  sample->FontChanged();
  // A transparent label does not paint its own background, so this has to be off for Color to
  // show.
  sample->Transparent = false;
  sample->Color = canvas;
}

// The font dialog starts from the sample's font, and an accepted choice goes back to the sample
// alone. The note record stays as it was until OK, so cancelling either dialog loses nothing
// stored.
void choose_font(TFontDialog* dlg, TLabel* sample) {
  dlg->Font->Assign(*sample->Font);
  if (!dlg->Execute()) return;
  sample->Font->Assign(*dlg->Font);
  sample->FontChanged();
}

// ModalResult ends a ShowModal loop but does not close a form opened with Show, hence the explicit
// Close for that case.
void close_with(TForm* f, TModalResult r) {
  f->ModalResult = r;
  if (!f->IsModal()) f->Close();
}

}  // namespace

int note_box_width(const TFont& font, const std::vector<AnsiString>& lines) {
  // The bitmap is never drawn on; it only supplies a canvas that can measure text in the given
  // font. An empty list gives width 0.
  TBitmap measure(1, 1);
  measure.Canvas->Font->Assign(font);
  int widest = 0;
  for (const AnsiString& line : lines) widest = std::max(widest, measure.Canvas->TextWidth(line));
  return widest;
}

// A VCL font height may be negative, so the absolute value is taken. For example, 3 lines at
// height -16 give |3 x -16 x 1.1| = 52.8, which is cut to 52.
int note_box_height(int count, int font_height) {
  return static_cast<int>(std::trunc(std::fabs(count * font_height * 1.1)));
}

// ---- single-line note ----------------------------------------------------------

TForm27::TForm27(TComponent* owner, World& w) : TForm(owner), w_(w) {
  set_up_dialog(this, "Form27", "注释设置", 420, 180);
  Position = poDesigned;  // centred on the window that opens it
  make_label(this, "注释字段：", 12, 16);
  Edit1 = make_edit(this, "Edit1", 90, 12, 318);
  CheckBox1 = make_check(this, "CheckBox1", "显示边框", 90, 44, 120);
  Label2 = make_label(this, "选择字体", 90, 76);
  Label2->Cursor = crHandPoint;
  Label2->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Label2MouseDown(s); };
  BitBtn2 = make_button(this, "BitBtn2", "选择字体", 230, 72, 88);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3 = make_button(this, "BitBtn3", "编辑程序", 320, 72, 88);
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn5 = make_button(this, "BitBtn5", "确定", 224, 136, 88);
  BitBtn5->Default = true;
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
  BitBtn1 = make_button(this, "BitBtn1", "取消", 320, 136, 88);
  BitBtn1->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  FontDialog1 = new TFontDialog(this);
  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

void TForm27::FormActivate(TObject*) {
  ZHU_SHI* z = single_note(w_);
  if (!z) return;
  Edit1->Text = z->text;
  // The frame field holds 2 for a framed note and 1 for one without a frame; OK writes the same
  // two values.
  CheckBox1->Checked = z->frame == 2;
  focus(Edit1);
  fields_to_font(*z, *FontDialog1->Font);
  show_sample(Label2, *FontDialog1->Font, w_.canvas_colour);
}

void TForm27::BitBtn5Click(TObject*) {
  ZHU_SHI* z = single_note(w_);
  if (!z) return;
  // The test comes before the first write, so a refused OK leaves the record untouched and the
  // dialog open.
  if (Edit1->Text().IsEmpty()) {
    plain_box(tr(287, "请输入注释。"));
    focus(Edit1);
    return;
  }
  z->text = Edit1->Text;
  z->frame = CheckBox1->Checked ? 2 : 1;
  // Read from the sample, not from FontDialog1, because the sample holds the last font that was
  // accepted.
  font_to_fields(*Label2->Font, *z);
  close_with(this, mrOk);
}

void TForm27::BitBtn1Click(TObject*) { close_with(this, mrCancel); }

// The editor is given the slot number counted from 1: slot 0 is passed as 1.
void TForm27::BitBtn3Click(TObject*) { w_.ports.main_window->show_program_editor(w_.cur_index + 1); }

void TForm27::Label2MouseDown(TObject*) { choose_font(FontDialog1, Label2); }
void TForm27::BitBtn2Click(TObject*) { choose_font(FontDialog1, Label2); }

// ---- multi-line note -----------------------------------------------------------

TF_zhu_shi_s::TF_zhu_shi_s(TComponent* owner, World& w) : TForm(owner), w_(w) {
  set_up_dialog(this, "F_zhu_shi_s", "多行注释筐", 440, 320);
  Position = poDesigned;  // centred on the window that opens it
  make_label(this, "多行注释文本：", 12, 10);
  Memo1 = new TMemo(this);
  Memo1->Name = "Memo1";
  Memo1->Parent = this;
  Memo1->SetBounds(12, 30, 416, 220);
  Memo1->ScrollBars = ssBoth;
  Memo1->WordWrap = false;
  Label2 = make_label(this, "选择字体", 12, 262);
  Label2->Cursor = crHandPoint;
  Label2->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Label2MouseDown(s); };
  BitBtn1 = make_button(this, "BitBtn1", "选择字体", 120, 258, 88);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "确定", 244, 284, 88);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3 = make_button(this, "BitBtn3", "取消", 340, 284, 88);
  BitBtn3->Cancel = true;
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  FontDialog1 = new TFontDialog(this);
  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

void TF_zhu_shi_s::FormActivate(TObject*) {
  ZHU_SHI_S* z = multi_note(w_);
  if (!z) return;
  fields_to_font(*z, *FontDialog1->Font);
  show_sample(Label2, *FontDialog1->Font, w_.canvas_colour);
  Memo1->Lines->BeginUpdate();
  Memo1->Lines->Clear();
  for (const AnsiString& line : z->lines) Memo1->Lines->Add(line);
  Memo1->Lines->EndUpdate();
}

void TF_zhu_shi_s::BitBtn2Click(TObject*) {
  ZHU_SHI_S* z = multi_note(w_);
  if (!z) return;
  LineList lines;
  bool any_text = false;
  // Blank lines are kept, as they take up height in the box; only a text in which every line is
  // empty is refused. A line of spaces counts as text.
  for (const AnsiString& line : *Memo1->Lines) {
    lines.push_back(line);
    any_text = any_text || !line.IsEmpty();
  }
  if (!any_text) {
    plain_box(tr(328, "请填入注释。"));
    return;
  }
  // Marks the slot as used; this is reached only after the text check, so a refused first OK does
  // not create a note.
  z->in_use = 1;
  // Must come before the height below, which is computed from z->font_height. The width uses the
  // sample's font directly, so both sizes follow the newly chosen font.
  font_to_fields(*Label2->Font, *z);
  z->lines = lines;
  z->box_w = note_box_width(*Label2->Font, lines);
  z->box_h = note_box_height(static_cast<int>(lines.size()), z->font_height);
  close_with(this, mrOk);
}

void TF_zhu_shi_s::BitBtn3Click(TObject*) { close_with(this, mrCancel); }

void TF_zhu_shi_s::Label2MouseDown(TObject*) { choose_font(FontDialog1, Label2); }
void TF_zhu_shi_s::BitBtn1Click(TObject*) { choose_font(FontDialog1, Label2); }

}  // namespace mechsim

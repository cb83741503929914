/*
 * Runs the dialogs that edit, open or annotate the record picked by editor.sel_index. Each dialog
 * reads that index when it needs the record, so the selection has to stay put while the dialog is
 * up. Input stays in the controls until OK, which writes it to the record or, in the password
 * prompt, compares it. open_black_box is the entry for opening a box and shows the prompt only
 * when the box has a password.
 */
#include "circsim/mainwindow/box_forms.h"

#include <algorithm>

#include "circsim/editing/boxes.h"
#include "platform/win/keys.h"

namespace circsim {

namespace {

// Null when the index is outside the table. It does not look at in_use, so a caller that needs a
// live box tests that itself, as open_black_box does.
HEIHEZI* selected_box(World& w) {
  const int k = w.editor.sel_index;
  return k >= 0 && k < HEIHEZI_CAP ? &w.heihezi_tab[k] : nullptr;
}

}  // namespace

// ---- black-box settings -----------------------------------------------------

TForm30::TForm30(TComponent* owner, World& w) : TForm(owner), w_(w) {
  common::set_up_dialog(this, "Form30", "黑盒子设置", 286, 119);
  common::make_label(this, "颜色：", 16, 20);
  Shape1 = common::make_swatch(this, "Shape1", 80, 16, 60, 20);
  Shape1->SetColour(BLACK_BOX_COLOR);
  Shape1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape1MouseUp(s); };
  common::make_label(this, "开盒密码:", 16, 52);
  Edit1 = common::make_edit(this, "Edit1", 80, 48, 180);
  Edit1->PasswordChar = '*';
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 60, 82);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn1->Default = true;
  BitBtn3 = common::make_button(this, "BitBtn3", "取消", 150, 82);
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn3->Cancel = true;
  OnActivate = [this](TObject* s) { FormActivate(s); };
  // Closing the window by its frame counts as Cancel: any result but mrOk takes the cancel path,
  // so a box still being made does not stay behind.
  OnClose = [this](TObject*, TCloseAction&) {
    if (ModalResult != mrOk) BitBtn3Click(this);
  };
}

void TForm30::FormActivate(TObject*) { Edit1->Text = ""; }

// Only the swatch changes here; the box gets the colour with OK.
void TForm30::Shape1MouseUp(TObject*) {
  TColor chosen = Shape1->Colour();
  if (common::choose_colour(this, Shape1->Colour(), chosen)) Shape1->SetColour(chosen);
}

// An empty password is stored as it is and means that open_black_box later opens the box without
// asking.
void TForm30::BitBtn1Click(TObject*) {
  if (HEIHEZI* b = selected_box(w_)) {
    b->password = Edit1->Text;
    b->color = Shape1->Colour();
  }
  ModalResult = mrOk;
}

void TForm30::BitBtn3Click(TObject*) {
  // Cancelled while being made: the new box goes again.
  if (w_.tool == TOOL_BLACK_BOX) {
    remove_black_box(w_, w_.editor.sel_index);
    // OnClose can call this handler a second time. With the tool cleared the test above then
    // fails, so remove_black_box runs once for the cancelled box.
    w_.tool = 0;
  }
  if (ModalResult != mrCancel) ModalResult = mrCancel;
}

// ---- the box-opening prompt ---------------------------------------------------

TForm31::TForm31(TComponent* owner, World& w) : TForm(owner), w_(w) {
  common::set_up_dialog(this, "Form31", "输入开盒密码", 323, 90);
  common::make_label(this, "请输入开盒密码：", 16, 16);
  Edit1 = common::make_edit(this, "Edit1", 130, 12, 176);
  Edit1->PasswordChar = '*';
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 80, 50);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn1->Default = true;
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 170, 50);
  BitBtn2->ModalResult = mrCancel;
  BitBtn2->Cancel = true;
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TForm31::FormActivate(TObject*) { Edit1->Text = ""; }

// Without a valid selection the prompt ends as cancelled, so open_black_box answers false. After a
// wrong password ModalResult is left unset, which keeps the modal loop running.
void TForm31::BitBtn1Click(TObject*) {
  HEIHEZI* b = selected_box(w_);
  if (!b) {
    ModalResult = mrCancel;
    return;
  }
  if (opens_black_box(*b, Edit1->Text)) {
    remove_black_box(w_, w_.editor.sel_index);
    ModalResult = mrOk;
    return;
  }
  w_.ports.prompts->message_box(w_.ports.prompts->translate(115, "您输入的密码不正确。"));
  Edit1->Text = "";
}

bool open_black_box(TComponent* owner, World& w) {
  HEIHEZI* b = selected_box(w);
  if (!b || b->in_use == 0) return false;
  if (b->password.IsEmpty()) {
    remove_black_box(w, w.editor.sel_index);
    return true;
  }
  TForm31 prompt(owner, w);
  // The prompt's OK handler has already removed the box when it answers mrOk, so only the result
  // is passed on here.
  return prompt.ShowModal() == mrOk;
}

// ---- the annotation box -------------------------------------------------------

TForm6::TForm6(TComponent* owner, World& w) : TForm(owner), w_(w) {
  common::set_up_dialog(this, "Form6", "注释框", 498, 316);
  Label1 = common::make_label(this, "注释文本：", 12, 10);
  Label1->Font->Color = clNavy;
  Label1->Font->Name = "MS Sans Serif";
  Memo1 = new TMemo(this);
  Memo1->Name = "Memo1";
  Memo1->Parent = this;
  Memo1->SetBounds(12, 30, 474, 220);
  Memo1->ScrollBars = ssBoth;
  Memo1->WordWrap = false;
  ComboBox1 = common::make_combo(this, "ComboBox1", 12, 266, 200);
  ComboBox1->OnSelect = [this](TObject* s) { ComboBox1Click(s); };
  // On the closed list the arrows only look through the variables; Enter
  // puts the one shown in. Each arrow would otherwise write a placeholder
  // into the text and take the keys away to it.
  ComboBox1->OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState shift) {
    if (shift & (ssAlt | ssCtrl)) return;  // Alt+Down opens the list
    // Entry 0 is the heading, so with three variables `last` is 3: Down goes from 2 to 3 and then
    // stays. With no variables `last` is 0 and the keys stay on the heading.
    const int last = ComboBox1->Items->Count() - 1;
    int i = ComboBox1->ItemIndex;
    switch (key) {
      case VK_UP: i = std::max(0, i - 1); break;
      case VK_DOWN: i = std::min(last, i + 1); break;
      case VK_HOME:
      case VK_PRIOR: i = 0; break;
      case VK_END:
      case VK_NEXT: i = last; break;
      case VK_RETURN:
        key = 0;
        ComboBox1Click(s);
        return;
      default: return;
    }
    // A zeroed key is used up, so the combo box does not move a second time by its own handling.
    key = 0;
    ComboBox1->ItemIndex = i;
  };
  BitBtn1 = common::make_button(this, "BitBtn1", "选择字体", 226, 262);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = common::make_button(this, "BitBtn2", "确定", 316, 262);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3 = common::make_button(this, "BitBtn3", "取消", 406, 262);
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn3->Cancel = true;
  FontDialog1 = new TFontDialog(this);
  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

// The list is rebuilt at each show from the present variable table. The heading takes entry 0, so
// variable k stands at entry k + 1; ComboBox1Click relies on this when it ignores index 0.
void TForm6::FormShow(TObject*) {
  ComboBox1->Items->Clear();
  ComboBox1->Items->Add(w_.ports.prompts->translate(250, "选择变量"));
  for (int k = 0; k < w_.bl_tab.count; ++k) {
    const bl_record& v = w_.bl_tab.items[static_cast<std::size_t>(k)];
    ComboBox1->Items->Add(v.name + "(" + v.explain + ")");
  }
  ComboBox1->ItemIndex = 0;
}

void TForm6::FormActivate(TObject*) {
  const int k = w_.editor.sel_index;
  if (k < 0 || k >= ZHU_SHI_S_CAP) return;
  const ZHU_SHI_S& z = w_.zhu_shi_s_tab[k];
  Memo1->Clear();
  if (z.in_use == 0) {
    // An unused record has no font yet, so a new annotation starts with the label's font and an
    // empty memo.
    memo_font.Assign(*Label1->Font);
  } else {
    memo_font.Charset = z.font_charset;
    memo_font.Color = z.font_color;
    memo_font.Height = z.font_height;
    memo_font.Pitch = static_cast<TFontPitch>(z.font_pitch);
    memo_font.SetSize(z.font_size);
    // Size and height are two views of one value in a VCL font, so SetSize overwrites the height.
    // Setting the height again lets the stored one win: at 96 pixels per inch, size 12 alone would
    // give -16 even if the record held -17.
    memo_font.Height = z.font_height;
    memo_font.Style = z.font_style;
    memo_font.Name = z.font_name;
    Memo1->Lines->Assign(*z.lines);
  }
  Memo1->Font->Assign(memo_font);
}

void TForm6::ComboBox1Click(TObject*) {
  const int i = ComboBox1->ItemIndex;
  if (i > 0) {
    const std::string item = ComboBox1->Items->Strings(i).str();
    // Cuts the entry at its first parenthesis, undoing the "name(explain)" form made in FormShow:
    // "I1(current)" gives I1 and the memo receives "{I1}".
    const std::string name = item.substr(0, item.find('('));
    // The placeholder goes in at the caret (over the selection).
    Memo1->SelText = AnsiString("{" + name + "}");
  }
  Memo1->SetFocus();
}

// memo_font is the copy that OK stores, so a chosen font must go into it as well as into the memo.
// Cancelling the font dialog leaves both as they were.
void TForm6::BitBtn1Click(TObject*) {
  FontDialog1->Font->Assign(memo_font);
  if (!FontDialog1->Execute()) return;
  memo_font.Assign(*FontDialog1->Font);
  Memo1->Font->Assign(memo_font);
  // The memo shows the chosen font at once: its window is not painted again
  // when the font dialog closes over it.
  Memo1->FontChanged();
}

void TForm6::BitBtn2Click(TObject*) {
  // Checked before anything is stored: a refused text leaves the record unchanged and the dialog
  // open.
  if (!annotation_has_text(*Memo1->Lines)) {
    w_.ports.prompts->message_box(w_.ports.prompts->translate(128, "请填入注释。"));
    return;
  }
  const int k = w_.editor.sel_index;
  if (k >= 0 && k < ZHU_SHI_S_CAP) {
    // The bitmap only lends store_annotation a canvas and is destroyed at the end of this block.
    TBitmap measure;
    measure.SetSize(1, 1);
    store_annotation(w_.zhu_shi_s_tab[k], *Memo1->Lines, memo_font, *measure.Canvas);
  }
  ModalResult = mrOk;
}

void TForm6::BitBtn3Click(TObject*) { ModalResult = mrCancel; }

}  // namespace circsim

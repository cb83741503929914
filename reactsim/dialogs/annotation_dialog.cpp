/*
 * Edits one annotation record of the world: its lines, its font and the size its text takes.
 * FormShow copies the record into the memo and the font dialog, the bar and the variable list
 * insert text at the memo's caret, and the record is written back in BitBtn2Click alone, so Cancel
 * has nothing to undo. Until then a chosen font waits in FontDialog1, while the memo itself stays
 * in Arial. The symbol buttons share one handler, which looks the button up in kSymbols and reads
 * its text from a file.
 */
#include "reactsim/dialogs/annotation_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/dialogs/button_dialog.h"
#include "reactsim/model/world.h"

namespace reactsim {

namespace {

// Ties a bar button's number to its caption and its symbol file. The file follows the place on the
// bar, not the number: button 11 stands first and reads unicode1.txt.
struct Symbol {
  int button;
  const char* caption;
  const char* file;
};

// Left to right as the bar stands; "变量" (10) closes it.
constexpr Symbol kSymbols[] = {{11, "·", "unicode1.txt"}, {6, "↑", "unicode2.txt"}, {7, "↓", "unicode3.txt"},
                               {12, "═", "unicode4.txt"}, {9, "→", "unicode5.txt"}, {8, "△", "unicode6.txt"},
                               {1, "±", "unicode7.txt"},  {2, "℃", "unicode8.txt"}, {3, "α", "unicode9.txt"},
                               {4, "β", "unicode10.txt"}, {5, "γ", "unicode11.txt"}};

// Searches by number because the table is in bar order. Null means the number has no symbol, as
// with 10.
const Symbol* symbol_of(int button) {
  for (const Symbol& s : kSymbols)
    if (s.button == button) return &s;
  return nullptr;
}

}  // namespace

AnsiString read_symbol_file(const AnsiString& file, const AnsiString& fallback) {
  std::string bytes;
  // The try also covers a file that exists but fails to be read.
  try {
    if (!FileExists(file)) return fallback;
    bytes = ReadFileBytes(file);
  } catch (const std::exception&) { return fallback; }
  // The symbol is the first line; its line break is not part of it.
  const std::size_t end = bytes.find_first_of("\r\n");
  // A cut at CR or LF cannot split a GBK character, whose second byte is 0x40 or higher. A file
  // that begins with a line break is cut to nothing and so gives the fallback.
  if (end != std::string::npos) bytes.resize(end);
  return bytes.empty() ? fallback : AnsiString(bytes);
}

TForm7::TForm7(TComponent* owner, World& w, int slot) : TForm(owner), w_(w), slot_(slot) {
  common::set_up_dialog(this, "Form7", "注释编辑", 470, 330);
  symbol_folder = ProgramFolder() + "res/";
  int x = 8;
  for (const Symbol& s : kSymbols) {
    const AnsiString name = AnsiString("SpeedButton") + AnsiString(s.button);
    TSpeedButton* b = common::make_speed_button(this, name.c_str(), s.caption, x, 8, 26, 26);
    // Captured by value, since the handler runs after the loop's variables are gone.
    const int n = s.button;
    b->OnClick = [this, n](TObject*) { SymbolClick(n); };
    SpeedButton[static_cast<std::size_t>(n)] = b;
    x += 28;
  }
  // Eleven buttons at a step of 28 bring x from 8 to 316. This one ends at 364, so the list starts
  // at 372 and, 90 wide, ends at 462, level with the memo.
  SpeedButton[10] = common::make_speed_button(this, "SpeedButton10", "变量", x, 8, 48, 26);
  SpeedButton[10]->OnClick = [this](TObject* s) { SpeedButton10Click(s); };
  ComboBox1 = common::make_combo(this, "ComboBox1", x + 56, 10, 454 - (x + 48));
  ComboBox1->OnSelect = [this](TObject* s) { ComboBox1Click(s); };
  RichEdit1 = new TMemo(this);
  RichEdit1->Name = "RichEdit1";
  RichEdit1->Parent = this;
  RichEdit1->SetBounds(8, 42, 454, 234);
  RichEdit1->WordWrap = false;
  RichEdit1->ScrollBars = ssBoth;
  RichEdit1->Font->Name = "Arial";
  RichEdit1->Font->Height = -16;
  BitBtn1 = common::make_button(this, "BitBtn1", "选择字体", 8, 290, 96, 30);
  BitBtn2 = common::make_button(this, "BitBtn2", "确定", 270, 290, 90, 30);
  BitBtn3 = common::make_button(this, "BitBtn3", "取消", 372, 290, 90, 30);
  BitBtn3->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  FontDialog1 = new TFontDialog(this);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm7::FormShow(TObject*) {
  const ZHU_SHI_S& z = w_.zhu_shi_s_tab[static_cast<std::size_t>(slot_)];
  RichEdit1->Lines->Clear();
  for (const AnsiString& line : z.lines) RichEdit1->Lines->Add(line);
  box_font_to(z, *FontDialog1->Font);
  // The bar's symbols are Chinese-coded; under a language file it is hidden.
  const bool bar = !lang::IsActive();
  // The array is indexed by button number, so entry 0 stays null and has to be skipped.
  for (TSpeedButton* b : SpeedButton)
    if (b) b->Visible = bar;
  ComboBox1->Items->Clear();
  // The prompt takes entry 0, so variable i stands at i + 1; ComboBox1Click relies on this.
  ComboBox1->Items->Add(Translate(221, "选择变量"));
  for (int i = 0; i < w_.bl_tab.count; ++i) ComboBox1->Items->Add(w_.bl_tab.items[static_cast<std::size_t>(i)].name);
  ComboBox1->ItemIndex = 0;
  // The keys go to the text from the start, not to the variable list, where
  // a typed letter would choose a variable and put its placeholder in.
  RichEdit1->SetFocus();
}

void TForm7::SymbolClick(int button) {
  const Symbol* s = symbol_of(button);
  if (!s) return;
  // Straight in at the caret, replacing the selection; the clipboard is
  // left as the user had it.
  RichEdit1->SelText = read_symbol_file(symbol_folder + s->file, s->caption);
  if (RichEdit1->CanFocus()) RichEdit1->SetFocus();
}

void TForm7::SpeedButton10Click(TObject*) {
  // A selection is replaced by the braces, not enclosed in them. The caret then stands behind "}",
  // hence the step back.
  RichEdit1->SelText = "{}";
  RichEdit1->SelStart = RichEdit1->SelStart - 1;  // between the braces
  if (RichEdit1->CanFocus()) RichEdit1->SetFocus();
}

void TForm7::ComboBox1Click(TObject*) {
  const int i = ComboBox1->ItemIndex;
  // Skips the prompt (0) and no choice (-1).
  if (i > 0) RichEdit1->SelText = "{" + ComboBox1->Items->Strings(i) + "}";
  if (RichEdit1->CanFocus()) RichEdit1->SetFocus();
}

void TForm7::BitBtn1Click(TObject*) { FontDialog1->Execute(); }

void TForm7::BitBtn2Click(TObject*) {
  const int n = RichEdit1->Lines->Count();
  bool any = false;
  // One non-empty line is enough; a line of spaces counts as text.
  for (int i = 0; i < n && !any; ++i) any = !RichEdit1->Lines->Strings(i).IsEmpty();
  if (!any) {
    ShowMessage(Translate(222, "请填入注释。"));
    return;
  }
  ZHU_SHI_S& z = w_.zhu_shi_s_tab[static_cast<std::size_t>(slot_)];
  z.in_use = 1;
  // Has to come before the height below, which reads z.font_height.
  font_to_box(*FontDialog1->Font, z);
  z.lines.clear();
  for (int i = 0; i < n; ++i) z.lines.push_back(RichEdit1->Lines->Strings(i));
  // The small bitmap only lends a canvas for measuring. Lines are measured as typed, so a
  // placeholder counts with its braces and name, not with its live value.
  TBitmap measure(1, 1);
  measure.Canvas->Font->Assign(*FontDialog1->Font);
  int widest = 0;
  for (const AnsiString& line : z.lines) widest = std::max(widest, std::abs(measure.Canvas->TextWidth(line)));
  z.width = widest;
  // A font height can be negative, hence fabs. Three lines at -16 give 3 * -16 * 1.1 = -52.8,
  // stored as 52.
  z.height = static_cast<int>(std::fabs(static_cast<double>(n) * z.font_height * 1.1));
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

void TForm7::BitBtn3Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace reactsim

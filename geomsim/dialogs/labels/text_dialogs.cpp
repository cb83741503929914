/*
 * Builds three dialogs and moves their data in and out. A label request enters the text form
 * through prepare_open and returns through read_back, which copies text and font only after OK.
 * The colour form keeps its choice in two swatches, set by a scheme or by the picker. The contact
 * box turns an ini file into rows of labels, and rows whose value passes a check become links that
 * open after a question. The first two forms share the wiring of OK and Cancel, which leaves the
 * answer in the form's accepted field.
 */
#include "geomsim/dialogs/labels/text_dialogs.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/ports/property_dialogs.h"
#include "platform/vcl/inifile.h"
#include "platform/win/shell.h"

namespace geomsim {

using calc::tr;

namespace {

// Setting ModalResult ends a modal loop and nothing else, so a form that was shown modeless has to
// be closed directly; r is dropped in that case.
void close_with(TForm* f, TModalResult r) {
  if (f->IsModal()) f->ModalResult = r;
  else f->Close();
}

// OK sets `accepted` and Cancel clears it, each closing the form; every
// showing starts unaccepted.
void answer_buttons(TForm* f, TButton* ok, TButton* cancel, int& accepted) {
  // Esc now presses this button, so leaving by the keyboard also clears the flag.
  cancel->Cancel = true;
  // The handlers hold a reference to the flag, which must therefore live as long as the form; both
  // callers pass a member of the form itself.
  ok->OnClick = [f, &accepted](TObject*) {
    accepted = 1;
    close_with(f, mrOk);
  };
  cancel->OnClick = [f, &accepted](TObject*) {
    accepted = 0;
    close_with(f, mrCancel);
  };
  // Closing by the window's close box runs neither button handler, so without this reset an OK
  // from an earlier showing would still count.
  f->OnShow = [&accepted](TObject*) { accepted = 0; };
}

// The symbols of the text dialog's list: signs, then α … ω.
constexpr const char* kSymbols[] = {"±", "×", "÷", "∧", "∨", "∑", "∏", "∩", "∪", "∈", "⊥", "∥", "∠", "⊙", "≡",
                                    "≌", "≈", "∽", "∝", "≠", "≯", "≮", "≥", "≤", "∞", "∴", "∵", "°", "‰", "§",
                                    "№", "△", "□", "◇", "α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι", "κ", "λ",
                                    "μ", "ν", "ξ", "ο", "π", "ρ", "σ", "τ", "υ", "φ", "χ", "ψ", "ω"};
// 34 signs and 24 Greek letters; a symbol lost or added by mistake stops the build.
static_assert(sizeof(kSymbols) / sizeof(kSymbols[0]) == 58);

// With position 0, rfind can match at the very start alone, so the rest of the string is not
// searched.
bool starts_with(const AnsiString& s, const char* prefix) { return s.str().rfind(prefix, 0) == 0; }

bool is_web_page(const AnsiString& s) { return starts_with(s, "http://") || starts_with(s, "https://"); }

// An address: one "@" with text both sides, no blank, no scheme, no query.
bool is_mail_address(const AnsiString& s) {
  const std::string& t = s.str();
  const auto at = t.find('@');
  // For "a@b" the sign is at 1 and the size is 3, so it passes; "a@" gives 2 >= 2 and is refused,
  // and so is a second sign.
  if (at == std::string::npos || at == 0 || at + 1 >= t.size() || t.find('@', at + 1) != std::string::npos)
    return false;
  // The cast keeps bytes above 0x7F, as in Chinese text, from turning negative where char is
  // signed and being taken for control characters.
  for (char c : t)
    if (c == ' ' || c == '"' || c == '<' || c == '>' || c == ':' || c == '?' || c == '&' || c == '/' || c == '\\' ||
        static_cast<unsigned char>(c) < 0x20)
      return false;
  return true;
}

}  // namespace

// ---- TTextForm ----

TTextForm::TTextForm(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "TextForm", "文字标签", 330, 200);
  common::make_label(this, "文字:", 8, 8);
  Memo1 = new TMemo(this);
  Memo1->Parent = this;
  Memo1->Name = "Memo1";
  Memo1->SetBounds(8, 26, 314, 120);
  Memo1->ScrollBars = ssBoth;
  Memo1->Font->Name = "MS Sans Serif";
  Memo1->Font->Height = -13;
  // On a fresh form this is the font a new label gets if the font button is not used, because
  // read_back then reads the picker and not the memo.
  FontDialog1 = new TFontDialog(this);
  FontDialog1->Font->Name = "MS Sans Serif";
  FontDialog1->Font->Height = -11;
  ListBox1 = new TListBox(this);
  ListBox1->Parent = this;
  ListBox1->Name = "ListBox1";
  for (const char* s : kSymbols) ListBox1->Items->Add(s);
  ListBox1->Visible = false;
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
  Button3 = common::make_button(this, "Button3", "字体", 8, 160, 80);
  Button1 = common::make_button(this, "Button1", "确定", 150, 160, 80);
  Button2 = common::make_button(this, "Button2", "取消", 242, 160, 80);
  // Has to come before the OnShow below: this call installs an OnShow of its own, which the next
  // assignment replaces. That is why the reset of accepted is repeated there.
  answer_buttons(this, Button1, Button2, accepted);
  // The keys go to the text each time, not to the button last clicked.
  OnShow = [this](TObject*) {
    accepted = 0;
    Memo1->SetFocus();
  };
  Button3->OnClick = [this](TObject* s) { Button3Click(s); };
}

// Remembers whether the label exists, since read_back chooses the source of the font by it. For a
// new label the text is emptied and the memo's font stays as it was.
void TTextForm::prepare_open(const TextLabelRequest& q) {
  existing_ = q.existing;
  if (q.existing) {
    Memo1->Text = q.text;
    Memo1->Font->Name = q.font_name;
    Memo1->Font->Height = q.font_height;
    Memo1->Font->Color = static_cast<TColor>(q.font_colour);
    // Built from an empty set, so that a style of the label edited before does not carry over.
    TFontStyles st;
    if (q.font_bold) st << fsBold;
    if (q.font_italic) st << fsItalic;
    if (q.font_underline) st << fsUnderline;
    if (q.font_strikeout) st << fsStrikeOut;
    Memo1->Font->Style = st;
  } else {
    Memo1->Text = "";
  }
  accepted = 0;
}

// The accepted flag is written in both cases; the other fields of q keep their values unless OK
// was pressed.
void TTextForm::read_back(TextLabelRequest& q) const {
  q.accepted = accepted == 1;
  if (!q.accepted) return;
  // The memo's lines without the break its text adds after the last one.
  std::string text = Memo1->Text().str();
  // Takes off one break at most: "ab\r\n" becomes "ab", while "ab\r\n\r\n" keeps its first break.
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  q.text = AnsiString(text.c_str());
  // A new label takes the picker's font, an edited one the memo's.
  const TFont& f = existing_ ? *Memo1->Font : *FontDialog1->Font;
  q.font_name = f.Name;
  q.font_height = f.Height;
  q.font_colour = static_cast<int>(f.Color);
  q.font_bold = f.Style.Contains(fsBold);
  q.font_italic = f.Style.Contains(fsItalic);
  q.font_underline = f.Style.Contains(fsUnderline);
  q.font_strikeout = f.Style.Contains(fsStrikeOut);
}

// The picker starts from the memo's font, and after OK both hold the chosen one, so read_back gets
// the same font from either. The objects are assigned, not the pointers, so memo and picker each
// keep their own.
void TTextForm::Button3Click(TObject*) {
  *FontDialog1->Font = *Memo1->Font;
  if (FontDialog1->Execute()) *Memo1->Font = *FontDialog1->Font;
}

void TTextForm::ListBox1Click(TObject*) {
  // ItemIndex is -1 while nothing is selected.
  const int i = ListBox1->ItemIndex;
  if (i < 0 || i >= ListBox1->Items->Count()) return;
  Memo1->SelText = ListBox1->Items->Strings(i);
}

// ---- TForm24 ----

TForm24::TForm24(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form24", "背景设置", 260, 150);
  common::make_label(this, "背景颜色：", 12, 16);
  background = common::make_swatch(this, "Shape1", 90, 14, 40, 18);
  background->SetColour(clWhite);
  common::make_label(this, "坐标颜色：", 12, 46);
  axes = common::make_swatch(this, "Shape2", 90, 44, 40, 18);
  axes->SetColour(clBlack);
  common::make_label(this, "配色方案：", 12, 78);
  ComboBox1 = common::make_list(this, "ComboBox1", {"白背景黑坐标", "白背景蓝坐标", "黑背景白坐标"}, 90, 74, 150);
  // Scheme 0 is the white and black just given to the swatches, so list and swatches agree at the
  // start.
  ComboBox1->ItemIndex = 0;
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  background->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { pick(background); };
  axes->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { pick(axes); };
  Button1 = common::make_button(this, "Button1", "确定", 60, 112, 80);
  Button2 = common::make_button(this, "Button2", "取消", 160, 112, 80);
  answer_buttons(this, Button1, Button2, accepted);
}

void TForm24::ComboBox1Change(TObject*) {
  // The cases follow the order of the texts passed to make_list; reordering those means reordering
  // these. A scheme replaces both colours, including ones picked by hand.
  switch (ComboBox1->ItemIndex) {
    case 0: background->SetColour(clWhite), axes->SetColour(clBlack); break;
    case 1: background->SetColour(clWhite), axes->SetColour(clBlue); break;
    case 2: background->SetColour(clBlack), axes->SetColour(clWhite); break;
    default: break;
  }
}

void TForm24::pick(common::ColourSwatch* swatch) {
  // Starts as the present colour and reaches the swatch only if choose_colour returns true.
  TColor chosen = swatch->Colour();
  if (common::choose_colour(this, swatch->Colour(), chosen)) swatch->SetColour(chosen);
}

// ---- TForm25 ----

std::vector<FeedbackEntry> read_feedback_entries(const AnsiString& ini_path, AnsiString& group) {
  std::vector<FeedbackEntry> out;
  const TIniFile ini(ini_path);  // a missing or unreadable file reads as empty
  struct Key {
    const char* ident;
    bool mail;
  };
  // This order is the order of the rows in the box; the mail flag selects the check that makes a
  // value a link.
  for (const Key k : {Key{"chat", false}, Key{"mail", true}, Key{"forum", false}}) {
    const AnsiString line = ini.ReadString("feedback", k.ident, "");
    if (line.IsEmpty()) continue;
    FeedbackEntry e;
    // Positions count from 1 and 0 means no bar. In "Mail|a@b" the bar is at 5: the caption is 4
    // characters from 1, the value 8 - 5 = 3 characters from 6. Without a bar the whole line is
    // the value.
    const int bar = line.Pos("|");
    e.caption = bar > 0 ? line.SubString(1, bar - 1).Trim() : AnsiString();
    e.value = bar > 0 ? line.SubString(bar + 1, line.Length() - bar).Trim() : line.Trim();
    if (k.mail) {
      // A value already written with "mailto:" fails on its colon and stays plain text.
      if (is_mail_address(e.value)) e.target = "mailto:" + e.value;
    } else if (is_web_page(e.value)) {
      // The target goes to the opener exactly as it stands, so a blank, a quote or a control
      // character leaves the page unlinked.
      bool clean = true;
      for (char c : e.value.str()) clean = clean && c != ' ' && c != '"' && static_cast<unsigned char>(c) >= 0x20;
      if (clean) e.target = e.value;
    }
    // Added even with an empty target: the row is still shown, just not as a link.
    out.push_back(e);
  }
  group = ini.ReadString("feedback", "group", "");
  return out;
}

TForm25::TForm25(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form25", "交流与反馈方式", 360, 260);
  group_label = common::make_label(this, "", 12, 110);
  welcome_label = common::make_label(this,
                                     "欢迎把使用中遇到的问题、对本软件的意见和建议告诉我们，\n"
                                     "也欢迎与其他老师分享您制作的课件。",
                                     12, 140);
  Button1 = common::make_button(this, "Button1", "关闭", 140, 220, 80);
  Button1->Cancel = true;
  Button1->OnClick = [this](TObject*) { close_with(this, mrOk); };
  // Last, because it places the controls made above; it also gives the form a proper height before
  // load is called.
  arrange();
}

// With 3 entries and a group line, the group is at 12 + 84 = 96, the welcome at 124, the button at
// 172 and the height is 212. The 12 and 28 must match those in load, which places the entries.
void TForm25::arrange() {
  // The entries, the group, the welcome and the button one under another,
  // the window as high as they need: no entries leave no empty space.
  int top = 12 + 28 * int(values.size());
  group_label->Visible = !group_label->Caption().IsEmpty();
  if (group_label->Visible) {
    group_label->Top = top;
    top += 28;
  }
  welcome_label->Top = top;
  top += 48;
  Button1->Top = top;
  ClientHeight = top + 40;
}

void TForm25::load(const AnsiString& ini_path) {
  // A second load would otherwise leave the old labels on the form. They go before entries is
  // replaced, since their handlers hold indexes into it.
  for (TLabel* l : values) delete l;
  values.clear();
  AnsiString group;
  entries = read_feedback_entries(ini_path, group);
  int top = 12;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const FeedbackEntry& e = entries[i];
    TLabel* l = common::make_label(this, "", 12, top);
    l->Caption = e.caption.IsEmpty() ? e.value : e.caption + "  " + e.value;
    if (!e.target.IsEmpty()) {
      l->Font->Color = clNavy;
      l->Font->Style = TFontStyles() << fsUnderline;
      l->Cursor = crHandPoint;
      // Captures the index and not e, which refers into entries and would dangle after the next
      // load.
      l->OnMouseDown = [this, i](TObject*, TMouseButton, TShiftState, int, int) { open_entry(i); };
    }
    values.push_back(l);
    top += 28;
  }
  group_label->Caption = group;
  // Needs values and the group's caption already filled in, as it reads both.
  arrange();
}

bool TForm25::open_entry(std::size_t i) {
  // Checked again here because the method is public and can be called for a row that is no link.
  if (i >= entries.size() || entries[i].target.IsEmpty()) return false;
  const AnsiString& target = entries[i].target;
  // Asks with the target itself, so the user sees what will be opened and not just its caption.
  if (MessageDlg(AnsiString("是否打开 ") + target + "？", mtConfirmation, MsgDlgButtons({mbYes, mbNo})) != mrYes)
    return false;
  // The result is not read, so true means handed over, not opened.
  ShellExecute(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return true;
}

}  // namespace geomsim

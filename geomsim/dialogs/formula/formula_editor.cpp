/*
 * Builds the formula window and runs its input. Key presses write into Memo1 at the caret through
 * insert_template, and the memo's change event runs Memo1Change, which checks, converts, parses
 * and draws the text into Image1 and leaves its verdict in formula_error. OK reads that flag
 * before it tests names and the point count, so the flag has to match the current text; FormShow
 * refreshes it for text a host set before showing the window. The key handlers carry an index into
 * the key tables, and keys_ holds the buttons in table order, first group first.
 */
#include "geomsim/dialogs/formula/formula_editor.h"

#include <algorithm>
#include <exception>
#include <string>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/formula/formula_keys.h"
#include "geomsim/dialogs/formula/matrix_size.h"
#include "geomsim/dialogs/formula/operator_palette.h"
#include "geomsim/expr/math_cal.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/expression_routines.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"

namespace geomsim {

using calc::tr;
using formula_keys::Category;
using formula_keys::Key;
using formula_keys::Special;

namespace {

// The whole text of the memo without the line break its list adds last.
std::string memo_text(const TMemo* m) {
  // Exactly one final line break goes: "a\r\n" gives "a", while "a\r\n\r\n" gives "a\r\n", so an
  // empty line at the end of the input survives.
  std::string t = m->Lines->Text().str();
  if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
  return t;
}

// Pixel sizes of the key grid. ROW_STEP leaves 11 pixels between two key rows, where the blue
// caption of the lower row sits; BLUE_H keeps the same kind of room above row 0.
constexpr int KEY_W = 40, KEY_H = 24, COL_STEP = 44, ROW_STEP = 35, BLUE_H = 12;

// Whole numbers the point count takes.
constexpr int MAX_SAMPLES = 100000;

}  // namespace

Tformularymain::Tformularymain(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "formularymain", "公式编辑器", 510, 299);
  Caption = tr(19, "公式编辑器");
  Font->Name = "宋体";
  Font->Height = 12;

  SpeedButton45 = common::make_speed_button(this, "SpeedButton45", "Shift", 8, 6, 56, 24);
  SpeedButton44 = common::make_speed_button(this, "SpeedButton44", "←", 68, 6, 40, 24);
  SpeedButton41 = common::make_speed_button(this, "SpeedButton41", "→", 112, 6, 40, 24);
  SpeedButton37 = common::make_speed_button(this, "SpeedButton37", "↙", 156, 6, 40, 24);
  SpeedButton30 = common::make_speed_button(this, "SpeedButton30", "Clear", 200, 6, 56, 24);
  SpeedButton45->Hint = tr(0, "功能切换");
  SpeedButton44->Hint = tr(0, "左移");
  SpeedButton41->Hint = tr(0, "右移");
  SpeedButton37->Hint = tr(0, "退格");
  SpeedButton30->Hint = tr(0, "清空");
  SpeedButton45->AllowAllUp = true;
  SpeedButton45->OnClick = [this](TObject* s) { SpeedButton45Click(s); };
  SpeedButton44->OnClick = [this](TObject* s) { SpeedButton44Click(s); };
  SpeedButton41->OnClick = [this](TObject* s) { SpeedButton41Click(s); };
  SpeedButton37->OnClick = [this](TObject* s) { SpeedButton37Click(s); };
  SpeedButton30->OnClick = [this](TObject* s) { SpeedButton30Click(s); };

  Memo1 = new TCharMemo(this);
  Memo1->Parent = this;
  Memo1->Name = "Memo1";
  Memo1->SetBounds(8, 36, 270, 62);
  Memo1->Hint = tr(0, "输入区");
  Memo1->Font->Name = "宋体";
  Memo1->Font->Height = 14;
  Memo1->FontChanged();
  Memo1->ScrollBars = ssVertical;
  // Memo1Change uses Memo2, GroupBox2, Image1 and Font_Label, which are created further down. Text
  // must not be put into the memo in this constructor before they exist.
  Memo1->OnChange = [this](TObject* s) { Memo1Change(s); };

  Memo2 = new TMemo(this);
  Memo2->Parent = this;
  Memo2->Name = "Memo2";
  Memo2->SetBounds(8, 400, 100, 20);
  Memo2->Enabled = false;
  Memo2->Visible = false;

  GroupBox2 = common::make_group(this, "GroupBox2", "", 4, 106, 277, 177);
  GroupBox2->Hint = tr(0, "预览区");
  Image1 = common::make_image(GroupBox2, "Image1", 0, 0, 0, 0);

  // An invisible label serves as the store of the output font: the preview, both exports and the
  // clipboard copy read their font or colour from it, and BitBtn6Click writes the user's choice
  // back into it.
  Font_Label = common::make_label(this, "", 0, 0);
  Font_Label->Name = "Font_Label";
  Font_Label->Visible = false;
  Font_Label->Font->Name = "Times New Roman";
  Font_Label->Font->Height = 21;
  Font_Label->Font->Color = clBlack;

  FontDialog1 = new TFontDialog(this);
  SavePictureDialog1 = new TSavePictureDialog(this);
  SavePictureDialog1->Filter = AnsiString("Bitmaps (*.bmp)|*.bmp|") + tr(0, "矢量图") + "(*.emf)|*.emf";
  SavePictureDialog1->Options = TOpenOptions() << ofOverwritePrompt << ofHideReadOnly;

  Label18 = common::make_label(this, "点数:", 290, 10);
  Edit5 = common::make_edit(this, "Edit5", 322, 6, 52);
  Edit5->Text = "200";
  Label5 = common::make_label(this, "绘制方式:", 382, 10);
  ComboBox1 = common::make_list(this, "ComboBox1", {"绘点", "连线"}, 440, 4, 64);
  ComboBox1->ItemIndex = 0;
  // A host that wants a function curve has to turn these controls on; their visibility also
  // decides whether OK checks the point count.
  show_curve_controls(false);

  // The example area lies below the client area until BitBtn10 grows the
  // window over it.
  GroupBox3 = common::make_group(this, "GroupBox3", "实例显示", 4, 302, 502, 128);
  Label1 = common::make_label(GroupBox3, "", 10, 18);
  Label1->Name = "Label1";
  Image2 = common::make_image(GroupBox3, "Image2", 10, 36, 482, 86);
  Image2->Visible = false;
  BitBtn10 = common::make_button(this, "BitBtn10", "显示实例", 214, 270, 70, 26);
  BitBtn10->Caption = tr(218, "显示实例");
  BitBtn10->Visible = false;
  BitBtn10->OnClick = [this](TObject* s) { BitBtn10Click(s); };
  program_folder = ProgramFolder();

  build_keypad();
  build_second_keys();
  build_categories();

  BitBtn6 = common::make_button(this, "BitBtn6", "设置字体", 290, 270, 68, 26);
  BitBtn3 = common::make_button(this, "BitBtn3", "导出表达式", 362, 270, 76, 26);
  BitBtn11 = common::make_button(this, "BitBtn11", "复制到剪贴板", 290, 240, 148, 26);
  BitBtn8 = common::make_button(this, "BitBtn8", "确定", 442, 240, 62, 26);
  BitBtn4 = common::make_button(this, "BitBtn4", "取消", 442, 270, 62, 26);
  BitBtn8->Default = true;
  BitBtn4->Cancel = true;
  BitBtn6->OnClick = [this](TObject* s) { BitBtn6Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn11->OnClick = [this](TObject* s) { BitBtn11Click(s); };
  BitBtn8->OnClick = [this](TObject* s) { BitBtn8Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };

  palette = new TFormulaPalette(this, this);

  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

Tformularymain::~Tformularymain() = default;

namespace {

// A key of a group with its blue Shift caption above it.
TSpeedButton* make_key(TPanel* group, const Key& k) {
  // Column 1, row 2 gives left 4 + 44 = 48 and top 12 + 70 = 82; its blue caption starts at 82 -
  // 12 + 1 = 71. A table width of 0 stands for KEY_W.
  const int left = 4 + k.col * COL_STEP, top = BLUE_H + k.row * ROW_STEP;
  TSpeedButton* b = common::make_speed_button(group, k.name, k.caption, left, top, k.width ? k.width : KEY_W, KEY_H);
  if (*k.hint) b->Hint = tr(0, k.hint);
  if (*k.shift_caption) {
    TLabel* blue = common::make_label(group, k.shift_caption, left, top - BLUE_H + 1);
    blue->Font->Color = clBlue;
    blue->Font->Height = 10;
    blue->FontChanged();
  }
  return b;
}

// Added to the table index so that one press() can tell the groups apart; the first group must
// stay below 1000 keys.
constexpr int SECOND_BASE = 1000;  // press() indices of the second group

}  // namespace

void Tformularymain::build_keypad() {
  Panel2 = new TPanel(this);
  Panel2->Parent = this;
  Panel2->Name = "Panel2";
  Panel2->SetBounds(284, 26, 225, 212);
  Panel2->BevelOuter = bvNone;
  const auto keys = formula_keys::first_group();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    TSpeedButton* b = make_key(Panel2, keys[i]);
    // The position in the table is all the handler keeps; press() looks the key up again. keys_
    // must therefore be filled in table order, without skipping a key.
    const int index = static_cast<int>(i);
    b->OnClick = [this, index](TObject*) { press(index); };
    keys_.push_back(b);
  }
  // Taken by position, so inserting or moving keys ahead of it in the first group means changing
  // DECIMAL_KEY as well. FormShow rewrites this button's caption.
  decimal_key = keys_[formula_keys::DECIMAL_KEY];
}

void Tformularymain::build_second_keys() {
  Panel3 = new TPanel(this);
  Panel3->Parent = this;
  Panel3->Name = "Panel3";
  Panel3->SetBounds(284, 26, 225, 212);
  Panel3->BevelOuter = bvNone;
  Panel3->Visible = false;
  const auto keys = formula_keys::second_group();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    TSpeedButton* b = make_key(Panel3, keys[i]);
    const int index = SECOND_BASE + static_cast<int>(i);
    // 分段函数 and ∫ insert nothing: they have no action.
    if (keys[i].panel || keys[i].special != Special::NOTHING) b->OnClick = [this, index](TObject*) { press(index); };
    // Keys without an action are stored too; leaving them out would shift the later buttons
    // against their table entries. This has to run after build_keypad, because press() expects the
    // second group behind the first.
    keys_.push_back(b);
  }
}

void Tformularymain::build_categories() {
  Panel1 = new TPanel(this);
  Panel1->Parent = this;
  Panel1->Name = "Panel1";
  Panel1->SetBounds(0, 252, 510, 26);
  Panel1->Visible = false;
  int left = 1;
  for (const Category& c : formula_keys::categories()) {
    TSpeedButton* b = common::make_speed_button(Panel1, "", c.caption, left, 1, c.width, 24);
    TSpeedButton* arrow = common::make_speed_button(Panel1, "", "▼", left + c.width, 1, formula_keys::ARROW_W, 24);
    b->Hint = tr(0, c.hint);
    arrow->Hint = b->Hint;
    // The handler captures this pointer and the wide button by value, since c ends with the loop
    // turn. Both the wide key and its arrow pass the wide key to open_palette_panel, so the panel
    // opens at the same place for either.
    const char* panel = c.panel;
    // These keys act when the mouse goes down, not on the click.
    const TMouseEvent open = [this, panel, b](TObject*, TMouseButton, TShiftState, int, int) {
      if (std::string(panel) == "kuohao") palette->panel(panel)->Enabled = true;
      open_palette_panel(panel, b);
      if (std::string(panel) == "daoshu") palette->panel(panel)->Enabled = true;
    };
    b->OnMouseDown = open;
    arrow->OnMouseDown = open;
    b->Visible = !c.hidden;
    arrow->Visible = !c.hidden;
    // A hidden category takes no room: the next one gets the same left edge. It is still stored
    // below, so category() can find it.
    if (!c.hidden) left += c.width + formula_keys::ARROW_W;
    categories_.push_back(b);
    arrows_.push_back(arrow);
  }
}

TSpeedButton* Tformularymain::key(const AnsiString& hint_or_caption) const {
  // The first match wins, and the keypad comes first in keys_, so a caption found in both groups
  // yields the keypad's key.
  for (TSpeedButton* b : keys_)
    if (b->Hint == hint_or_caption || b->Caption == hint_or_caption) return b;
  return nullptr;
}

TSpeedButton* Tformularymain::category(const AnsiString& hint, bool arrow) const {
  // Both vectors grow by one in the same loop turn of build_categories, so one index fits the key
  // and its arrow.
  for (std::size_t i = 0; i < categories_.size(); ++i)
    if (categories_[i]->Hint == hint) return arrow ? arrows_[i] : categories_[i];
  return nullptr;
}

// Carries out a key of either group. Index 3 is the fourth keypad key; 1003 is the fourth key of
// the second group, whose button is keys_[3 + first.size()]. A palette panel takes precedence over
// a template, and the decimal key is handled before the Shift state is looked at.
void Tformularymain::press(int index) {
  const bool second = index >= SECOND_BASE;
  const auto first = formula_keys::first_group();
  const Key& k = second ? formula_keys::second_group()[std::size_t(index - SECOND_BASE)] : first[std::size_t(index)];
  TSpeedButton* button = keys_[static_cast<std::size_t>(second ? index - SECOND_BASE + int(first.size()) : index)];
  if (k.panel) {
    open_palette_panel(k.panel, button);
    return;
  }
  if (!second && index == formula_keys::DECIMAL_KEY) {
    // The caption is inserted rather than a table text, so the key types the separator that
    // FormShow has set.
    insert_template(decimal_key->Caption, 0, -1);
    return;
  }
  const bool on = shift_on != 0;
  const char* picture = on ? k.picture_on : k.picture_off;
  switch (k.special) {
    case Special::NOTHING: return;
    case Special::MATRIX:
    case Special::DETERMINANT: {
      const bool determinant = k.special == Special::DETERMINANT;
      // With a size dialog this returns after that dialog has closed. The example has to follow,
      // because the insertions made meanwhile clear the example area.
      matrix_template(determinant, true);
      show_example(determinant ? DETERMINANT_EXAMPLE : MATRIX_EXAMPLE, picture, true);
      return;
    }
    case Special::SYSTEM:
      insert_template(on ? k.on : k.off);
      // The empty picture name makes Image2 visible without loading a file; the caption is the
      // template just inserted.
      show_example((on ? k.on : k.off).text, "", true);
      return;
    case Special::NONE: break;
  }
  const FormulaTemplate& t = on ? k.on : k.off;
  // Insert first, then show: insert_template starts by clearing the example, so the opposite order
  // would wipe what was just shown.
  insert_template(t);
  if (picture) show_example(t.text, picture, true);
}

void Tformularymain::matrix_template(bool determinant, bool modal) {
  // Without a size dialog the user gets the bare brackets with the caret between them and types
  // the sizes by hand.
  if (!size_dialog) {
    insert_template(determinant ? "range()" : "matrix()", 1, -1);
    return;
  }
  if (modal) {
    matrix_key(*this, *size_dialog, determinant);
    return;
  }
  // Show returns at once, so the brackets below are in the input before the user can confirm the
  // sizes, which go in at the caret between them.
  size_dialog->set_request(determinant);
  size_dialog->Show();
  insert_template(determinant ? "range()" : "matrix()", 1, -1);
}

void Tformularymain::show_curve_controls(bool on) {
  Label18->Visible = on;
  Edit5->Visible = on;
  Label5->Visible = on;
  ComboBox1->Visible = on;
}

// ---- the input

AnsiString Tformularymain::formula_text() const {
  std::string out;
  for (int i = 0; i < Memo1->Lines->Count(); ++i) {
    const AnsiString line = Memo1->Lines->Strings(i);
    // Lines are joined without a separator, so "a+" above "b" reads as "a+b". Text below an empty
    // line does not belong to the formula and is not typeset.
    if (line.IsEmpty()) break;
    out += line.str();
  }
  return AnsiString(out);
}

AnsiString Tformularymain::input_text() const { return AnsiString(memo_text(Memo1)); }

void Tformularymain::set_input(const AnsiString& text) {
  Memo1->Lines->SetText(text);
  // The caret goes to the end so that the next key adds to the given text instead of writing in
  // front of it.
  Memo1->SelStart = Memo1->CharCount();
}

int Tformularymain::caret_chars() const { return Memo1->SelStart; }

int Tformularymain::selection_chars() const { return Memo1->SelLength; }

void Tformularymain::set_caret_chars(int caret, int selection) { Memo1->Select(caret, selection); }

void Tformularymain::insert_template(const AnsiString& text, int left_steps, int select_length) {
  clear_example();
  // Assigning SelText replaces the selection, or inserts at the caret, and leaves the caret behind
  // the new text. "matrix()" put into an empty input ends at 8; one step back gives 7, between the
  // brackets. Negative steps count as 0.
  Memo1->SelText = text;
  const int caret = caret_chars() - std::max(0, left_steps);
  // A negative length places the caret and leaves the focus where it is. Zero or more gives the
  // focus to the memo and selects that many characters from the caret, ready to be typed over.
  if (select_length < 0) {
    set_caret_chars(caret);
    return;
  }
  Memo1->SetFocus();
  set_caret_chars(caret, select_length);
}

void Tformularymain::clear_example() {
  Image2->Visible = false;
  Label1->Caption = "";
}

// The button's caption is the only record of whether the area is open. Whoever changes it must use
// the same two texts, 217 and 218, or the toggle loses track.
bool Tformularymain::example_open() const { return BitBtn10->Caption == tr(217, "隐藏实例"); }

void Tformularymain::BitBtn10Click(TObject*) {
  if (example_open()) {
    // The height changes by exactly the group's height in both directions, so opening and closing
    // returns the window to its former size: 299, 427, 299 for a client height of 299.
    ClientHeight = ClientHeight - GroupBox3->Height;
    BitBtn10->Caption = tr(218, "显示实例");
  } else {
    ClientHeight = ClientHeight + GroupBox3->Height;
    BitBtn10->Caption = tr(217, "隐藏实例");
  }
}

void Tformularymain::show_example(const AnsiString& caption, const char* picture, bool only_if_open) {
  Label1->Caption = caption;
  // A null picture means caption only, and so does a closed example area when only_if_open is set.
  // An empty name passes this line and is dealt with after the image has been made visible.
  if (!picture || (only_if_open && !example_open())) return;
  Image2->Visible = true;
  if (!*picture) return;
  const AnsiString path = program_folder + "tubiaolizi//" + picture;
  try {
    Image2->Picture->LoadFromFile(path);
  } catch (const std::exception& e) {
    Image2->Visible = false;
    Application->ShowException(e);
  }
}

void Tformularymain::open_palette_panel(const char* panel, TControl* button) {
  // Works out a screen position from the window, the panel holding the button and the button
  // itself. With the window at 100, 100 and the first keypad key (4, 12 in Panel2 at 284, 26),
  // left is 100 + 284 + 4 + 2 = 390 and top is 100 + 12 + 24 + 26 + 22 = 184. A button placed
  // directly on the form adds no panel offset, since the form's own position is already counted.
  const TControl* group = button->Parent;
  const int group_left = group && group != this ? group->Left : 0, group_top = group && group != this ? group->Top : 0;
  const int left = Left + group_left + button->Left + 2;
  const int top = Top + button->Top + button->Height + group_top + 22;
  palette->open_panel(panel, left, top);
}

// ---- the live typesetting

void Tformularymain::Memo1Change(TObject*) {
  // A fresh MathCal for each run, so no tree or failure state carries over from the previous text.
  // It takes the page's locale when there is a page.
  MathCal m = world ? MathCal(*world->ports.locale) : MathCal();
  formula_error = 0;
  const AnsiString text = MathCal::remove_spaces(formula_text());
  if (text.IsEmpty()) {
    // Nothing to typeset is no error: the OK checks judge an empty input.
    Image1->Picture->Bitmap->SetSize(0, 0);
    Image1->SetBounds(Image1->Left, Image1->Top, 0, 0);
    return;
  }
  // These checks work on the typed notation and must pass before the conversion. On failure the
  // method returns without touching Image1, so the last good picture stays visible while the user
  // is in the middle of typing.
  if (!m.check_brackets(text, 1) || !m.check_functions(text, 1) || !m.check_separators(text, 1) ||
      !m.check_after_brackets(text, 1) || !m.check_special_forms(text, 1)) {
    formula_error = 1;
    return;
  }
  const AnsiString converted = m.to_function_notation(text);
  Memo2->Lines->SetText(converted);
  // The separators are checked again because parse reads the converted text, not the typed one.
  if (!m.check_separators(converted, 1)) {
    formula_error = 1;
    return;
  }
  // From here on the tree belongs to this method: each way out below has to pass through
  // free_tree.
  m.root = m.parse(converted);
  if (!m.root || m.job_failed()) {
    if (m.root) m.free_tree(m.root);
    formula_error = 1;
    return;
  }
  m.link_parents(m.root);
  TBitmap* bitmap = Image1->Picture->Bitmap;
  TCanvas* canvas = bitmap->Canvas;
  // The font must be set before measuring, since the box sizes depend on it. Measuring runs on the
  // bitmap's canvas before the bitmap has its final size, because that size comes from the root's
  // box.
  canvas->Font->Assign(*Font_Label->Font);
  m.bracket_count = 0;
  m.measure_heights(m.root, canvas);
  m.measure_widths(m.root, canvas);
  const int w = m.root->box_width, h = m.root->box_height;
  if (m.job_failed() || w <= 0 || h <= 0) {
    m.free_tree(m.root);
    formula_error = 1;
    return;
  }
  // Five pixels of margin on each side. A side is centred only when it is smaller than the frame:
  // with a box 87 wide, pw is 97 and left is (277 - 97) / 2 = 90.
  const int pw = w + 10, ph = h + 10;
  bitmap->SetSize(pw, ph);
  int left = Image1->Left, top = Image1->Top;
  if (pw < GroupBox2->Width) left = (GroupBox2->Width - pw) / 2;
  if (ph < GroupBox2->Height) top = (GroupBox2->Height - ph) / 2;
  Image1->SetBounds(left, top, pw, ph);
  // Pen and brush share the button colour, so the rectangle wipes the previous picture without
  // leaving a border. Afterwards the brush is cleared so that text does not paint a background of
  // its own.
  canvas->Brush->Style = bsSolid;
  canvas->Brush->Color = clBtnFace;
  canvas->Pen->Color = clBtnFace;
  canvas->Rectangle(0, 0, pw, ph);
  canvas->Pen->Color = clBlack;
  canvas->Brush->Style = bsClear;
  m.cursor_x = 5;
  // Drawing starts at the vertical middle of the picture, not at its top: a box 30 high gives a
  // picture 40 high and a start at 20.
  m.cursor_y = h / 2 + 5;
  const TColor c = Font_Label->Font->Color;
  m.text_color = m.bracket_color = m.condition_color = m.operator_color = m.function_color = m.script_color = c;
  m.draw_tree(m.root, canvas);
  m.free_tree(m.root);
  m.root = nullptr;
}

// ---- the keys and commands

void Tformularymain::SpeedButton45Click(TObject*) {
  shift_on = shift_on ? 0 : 1;
  // A speed button stays down only as a member of a group, so GroupIndex has to be set before
  // Down. Group 0 turns it back into an ordinary push button.
  SpeedButton45->GroupIndex = shift_on ? 12 : 0;
  SpeedButton45->Down = shift_on != 0;
}

void Tformularymain::SpeedButton44Click(TObject*) { Memo1->StepCaret(-1); }
void Tformularymain::SpeedButton41Click(TObject*) { Memo1->StepCaret(1); }

void Tformularymain::SpeedButton30Click(TObject*) {
  Memo1->Lines->Clear();
  Memo1->SelStart = 0;
  // Called directly so that the preview and formula_error are reset for the empty input without
  // relying on the memo's own event.
  Memo1Change(nullptr);
}

// The memo's change event typesets what the deletion leaves.
void Tformularymain::SpeedButton37Click(TObject*) { Memo1->DeleteBack(); }

void Tformularymain::BitBtn6Click(TObject*) {
  FontDialog1->Font->Assign(*Font_Label->Font);
  // After a cancelled dialog the output font is unchanged, and the typesetting below merely
  // repeats the same picture.
  if (FontDialog1->Execute()) Font_Label->Font->Assign(*FontDialog1->Font);
  Memo1Change(nullptr);
}

void Tformularymain::BitBtn8Click(TObject*) {
  // Set first so that each refusal below leaves the window open; only the end of the method sets
  // mrOk.
  ModalResult = mrNone;
  if (formula_error == 1) {
    ShowMessage(tr(225, "你输入的公式有误，请检查后再添加！"));
    return;
  }
  if (mode != Mode::LABEL) {
    // Names are checked against the page; without one only numbers and
    // functions are known.
    World blank;
    // blank has to live as long as w, which may refer to it; that is why it is declared outside
    // the check.
    World& w = world ? *world : blank;
    if (!check_simple_expression(w, "", input_text(), mode == Mode::CURVE ? 1 : 0, true)) {
      ShowMessage(tr(227, "你输入要计算的表达式中含有未知的变量，请检查后再添加！"));
      return;
    }
  }
  // A hidden point count is not judged, so a leftover value from an earlier curve cannot block a
  // label or a calculation.
  if (Edit5->Visible) {
    int n = 0;
    if (!calc::read_whole(Edit5->Text, n)) {
      ShowMessage(tr(229, "你输入的点的数目不是数字，请重新输入！"));
      Edit5->SetFocus();
      return;
    }
    if (n < 1 || n > MAX_SAMPLES) {
      ShowMessage(tr(0, "点的数目应在1到100000之间，请重新输入！"));
      Edit5->SetFocus();
      return;
    }
  }
  accepted = true;
  ModalResult = mrOk;
}

void Tformularymain::BitBtn4Click(TObject*) {
  accepted = false;
  ModalResult = mrCancel;
}

void Tformularymain::FormShow(TObject*) {
  // Cleared on each showing because the window is reused: if it is closed without OK, the host
  // must not find the flag of an earlier use.
  accepted = false;
  Panel3->Visible = false;
  // Any other kind leaves the caption as it is. The key inserts its caption, so this also changes
  // what it types.
  if (decimal_kind == 1) decimal_key->Caption = ".";
  if (decimal_kind == 2) decimal_key->Caption = ",";
  // The host may have changed the input or the page since the last typesetting, and OK relies on
  // formula_error being up to date.
  Memo1Change(nullptr);
  Memo1->SetFocus();
}

void Tformularymain::FormActivate(TObject*) {
  Memo1->SetFocus();
  // Going back to the editor, for instance by clicking into it, closes an open palette.
  if (palette->Visible) palette->Close();
}

}  // namespace geomsim

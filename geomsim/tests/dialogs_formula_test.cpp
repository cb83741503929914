// The formula editor: what its keys and palette insert and where they leave
// the caret, the live typesetting's preview, and what OK accepts in each
// request; the hosts' view through the dialogs port.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/formula/operator_palette.h"
#include "geomsim/expr/math_cal.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/var.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

// One key press in an empty editor and what it must leave; caret and selection are as the editor
// reports them, with the caret at the start of the selection.
struct KeyCase {
  const char* key;  // hint or caption of a keypad key
  bool shift;
  const char* text;
  int caret;  // characters
  int selected;
};

TEST(FormulaEditorTest, KeysInsertTheirTemplatesAndPlaceTheCaret) {
  // A selected placeholder and a bare caret both occur, even among similar templates: "P(n;k)" has
  // its n selected at 2, while "C(n;k)" has the caret after the n, at 3.
  const KeyCase cases[] = {
      {"正弦函数", false, "sin(x)", 4, 1},
      {"正弦函数", true, "arcsin(x)", 7, 1},
      {"9", true, "C(n;k)", 3, 0},
      {"8", true, "P(n;k)", 2, 1},
      {"n次方根", false, "ext(x;n)", 4, 1},
      {"指数", true, "log(a;b)", 4, 1},
      {"小括号", false, "()", 1, 0},
      {"绝对值", true, "{}", 1, 0},
      {"7", true, "!", 1, 0},
      {"3", false, "3", 1, 0},
  };
  for (const KeyCase& c : cases) {
    Tformularymain e(nullptr);
    if (c.shift) e.SpeedButton45Click(nullptr);
    ASSERT_NE(e.key(c.key), nullptr) << c.key;
    e.key(c.key)->Click();
    EXPECT_EQ(e.input_text(), AnsiString(c.text)) << c.key;
    EXPECT_EQ(e.caret_chars(), c.caret) << c.key;
    EXPECT_EQ(e.selection_chars(), c.selected) << c.key;
  }
}

TEST(FormulaEditorTest, ASelectionIsReplacedAndStepsCountCharacters) {
  Tformularymain e(nullptr);
  e.set_input("a+b");
  // The new text takes the place of the b, and the x inside it is selected, so the steps back are
  // counted from the end of the insertion.
  e.set_caret_chars(2, 1);  // the b
  e.key("正弦函数")->Click();
  EXPECT_EQ(e.input_text(), AnsiString("a+sin(x)"));
  EXPECT_EQ(e.Memo1->SelText, AnsiString("x"));

  // "∞" is one character: eight steps back from the end select the first ";".
  e.set_input("");
  // The template has 13 characters when ∞ counts as one, so 13 - 8 = 5.
  e.insert_template("lim(x;∞;f(x))", 8, 1);
  EXPECT_EQ(e.Memo1->SelText, AnsiString(";"));
  EXPECT_EQ(e.caret_chars(), 5);

  // Backspace takes the whole two-byte character before the caret.
  e.set_input("2∞");
  e.SpeedButton37Click(nullptr);
  EXPECT_EQ(e.input_text(), AnsiString("2"));
  EXPECT_EQ(e.caret_chars(), 1);
  e.SpeedButton37Click(nullptr);
  // The press before took the "2", so this one meets an empty input and must do nothing.
  e.SpeedButton37Click(nullptr);  // nothing before the caret
  EXPECT_EQ(e.input_text(), AnsiString(""));

  // The arrows collapse a selection and move one character.
  e.set_input("a∞b");
  e.set_caret_chars(1, 2);
  // The selection covers positions 1 to 3. The caret ends at 2, one step from the selection's
  // start and not from its end.
  e.SpeedButton41Click(nullptr);
  EXPECT_EQ(e.caret_chars(), 2);
  EXPECT_EQ(e.selection_chars(), 0);
  e.SpeedButton44Click(nullptr);
  // Two steps lead from 2 to 0: the first passes the ∞ as a whole, the second the a.
  e.SpeedButton44Click(nullptr);
  EXPECT_EQ(e.caret_chars(), 0);
}

TEST(FormulaEditorTest, ShiftStaysUntilReleased) {
  DialogForms forms;
  Tformularymain& e = forms.formula();
  e.SpeedButton45Click(nullptr);
  EXPECT_EQ(e.shift_on, 1);
  EXPECT_TRUE(e.SpeedButton45->Down);
  forms.release_formula_shift();
  EXPECT_EQ(e.shift_on, 0);
  EXPECT_FALSE(e.SpeedButton45->Down);
  // Releasing sets the state instead of toggling it. A toggle would switch Shift on again here.
  forms.release_formula_shift();  // released stays released
  EXPECT_EQ(e.shift_on, 0);
}

TEST(FormulaEditorTest, PaletteButtonsInsertTheEnginesForms) {
  struct Case {
    const char* key;
    const char* panel;
    const char* button;
    const char* text;
    int caret, selected;
  };
  const Case cases[] = {
      {"特殊字母", "teshuzimu", "ρ", "r ", 2, 0}, {"特殊字母", "teshuzimu", "f(x,y)", "f(x;y)", 6, 0},
      {"特殊字母", "teshuzimu", "Φ", "Φ", 1, 0},  {"正割", "sec", "csc(x)", "csc(x)", 4, 1},
      {"大于", "dayu", ">=", ">=", 2, 0},         {"乘号", "chenghao", "xy", "*", 1, 0},
  };
  for (const Case& c : cases) {
    Tformularymain e(nullptr);
    // The panel is opened by its own key here, so the link from key to panel is tested along with
    // the button.
    e.key(c.key)->Click();
    ASSERT_TRUE(e.palette->panel(c.panel)->Visible) << c.panel;
    EXPECT_TRUE(e.palette->Visible);
    ASSERT_NE(e.palette->button(c.panel, c.button), nullptr) << c.button;
    e.palette->button(c.panel, c.button)->Click();
    EXPECT_EQ(e.input_text(), AnsiString(c.text)) << c.button;
    EXPECT_EQ(e.caret_chars(), c.caret) << c.button;
    EXPECT_EQ(e.selection_chars(), c.selected) << c.button;
    e.palette->Close();
  }
  // The sub- and superscript panel selects the i of "tab(i;j;x)".
  Tformularymain e(nullptr);
  e.open_palette_panel("biaohao", e.key("sin"));
  EXPECT_FALSE(e.palette->panel("sec")->Visible);
  // The button is found by its caption here; a picture button is looked up by its hint.
  e.palette->button("biaohao", "x_i^j")->Click();
  EXPECT_EQ(e.input_text(), AnsiString("tab(i;j;x)"));
  EXPECT_EQ(e.Memo1->SelText, AnsiString("i"));
}

// The root's box in the editor's output font, measured apart from the editor.
void measured(const char* infix, int& w, int& h) {
  // The bitmap merely lends a canvas for measuring text. Its size has no bearing on the result, as
  // nothing is drawn.
  TBitmap b(10, 10);
  // Font name and height must equal those of the editor's output. With another font the boxes
  // would differ and the preview test would fail for no fault of the layout.
  b.Canvas->Font->Name = "Times New Roman";
  b.Canvas->Font->Height = 21;
  MathCal m;
  // The parser is given function notation, so the spaces are removed and the infix text is
  // converted before it is called.
  m.root = m.parse(m.to_function_notation(MathCal::remove_spaces(infix)));
  m.link_parents(m.root);
  m.bracket_count = 0;
  m.measure_heights(m.root, b.Canvas);
  m.measure_widths(m.root, b.Canvas);
  // The sizes are copied out before the tree is freed; the root must not be read after that.
  w = m.root->box_width;
  h = m.root->box_height;
  m.free_tree(m.root);
}

TEST(FormulaEditorTest, PreviewIsTheFormulaWithAMarginCentredWhenSmaller) {
  Tformularymain e(nullptr);
  e.set_input("1/(x+1)+sqrt(x)");
  ASSERT_EQ(e.formula_error, 0);
  int w = 0, h = 0;
  measured("1/(x+1)+sqrt(x)", w, h);
  // A margin of 5 on each side adds 10 to both width and height.
  EXPECT_EQ(int(e.Image1->Width), w + 10);
  EXPECT_EQ(int(e.Image1->Height), h + 10);
  EXPECT_EQ(e.Image1->Picture->Bitmap->Width(), w + 10);
  // The preview area is 277 by 177. A picture 97 wide would stand at (277 - 97) / 2 = 90.
  EXPECT_EQ(int(e.Image1->Left), (277 - (w + 10)) / 2);
  EXPECT_EQ(int(e.Image1->Top), (177 - (h + 10)) / 2);
  const int left = e.Image1->Left;

  // Wider than the area: the picture keeps the left it had.
  e.set_input("1/(x+1)+1/(x+2)+1/(x+3)+1/(x+4)+1/(x+5)+1/(x+6)+1/(x+7)+1/(x+8)");
  // The long sum must be valid, or the editor would keep the former picture and the width check
  // would say nothing about the new one.
  ASSERT_EQ(e.formula_error, 0);
  EXPECT_GT(int(e.Image1->Width), 277);
  EXPECT_EQ(int(e.Image1->Left), left);

  // An error keeps the last picture.
  const int wide = e.Image1->Width;
  e.set_input("sin(");
  EXPECT_EQ(e.formula_error, 1);
  EXPECT_EQ(int(e.Image1->Width), wide);

  // Only the lines before the first empty one are the formula.
  e.set_input("x+1\r\n\r\nsin(");
  EXPECT_EQ(e.formula_text(), AnsiString("x+1"));
  EXPECT_EQ(e.formula_error, 0);
  // The text after the empty line is left out of the formula but stays in the input. That is why
  // the unfinished "sin(" there causes no error.
  EXPECT_EQ(e.input_text(), AnsiString("x+1\r\n\r\nsin("));
}

TEST(FormulaEditorTest, OkChecksEachRequest) {
  struct Case {
    Tformularymain::Mode mode;
    const char* text;
    const char* points;  // null: the curve controls hidden
    bool accepted;
    const char* message;
  };
  // The same text can pass in one mode and fail in another: "x*2" is refused as a calculation,
  // where x is unknown, and accepted as a curve, where x is the free variable. A label accepts
  // empty text and unknown names. For the point count, "0" is a number out of range, while "2.5"
  // and "9999999999", which is beyond a 32-bit integer, count as no number.
  const Case cases[] = {
      {Tformularymain::Mode::CALCULATION, "sin(", nullptr, false, "你输入的公式有误，请检查后再添加！"},
      {Tformularymain::Mode::CALCULATION, "", nullptr, false, "你输入要计算的表达式中含有未知的变量，请检查后再添加！"},
      {Tformularymain::Mode::CALCULATION, "a+1", nullptr, true, nullptr},
      {Tformularymain::Mode::CALCULATION, "x*2", nullptr, false,
       "你输入要计算的表达式中含有未知的变量，请检查后再添加！"},
      {Tformularymain::Mode::CURVE, "x*2", "200", true, nullptr},
      {Tformularymain::Mode::CURVE, "x*2", "2.5", false, "你输入的点的数目不是数字，请重新输入！"},
      {Tformularymain::Mode::CURVE, "x*2", "0", false, "点的数目应在1到100000之间，请重新输入！"},
      {Tformularymain::Mode::CURVE, "x*2", "9999999999", false, "你输入的点的数目不是数字，请重新输入！"},
      {Tformularymain::Mode::LABEL, "", nullptr, true, nullptr},
      {Tformularymain::Mode::LABEL, "q+1", nullptr, true, nullptr},
  };
  World w;
  // The world knows a single variable, a. It makes "a+1" a valid calculation.
  Var* a = new Var(w, "a", VAR_CALCULATED);
  a->name = "a";
  w.object_list.push_back(a);
  for (const Case& c : cases) {
    seam::MessageBoxResponder boxes;
    Tformularymain e(nullptr);
    // OK checks names against this world and by this mode, so both are set before the button is
    // pressed.
    e.world = &w;
    e.mode = c.mode;
    e.set_input(c.text);
    e.show_curve_controls(c.points != nullptr);
    if (c.points) e.Edit5->Text = c.points;
    e.BitBtn8Click(nullptr);
    EXPECT_EQ(e.accepted, c.accepted) << c.text;
    if (c.message) {
      ASSERT_EQ(boxes.Count(), 1) << c.text;
      EXPECT_EQ(boxes.Last().text, AnsiString(c.message)) << c.text;
    } else {
      // Acceptance must be silent: a case without a message allows no box at all.
      EXPECT_EQ(boxes.Count(), 0) << c.text;
    }
  }
}

TEST(FormulaEditorTest, PortRequestsReadBackTheirFields) {
  World w;
  Var* a = new Var(w, "a", VAR_CALCULATED);
  a->name = "a";
  w.object_list.push_back(a);
  DialogForms forms;
  std::vector<std::string> captions;
  // Takes the message box that the refused request raises, so that it does not wait for a user.
  seam::MessageBoxResponder boxes;
  std::string text = "a+1";
  int shown_height = 0, chosen_height = 0;  // the editor's font as shown, and as the user sets it
  // The callback captures by reference. Changing `text` or `chosen_height` between the requests
  // therefore steers what this one driver types and sets in the next dialog.
  seam::ModalDriver driver([&](TForm& f) {
    captions.push_back(f.Caption().str());
    auto& e = static_cast<Tformularymain&>(f);
    // Read before the next line may change it, so it holds the font that the request brought
    // along.
    shown_height = e.Font_Label->Font->Height;
    // Zero means that the user leaves the font alone; the first three requests run that way.
    if (chosen_height) e.Font_Label->Font->Height = chosen_height;
    e.set_input(text.c_str());
    e.BitBtn8Click(nullptr);
  });
  FormulaRequest calc;
  calc.kind = FormulaRequest::CALCULATION;
  forms.formula_editor(w, calc);
  EXPECT_TRUE(calc.accepted);
  EXPECT_EQ(calc.text, AnsiString("a+1"));
  EXPECT_EQ(calc.variables, (std::vector<AnsiString>{"a"}));

  text = "a*x";
  FormulaRequest curve;
  curve.kind = FormulaRequest::EDIT_CURVE;
  curve.samples = 321;
  curve.line_type = 0;
  curve.font.height = 30;
  forms.formula_editor(w, curve);
  EXPECT_TRUE(curve.accepted);
  EXPECT_EQ(curve.samples, 321);
  EXPECT_EQ(curve.line_type, 0);
  EXPECT_EQ(curve.font.height, 30);
  // Only the world's variables are reported: "a*x" gives a, and the curve's own x is not listed.
  EXPECT_EQ(curve.variables, (std::vector<AnsiString>{"a"}));
  // Afterwards the window is the plain editor again.
  EXPECT_FALSE(forms.formula().Edit5->Visible);
  EXPECT_EQ(forms.formula().Caption, AnsiString("公式编辑器"));

  text = "b";  // unknown: refused, the request stays unaccepted
  FormulaRequest refused;
  refused.kind = FormulaRequest::NEW_CURVE;
  // A marker text: a refused request must hand back the caller's text and not the "b" that was
  // typed.
  refused.text = "kept";
  forms.formula_editor(w, refused);
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.text, AnsiString("kept"));
  // One caption for each request so far, in order. Editing a curve and creating one share the same
  // title.
  EXPECT_EQ(captions, (std::vector<std::string>{"表达式计算", "标准函数", "标准函数"}));

  // The properties command's request goes through the same window.
  text = "2*x";
  FormPropertyDialogs property(forms, w);
  FormulaEditorRequest q;
  q.text = "x";
  q.samples = 50;
  q.line_type = 1;
  q.font.height = 33;
  chosen_height = 44;
  property.formula_editor(q);
  EXPECT_TRUE(q.accepted);
  EXPECT_EQ(q.text, AnsiString("2*x"));
  EXPECT_EQ(q.samples, 50);
  // The curve's font is the one shown, and the one chosen comes back.
  EXPECT_EQ(shown_height, 33);
  // The request came with 33 and the driver set 44, so the value returned shows that the choice is
  // read back and not just the input repeated.
  EXPECT_EQ(q.font.height, 44);
}

TEST(FormulaEditorTest, DecimalKeyFollowsTheLocale) {
  for (int kind : {1, 2}) {
    Tformularymain e(nullptr);
    // The kind is set before FormShow, as the editor would be prepared before it appears: 1 gives
    // the point and 2 the comma.
    e.decimal_kind = kind;
    e.FormShow(nullptr);
    e.key("小数点")->Click();
    EXPECT_EQ(e.input_text(), AnsiString(kind == 1 ? "." : ","));
  }
}

TEST(FormulaEditorTest, ExportNamesAndWritesTheBitmap) {
  struct Case {
    const char* chosen;
    const char* written;
  };
  // Only an ending ".bmp", in any letter case, counts as the extension. In "f.bmp.txt" it stands
  // in the middle, so another is added, and the dot in "dir.v/f" belongs to the folder.
  const Case cases[] = {
      {"f", "f.bmp"},
      {"f.BMP", "f.BMP"},
      {"f.bmp.txt", "f.bmp.txt.bmp"},
      {"dir.v/f", "dir.v/f.bmp"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tformularymain::bitmap_name(c.chosen), AnsiString(c.written)) << c.chosen;

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_formula_export_" + std::to_string(getpid()));
  // Clears what an earlier process with the same number may have left, so that the check for the
  // missing "bad.bmp" starts from an empty folder.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Tformularymain e(nullptr);
  e.set_input("sin(");
  EXPECT_FALSE(e.export_bitmap((dir / "bad").string().c_str()));
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.bmp"));
  e.set_input("sqrt(x)");
  ASSERT_TRUE(e.export_bitmap((dir / "good").string().c_str()));
  TBitmap back;
  back.LoadFromFile((dir / "good.bmp").string().c_str());
  // Reading the file back compares it with the preview, so the export must have the preview's
  // size, margin included.
  EXPECT_EQ(back.Width(), int(e.Image1->Width));
  EXPECT_EQ(back.Height(), int(e.Image1->Height));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace geomsim

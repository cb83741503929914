// The formula editor's second key group, its category bar and the operator
// palette: what each key and button inserts, where it leaves the caret, the
// examples it shows, and that every template passes the editor's check once
// its placeholders are filled in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/formula/matrix_size.h"
#include "geomsim/dialogs/formula/operator_palette.h"
#include "platform/testing/commands.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

// The editor with its example pictures beside it and, when `open`, the
// example area open.
void use_examples(Tformularymain& e, bool open) {
  // The folder is set, with its trailing slash, before a test presses a key, because the example
  // pictures are loaded from below it.
  e.program_folder = std::string(LAB_RES_DIR "/").c_str();
  // BitBtn10Click toggles the area, so it is pressed only when the present state differs from the
  // wanted one. An unconditional press would close an area that is already open.
  if (open != e.example_open()) e.BitBtn10Click(nullptr);
}

// Loads the shipped file a second time, apart from the editor, and returns its width. The tests
// tell which picture the editor shows by comparing this width with that of Image2's bitmap.
int shipped_width(const char* picture) {
  TBitmap b;
  b.LoadFromFile((std::string(LAB_RES_DIR) + "/tubiaolizi/" + picture).c_str());
  return b.Width();
}

// What a key or button left: input, caret, selection, example caption and
// the example picture (null: hidden).
struct Outcome {
  const char* text;
  // Both count characters, not bytes, and the caret is the start of the selection. In "vec(AB)"
  // the values 4 and 2 mean that the caret stands after "vec(" and "AB" is selected.
  int caret, selected;
  const char* example;
  // Three cases: null expects Image2 hidden, a file name expects it visible with that file's
  // width, and an empty string expects it visible without any width being compared.
  const char* picture;
};

// Compares the whole visible state after one action. EXPECT is used throughout, so one mismatch
// does not hide the others, and `what` names the key or button in each message.
void expect_outcome(const Tformularymain& e, const Outcome& o, const std::string& what) {
  EXPECT_EQ(e.input_text(), AnsiString(o.text)) << what;
  EXPECT_EQ(e.caret_chars(), o.caret) << what;
  EXPECT_EQ(e.selection_chars(), o.selected) << what;
  EXPECT_EQ(e.Label1->Caption(), AnsiString(o.example)) << what;
  EXPECT_EQ(e.Image2->Visible, o.picture != nullptr) << what;
  // The null test must come first, since the second test reads the first character. The empty
  // string stops here too, as there is no file whose width could be loaded.
  if (o.picture && *o.picture) { EXPECT_EQ(e.Image2->Picture->Bitmap->Width(), shipped_width(o.picture)) << what; }
}

TEST(FormulaKeysTest, SecondGroupKeysInsertTheirTemplatesWithExamples) {
  struct Case {
    const char* key;
    bool shift;
    Outcome o;  // with the example area open
  };
  // Most templates leave a placeholder selected, so that typing replaces it. In "derive(y;x)" the
  // seven characters of "derive(" come first, so caret 7 with one selected character is the y. In
  // "sum(i=0;n;x_ _i)" caret 6 is the 0, the lower bound. The plain symbols have no placeholder
  // and leave the caret behind them.
  const Case cases[] = {
      {"极限", false, {"lim(x;∞;f(x))", 5, 1, "lim(x;∞;f(x))", "lim.bmp"}},
      {"向量", true, {"vec(AB)", 4, 2, "vec(AB)", "xiangliang.bmp"}},
      {"求和", false, {"sum(i=0;n;x_ _i)", 6, 1, "sum(i=0;n;x_ _i)", "qiuhe.bmp"}},
      {"求和", true, {"prod(i=0;n;x_ _i)", 7, 1, "prod(i=0;n;x_ _i)", "qiuji.bmp"}},
      {"取余，百分号", false, {"%", 1, 0, "", nullptr}},
      {"取余，百分号", true, {"‰", 1, 0, "", nullptr}},
      {"垂直", true, {"∥", 1, 0, "", nullptr}},
      {"全等", false, {"≌", 1, 0, "", nullptr}},
      {"全等", true, {"∽", 1, 0, "", nullptr}},
      {"导数", false, {"derive(y;x)", 7, 1, "derive(y;x)", "daoshu2.bmp"}},
      {"导数", true, {"pderive(y;x)", 8, 1, "pderive(y;x)", "daoshu1.bmp"}},
      {"有条件的单个函数", false, {"f(x)=con(1;x;x>0)", 9, 1, "f(x)=con(1;x;x>0)", "danhang.bmp"}},
      // The system's example shows its text; the picture is made visible
      // without one being loaded.
      {"方程组",
       false,
       {"lak(3;x_1+x_2+x_3=3:3*x_1+5*x_2=9:2*x_2-6*x_3=-3)", 4, 1, "lak(3;x_1+x_2+x_3=3:3*x_1+5*x_2=9:2*x_2-6*x_3=-3)",
        ""}},
      {"平方根", false, {"sqrt(x)", 5, 1, "sqrt(x)", "kaipingfanggen.bmp"}},
      {"平方根", true, {"cub(x;2)", 4, 1, "", nullptr}},
      {"幂指数", true, {"ln(x)", 3, 1, "ln(x)", "ln.bmp"}},
      {"以10为底的指数", true, {"lg(x)", 3, 1, "lg(x)", "lg.bmp"}},
  };
  // Each case gets a new editor, so text, Shift and example of the previous key cannot leak into
  // the next expectation.
  for (const Case& c : cases) {
    Tformularymain e(nullptr);
    use_examples(e, true);
    // Shift goes on before the key is pressed, because the key chooses between its two templates
    // at the moment of the click.
    if (c.shift) e.SpeedButton45Click(nullptr);
    // ASSERT rather than EXPECT, because the next line dereferences the key. A wrong hint then
    // ends the test with the hint's name instead of a crash.
    ASSERT_NE(e.key(c.key), nullptr) << c.key;
    e.key(c.key)->Click();
    expect_outcome(e, c.o, std::string(c.key) + (c.shift ? " shift" : ""));
    EXPECT_EQ(e.shift_on, c.shift ? 1 : 0) << "no template key changes the Shift state";
  }
  // With the area closed the caption is still set but no picture loads.
  Tformularymain e(nullptr);
  // A new editor starts with the area closed, so this call only sets the folder. The picture could
  // be found, and its absence below is therefore due to the closed area.
  use_examples(e, false);
  e.key("极限")->Click();
  EXPECT_EQ(e.Label1->Caption(), AnsiString("lim(x;∞;f(x))"));
  EXPECT_FALSE(e.Image2->Visible);
}

// The two keys are pressed over a state in which any effect would show: a text, a selection inside
// it, an example caption and a loaded picture. All of these must survive, with and without Shift.
TEST(FormulaKeysTest, PiecewiseAndIntegralKeysChangeNothing) {
  for (const char* key : {"含有条件的多函数", "积分"}) {
    for (bool shift : {false, true}) {
      Tformularymain e(nullptr);
      use_examples(e, true);
      e.key("极限")->Click();
      // Selects "m(x", a place where the limit key does not leave the caret by itself. An
      // insertion, a moved caret or a lost selection would each change the outcome.
      e.set_caret_chars(2, 3);
      // Shift is switched on after the limit key, so that the limit template is inserted by the
      // unshifted key in both rounds and the expected text can be the same.
      if (shift) e.SpeedButton45Click(nullptr);
      e.key(key)->Click();
      expect_outcome(e, {"lim(x;∞;f(x))", 2, 3, "lim(x;∞;f(x))", "lim.bmp"}, key);
    }
  }
}

TEST(FormulaKeysTest, SecondGroupIsHiddenWhenShownAndItsKeysReplaceASelection) {
  Tformularymain e(nullptr);
  // Panel3 is made visible first. Otherwise the check below could pass merely because the panel
  // had been hidden all along, without FormShow doing anything.
  e.Panel3->Visible = true;
  e.FormShow(nullptr);
  EXPECT_FALSE(e.Panel3->Visible);
  EXPECT_FALSE(e.Panel1->Visible);
  EXPECT_TRUE(e.Panel2->Visible);
  e.set_input("1+∞+2");
  e.set_caret_chars(2, 1);  // the ∞
  e.key("导数")->Click();
  EXPECT_EQ(e.input_text(), AnsiString("1+derive(y;x)+2"));
  EXPECT_EQ(e.Memo1->SelText, AnsiString("y"));
  // The caret counts from the start of the whole input: two characters of "1+" and seven of
  // "derive(" give 9, the position of the y.
  EXPECT_EQ(e.caret_chars(), 9);
}

// The matrix and determinant keys share one size dialog, which is why its captions are read for
// both: each key has to set them anew before the dialog appears.
TEST(FormulaKeysTest, MatrixKeysDriveTheSizeDialog) {
  DialogForms forms;
  Tformularymain& e = forms.formula();
  // The key reaches the dialog through this pointer. DialogForms has to have connected it to its
  // own dialog before a key is pressed.
  ASSERT_EQ(e.size_dialog, &forms.matrix_size());
  use_examples(e, true);
  struct Case {
    const char* key;
    // Captions expected in the size dialog: its group box, then the radio buttons for the simple
    // and the complex kind.
    const char *group, *simple, *complex;
    const char* text;
    const char* example;
    const char* picture;
  };
  const Case cases[] = {
      {"矩阵", "创建矩阵", "简单矩阵", "复杂矩阵", "matrix()", MATRIX_EXAMPLE, "juzhen.bmp"},
      {"行列式", "创建行列式", "简单行列式", "复杂行列式", "range()", DETERMINANT_EXAMPLE, "hanglieshi.bmp"},
  };
  for (const Case& c : cases) {
    // One editor serves both cases, so the brackets of the previous case are removed first; the
    // expected text is the complete input.
    e.set_input("");
    // Declared outside the driver's block, because the callback fills them while the dialog is up
    // and they are compared after the key's click has returned.
    AnsiString group, simple, complex;
    {
      // The size dialog cancelled: the brackets stay with the caret between.
      seam::ModalDriver driver([&](TForm& f) {
        // The cast to a reference throws std::bad_cast if some other form came up, so a wrong
        // dialog cannot be mistaken for the size dialog.
        auto& size = dynamic_cast<Tformulary_dimension&>(f);
        group = size.GroupBox1->Caption;
        simple = size.RadioButton1->Caption;
        complex = size.RadioButton2->Caption;
        size.BitBtn2Click(nullptr);
      });
      // The driver must already exist here: the click opens the dialog modally and the callback
      // runs within it. One count means that exactly one dialog appeared.
      e.key(c.key)->Click();
      EXPECT_EQ(driver.Count(), 1) << c.key;
    }
    EXPECT_EQ(group, AnsiString(c.group));
    EXPECT_EQ(simple, AnsiString(c.simple));
    EXPECT_EQ(complex, AnsiString(c.complex));
    // Length() counts bytes, which equals characters here because both texts are ASCII. For
    // "matrix()" it is 8, so the caret is expected at 7, between the brackets.
    const int length = int(AnsiString(c.text).Length());
    expect_outcome(e, {c.text, length - 1, 0, c.example, c.picture}, c.key);
  }
}

// The panels with their sizes and the number of buttons in form order.
TEST(FormulaKeysTest, CategoryKeysOpenTheirPanelsOnMousePress) {
  struct Case {
    const char* hint;
    const char* panel;
    int width, height, buttons;
  };
  const Case cases[] = {
      {"对等关系运算类", "denghao", 73, 73, 9},
      {"括号类", "kuohao", 49, 48, 6},
      {"四则运算次方类", "putongyunsuan", 129, 96, 16},
      {"上下标号类", "biaohao", 119, 25, 3},
      {"三角函数类", "sanjiao", 129, 121, 14},
      {"对数极限类", "duishu", 113, 49, 4},
      {"求和求积类", "heji", 97, 49, 2},
      {"矩阵行列式类", "juzhen", 97, 49, 2},
      {"阶乘指数类", "jiecheng", 121, 28, 3},
      {"排列组合类", "zuhe", 81, 33, 2},
      {"求导积分条件类", "daoshu", 145, 137, 5},
      {"小写特殊符号", "fuhao1", 73, 169, 21},
      {"大写特殊符号", "fuhao2", 73, 145, 18},
      {"集合", "jihe", 121, 129, 17},
  };
  // One editor is used for all categories, so the test also covers changing from one panel to the
  // next. The palette is closed before each press so that its visibility shows what that press
  // did.
  Tformularymain e(nullptr);
  for (const Case& c : cases) {
    for (bool arrow : {false, true}) {
      // Each category has two buttons, told apart by `arrow`, and both must open the same panel
      // with the same size.
      TSpeedButton* b = e.category(c.hint, arrow);
      ASSERT_NE(b, nullptr) << c.hint;
      // The buttons of the set category are hidden, yet the dispatched press below still opens
      // their panel, so the panel stays covered by the test.
      EXPECT_EQ(b->Visible, std::string(c.panel) != "jihe") << c.hint;
      e.palette->Close();
      b->Click();  // a click alone opens nothing
      EXPECT_FALSE(e.palette->Visible) << c.hint;
      // Opening hangs on the mouse press, not on the click. The event is dispatched directly: left
      // button, no shift state, at point 2,2 of the button.
      b->DispatchMouseDown(mbLeft, 0, 2, 2);
      ASSERT_TRUE(e.palette->Visible) << c.hint;
      // Goes through all panels, not just the wanted one, because a panel left visible from the
      // previous category would share the palette with it.
      for (const std::string& name : e.palette->panel_names())
        EXPECT_EQ(e.palette->panel(name.c_str())->Visible, name == c.panel) << c.hint << " " << name;
      TPanel* p = e.palette->panel(c.panel);
      EXPECT_TRUE(p->Enabled);
      // The palette takes the size of the panel it shows, so these numbers change from case to
      // case, for example 73 by 73 for "denghao" and 119 by 25 for "biaohao".
      EXPECT_EQ(int(e.palette->ClientWidth), c.width) << c.panel;
      EXPECT_EQ(int(e.palette->ClientHeight), c.height) << c.panel;
      EXPECT_EQ(int(e.palette->buttons(c.panel).size()), c.buttons) << c.panel;
    }
  }
  // The keys of the two key groups that open panels.
  const std::pair<const char*, const char*> opened[] = {
      {"正割", "sec"},           {"乘号", "chenghao"},       {"大于", "dayu"},
      {"特殊字母", "teshuzimu"}, {"特殊符号", "teshufuhao"}, {"上下标", "biaohao"},
  };
  for (const auto& [hint, panel] : opened) {
    // Closed first, so that a palette still open from the previous key cannot satisfy the checks.
    e.palette->Close();
    e.key(hint)->Click();
    EXPECT_TRUE(e.palette->Visible) << hint;
    EXPECT_TRUE(e.palette->panel(panel)->Visible) << hint;
  }
  // Fourteen category panels, and five that only the keys in the second list open: "sec",
  // "chenghao", "dayu", "teshuzimu" and "teshufuhao". "biaohao" stands in both lists and counts
  // once.
  EXPECT_EQ(e.palette->panel_names().size(), 19u);
}

struct ButtonCase {
  const char* panel;
  const char* button;  // caption, or hint of a picture button
  Outcome o;           // with the example area open
  // True where the picture loads only while the example area is open. The other buttons load
  // theirs in either state; the caption is set in both.
  bool only_if_open;
};

TEST(FormulaKeysTest, PaletteButtonsInsertCloseAndShowExamples) {
  // Unlike the keys, many palette templates leave a bare caret and no selection. "vec(AB)" has it
  // at 6, before the closing bracket, and "log(a;b)" at 5, after the a. In the long "lak" form 24
  // is the position just after the first "con(...)" group. The palette and a key can thus insert
  // the same text with different carets.
  const ButtonCase cases[] = {
      {"denghao", "不等于", {"≠", 1, 0, "", nullptr}, false},
      {"denghao", "→", {"vec(AB)", 6, 0, "vec(AB)", "xiangliang.bmp"}, false},
      {"kuohao", "绝对值", {"abs()", 4, 0, "", nullptr}, false},
      {"kuohao", "大括号", {"{}", 1, 0, "", nullptr}, false},
      {"putongyunsuan", "乘号", {"×", 1, 0, "", nullptr}, false},
      {"putongyunsuan", "n次方", {"cub(x;n)", 5, 0, "cub(x;n)", "cifangyunsuan.bmp"}, false},
      {"putongyunsuan", "n次方根", {"ext(x;n)", 5, 0, "ext(x;n)", "kaifang.bmp"}, false},
      {"putongyunsuan", "平方根", {"sqrt(x)", 6, 0, "sqrt(x)", "kaipingfanggen.bmp"}, true},
      {"putongyunsuan", "千分号", {"‰", 1, 0, "", nullptr}, false},
      {"putongyunsuan", "xy", {"*", 1, 0, "", nullptr}, false},
      {"biaohao", "上下标", {"tab(i;j;x)", 4, 1, "tab(i;j;x)", "shangxiabiao.bmp"}, true},
      {"biaohao", "上标", {"tab(i;;x)", 4, 1, "tab(i;;x)", "shangbiao.bmp"}, true},
      {"biaohao", "下标", {"tab(;j;x)", 5, 1, "tab(;j;x)", "xiabiao.bmp"}, true},
      {"sanjiao", "tg(x)", {"tan(x)", 5, 0, "", nullptr}, false},
      {"sanjiao", "arcctg(x)", {"arccot(x)", 8, 0, "", nullptr}, false},
      {"sanjiao", "th(x)", {"th(x)", 3, 1, "", nullptr}, false},
      {"duishu", "lg(x)", {"lg(x)", 4, 0, "lg(x)", "lg.bmp"}, false},
      {"duishu", "以a为底的对数", {"log(a;b)", 5, 0, "log(a;b)", "log.bmp"}, false},
      // Seven presses back from the end leave the caret before the ∞.
      {"duishu", "极限", {"lim(x;∞;f(x))", 6, 0, "lim(x;∞;f(x))", "lim.bmp"}, false},
      {"heji", "求积", {"prod(i=0;n;x_ _i)", 8, 0, "prod(i=0;n;x_ _i)", "qiuji.bmp"}, false},
      {"jiecheng", "n !", {"!", 1, 0, "", nullptr}, false},
      {"jiecheng", "指数", {"ind(a;x)", 7, 0, "", nullptr}, false},
      {"daoshu", "偏导数", {"pderive(y;x)", 9, 0, "pderive(y;x)", "daoshu1.bmp"}, false},
      {"daoshu", "积分", {"ing1(a:b;x;x)", 8, 0, "ing1(a:b;x;x)", "jifen.bmp"}, false},
      {"daoshu",
       "含有条件的多函数",
       {"lak(3;con(2;x+1;x>0:x<3):con(2;x-1;x>3:x<5):con(1;sqrt(x);x>6))", 24, 0,
        "lak(3;con(2;x+1;x>0:x<3):con(2;x-1;x>3:x<5):con(1;sqrt(x);x>6))", "youtiaojian.bmp"},
       false},
      {"daoshu", "有条件的单个函数", {"f(x)=con(1;x;x>0)", 9, 0, "f(x)=con(1;x;x>0)", "danhang.bmp"}, false},
      {"fuhao1", "ρ", {"r ", 2, 0, "", nullptr}, false},
      {"fuhao1", "Γ", {"Γ", 1, 0, "", nullptr}, false},
      {"fuhao2", "Υ", {"⊿", 1, 0, "", nullptr}, false},
      {"fuhao2", "···", {"…", 1, 0, "", nullptr}, false},
      {"fuhao2", "&&", {"&", 1, 0, "", nullptr}, false},
      {"jihe", "有序列", {"<>", 1, 0, "", nullptr}, false},
      {"jihe", "并集", {"unit(i=1,n,x_ _i)", 8, 0, "unit(i=1,n,x_ _i)", "bingji.bmp"}, false},
      {"jihe", "交集", {"inter(i=1,n,x_ _i)", 9, 0, "inter(i=1,n,x_ _i)", "jiaoji.bmp"}, false},
      {"zuhe", "排列", {"P(n;k)", 3, 0, "", nullptr}, false},
      {"zuhe", "组合", {"C(n;k)", 3, 0, "", nullptr}, false},
      {"sec", "sgn(x)", {"sgn(x)", 4, 1, "", nullptr}, false},
      {"chenghao", "·", {"·", 1, 0, "", nullptr}, false},
      {"dayu", "<=", {"<=", 2, 0, "", nullptr}, false},
      {"teshufuhao", "⊿", {"⊿", 1, 0, "", nullptr}, false},
      {"teshufuhao", "···", {"…", 1, 0, "", nullptr}, false},
      {"teshuzimu", "ρ", {"r ", 2, 0, "", nullptr}, false},
      {"teshuzimu", "f(x,y)", {"f(x;y)", 6, 0, "", nullptr}, false},
  };
  for (bool open : {true, false}) {
    for (const ButtonCase& c : cases) {
      Tformularymain e(nullptr);
      use_examples(e, open);
      // Opens the panel directly, without the key or category button it belongs to. That lets one
      // loop reach every panel named in the table.
      e.open_palette_panel(c.panel, e.key("sin"));
      TSpeedButton* b = e.palette->button(c.panel, c.button);
      ASSERT_NE(b, nullptr) << c.panel << " " << c.button;
      b->Click();
      // The table is const and used for both states, so the expectation is copied before it is
      // adapted.
      Outcome o = c.o;
      // Only the picture depends on the area; text, caret and caption are expected unchanged.
      if (!open && c.only_if_open) o.picture = nullptr;
      expect_outcome(e, o, std::string(c.panel) + " " + c.button + (open ? " open" : " closed"));
      EXPECT_FALSE(e.palette->Visible) << c.button;
    }
  }
}

TEST(FormulaKeysTest, PaletteButtonsReplaceASelectionCountingFromTheInsertion) {
  Tformularymain e(nullptr);
  use_examples(e, false);  // the limit's picture loads even so
  e.set_input("a+bc+d");
  e.set_caret_chars(2, 2);  // "bc"
  e.open_palette_panel("duishu", e.key("sin"));
  e.palette->button("duishu", "极限")->Click();
  // The insertion starts at 2 and the template has 13 characters. Seven steps back from its end
  // give 2 + 13 - 7 = 8. Counting back from the end of the whole input, 17 characters long, would
  // give 10, which is behind the ∞.
  EXPECT_EQ(e.input_text(), AnsiString("a+lim(x;∞;f(x))+d"));
  EXPECT_EQ(e.caret_chars(), 8);  // before the ∞
}

TEST(FormulaKeysTest, SetButtonsWithoutActionLeaveEverythingOpen) {
  Tformularymain e(nullptr);
  use_examples(e, true);
  e.key("极限")->Click();
  // Selects "(x", which differs from what the limit key left, so that an idle button resetting the
  // selection would be noticed.
  e.set_caret_chars(3, 2);
  e.open_palette_panel("jihe", e.key("sin"));
  const char* const idle[] = {"空集",   "属于", "不属于",   "并",   "交",   "包含于", "包含",
                              "被掩于", "掩盖", "不包含于", "补集", "任意", "存在",   "省略"};
  // These are 14 of the panel's 17 buttons; the other three, the ordered list and the indexed
  // union and intersection, insert text. The panel is opened once for the whole loop, as an idle
  // button must leave it open.
  for (const char* hint : idle) {
    TSpeedButton* b = e.palette->button("jihe", hint);
    ASSERT_NE(b, nullptr) << hint;
    b->Click();
    expect_outcome(e, {"lim(x;∞;f(x))", 3, 2, "lim(x;∞;f(x))", "lim.bmp"}, hint);
    EXPECT_TRUE(e.palette->Visible) << hint;
  }
}

TEST(FormulaKeysTest, PaletteMatrixWaitsAndDeterminantLeavesTheSizeDialogOpen) {
  DialogForms forms;
  Tformularymain& e = forms.formula();
  Tformulary_dimension& size = forms.matrix_size();
  use_examples(e, true);
  {
    seam::ModalDriver driver([&](TForm& f) {
      EXPECT_EQ(&f, &size);
      // The palette has to be gone before the size dialog comes up, not merely after the insertion
      // is finished.
      EXPECT_FALSE(e.palette->Visible);
      EXPECT_EQ(size.GroupBox1->Caption(), AnsiString("创建矩阵"));
      // The complex kind writes an indexed placeholder for each element, with the sizes taken from
      // the two edit fields before OK.
      size.RadioButton2->Checked = true;
      size.Edit1->Text = "2";
      size.Edit2->Text = "1";
      size.BitBtn1Click(nullptr);
    });
    e.open_palette_panel("juzhen", e.key("sin"));
    e.palette->button("juzhen", "矩阵")->Click();
    EXPECT_EQ(driver.Count(), 1);
  }
  // Sizes 2 and 1 come first, then the elements separated by ":". The first index runs to 2 and
  // the second to 1, which gives the elements 11 and 21.
  EXPECT_EQ(e.input_text(), AnsiString("matrix(2;1;X_ _11:X_ _21)"));
  // Runs the check on the text as it now stands, so that formula_error belongs to the finished
  // matrix and not to an earlier state.
  e.Memo1Change(nullptr);
  EXPECT_EQ(e.formula_error, 0) << "the filled-in matrix typesets";
  EXPECT_EQ(e.Label1->Caption(), AnsiString(MATRIX_EXAMPLE));
  EXPECT_TRUE(e.Image2->Visible);

  e.set_input("");
  e.open_palette_panel("juzhen", e.key("sin"));
  // No ModalDriver is in scope here. The click must return with the dialog still open, whereas the
  // matrix button returns after its dialog has been answered.
  e.palette->button("juzhen", "行列式")->Click();
  // Shown without waiting: the brackets and the example are there while it
  // is still open.
  EXPECT_TRUE(size.Visible);
  EXPECT_FALSE(e.palette->Visible);
  EXPECT_EQ(size.GroupBox1->Caption(), AnsiString("创建行列式"));
  EXPECT_EQ(size.RadioButton1->Caption(), AnsiString("简单行列式"));
  EXPECT_EQ(e.input_text(), AnsiString("range()"));
  EXPECT_EQ(e.caret_chars(), 6);
  EXPECT_EQ(e.Label1->Caption(), AnsiString(DETERMINANT_EXAMPLE));
  EXPECT_EQ(e.Image2->Picture->Bitmap->Width(), shipped_width("hanglieshi.bmp"));
  // Cancelling hides the dialog and leaves the brackets as they were inserted.
  size.BitBtn2Click(nullptr);
  EXPECT_FALSE(size.Visible);
  EXPECT_EQ(e.input_text(), AnsiString("range()"));
}

// Every template of the keys and the palette, with its placeholders as
// inserted or filled in, passes the editor's check; the forms that separate
// arguments with "," do not.
TEST(FormulaKeysTest, EveryTemplatePassesTheEditorsCheck) {
  struct Case {
    const char* text;  // as inserted, or with its placeholders typed
    bool accepted;
  };
  // Symbols that need operands are given some, such as "1%2" for "%" and "2⊿" for "⊿". The refused
  // entries mostly repeat an accepted form with "," in place of ";", so "log(a;b)" passes and
  // "log(a,b)" does not.
  const Case cases[] = {
      {"sin(x)", true},
      {"arccot(x)", true},
      {"ext(x;n)", true},
      {"cub(x;n)", true},
      {"cub(x;2)", true},
      {"sqrt(x)", true},
      {"exp(x)", true},
      {"ln(x)", true},
      {"ind(a;x)", true},
      {"ind(10;x)", true},
      {"log(a;b)", true},
      {"lg(x)", true},
      {"7!", true},
      {"P(n;k)", true},
      {"C(n;k)", true},
      {"(1)", true},
      {"[1]", true},
      {"{1}", true},
      {"abs(x)", true},
      {"abs(1)", true},
      {"lim(x;∞;f(x))", true},
      {"vec(AB)", true},
      {"sum(i=0;n;x_ _i)", true},
      {"prod(i=0;n;x_ _i)", true},
      {"1%2", true},
      {"1‰", true},
      {"a⊥b", true},
      {"a∥b", true},
      {"a≌b", true},
      {"a∽b", true},
      {"derive(y;x)", true},
      {"pderive(y;x)", true},
      {"f(x)=con(1;x;x>0)", true},
      {"lak(3;x_1+x_2+x_3=3:3*x_1+5*x_2=9:2*x_2-6*x_3=-3)", true},
      {"matrix(2;2;1:2:3:4)", true},
      {"range(2;2;1:2:3:4)", true},
      {"tab(i;j;x)", true},
      {"tab(i;;x)", true},
      {"tab(;j;x)", true},
      {"tan(x)", true},
      {"sec(x)", true},
      {"th(x)", true},
      {"ing1(a:b;x;x)", true},
      {"lak(3;con(2;x+1;x>0:x<3):con(2;x-1;x>3:x<5):con(1;sqrt(x);x>6))", true},
      {"a×b", true},
      {"a·b", true},
      {"a*b", true},
      {"a≠b", true},
      {"a>=b", true},
      {"a≡b", true},
      {"a≈b", true},
      {"<1>", true},
      {"r +1", true},
      {"2⊿", true},
      {"f(x;y)", true},
      {"f(x)", true},
      {"Φ+α", true},
      // What the size dialog writes, and the form with "," it once wrote.
      {"range(2;2;X_ _11:X_ _12:X_ _21:X_ _22)", true},
      {"matrix(2,2,1;2;3;4)", false},
      // The listed forms the check refuses.
      {"cub(x,n)", false},
      {"ext(x,n)", false},
      {"log(a,b)", false},
      {"lim(x,∞,f(x))", false},
      {"sum(i=0,n,x_ _i)", false},
      {"prod(i=0,n,x_ _i)", false},
      {"derive(y,x)", false},
      {"pderive(y,x)", false},
      {"ind(a,x)", false},
      {"P(n,k)", false},
      {"C(n,k)", false},
      {"tab(i,j,x)", false},
      {"f(x)=con(1,x,x>0)", false},
      {"ing1(a;b,x,x)", false},
      {"lak(3,x_1+x_2+x_3=3;3*x_1+5*x_2=9;2*x_2-6*x_3=-3)", false},
      // The engine has no union or intersection of a family of sets.
      {"unit(i=1,n,x_ _i)", false},
      {"inter(i=1,n,x_ _i)", false},
  };
  for (const Case& c : cases) {
    // A new editor for each text, so that an error from the previous one cannot be read as this
    // one's result.
    Tformularymain e(nullptr);
    e.set_input(c.text);
    e.Memo1Change(nullptr);
    // Only zero or not zero counts: zero means accepted, and the table does not fix which error
    // number a refused text gives.
    EXPECT_EQ(e.formula_error == 0, c.accepted) << c.text;
  }
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

// The formula editor and its palette leave without an action only the keys
// that insert nothing: 分段函数, ∫, and the set symbols other than the ordered
// list and the indexed union and intersection.
TEST(FormulaKeysTest, OnlyTheKeysThatInsertNothingAreLeftWithoutAHandler) {
  Tformularymain e(nullptr);
  // Sorts the names, so the comparison ignores form order. It still counts duplicates, since whole
  // vectors are compared.
  auto names = [](TComponent* form) {
    std::vector<std::string> out;
    for (const AnsiString& c : seam::CommandsWithoutHandler(form)) out.push_back(c.str());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The palette's: the set symbols but 有序列, 并集 and 交集.
  std::vector<std::string> sets;
  for (const char* c :
       {"Φ", "∈", "不∈", "∪", "∩", "含于", "包含", "掩于", "掩盖", "不含", "C_U", "任意", "存在", "···"})
    sets.push_back(c);
  std::sort(sets.begin(), sets.end());
  EXPECT_EQ(names(e.palette), sets);
  // The editor's, its palette's included: 分段函数 and ∫ besides.
  std::vector<std::string> all = sets;
  // These two buttons are reported by component name, while the set symbols above are reported by
  // caption.
  all.push_back("SpeedButton42");  // ∫
  all.push_back("SpeedButton48");  // 分段函数
  std::sort(all.begin(), all.end());
  // Sixteen names in all: the 14 set symbols and the two buttons. A new button without a handler
  // makes this fail until it gets one or is listed here.
  EXPECT_EQ(names(&e), all);
}

}  // namespace
}  // namespace geomsim

/*
 * Builds a frameless window whose panels of symbol and function buttons come from one static
 * table, each click passing a template to the formula editor. The constructor walks the table
 * once, creates the hidden panels and their buttons, and gives buttons that insert the same text
 * one shared action. open_panel then shows a single panel and sizes the window to it, since all
 * panels sit at the same top left corner. A click that inserts something also closes the palette,
 * while the buttons without an action leave it open. A new button needs only a new table entry, as
 * position and action follow from its data.
 */
#include "geomsim/dialogs/formula/operator_palette.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/formula/formula_editor.h"

namespace geomsim {

namespace {

// The header knows nothing of this enum, so the constructor hands it to action() as an int and
// action() compares against the same casts. The number also begins the key of the shared actions,
// which keeps equal texts of different kinds apart.
enum class Kind {
  INSERT,       // the template, then the palette closes
  MATRIX,       // the size dialog, modally, for a matrix
  DETERMINANT,  // the size dialog, left open, for a determinant
  NOTHING,      // a click does nothing and the palette stays open
  NO_ACTION,    // no click action at all
};

// One button: its caption, hint, what it inserts (where the caret then
// stands) and the example picture in "tubiaolizi", loaded every time or
// only while the editor's example area is open. Buttons that insert the
// same text share one action.
struct Button {
  // The table fills these fields by position, so their order must stay as it is; a new field
  // belongs at the end with a default value.
  const char* caption;
  const char* hint;
  // Holds the text, how many characters the caret goes back from the end of the text, and how many
  // it then selects, -1 for no selection. "matrix()" with 1 puts the caret between the brackets.
  FormulaTemplate insert;
  const char* example = nullptr;
  bool only_if_open = false;
  Kind kind = Kind::INSERT;
  bool hidden = false;
  // Must not exceed the columns left in the row, because the layout does not wrap a wide button.
  int span = 1;  // grid columns the button takes
};

// A symbol inserts its caption, or `text`, and moves nothing.
Button sym(const char* caption, const char* hint = "", const char* text = nullptr) {
  // A separate text serves buttons whose face differs from what they write: "xy" writes "*", and
  // "&&" writes a single "&".
  return {caption, hint, {text ? text : caption, 0, -1}};
}
// `left` depends on the length of `text`, so the two change together. "cub(x;n)" has 8 characters,
// and 3 back from the end is position 5, just after the x.
Button tpl(const char* caption, const char* hint, const char* text, int left, int select = -1,
           const char* example = nullptr, bool only_if_open = false) {
  return {caption, hint, {text, left, select}, example, only_if_open};
}
// The text is null here, so the constructor has to skip these kinds before it builds a std::string
// from the text.
Button nothing(const char* caption, const char* hint, Kind kind = Kind::NOTHING) {
  return {caption, hint, {nullptr, 0, -1}, nullptr, false, kind};
}
// Works on a copy, so a shared button passed in keeps its own visibility.
Button hidden(Button b) {
  b.hidden = true;
  return b;
}
Button wide(Button b, int span) {
  b.span = span;
  return b;
}

// One panel: its name, size, the grid its buttons sit on, the hint the
// panel itself shows, and the buttons in form order.
struct Panel {
  // Serves as the component name, as the key of both lookup maps and as the argument of
  // open_panel, so it must be unique and non-null.
  const char* name;
  int width, height;
  // Width and height of the panel are not derived from the grid: whoever adds a row must enlarge
  // the panel as well. Three columns of 24 plus the one pixel offset give the 73 of "denghao".
  int columns, button_w, button_h;
  const char* hint;
  std::vector<Button> buttons;
};

// The expression language separates the arguments of a function with ";"
// and the elements of a list with ":"; the templates are written so that
// they pass the editor's check once their placeholders are filled in.
const std::vector<Panel>& panels() {
  // Buttons that several panels show.
  const Button eq = sym("=", "等于"), ne = sym("≠", "不等于"), gt = sym(">", "大于"), lt = sym("<", "小于"),
               ge = sym(">=", "大于等于"), le = sym("<=", "小于等于"), same = sym("≡", "恒等于"),
               approx = sym("≈", "约等于");
  // Here the caption is not valid input, so the third argument supplies the "*" that is written
  // instead.
  const Button times = sym("×", "乘号"), dot = sym("·", "点乘"), xy = sym("xy", "x乘以y", "*");
  // Length 6 less 2 puts the caret before the x of "sec(x)", and one selected character covers
  // that x, so typing replaces it.
  const Button sec = tpl("sec(x)", "正割", "sec(x)", 2, 1), csc = tpl("csc(x)", "余割", "csc(x)", 2, 1),
               sgn = tpl("sgn(x)", "符号函数", "sgn(x)", 2, 1), sh = tpl("sh(x)", "双曲正弦", "sh(x)", 2, 1),
               ch = tpl("ch(x)", "双曲余弦", "ch(x)", 2, 1), th = tpl("th(x)", "双曲正切", "th(x)", 2, 1);
  // The caret lands on the first index that the template has: "tab(i;j;x)" gives 10 - 6 = 4, right
  // before i, while "tab(;j;x)" gives 9 - 4 = 5, right before j.
  const Button sub_sup = tpl("x_i^j", "上下标", "tab(i;j;x)", 6, 1, "shangxiabiao.bmp", true),
               sup = tpl("x^i", "上标", "tab(i;;x)", 5, 1, "shangbiao.bmp", true),
               sub = tpl("x_j", "下标", "tab(;j;x)", 4, 1, "xiabiao.bmp", true);
  // Built on the first call and kept for the whole run. The shared buttons above are copied into
  // it, and the texts are string literals, so pointers taken from the table stay valid in the
  // click actions.
  static const std::vector<Panel> all = {
      {"denghao",
       73,
       73,
       3,
       24,
       24,
       "",
       {eq, ne, gt, lt, ge, le, same, approx, tpl("→", "向量", "vec(AB)", 1, -1, "xiangliang.bmp")}},
      {"kuohao",
       49,
       48,
       2,
       24,
       24,
       "",
       {tpl("( )", "小括号", "()", 1), tpl("[ ]", "中括号", "[]", 1), tpl("{ }", "大括号", "{}", 1),
        tpl("| |", "绝对值", "abs()", 1), hidden(tpl("[  )", "右半开放区间", "[)", 1)),
        hidden(tpl("(  ]", "左半开放区间", "(]", 1))}},
      {"putongyunsuan",
       129,
       96,
       4,
       32,
       24,
       "",
       {sym("+", "加号,正号"), sym("-", "减号，负号"), times, sym("/", "除号"),
        tpl("x^n", "n次方", "cub(x;n)", 3, -1, "cifangyunsuan.bmp"),
        tpl("n√", "n次方根", "ext(x;n)", 3, -1, "kaifang.bmp"), sym("%", "取余，百分号"),
        tpl("√", "平方根", "sqrt(x)", 1, -1, "kaipingfanggen.bmp", true), sym("±", "正负"), dot, sym("≌", "全等"),
        sym("∽", "相似"), sym("∥", "平行"), sym("⊥", "垂直"), sym("   %。", "千分号", "‰"), xy}},
      {"biaohao", 119, 25, 3, 39, 24, "", {sub_sup, sup, sub}},
      {"sanjiao",
       129,
       121,
       3,
       43,
       24,
       "",
       {tpl("sin(x)", "正弦函数", "sin(x)", 1), tpl("cos(x)", "余弦函数", "cos(x)", 1),
        tpl("tg(x)", "正切函数", "tan(x)", 1), tpl("ctg(x)", "余切函数", "cot(x)", 1),
        tpl("arcsin(x)", "反正弦函数", "arcsin(x)", 1), tpl("arccos(x)", "反余弦函数", "arccos(x)", 1),
        tpl("arctg(x)", "反正切函数", "arctan(x)", 1), tpl("arcctg(x)", "反余切函数", "arccot(x)", 1), sec, csc, sgn,
        sh, ch, th}},
      {"duishu",
       113,
       49,
       2,
       56,
       24,
       "",
       {tpl("lg(x)", "以10为底的对数", "lg(x)", 1, -1, "lg.bmp"),
        tpl("ln(x)", "以e为底的对数", "ln(x)", 1, -1, "ln.bmp"),
        tpl("log(a;b)", "以a为底的对数", "log(a;b)", 3, -1, "log.bmp"),
        tpl("lim", "极限", "lim(x;∞;f(x))", 7, -1, "lim.bmp")}},
      {"heji",
       97,
       49,
       2,
       48,
       48,
       "",
       {tpl("Σ", "求和", "sum(i=0;n;x_ _i)", 9, -1, "qiuhe.bmp"),
        tpl("Π", "求积", "prod(i=0;n;x_ _i)", 9, -1, "qiuji.bmp")}},
      {"juzhen",
       97,
       49,
       2,
       48,
       48,
       "",
       {{"矩阵", "矩阵", {"matrix()", 1, -1}, "juzhen.bmp", true, Kind::MATRIX},
        {"行列式", "行列式", {"range()", 1, -1}, "hanglieshi.bmp", true, Kind::DETERMINANT}}},
      {"jiecheng",
       121,
       28,
       3,
       40,
       27,
       "",
       {sym("n !", "阶乘", "!"), tpl("e^x", "幂指数", "exp(x)", 1), tpl("a^x", "指数", "ind(a;x)", 1)}},
      {"daoshu",
       145,
       137,
       2,
       72,
       45,
       "",
       {tpl("dy/dx", "导数", "derive(y;x)", 3, -1, "daoshu2.bmp"),
        tpl("δy/δx", "偏导数", "pderive(y;x)", 3, -1, "daoshu1.bmp"),
        tpl("∫", "积分", "ing1(a:b;x;x)", 5, -1, "jifen.bmp"),
        tpl("分段函数", "含有条件的多函数", "lak(3;con(2;x+1;x>0:x<3):con(2;x-1;x>3:x<5):con(1;sqrt(x);x>6))", 39, -1,
            "youtiaojian.bmp"),
        wide(tpl("f (x) = x ,  x>0", "有条件的单个函数", "f(x)=con(1;x;x>0)", 8, -1, "danhang.bmp"), 2)}},
      {"fuhao1",
       73,
       169,
       3,
       24,
       24,
       "特殊小写符号",
       {sym("π"), sym("α"), sym("β"), sym("γ"), sym("δ"), sym("Γ"), sym("ε"), sym("θ"), sym("μ"), sym("σ"), sym("φ"),
        // ρ writes the letter r and a blank: the engine names the polar
        // radius so.
        sym("ζ"), sym("η"), sym("κ"), sym("λ"), sym("ν"), sym("ρ", "", "r "), sym("τ"), sym("υ"), sym("ψ"), sym("ω")}},
      {"fuhao2",
       73,
       145,
       3,
       24,
       24,
       "特殊大写符号",
       {sym("Α"), sym("Β"), sym("Δ"), sym("Λ"), sym("Π"), sym("Σ"), sym("Φ"), sym("∝"), sym("···", "", "…"),
        sym("&&", "", "&"), sym("Ψ"), sym("Ω"), sym("∞"), sym("Χ"), sym("Υ", "", "⊿"), sym("@"), sym("∠"), sym("□")}},
      {"jihe",
       121,
       129,
       5,
       24,
       32,
       "",
       {tpl("<  >", "有序列", "<>", 1), nothing("Φ", "空集"), nothing("∈", "属于", Kind::NO_ACTION),
        nothing("不∈", "不属于"), nothing("∪", "并"), nothing("∩", "交"), nothing("含于", "包含于"),
        nothing("包含", "包含"), nothing("掩于", "被掩于"), nothing("掩盖", "掩盖"), nothing("不含", "不包含于"),
        nothing("C_U", "补集"), nothing("任意", "任意"), nothing("存在", "存在"), nothing("···", "省略"),
        tpl("∪_i", "并集", "unit(i=1,n,x_ _i)", 9, -1, "bingji.bmp"),
        tpl("∩_i", "交集", "inter(i=1,n,x_ _i)", 9, -1, "jiaoji.bmp")}},
      {"zuhe", 81, 33, 2, 40, 32, "", {tpl("P", "排列", "P(n;k)", 3), tpl("C", "组合", "C(n;k)", 3)}},
      {"sec", 120, 49, 3, 40, 24, "", {sec, csc, sgn, sh, ch, th}},
      {"chenghao", 119, 25, 3, 39, 24, "", {times, dot, xy}},
      {"dayu", 161, 51, 4, 40, 25, "", {gt, ge, same, approx, lt, le, ne}},
      {"teshufuhao",
       158,
       47,
       4,
       39,
       23,
       "",
       {sym("±"), sym("∝"), sym("∞"), sym("···", "", "…"), sym("∠"), sym("□"), sym("Δ"), sym("⊿")}},
      {"teshuzimu", 198, 163, 7, 28, 32, "", {sym("x"),           sym("y"), sym("Α"),    sym("Β"),
                                              sym("Λ"),           sym("Π"), sym("Φ"),    sym("Ψ"),
                                              sym("Σ"),           sym("Ω"), sym("Χ"),    sym("@"),
                                              sym("π"),           sym("γ"), sym("ε"),    sym("θ"),
                                              sym("μ"),           sym("φ"), sym("α"),    sym("δ"),
                                              sym("ζ"),           sym("κ"), sym("ν"),    sym("ψ"),
                                              sym("β"),           sym("Γ"), sym("η"),    sym("λ"),
                                              sym("ρ", "", "r "), sym("ω"), sym("f(x)"), sym("f(x,y)", "", "f(x;y)"),
                                              sym("σ"),           sym("τ"), sym("υ")}},
  };
  return all;
}

}  // namespace

// Everything is created here and later calls only show or hide it. The editor pointer is stored,
// not owned, and is used when a button is clicked, so the editor has to outlive the palette's use.
TFormulaPalette::TFormulaPalette(TComponent* owner, Tformularymain* editor) : TForm(owner), editor_(editor) {
  Name = "formulary_palette";
  Caption = calc::tr(0, "运算符按钮");
  BorderStyle = bsNone;
  FormStyle = fsStayOnTop;
  for (const Panel& p : panels()) {
    auto* host = new TPanel(this);
    host->Parent = this;
    host->Name = p.name;
    host->SetBounds(0, 0, p.width, p.height);
    // All panels overlap at (0, 0), so each starts hidden and open_panel reveals the one wanted.
    host->Visible = false;
    if (*p.hint) host->Hint = calc::tr(0, p.hint);
    panels_[p.name] = host;
    // Counts grid cells, not buttons. In "daoshu", with two columns, four plain buttons take cells
    // 0 to 3 and the wide one starts at cell 4, which is column 0 of row 2.
    int cell = 0;
    for (const Button& b : p.buttons) {
      const int col = cell % p.columns, row = cell / p.columns;
      // Advances even for a hidden button. In "kuohao" the two hidden brackets therefore take
      // cells 4 and 5, in a third row below the visible four, and leave no gap.
      cell += b.span;
      const int w = p.button_w * b.span;
      // The offset of 1 keeps the buttons off the panel's left and top edge.
      TSpeedButton* s =
          common::make_speed_button(host, "", b.caption, 1 + col * p.button_w, 1 + row * p.button_h, w, p.button_h);
      s->Flat = true;
      // A caption too long for the button in the form's font gets a smaller one.
      if (int(std::string(b.caption).size()) * 6 > w - 2) {
        // The test reckons 6 pixels for each byte of the caption. On a button 43 wide the limit is
        // 41: "sin(x)" needs 36 and keeps the normal font, "arcsin(x)" needs 54 and gets the small
        // one.
        s->Font->Height = 9;
        s->FontChanged();
      }
      if (*b.hint) s->Hint = calc::tr(0, b.hint);
      s->Visible = !b.hidden;
      // Recorded before the kinds without an action are skipped, so button() and buttons() return
      // those and the hidden ones too.
      buttons_[p.name].push_back(s);
      // The set symbols that insert nothing have no action.
      if (b.kind == Kind::NO_ACTION || b.kind == Kind::NOTHING) continue;
      // One action for every button inserting the same text.
      const std::string key = std::to_string(int(b.kind)) + b.insert.text;
      // The key is the kind's number followed by the text, such as "0sec(x)", which the panels
      // "sanjiao" and "sec" both produce. The first button met fixes the caret place and the
      // example for all later ones, so entries with the same text should agree in these.
      auto found = actions_.find(key);
      if (found == actions_.end())
        found = actions_.emplace(key, action(b.insert, b.example, b.only_if_open, int(b.kind))).first;
      s->OnClick = found->second;
    }
  }
}

// Returns a closure that keeps its own copy of the template and the bare pointer to the example
// name, which is valid because the name is a literal in the static table. It also holds `this`, so
// the actions must not be called after the palette is gone.
TNotifyEvent TFormulaPalette::action(const FormulaTemplate& t, const char* example, bool only_if_open, int kind) {
  if (kind == int(Kind::MATRIX) || kind == int(Kind::DETERMINANT)) {
    const bool determinant = kind == int(Kind::DETERMINANT);
    return [this, determinant, example](TObject*) {
      // The old example goes first, and the palette, which stays on top of other windows, closes
      // before the size dialog appears.
      editor_->clear_example();
      Close();
      // The matrix waits for the size dialog; the determinant leaves it open.
      editor_->matrix_template(determinant, !determinant);
      Close();
      editor_->show_example(determinant ? DETERMINANT_EXAMPLE : MATRIX_EXAMPLE, example, true);
    };
  }
  // The template is captured by value because the closure outlives the reference passed in.
  return [this, t, example, only_if_open](TObject*) {
    editor_->insert_template(t);
    Close();
    // A button without an example leaves the editor's example area untouched instead of clearing
    // it.
    if (example) editor_->show_example(t.text, example, only_if_open);
  };
}

// Hides the panels but not the window itself; open_panel relies on it so that two panels never
// overlap.
void TFormulaPalette::Panel_Clear() {
  for (auto& [name, p] : panels_) p->Visible = false;
}

// Looks up with find, because indexing the map would add an empty entry for an unknown name. An
// unknown name gives null.
TPanel* TFormulaPalette::panel(const char* name) const {
  auto it = panels_.find(name);
  return it == panels_.end() ? nullptr : it->second;
}

// Two passes let a caption match anywhere in the panel win over a hint match on an earlier button.
// Hints are compared as translated by tr, captions as they stand in the table. An unknown panel or
// text gives null.
TSpeedButton* TFormulaPalette::button(const char* panel_name, const AnsiString& caption_or_hint) const {
  auto it = buttons_.find(panel_name);
  if (it == buttons_.end()) return nullptr;
  for (TSpeedButton* b : it->second)
    if (b->Caption == caption_or_hint) return b;
  for (TSpeedButton* b : it->second)
    if (b->Hint == caption_or_hint) return b;
  return nullptr;
}

// Reads the table because the map would return the names sorted, not in form order.
std::vector<std::string> TFormulaPalette::panel_names() const {
  std::vector<std::string> out;
  for (const Panel& p : panels()) out.push_back(p.name);
  return out;
}

// An unknown panel gets a static empty list, since the function returns a reference and a local
// one would be gone on return.
const std::vector<TSpeedButton*>& TFormulaPalette::buttons(const char* panel_name) const {
  static const std::vector<TSpeedButton*> none;
  auto it = buttons_.find(panel_name);
  return it == buttons_.end() ? none : it->second;
}

void TFormulaPalette::open_panel(const char* name, int left, int top) {
  TPanel* p = panel(name);
  // Leaves before Panel_Clear, so an unknown name keeps the panel now shown.
  if (!p) return;
  Panel_Clear();
  p->Visible = true;
  p->Enabled = true;
  // The window has no size of its own: it follows the panel, so each opening must set it anew.
  ClientWidth = p->Width;
  ClientHeight = p->Height;
  p->SetBounds(0, 0, p->Width, p->Height);
  Left = left;
  Top = top;
  Show();
}

}  // namespace geomsim

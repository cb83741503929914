/*
 * Lists the page's variables in a grid and adds, changes or deletes them, carrying a new name into
 * the expressions and labels that use it. FormShow rebuilds the grid from the page's object list,
 * one row per variable in list order, and selected_variable counts through the same list to turn a
 * row back into its object. Adding, changing and deleting each end in FormShow, which drops the
 * selection and empties the fields. The form stays open throughout; changed records that the page
 * was altered.
 */
#include "geomsim/dialogs/variables/variables_dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/calc/grid_setup.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/expression_routines.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;

namespace {

bool high_byte(char c) { return static_cast<unsigned char>(c) >= 0x80; }
// Bytes from 0x80 up count as letters, so Chinese names pass. The casts are needed because isalpha
// is undefined for negative values.
bool name_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || high_byte(c); }
bool name_byte(char c) { return name_start(c) || std::isdigit(static_cast<unsigned char>(c)); }

bool user_kind(int kind) { return var_is_user_defined(kind); }

struct HelpEntry {
  const char* entry;
  int id;
  const char* text;
};

constexpr HelpEntry kHelp[] = {
    {"cos()", 476, "余弦函数，参数为弧度值"},
    {"arccos()", 477, "反余弦函数，参数值的范围为-1~1"},
    {"sin()", 478, "正弦函数，参数为弧度值"},
    {"arcsin()", 479, "反正弦函数，参数值的范围为-1~1"},
    {"tan()", 480, "正切函数，参数为弧度值"},
    {"cot()", 481, "余切函数，参数为弧度值"},
    {"arccot()", 482, "反余切函数，参数范围为-∞~+∞"},
    {"arctan()", 483, "反正切函数，参数范围为-∞~+∞"},
    {"sgn()", 484, "符号函数，对参数取符号，-1表示负数，1表是正数，0表示参数值为0"},
    {"sec()", 485, "正割函数，参数为弧度值"},
    {"csc()", 486, "余割函数，参数为弧度值"},
    {"exp()", 487, "指数函数，exp(x)表示e的x次方"},
    {"abs()", 488, "绝对值函数，对参数取绝对值"},
    {"ext(,)", 489, "开方函数，ext(x,n)表示对x取n次开方"},
    {"ind(,)", 490, "指数函数，ind(a,x)表示对a取x次方"},
    {"cub(,)", 491, "次数函数，cub(x,n)表示对x取n次方"},
    {"sqrt()", 492, "根号函数，表示对参数开根号"},
    {"ln()", 493, "对数函数，表示以e为底的对数函数"},
    {"lg()", 494, "对数函数，表示以10为底的对数函数"},
    {"log(,)", 495, "对数函数，log(a,x)表示以a为底的对数函数"},
    {"P(,)", 496, "排列函数，P(n,k)表示从n个元素取k个的排列"},
    {"C(,)", 497, "组合函数，C(n,k)表示从n个元素取k个不同元素的组合"},
};

}  // namespace

// Removes the space character only, inner ones included: " a b" becomes "ab". No GBK pair is
// broken, since its second byte is 0x40 or higher.
AnsiString strip_spaces(const AnsiString& text) {
  std::string s;
  for (char c : text.str())
    if (c != ' ') s += c;
  return AnsiString(s.c_str());
}

// Operators, brackets and commas end a name in rename_in_expression, and a name that reads as a
// number could not be told from a constant: 12.5 is refused, x1 passes. The first problem found is
// reported and ends the check.
bool check_variable_name(const AnsiString& name) {
  for (char c : name.str()) {
    if (c == '(' || c == ')' || c == ',' || c == '+' || c == '-' || c == '*' || c == '/') {
      ShowMessage(tr(474, "变量名中不能含有括号运算符或者逗号！"));
      return false;
    }
  }
  double number = 0;
  if (TryStrToFloat(name, number)) {
    ShowMessage(tr(475, "你输入的变量名不能全是数字符号！"));
    return false;
  }
  return true;
}

// Copies the text from left to right and replaces whole names only. With a renamed to c,
// a+ab*a(2)+"a" becomes c+ab*a(2)+"a": ab is a longer run, a( is a call, and the last one stands
// in quotes.
AnsiString rename_in_expression(const AnsiString& expression, const AnsiString& old_name, const AnsiString& new_name) {
  const std::string& s = expression.str();
  std::string out;
  bool quoted = false;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') {
      quoted = !quoted;
      out += c;
      ++i;
      continue;
    }
    if (quoted || !name_byte(c)) {
      // A GBK pair stays whole, so its second byte is never read as a start.
      const std::size_t n = high_byte(c) && i + 1 < s.size() ? 2 : 1;
      out.append(s, i, n);
      i += n;
      continue;
    }
    const std::size_t start = i;
    while (i < s.size() && name_byte(s[i])) i += high_byte(s[i]) && i + 1 < s.size() ? 2 : 1;
    const std::string run = s.substr(start, i - start);
    const bool call = i < s.size() && s[i] == '(';
    out += name_start(run[0]) && !call && run == old_name.str() ? new_name.str() : run;
  }
  return AnsiString(out.c_str());
}

// The objects built on v name it in their expressions: calculated
// variables, function graphs and other curves (formulas and ranges), and
// points placed, scaled or moved by expressions. Each keeps working under
// the new name, on the page and in the saved document.
void rename_uses(World& w, const Var& v, const AnsiString& old_name, const AnsiString& new_name) {
  auto rename = [&](AnsiString& text) { text = rename_in_expression(text, old_name, new_name); };
  for (Base_Transfer* o : w.object_list) {
    // v itself is skipped: its own expression cannot name it, as BitBtn2Click refuses that.
    if (o == &v) continue;
    bool uses = false;
    // Only objects with v among their direct parents are rewritten; this relies on each object
    // listing as parents the variables its expressions name.
    for (Base_Transfer* p : o->parents) uses = uses || p == &v;
    if (!uses) continue;
    if (auto* user = dynamic_cast<Var*>(o)) {
      if (user_kind(user->type)) rename(user->expression);
    } else if (auto* graph = dynamic_cast<Standard_Curve*>(o)) {
      for (AnsiString* t : {&graph->text, &graph->bhcs1, &graph->bhcs2}) rename(*t);
    } else if (auto* curve = dynamic_cast<Other_Curve*>(o)) {
      for (AnsiString* t :
           {&curve->a, &curve->b, &curve->r, &curve->str_x, &curve->str_y, &curve->bhcs1, &curve->bhcs2})
        rename(*t);
    } else if (auto* point = dynamic_cast<Dot*>(o)) {
      for (AnsiString* t : {&point->bhs1, &point->bhs2}) rename(*t);
    }
  }
  // The labels of v's value, and of the calculations built on it, show the
  // name or the formula before the value ("(a)AB=2.00", "b=a+1=3.00"): what
  // they show before the last '=' reads the new name too.
  for (Base_Transfer* o : w.object_list) {
    auto* label = dynamic_cast<Labels*>(o);
    if (!label || label->parents.empty()) continue;
    if (label->type != LABEL_MEASUREMENT && label->type != LABEL_CALCULATION) continue;
    const Base_Transfer* shown = label->parents[0];
    const BASE_Transfer_LIST& used = shown->parents;
    if (shown != &v && std::find(used.begin(), used.end(), &v) == used.end()) continue;
    const std::string text = label->text.str();
    // Split at the last "=" and renamed on the left only: with a becoming c, "b=a+1=3.00" is cut
    // into "b=a+1" and "=3.00" and joined again as "b=c+1=3.00".
    const std::size_t value_at = text.rfind('=');
    if (value_at == std::string::npos) continue;
    label->text = rename_in_expression(AnsiString(text.substr(0, value_at).c_str()), old_name, new_name) +
                  AnsiString(text.substr(value_at).c_str());
  }
}

TForm6::TForm6(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form6", "变量", 480, 398);
  calc::GridShape shape;
  shape.cols = 5;
  // One heading and one body row: FormShow does not go below this, so a page without variables
  // shows a blank row.
  shape.rows = 2;
  shape.fixed_rows = 1;
  shape.editing = false;
  shape.row_height = 20;
  StringGrid1 = calc::make_grid(this, "StringGrid1", 8, 8, 464, 200, shape);
  const int widths[] = {57, 108, 114, 55, 171};
  for (int c = 0; c < 5; ++c) StringGrid1->SetColWidths(c, widths[c]);
  StringGrid1->Font->Height = 13;
  StringGrid1->OnSelectCell = [this](TObject*, int, int row, bool&) { StringGrid1SelectCell(row); };

  common::make_label(this, "常用函数:", 8, 220);
  ComboBox1 = common::make_combo(this, "ComboBox1", 72, 216, 110, csDropDown);
  for (const char* e : {"三角函数", "sin()",  "cos()",        "tan()",  "cot()",  "arcsin()", "arccos()", "arctan()",
                        "arccot()", "sec()",  "csc()",        "sgn()",  "sh()",   "ch()",     "th()",     "运算函数",
                        "ext(,)",   "sqrt()", "exp()",        "ind(,)", "cub(,)", "abs()",    "对数函数", "ln()",
                        "log(,)",   "lg()",   "排列组合函数", "P(,)",   "C(,)"})
    ComboBox1->Items->Add(e);
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  Memo1 = new TMemo(this);
  Memo1->Parent = this;
  Memo1->Name = "Memo1";
  Memo1->SetBounds(190, 216, 282, 22);
  Memo1->ReadOnly = true;

  common::make_label(this, "名称:", 8, 254);
  Edit3 = common::make_edit(this, "Edit3", 84, 250, 150);
  common::make_label(this, "值或表达式:", 244, 254);
  Edit4 = common::make_edit(this, "Edit4", 322, 250, 150);
  common::make_label(this, "单位:", 8, 286);
  Edit1 = common::make_edit(this, "Edit1", 84, 282, 150);
  common::make_label(this, "说明:", 244, 286);
  Edit5 = common::make_edit(this, "Edit5", 322, 282, 150);

  BitBtn1 = common::make_button(this, "BitBtn1", "添加", 16, 340, 80);
  BitBtn2 = common::make_button(this, "BitBtn2", "修改", 106, 340, 80);
  BitBtn3 = common::make_button(this, "BitBtn3", "删除", 196, 340, 80);
  BitBtn4 = common::make_button(this, "BitBtn4", "清空", 286, 340, 80);
  BitBtn5 = common::make_button(this, "BitBtn5", "取消", 376, 340, 80);
  BitBtn5->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  BitBtn5->OnClick = [this](TObject*) {
    if (IsModal()) ModalResult = mrCancel;
    else Close();
  };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm6::FormShow(TObject*) {
  StringGrid1->RowCount = 2;
  selected_row = 0;
  // The first body row survives the cut to two rows, so its old contents have to be wiped for a
  // page without variables.
  for (int c = 0; c < 5; ++c) StringGrid1->Cells(c, 1) = "";
  const int heads[] = {161, 499, 500, 501, 162};
  const char* texts[] = {"名称", "类型", "值或表达式", "单位", "说明"};
  for (int c = 0; c < 5; ++c) StringGrid1->Cells(c, 0) = tr(heads[c], texts[c]);
  ComboBox1->Text = tr(566, "数学函数");
  int row = 0;
  if (world_) {
    for (Base_Transfer* o : world_->object_list) {
      auto* v = dynamic_cast<Var*>(o);
      if (!v || o->type_code != TYPE_VAR) continue;
      ++row;
      // The heading adds one: the third variable goes to row 3 and needs a RowCount of 4. The
      // first already has its row.
      if (row > 1) StringGrid1->RowCount = row + 1;
      StringGrid1->Cells(0, row) = v->name;
      StringGrid1->Cells(1, row) = var_kind_caption(v->type);
      StringGrid1->Cells(2, row) = var_grid_value(*v);
      StringGrid1->Cells(3, row) = v->v_unit;
      StringGrid1->Cells(4, row) = v->explain;
    }
  }
  BitBtn2->Enabled = false;
  BitBtn3->Enabled = false;
  BitBtn4Click(nullptr);
}

void TForm6::StringGrid1SelectCell(int row) {
  selected_row = row;
  // The blank row of a page without variables passes the range test, and only selected_variable
  // shows that nothing stands behind it.
  if (row < 1 || row >= StringGrid1->RowCount || !selected_variable()) {
    BitBtn2->Enabled = false;
    BitBtn3->Enabled = false;
    return;
  }
  Edit3->Text = StringGrid1->Cells(0, row);
  Edit4->Text = StringGrid1->Cells(2, row);
  Edit1->Text = StringGrid1->Cells(3, row);
  Edit5->Text = StringGrid1->Cells(4, row);
  // The kind is judged by the caption in the grid, so this text and the one var_kind_caption gives
  // must stay the same. The two handlers test the variable's type again.
  const bool editable = StringGrid1->Cells(1, row) != tr(503, "系统变量");
  BitBtn2->Enabled = editable;
  BitBtn3->Enabled = editable;
}

void TForm6::ComboBox1Change(TObject*) {
  const AnsiString chosen = ComboBox1->Text();
  // The list also holds headings and functions without an entry here; choosing one leaves the
  // earlier help in place.
  for (const HelpEntry& h : kHelp)
    if (chosen == h.entry) Memo1->Text = tr(h.id, h.text);
}

Var* TForm6::selected_variable() const {
  if (!world_ || selected_row < 1) return nullptr;
  // A row is an ordinal among the variables, not an index into object_list: with the objects dot,
  // variable, dot, variable, row 2 finds the fourth.
  int n = 0;
  for (Base_Transfer* o : world_->object_list) {
    if (o->type_code != TYPE_VAR) continue;
    if (++n == selected_row) return dynamic_cast<Var*>(o);
  }
  return nullptr;
}

// A name has to be unique among all objects of the page, not just the variables. A variable being
// changed is passed as except, so it may keep its own name. Needs world_ set, which the add and
// change handlers have made sure of.
bool TForm6::name_taken(const AnsiString& name, const Var* except) const {
  for (Base_Transfer* o : world_->object_list)
    if (o != except && o->name == name) return true;
  return false;
}

// An empty, malformed or taken name is refused with its message, and the
// name field keeps the focus.
bool TForm6::name_acceptable(const AnsiString& n, const Var* except) {
  if (n.IsEmpty()) {
    ShowMessage(tr(506, "变量名不能为空！"));
  } else if (!check_variable_name(n)) {
    // The check has said why.
  } else if (name_taken(n, except)) {
    ShowMessage(tr(507, "该变量名已经存在，请重新输入变量名称！"));
  } else {
    return true;
  }
  Edit3->SetFocus();
  return false;
}

void TForm6::BitBtn1Click(TObject*) {
  if (!world_) return;
  World& w = *world_;
  const AnsiString n = strip_spaces(Edit3->Text());
  if (!name_acceptable(n, nullptr)) return;
  if (!check_simple_expression(w, "", Edit4->Text(), 0, true)) {
    ShowMessage(tr(508, "你输入的变量表达式中含有未知的变量，请检查后再添加！"));
    return;
  }
  auto* v = new Var(w, n, VAR_CALCULATED);
  v->expression = Edit4->Text();
  v->values = {0.0};
  v->v_unit = Edit1->Text();
  v->explain = Edit5->Text();
  v->take_parents();
  v->evaluate();
  // Goes to the end of the list, behind the variables its expression uses, which is the order
  // BitBtn2Click insists on.
  w.object_list.push_back(v);
  changed = true;
  FormShow(nullptr);
}

void TForm6::BitBtn2Click(TObject*) {
  Var* v = selected_variable();
  if (!v || v->type == VAR_BUILTIN) return;
  World& w = *world_;
  const AnsiString n = strip_spaces(Edit3->Text());
  if (!name_acceptable(n, v)) return;
  // Copied now because v->name is overwritten before rename_uses needs the old one.
  const AnsiString old_name = v->name;
  if (user_kind(v->type)) {
    // A successful check leaves the objects the expression uses in w.parent_list, which the loop
    // below reads.
    if (!check_simple_expression(w, "", Edit4->Text(), 0, true)) {
      ShowMessage(tr(508, "你输入的变量表达式中含有未知的变量，请检查后再添加！"));
      return;
    }
    // Every variable the expression uses must stand before v on the page.
    for (Base_Transfer* used : w.parent_list) {
      bool before = false;
      for (Base_Transfer* o : w.object_list) {
        // The search stops at v, so v itself and everything behind it count as not found. With the
        // order a, v, b the variable v may use a; b and v itself are refused, which rules out
        // circular definitions.
        if (o == v) break;
        if (o == used) {
          before = true;
          break;
        }
      }
      if (!before) {
        ShowMessage(tr(509, "变量的计算表达式中不能含有了定义该变量后定义的变量，请重新输入！"));
        return;
      }
    }
    v->name = n;
    v->explain = Edit5->Text();
    v->expression = Edit4->Text();
    v->v_unit = Edit1->Text();
    v->moving = true;
    v->take_parents();
    v->defined = true;
    v->evaluate();
  } else {
    // For the remaining kinds the text in Edit4 is ignored and only name, note and unit change.
    v->name = n;
    v->explain = Edit5->Text();
    v->v_unit = Edit1->Text();
    v->moving = true;
  }
  // Before the recalculation, so that the dependent expressions already carry the name v now has
  // when they are evaluated.
  if (old_name != n) rename_uses(w, *v, old_name, n);
  w.ports.main_window->recalc_all(true);
  w.ports.main_window->redraw_all();
  changed = true;
  FormShow(nullptr);
}

void TForm6::BitBtn3Click(TObject*) {
  Var* v = selected_variable();
  if (!v || v->type == VAR_BUILTIN) return;
  World& w = *world_;
  delete_with_dependants(w, BASE_Transfer_LIST{v});
  w.ports.main_window->redraw_all();
  changed = true;
  // Rebuilding also resets selected_row, which would otherwise point at whichever variable moved
  // up into the row.
  FormShow(nullptr);
}

// Empties the input fields only; the selected row and the state of the buttons stay as they were.
void TForm6::BitBtn4Click(TObject*) {
  Edit1->Text = "";
  Edit3->Text = "";
  Edit4->Text = "";
  Edit5->Text = "";
}

}  // namespace geomsim

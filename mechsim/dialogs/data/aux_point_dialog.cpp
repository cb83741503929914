/*
 * Edits one auxiliary point of the world: its name, place, colour, trace, vector, and the
 * variables that carry its x and y. Activation loads the point selected by cur_index into the
 * controls, and the OK button checks all the input before it writes the fields back. The
 * coordinate variables belong to entries in du_liang_tab, which re_set finds again by the point's
 * name. Those slot numbers go stale when the table is packed, so re_set has to run before they are
 * used again.
 */
#include "mechsim/dialogs/data/aux_point_dialog.h"

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/dialogs/data/measure_variables.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/world.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::choose_colour;
using common::make_button;
using common::make_check;
using common::make_combo;
using common::make_edit;
using common::make_image;
using common::make_label;
using common::make_swatch;
using common::set_up_dialog;

using namespace data_dialogs;

namespace {

// A new hidden measurement may take a slot below this one.
constexpr int HIDDEN_MEASURE_LIMIT = 98;

const char* const VAR_USED = "已经有此名称的变量,请用另外一个名称";

// Entries in use form an unbroken run from slot 0, ended by the first kind of 0. The count is
// therefore also the index of the first free slot, or DU_LIANG_CAP when the table is full.
int used_measure_count(const World& w) {
  int n = 0;
  while (n < DU_LIANG_CAP && w.du_liang_tab[n].kind != 0) ++n;
  return n;
}

// An index of -1, with nothing selected, counts as "NULL" too and is stored as "0".
AnsiString selected_name(TComboBox* c) {
  const int i = c->ItemIndex;
  if (i <= 0) return "0";  // "NULL": no variable
  return c->Items->Strings(i);
}

}  // namespace

TF_gdd::TF_gdd(TComponent* owner, World& w) : TForm(owner), w_(w) {
  set_up_dialog(this, "F_gdd", "辅助点设置", 460, 420);
  Position = poDesigned;  // centred on the window that opens it

  make_label(this, "名称：", 12, 16);
  Edit1 = make_edit(this, "Edit1", 80, 12, 160);
  make_label(this, "坐标位置：", 12, 46);
  make_label(this, "X:", 24, 72);
  Edit2 = make_edit(this, "Edit2", 44, 68, 100);
  make_label(this, "变量:", 152, 72);
  Edit6 = make_edit(this, "Edit6", 190, 68, 100);
  make_label(this, "Y:", 24, 100);
  Edit3 = make_edit(this, "Edit3", 44, 96, 100);
  make_label(this, "变量:", 152, 100);
  Edit7 = make_edit(this, "Edit7", 190, 96, 100);
  make_label(this, "动态显示：", 12, 132);
  Edit5 = make_edit(this, "Edit5", 80, 128, 260);
  Button1 = make_button(this, "Button1", "选择字体", 350, 126, 90);
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  make_label(this, "辅助点颜色：", 12, 164);
  Shape1 = make_swatch(this, "Shape1", 100, 162, 40, 18);
  Shape1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape1MouseUp(s); };
  CheckBox2 = make_check(this, "CheckBox2", "显示轨迹", 160, 162, 100);
  CheckBox1 = make_check(this, "CheckBox1", "显示矢量", 270, 162, 100);
  // Both boxes share one handler, which looks at CheckBox1 alone: a click on CheckBox2 leaves the
  // panel as it was.
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  CheckBox2->OnClick = [this](TObject* s) { CheckBox1Click(s); };

  Panel2 = new TPanel(this);
  Panel2->Name = "Panel2";
  Panel2->Parent = this;
  Panel2->SetBounds(12, 190, 436, 180);
  make_label(Panel2, "矢量比例：", 8, 12);
  Edit4 = make_edit(Panel2, "Edit4", 80, 8, 80);
  Shape4 = make_image(Panel2, "Shape4", 170, 6, 56, 24);
  make_label(Panel2, "(值)", 232, 12);
  TabSheet1Tab = new TSpeedButton(this);
  TabSheet2Tab = new TSpeedButton(this);
  TSpeedButton* tabs[] = {TabSheet1Tab, TabSheet2Tab};
  const char* tab_caption[] = {"X Y 变量", "R θ变量"};
  for (int i = 0; i < 2; ++i) {
    tabs[i]->Parent = Panel2;
    tabs[i]->Caption = tab_caption[i];
    // The common group makes the two buttons exclusive, so pressing one releases the other.
    tabs[i]->GroupIndex = 7;
    tabs[i]->SetBounds(8 + 90 * i, 40, 88, 24);
  }
  TabSheet1Tab->OnClick = [this](TObject*) { show_page(1); };
  TabSheet2Tab->OnClick = [this](TObject*) { show_page(2); };
  TPanel** sheets[] = {&TabSheet1, &TabSheet2};
  for (int i = 0; i < 2; ++i) {
    auto* p = new TPanel(this);
    p->Name = i == 0 ? "TabSheet1" : "TabSheet2";
    p->Parent = Panel2;
    p->SetBounds(8, 66, 420, 100);
    *sheets[i] = p;
  }
  make_label(TabSheet1, "X 变量:", 8, 14);
  ComboBox1 = make_combo(TabSheet1, "ComboBox1", 80, 10, 200);
  make_label(TabSheet1, "Y 变量:", 8, 48);
  ComboBox2 = make_combo(TabSheet1, "ComboBox2", 80, 44, 200);
  make_label(TabSheet2, "R 变量:", 8, 14);
  ComboBox3 = make_combo(TabSheet2, "ComboBox3", 80, 10, 200);
  make_label(TabSheet2, "θ 变量:", 8, 48);
  ComboBox4 = make_combo(TabSheet2, "ComboBox4", 80, 44, 200);
  show_page(1);

  BitBtn1 = make_button(this, "BitBtn1", "确定", 260, 380, 88);
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "取消", 356, 380, 88);
  BitBtn2->Cancel = true;
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

// Looks the point up anew at each call, so it follows cur_index. The result is null when the index
// is outside the table, and callers have to test for that or run after a caller that did.
GU_DING_DIAN* TF_gdd::point() const {
  const int i = w_.cur_index;
  if (i < 0 || i >= GU_DING_DIAN_CAP) return nullptr;
  return &w_.gu_ding_dian_tab[i];
}

void TF_gdd::show_page(int page) {
  TabSheet1->Visible = page == 1;
  TabSheet2->Visible = page == 2;
  (page == 1 ? TabSheet1Tab : TabSheet2Tab)->Down = true;
}

// Draws an arrow as a sample of the vector colour. The face-coloured rectangle wipes the previous
// sample first. With a height of 24 the shaft runs along y = 12 and the head spans x = 44 to 52.
// The pen width goes back to 1 for the next wipe.
void TF_gdd::paint_sample(TColor colour) {
  TCanvas* c = Shape4->Canvas;
  c->Brush->Color = clBtnFace;
  c->Pen->Color = clBtnFace;
  c->Rectangle(0, 0, Shape4->Width, Shape4->Height);
  const int y = Shape4->Height / 2;
  c->Pen->Color = colour;
  c->Pen->Width = 2;
  c->MoveTo(2, y);
  c->LineTo(52, y);
  c->Brush->Color = colour;
  const TPoint head[] = {{52, y}, {44, y - 4}, {44, y + 4}};
  c->Polygon(head, 3);
  c->Pen->Width = 1;
}

// "NULL" takes item 0, so variable i of the table stands at item i + 1. Code that turns a table
// index into an ItemIndex has to add that one.
void TF_gdd::fill_variable_lists() {
  for (TComboBox* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) {
    c->Items->BeginUpdate();
    c->Items->Clear();
    c->Items->Add("NULL");
    for (int i = 0; i < w_.bl_tab.count && i < w_.bl_tab.capacity(); ++i)
      c->Items->Add(w_.bl_tab.items[static_cast<std::size_t>(i)].name);
    c->Items->EndUpdate();
    c->ItemIndex = 0;
  }
}

// Finds the measurements that carry this point's x (quantity 100) and y (quantity 101) and keeps
// their slots, or -1 where there is none. Entries without a variable name are passed over, so a
// drawn measurement whose variable was removed does not count. If several match, the last one
// wins.
void TF_gdd::re_set() {
  x_meas_slot = y_meas_slot = -1;
  const GU_DING_DIAN* g = point();
  if (!g) return;
  for (int i = 0; i < DU_LIANG_CAP && w_.du_liang_tab[i].kind != 0; ++i) {
    const DU_LIANG& d = w_.du_liang_tab[i];
    if ((d.kind != 1 && d.kind != -1) || d.obj_kind1 != 2 || d.obj_name1 != g->name || d.var_name.IsEmpty()) continue;
    if (d.quantity == 100) x_meas_slot = i;
    if (d.quantity == 101) y_meas_slot = i;
  }
}

void TF_gdd::FormActivate(TObject*) {
  GU_DING_DIAN* g = point();
  if (!g) return;
  Edit1->Text = g->name;
  Edit2->Text = real_text(g->x);
  Edit3->Text = real_text(g->y);
  Edit5->Text = g->dyn_text;
  Shape1->Color = g->colour;
  paint_sample(g->colour);
  CheckBox1->Checked = g->show_vec == 1;
  CheckBox2->Checked = g->show_trace == 1;
  Edit4->Text = real_text(g->vec_scale);
  // The lists have to be filled before a choice is made in them, since filling sets each back to
  // item 0.
  fill_variable_lists();
  show_page(1);
  if (g->show_vec == 1) {
    const bool polar = g->vec_mode != 0;
    show_page(polar ? 2 : 1);
    TComboBox* first = polar ? ComboBox3 : ComboBox1;
    TComboBox* second = polar ? ComboBox4 : ComboBox2;
    // An unknown name gives -1 and so falls on item 0, "NULL"; a variable at index 3 gives item 4.
    first->ItemIndex = find_bl_index(w_.bl_tab, g->vec_var1) + 1;
    second->ItemIndex = find_bl_index(w_.bl_tab, g->vec_var2) + 1;
  }
  Panel2->Visible = g->show_vec == 1;
  Edit6->Text = "";
  Edit7->Text = "";
  // The slots have to be found for the current point before the two variable names can be read
  // through them.
  re_set();
  if (x_meas_slot >= 0) Edit6->Text = w_.du_liang_tab[x_meas_slot].var_name;
  if (y_meas_slot >= 0) Edit7->Text = w_.du_liang_tab[y_meas_slot].var_name;
}

// The new colour lives only in the swatch and the sample until the OK button copies it to the
// point.
void TF_gdd::Shape1MouseUp(TObject*) {
  TColor c = 0;
  if (!choose_colour(this, Shape1->Color, c)) return;
  Shape1->Color = c;
  paint_sample(c);
}

void TF_gdd::CheckBox1Click(TObject*) { Panel2->Visible = CheckBox1->Checked; }

// The font bypasses the checks of the OK button, and BitBtn2Click does not take it back.
void TF_gdd::Button1Click(TObject*) {
  GU_DING_DIAN* g = point();
  if (!g) return;
  TFontDialog dlg(this);
  fields_to_font(*g, *dlg.Font);
  if (dlg.Execute()) font_to_fields(*dlg.Font, *g);  // written at once, as the dialog always did
}

// A modal form is ended through ModalResult, while one shown without a modal loop has to be closed
// directly.
void TF_gdd::BitBtn2Click(TObject*) {
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

// Goes through x and then y in the order in which they will be applied, keeping a running count of
// measurements. With 97 in use and two new names, x brings the count to 98 and y is refused. The
// slots must be fresh from re_set. A refusal shows a message and returns false with the world
// unchanged.
bool TF_gdd::check_variable_names() {
  // Simulates steps 7 and 9 so that a refusal comes before anything is written.
  int used = used_measure_count(w_);
  struct Side {
    TEdit* edit;
    int slot;
  };
  const Side sides[] = {{Edit6, x_meas_slot}, {Edit7, y_meas_slot}};
  // The name wanted for x is not in bl_tab yet when y is checked. If both fields hold the same new
  // name, the table search finds neither, and only this comparison refuses the second.
  AnsiString taken_by_x;  // the name the x variable will carry
  for (const Side& s : sides) {
    const AnsiString wanted = s.edit->Text;
    const bool second = s.edit == Edit7;
    if (s.slot < 0) {
      if (wanted.IsEmpty()) continue;
      if (find_bl_index(w_.bl_tab, wanted) != -1 || (second && wanted == taken_by_x)) {
        plain_box(tr(322, VAR_USED));
        focus(s.edit);
        return false;
      }
      if (used >= HIDDEN_MEASURE_LIMIT) {
        plain_box(tr(327, "您的变量定义的太多了。"));
        return false;
      }
      ++used;
      if (!second) taken_by_x = wanted;
    } else if (wanted.IsEmpty()) {
      // Clearing the field removes a hidden measurement and frees its slot, so a cleared x can
      // make room for a new y. A drawn measurement keeps its slot and the count stays.
      if (w_.du_liang_tab[s.slot].kind == -1) --used;
    } else {
      const AnsiString& carried = w_.du_liang_tab[s.slot].var_name;
      const bool renamed_onto_x = second && wanted == taken_by_x && wanted != carried;
      // A field left at its own name passes, though that name is in the table. Exchanging two
      // names in one step is refused: x cannot take b while y's variable still holds it.
      if ((wanted != carried && find_bl_index(w_.bl_tab, wanted) != -1) || renamed_onto_x) {
        plain_box(tr(322, VAR_USED));
        focus(s.edit);
        return false;
      }
      if (!second) taken_by_x = wanted;
    }
  }
  // Two is the most that both sides together can append, and this room is required even when
  // neither adds a variable.
  if (w_.bl_tab.count + 2 > w_.bl_tab.capacity()) {
    plain_box(tr(327, "您的变量定义的太多了。"));
    return false;
  }
  return true;
}

// Brings one coordinate's variable in line with its edit field: a new name creates a hidden
// measurement, an empty field removes the variable, and a changed name renames it. It needs a
// valid point and a successful check_variable_names, as it tests neither. The value is used only
// when a variable is appended.
void TF_gdd::apply_variable(int quantity, TEdit* edit, int slot, const char* suffix, double value) {
  GU_DING_DIAN& g = *point();
  const AnsiString wanted = edit->Text;
  if (slot < 0) {
    if (wanted.IsEmpty()) return;
    // The first free slot follows the used run. No limit is tested here because
    // check_variable_names has already refused a count that reached HIDDEN_MEASURE_LIMIT.
    const int free = used_measure_count(w_);
    DU_LIANG& d = w_.du_liang_tab[free];
    d = DU_LIANG{};  // nothing left over from a cancelled measurement
    d.kind = -1;
    d.show_lines = 1;
    d.obj_kind1 = 2;
    d.quantity = quantity;
    d.obj_name1 = g.name;
    d.var_name = wanted;
    d.label_text = g.name + suffix;
    append_measure_variable(w_, wanted, d.label_text, VAR_CLASS_QUANTITY, 0, 0, real_text(value));
    return;
  }
  DU_LIANG& d = w_.du_liang_tab[slot];
  if (wanted.IsEmpty()) {
    if (d.kind == -1) {
      // A kind of 0 in the middle would end the scans of this table early, so the gap is closed at
      // once. After packing, d may refer to a different entry and must not be used.
      d.kind = 0;
      pack_du_liang(w_);  // removes the measurement's variable too
    } else {
      // The variable is looked up through d.var_name, so it has to be deleted before that name is
      // cleared.
      delete_bl(w_.bl_tab, find_bl_index(w_.bl_tab, d.var_name));
      d.var_name = AnsiString();  // the drawn measurement stays, without a variable
    }
    return;
  }
  if (wanted == d.var_name) return;
  const int k = find_bl_index(w_.bl_tab, d.var_name);
  if (k >= 0) {
    // Renaming in place keeps the variable's entry and its position in the table.
    w_.bl_tab.items[static_cast<std::size_t>(k)].name = wanted;
  } else {
    // The variable was lost: the point gets a fresh one of the new name.
    append_measure_variable(w_, wanted, d.label_text, VAR_CLASS_QUANTITY, 0, 0, real_text(value));
  }
  d.var_name = wanted;
}

// Reads the input into locals and returns at the first problem, so a refused entry leaves the
// point as it was and the form open. Writing starts only after the last check.
void TF_gdd::BitBtn1Click(TObject*) {
  GU_DING_DIAN* gp = point();
  if (!gp) return;
  GU_DING_DIAN& g = *gp;
  // The scale starts from the stored value, and Edit4 is read and tested for zero only when the
  // vector is shown.
  double x = 0, y = 0, scale = g.vec_scale;
  if (!read_real(Edit2, x, tr(323, "请输入一个实数。"))) return;
  if (!read_real(Edit3, y, tr(323, "请输入一个实数。"))) return;
  const AnsiString name = Edit1->Text;
  if (name.IsEmpty()) {
    plain_box(tr(324, "请输入辅助点的名称。"));
    focus(Edit1);
    return;
  }
  const int same = find_obj_by_name(w_, 2, name);
  // The point's own index is left out, so keeping the name unchanged is no clash.
  bool clash = same != -1 && same != w_.cur_index;
  // A point not yet in use is beyond the table's used prefix; look further.
  for (int i = 0; !clash && i < GU_DING_DIAN_CAP; ++i)
    clash = i != w_.cur_index && w_.gu_ding_dian_tab[i].in_use != 0 && w_.gu_ding_dian_tab[i].name == name;
  if (clash) {
    plain_box(tr(325, "已经有同名的辅助点，请输入其它的名称。"));
    focus(Edit1);
    return;
  }
  if (CheckBox1->Checked) {
    if (!read_real(Edit4, scale, tr(323, "请输入一个实数。"))) return;
    if (scale == 0) {
      plain_box(tr(326, "矢量比例不能为零。"));
      return;
    }
  }
  // Has to run while g.name is still the old name, since the measurements are matched by it.
  re_set();
  if (!check_variable_names()) return;

  // Everything is valid: write.
  if (CheckBox1->Checked) {
    g.show_vec = 1;
    g.vec_scale = scale;
    // The visible page decides which pair of lists counts: R and θ are stored with mode 1, X and Y
    // with mode 0. The choice on the other page is ignored.
    const bool polar = page() == 2;
    g.vec_mode = polar ? 1 : 0;
    g.vec_var1 = selected_name(polar ? ComboBox3 : ComboBox1);
    g.vec_var2 = selected_name(polar ? ComboBox4 : ComboBox2);
  } else {
    g.show_vec = 0;
  }
  g.show_trace = CheckBox2->Checked ? 1 : 0;
  g.x = x;
  g.y = y;
  // Both calls need the old name, so g.name is replaced only after them. The re_set further down
  // then searches by the new name.
  if (name != g.name) {
    rename_obj_in_du_liang(w_, g.name, name);
    rename_obj_in_references(w_, "辅助点", g.name, name);
  }
  g.name = name;
  g.in_use = 1;
  g.colour = Shape1->Color;
  g.dyn_text = Edit5->Text;

  apply_variable(100, Edit6, x_meas_slot, " 坐标 x ", x);
  // For example, with hidden measurements for x in slot 3 and y in slot 4, clearing x moves y to
  // slot 3, and the old number would point past it.
  re_set();  // the x step may have moved the measurements
  apply_variable(101, Edit7, y_meas_slot, " 坐标 y ", y);
  if (IsModal()) ModalResult = mrOk;
  else Close();
}

}  // namespace mechsim

/*
 * Sets up, checks and applies the settings of a point trace, either for a new curve or for one
 * reached through its text label. prepare_create or prepare_edit has to run before a confirmation,
 * since they set the world, the mode and the trace that BitBtn1Click works on. A confirmation
 * takes the fields through read_fields, then builds a curve with its label or rewrites the
 * existing curve; both routes end in the same redraw and undo step. Creation doesn't reset the
 * fields, so they carry over from the previous use.
 */
#include "geomsim/dialogs/points/trace_point.h"

#include "geomsim/commands/measurements.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/expr/math_cal.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_label;

namespace {

// Enter in one field moves the focus on to the next control.
void enter_moves_to(TEdit* from, TWinControl* to) {
  from->OnKeyPress = [to](TObject*, char& key) {
    if (key == '\r') {
      // A zeroed key is dropped by the edit, so Enter neither beeps nor reaches the text.
      key = 0;
      to->SetFocus();
    }
  };
}

}  // namespace

TForm18::TForm18(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form18", "跟踪点", 300, 236);
  Caption = tr(47, "跟踪点");
  make_label(this, "绘制方式:", 12, 16);
  // The item index is used unchanged as the curve's line_type, so the order of these two items
  // matters.
  ComboBox1 = common::make_list(this, "ComboBox1", {"绘点", "连线"}, 84, 12, 110);
  ComboBox1->ItemIndex = 0;
  make_label(this, "线型：", 12, 46);
  // The order is tied to draw_style, which is the item index plus one: "虚线(点)" at index 4 is style
  // 5.
  ComboBox2 = common::make_list(this, "ComboBox2",
                                {"细线", "粗线2", "粗线3", "粗线4", "虚线(点)", "虚线(划)", "点划线"}, 84, 42, 110);
  ComboBox2->ItemIndex = 0;
  make_label(this, "跟踪点数:", 12, 76);
  Edit1 = common::make_edit(this, "Edit1", 84, 72, 110);
  Edit1->Text = "500";
  make_label(this, "X从", 12, 106);
  Edit2 = common::make_edit(this, "Edit2", 40, 102, 96);
  Edit2->Text = "-15";
  make_label(this, "到", 146, 106);
  Edit3 = common::make_edit(this, "Edit3", 166, 102, 96);
  Edit3->Text = "15";
  make_label(this, "Y从", 12, 136);
  Edit4 = common::make_edit(this, "Edit4", 40, 132, 96);
  Edit4->Text = "-15";
  make_label(this, "到", 146, 136);
  Edit5 = common::make_edit(this, "Edit5", 166, 132, 96);
  Edit5->Text = "15";
  make_label(this, "颜色：", 12, 166);
  Shape1 = common::make_swatch(this, "Shape1", 84, 164, 40, 18);
  Shape1->SetColour(clBlack);
  BitBtn1 = make_button(this, "BitBtn1", "确定", 70, 198);
  BitBtn2 = make_button(this, "BitBtn2", "取消", 170, 198);
  BitBtn2->Cancel = true;
  enter_moves_to(Edit2, Edit3);
  enter_moves_to(Edit3, Edit4);
  enter_moves_to(Edit1, Edit4);
  enter_moves_to(Edit4, Edit5);
  enter_moves_to(Edit5, BitBtn1);
  Shape1->OnClick = [this](TObject* s) { Shape1MouseDown(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

// Dropping the old trace makes trace() null until a confirmation succeeds. The canvas height is
// kept because the label is placed only then.
bool TForm18::prepare_create(World& w, int canvas_height) {
  world_ = &w;
  canvas_height_ = canvas_height;
  trace_ = nullptr;
  accepted = false;
  edit_mode = false;
  Caption = tr(47, "跟踪点");
  return !w.selected_list.empty() && w.selected_list[0]->type_code == TYPE_DOT;
}

// Goes from the selected label to its first parent, which must be the trace. trace_ is set only
// after every check has passed, so after a false return BitBtn1Click stops at its null test.
bool TForm18::prepare_edit(World& w) {
  world_ = &w;
  accepted = false;
  edit_mode = true;
  Caption = tr(46, "跟踪点属性");
  trace_ = nullptr;
  Base_Transfer* label = w.selected_list.empty() ? nullptr : w.selected_list[0];
  if (!label || label->type_code != TYPE_LABELS || label->parents.empty()) return false;
  // The cast gives null for a label whose parent is another class of object; the type test then
  // turns away other kinds of curve.
  auto* t = dynamic_cast<Other_Curve*>(label->parents[0]);
  if (!t || t->type != OTHER_POINT_TRACE) return false;
  trace_ = t;
  ComboBox1->ItemIndex = t->line_type == 0 ? 0 : 1;
  // A style outside 1..7 is pulled to the nearest end, so the list has an item for it: 0 shows
  // item 0 and 9 shows item 6.
  ComboBox2->ItemIndex = std::clamp(t->draw_style, 1, 7) - 1;
  Edit1->Text = IntToStr(t->draw_dot_num);
  // For a trace, begin_rad and end_rad hold the X range, not angles.
  Edit2->Text = FloatToStr(t->begin_rad);
  Edit3->Text = FloatToStr(t->end_rad);
  Edit4->Text = FloatToStr(t->begin_y);
  Edit5->Text = FloatToStr(t->end_y);
  Shape1->SetColour(t->color);
  return true;
}

// Fills range in the order X from, X to, Y from, Y to. The first bad field gets the focus after
// the message, and the caller must then change nothing.
bool TForm18::read_fields(int& count, double (&range)[4]) {
  TEdit* fields[5] = {Edit1, Edit2, Edit3, Edit4, Edit5};
  for (TEdit* f : fields) {
    if (!text_is_number(f->Text())) {
      ShowMessage(tr(103, "你输入的数据有误,请检查"));
      f->SetFocus();
      return false;
    }
  }
  // The count is a whole number of positions: "2.5" is refused here, not by
  // a conversion later.
  if (!calc::read_whole(Edit1->Text(), count) || count < 1 || count > TRACE_COUNT_MAX) {
    // Counts of 0 and 100001 end here, while 1 and 100000 are accepted.
    ShowMessage(tr(103, "你输入的数据有误,请检查"));
    Edit1->SetFocus();
    return false;
  }
  // fields[0] is the count, hence the shift by one: range[0] comes from Edit2 and range[3] from
  // Edit5. The loop above has already checked these texts as numbers.
  for (int i = 0; i < 4; ++i) calc::read_real(fields[i + 1]->Text(), range[i]);
  return true;
}

void TForm18::BitBtn1Click(TObject*) {
  int count = 0;
  double range[4] = {};
  if (!world_ || !read_fields(count, range)) return;
  World& w = *world_;
  const int line_type = ComboBox1->ItemIndex < 0 ? 0 : ComboBox1->ItemIndex;
  // With nothing chosen the index is -1, which counts as item 0 and gives style 1.
  const int style = (ComboBox2->ItemIndex < 0 ? 0 : ComboBox2->ItemIndex) + 1;
  if (edit_mode) {
    if (!trace_) return;
    // The world's shared property list carries the settings as alternating keys and values, so
    // what an earlier user left in it has to go first.
    TStringList& l = w.property_list;
    l.Clear();
    const std::pair<const char*, AnsiString> pairs[] = {
        {"draw_dot_num", IntToStr(count)}, {"begin_rad", Edit2->Text()}, {"end_rad", Edit3->Text()},
        {"begin_y", Edit4->Text()},        {"end_y", Edit5->Text()},     {"line_type", IntToStr(line_type)},
        {"draw_style", IntToStr(style)}};
    for (const auto& [k, v] : pairs) {
      l.Add(k);
      l.Add(v);
    }
    trace_->set_properties(&l);
    // The colour isn't among the pairs above and is set directly.
    trace_->color = Shape1->Colour();
  } else {
    // The selection is tested again because it is read now, not when the dialog was prepared.
    if (w.selected_list.empty() || w.selected_list[0]->type_code != TYPE_DOT) return;
    Base_Transfer* point = w.selected_list[0];
    auto* t = new Other_Curve(w, OTHER_POINT_TRACE, "", "", count, range[0], range[1], line_type, 1);
    t->begin_y = range[2];
    t->end_y = range[3];
    t->name = new_other_curve_name(w);
    t->parents = {point};
    t->text = point->name + tr(47, "跟踪点");
    t->color = Shape1->Colour();
    t->draw_style = style;
    t->line_type = line_type;
    t->values.clear();
    // The curve enters the list before its label, keeping the parent ahead of the object that
    // depends on it.
    w.object_list.push_back(t);
    auto* label = new Labels(w, next_label_position(w, canvas_height_), t->text, LABEL_TEXT);
    label->name = new_label_name(w);
    // This link is what prepare_edit later follows from the label back to the trace.
    label->parents = {t};
    *label->font = w.text_font;
    w.object_list.push_back(label);
    w.ports.main_window->recalc_all(true);
    clear_selection(w);
    // The flag and the selection list describe the same state and have to change together.
    t->selected = true;
    w.selected_list.push_back(t);
    trace_ = t;
  }
  w.ports.main_window->redraw_all();
  // Taken last, so the undo step holds the finished curve, label and selection.
  w.ports.main_window->push_undo_snapshot_if_changed();
  // Each early return above leaves this false, which tells the opener that nothing was confirmed.
  accepted = true;
  // A modal show ends when ModalResult is set; a plain window has to be closed.
  if (IsModal()) ModalResult = mrOk;
  else Close();
}

void TForm18::BitBtn2Click(TObject*) {
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

void TForm18::Shape1MouseDown(TObject*) {
  TColor c = Shape1->Colour();
  if (common::choose_colour(this, c, c)) Shape1->SetColour(c);
}

}  // namespace geomsim

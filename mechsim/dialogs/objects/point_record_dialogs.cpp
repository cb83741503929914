/*
 * Runs the dialogs for fixed points whose record holds its own name and a used field, with one
 * template serving both record types. activate() copies the record at w.cur_index into edit_rec
 * and the fields, and ok() writes position, name and look back after its checks. The used field,
 * set by ok(), is what object_kept() reports and what stops discard_placing() from clearing an
 * accepted object.
 */
#include "mechsim/dialogs/objects/point_record_dialogs.h"

#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"

namespace mechsim {

using common::make_field;
using common::make_group;

// The Table type and the index checks spell out 20, so a changed capacity has to stop the build
// until they are changed too.
static_assert(DING_ZI_CAP == 20 && HUA_LUN_CAP == 20);

template <class R>
FixedPointDialog<R>::FixedPointDialog(World& world, const DialogOpening& opening, Table table, const char* form_name,
                                      const char* caption, bool nail)
    : PropertyDialog(world, opening, form_name, caption, 460, 320), table_(table) {
  TPanel* p = PhysPage;
  Edit1 = name_row(p, "名称：", "Edit1");
  TGroupBox* at = make_group(p, "GroupBox1", "位置坐标：", 12, 50, 404, 64);
  Edit2 = make_field(at, "X:", "Edit2", "m", 12, 26, 24, 120).edit;
  Edit3 = make_field(at, "Y:", "Edit3", "m", 204, 26, 24, 120).edit;
  TPanel* l = LookPage;
  // The nail has a third swatch and list for its mark. For the pulley Shape3 and ComboBox3 stay
  // null, and the look code skips them.
  if (nail) {
    Shape1 = look_swatch(l, "边缘颜色：", "Shape1", 0);
    Shape2 = look_swatch(l, "填充颜色：", "Shape2", 1);
    Shape3 = look_swatch(l, "标记颜色：", "Shape3", 2);
    ComboBox1 = look_list(l, "边缘样式：", "ComboBox1", {"无", "实线", "粗实线", "虚线"}, 0, 1);
    ComboBox2 = look_list(l, "填充样式：", "ComboBox2", {"不填充", "填充"}, 1, 1);
    ComboBox3 = look_list(l, "标记样式：", "ComboBox3", {"无", "点", "叉"}, 2, 1);
  } else {
    Shape1 = look_swatch(l, "外圆颜色：", "Shape1", 0);
    Shape2 = look_swatch(l, "内圆颜色：", "Shape2", 1);
    ComboBox1 = look_list(l, "外圆样式：", "ComboBox1", {"无", "空心圆", "实心圆"}, 0, 1);
    ComboBox2 = look_list(l, "内圆样式：", "ComboBox2", {"无", "空心圆", "实心圆"}, 1, 1);
  }
  TrackBar1 = look_slider(l, "绘制大小：", "TrackBar1", "小", "大", 4);
  set_look_controls({Shape1, Shape2, Shape3}, {ComboBox1, ComboBox2, ComboBox3}, TrackBar1);
  // OK then ends the form through Close() instead of setting mrOk, so whether the object stays is
  // read from the used field.
  ok_closes_window = true;
  finish_build("BitBtn1", "BitBtn2", "CheckBox1", "CheckBox2");
}

template <class R>
R& FixedPointDialog<R>::rec() {
  return (w.*table_)[w.cur_index];
}

template <class R>
bool FixedPointDialog<R>::object_kept() const {
  return w.cur_index >= 0 && w.cur_index < 20 && (w.*table_)[w.cur_index].used != 0;
}

template <class R>
void FixedPointDialog<R>::discard_placing() {
  // A record with used set was accepted earlier, so cancelling a later edit must not erase it.
  if (!slot_valid() || rec().used != 0) return;
  // The entry is found by the record's name, so it has to go before the record is reset.
  drop_placing_entry(rec().name);
  rec() = R{};
}

template <class R>
void FixedPointDialog<R>::activate() {
  if (!slot_valid()) return;
  edit_rec = rec();
  Edit1->Text = edit_rec.name;
  Edit2->Text = real_text(edit_rec.x);
  Edit3->Text = real_text(edit_rec.y);
  load_look(edit_rec.name);
}

template <class R>
bool FixedPointDialog<R>::ok() {
  if (!slot_valid()) return false;
  const AnsiString caption = tr(201, "提示");
  if (Edit1->Text().IsEmpty()) {
    box(tr(198, "请输入对象名称。"), caption);
    focus(Edit1);
    return false;
  }
  const AnsiString suffix = tr(309, "  不是一个有效的实数!");
  if (!parse(Edit2, edit_rec.x, suffix, caption) || !parse(Edit3, edit_rec.y, suffix, caption)) return false;
  R& r = rec();
  const AnsiString name = Edit1->Text;
  // The record's own name is allowed: keeping "A" on the object named "A" passes, while "A" on
  // another object is refused.
  if (find_sub_struct(w, name) >= 0 && name != r.name) {
    box(tr(296, "您输入的对象名称与以有的对象名称重复，请重新输入。"), caption);
    focus(Edit1);
    return false;
  }
  r.x = edit_rec.x;
  r.y = edit_rec.y;
  r.used = 1;
  // The rename needs the old name still in r.name, and store_look below finds the entry under the
  // new one, so this order must stay.
  if (r.name != name) rename_sub_struct(w, r.name, name);
  r.name = name;
  store_look(name);
  make_bl();
  return true;
}

template <class R>
void FixedPointDialog<R>::make_bl() {
  fill_grid({{312, "坐标x", ".x"}, {313, "坐标y", ".y"}, {294, "有效性", ".enable"}, {227, "可见性", ".visible"}});
}

template class FixedPointDialog<DING_ZI>;
template class FixedPointDialog<HUA_LUN>;

TForm_ding_zi::TForm_ding_zi(World& w, const DialogOpening& opening)
    : FixedPointDialog(w, opening, &World::ding_zi_tab, "Form_ding_zi", "钉子设置", true) {}

std::unique_ptr<ObjectDialog> TForm_ding_zi::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm_ding_zi>(w, opening);
}

TForm_hua_lun::TForm_hua_lun(World& w, const DialogOpening& opening)
    : FixedPointDialog(w, opening, &World::hua_lun_tab, "Form_hua_lun", "滑轮设置", false) {}

std::unique_ptr<ObjectDialog> TForm_hua_lun::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm_hua_lun>(w, opening);
}

}  // namespace mechsim

/*
 * Edits objects that consist of a point and one number, through a working copy kept apart from the
 * world's tables. activate() fills edit_rec and the fields from the record; ok() parses the fields
 * back into edit_rec and stores the record, name and look once the checks have passed. The derived
 * forms supply texts and table, and their value() hands the template a reference into edit_rec, so
 * shared code handles charge and mass alike.
 */
#include "mechsim/dialogs/objects/point_dialogs.h"

#include "mechsim/model/compaction.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::make_field;
using common::make_group;

// The look controls must exist before set_look_controls records them, and finish_build comes last
// because it translates the finished form.
template <class R>
PointSourceDialog<R>::PointSourceDialog(World& world, const DialogOpening& opening,
                                        typename SmallKindDialog<R>::Table table,
                                        typename SmallKindDialog<R>::Names names, void (*pack)(World&), const Texts& t)
    : SmallKindDialog<R>(world, opening, table, names, pack, t.form_name, t.caption, 460, 340) {
  TPanel* p = this->PhysPage;
  Edit1 = this->name_row(p, t.name_caption, "Edit1");
  TGroupBox* at = make_group(p, "GroupBox1", "位置坐标：", 12, 50, 404, 64);
  Edit2 = make_field(at, "X:", "Edit2", "m", 12, 26, 24, 110).edit;
  Edit3 = make_field(at, "Y:", "Edit3", "m", 204, 26, 24, 110).edit;
  Edit4 = make_field(p, t.value_caption, "Edit4", t.value_unit, 16, 130, 60, 150).edit;

  TPanel* look = this->LookPage;
  Shape1 = this->look_swatch(look, "边缘颜色：", "Shape1", 0);
  Shape2 = this->look_swatch(look, "填充颜色：", "Shape2", 1);
  Shape3 = this->look_swatch(look, "标记颜色：", "Shape3", 2);
  ComboBox1 = this->look_list(look, "边框样式：", "ComboBox1", {"无", "实线", "粗实线", "虚线"}, 0, 1);
  ComboBox2 = this->look_list(look, "填充样式：", "ComboBox2", {"不填充", "填充"}, 1, 1);
  // Without mark_style ComboBox3 stays null; load_look and store_look skip a null control, so the
  // entry keeps its third style.
  if (t.mark_style) ComboBox3 = this->look_list(look, "标记样式：", "ComboBox3", {"无", "M", "m"}, 2, 1);
  TrackBar1 = this->look_slider(look, "绘制大小：", "TrackBar1", "小", "大", 4);
  this->set_look_controls({Shape1, Shape2, Shape3}, {ComboBox1, ComboBox2, ComboBox3}, TrackBar1);
  this->finish_build("BitBtn2", "BitBtn3", "CheckBox1", "CheckBox2");
}

template <class R>
void PointSourceDialog<R>::activate() {
  if (!this->slot_valid()) return;
  // Copied before the fields are filled, because value() refers into edit_rec.
  edit_rec = this->rec();
  Edit2->Text = real_text(edit_rec.cx);
  Edit3->Text = real_text(edit_rec.cy);
  Edit4->Text = real_text(value());
  this->activate_name(this->slot_name());
}

template <class R>
bool PointSourceDialog<R>::ok() {
  if (!this->slot_valid()) return false;
  const AnsiString suffix = this->tr(309, "  不是一个有效的实数!");
  const AnsiString caption = this->tr(201, "提示");
  // Each parse changes edit_rec only on success, and the chain stops at the first bad field, so
  // one message appears at a time. The table's record is still untouched here.
  if (!this->parse(Edit2, edit_rec.cx, suffix, caption) || !this->parse(Edit3, edit_rec.cy, suffix, caption) ||
      !this->parse(Edit4, value(), suffix, caption))
    return false;
  // Asked only while placing; answering No keeps the dialog open with the keys in the value field.
  if (this->placing() && !confirm_value()) {
    this->focus(Edit4);
    return false;
  }
  if (!this->name_accepted(Edit1, this->slot_name(), caption)) return false;
  // No check follows this point, so a refused OK leaves the stored record as it was.
  this->rec() = edit_rec;
  this->write_name_and_look(this->slot_name());
  this->make_bl();
  return true;
}

template class PointSourceDialog<E_OBJ>;
template class PointSourceDialog<M_OBJ>;

// ---- TForm7: point charge ----------------------------------------------------------

TForm7::TForm7(World& w, const DialogOpening& opening)
    : PointSourceDialog(w, opening, &World::e_tab, &World::e_names, pack_E,
                        {"Form7", "点电荷设置", "名称:", "电量 Q:", "C", false}) {}

std::unique_ptr<ObjectDialog> TForm7::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm7>(w, opening);
}

// A negative charge passes unasked: -2 returns true at once, and only exactly 0 brings up the
// question.
bool TForm7::confirm_value() {
  return edit_rec.charge != 0 || confirm(tr(311, "您确定这个点电荷电量为 0 吗?"), tr(201, "提示"));
}

void TForm7::make_bl() {
  fill_grid({{312, "坐标x", ".x"},
             {313, "坐标y", ".y"},
             {314, "电量", ".q"},
             {294, "有效性", ".enable"},
             {227, "可见性", ".visible"}});
}

// ---- TForm9: gravitation centre -------------------------------------------------------

TForm9::TForm9(World& w, const DialogOpening& opening)
    : PointSourceDialog(w, opening, &World::m_tab, &World::m_names, pack_M,
                        {"Form9", "万有引力质心设置", "名称：", "质量 M:", "Kg", true}) {
  // These handlers keep the position in edit_rec in step with the typing; ok() still parses both
  // fields again before storing.
  Edit2->OnChange = [this](TObject*) { Edit2Change(); };
  Edit3->OnChange = [this](TObject*) { Edit3Change(); };
}

std::unique_ptr<ObjectDialog> TForm9::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm9>(w, opening);
}

void TForm9::Edit2Change() { TryStrToFloat(Edit2->Text, edit_rec.cx); }
void TForm9::Edit3Change() { TryStrToFloat(Edit3->Text, edit_rec.cy); }

// Unlike a charge, a mass must be above 0 to pass without the question.
bool TForm9::confirm_value() {
  return edit_rec.mass > 0 || confirm(tr(315, "您确定这个万有引力质心的质量为 0 吗?"), tr(201, "提示"));
}

void TForm9::make_bl() {
  fill_grid({{312, "坐标x", ".x"},
             {313, "坐标y", ".y"},
             {317, "质量", ".m"},
             {294, "有效性", ".enable"},
             {227, "可见性", ".visible"}});
}

}  // namespace mechsim

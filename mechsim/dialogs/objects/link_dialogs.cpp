/*
 * Runs the property dialogs of links between bodies, through one class template for links hung
 * from a fixed end and one for links joining two objects. The derived classes supply the table,
 * the names, the pack function and the texts. Activation copies the record into edit_rec and shows
 * the linked objects by name; OK checks the input, writes the record with its marker and spare
 * value, then name, look and grid. For a hanging link OK also moves the hung body to the entered
 * length.
 */
#include "mechsim/dialogs/objects/link_dialogs.h"

#include <cmath>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/display_list.h"
#include "mechsim/run/run_control.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::make_field;
using common::make_group;
using common::make_label;

namespace {

int used_slot(World& w, double v) {
  const int i = v > -1.0 && v < S_OBJ_CAP ? static_cast<int>(v) : -1;
  return i >= 0 && w.s_obj_tab[i].sub_kind != 0 ? i : -1;
}

// A missing object gives an empty name, so the label stays blank.
AnsiString object_name(World& w, double v) {
  const int i = used_slot(w, v);
  return i >= 0 ? w.s_obj_tab[i].name : AnsiString();
}

// Created without text; activate fills in the object's name.
TLabel* navy_label(TWinControl* parent, const char* name, int left, int top) {
  TLabel* l = make_label(parent, "", left, top);
  l->Name = name;
  l->Font->Color = clNavy;
  l->FontChanged();
  return l;
}

}  // namespace

// ---- hanging string and rod -------------------------------------------------------

template <class R>
HangingLinkDialog<R>::HangingLinkDialog(World& world, const DialogOpening& opening,
                                        typename SmallKindDialog<R>::Table table,
                                        typename SmallKindDialog<R>::Names names, void (*pack)(World&),
                                        const Texts& texts)
    : SmallKindDialog<R>(world, opening, table, names, pack, texts.form_name, texts.caption, 460, 340), texts_(texts) {
  TPanel* p = this->PhysPage;
  Edit1 = this->name_row(p, "名称:", "Edit1");
  TGroupBox* end = make_group(p, "GroupBox1", "固定端坐标:", 12, 48, 404, 62);
  Edit3 = make_field(end, "X:", "Edit3", "m", 12, 26, 24, 120).edit;
  Edit4 = make_field(end, "Y:", "Edit4", "m", 204, 26, 24, 120).edit;
  Edit2 = make_field(p, "长度:", "Edit2", "m", 16, 124, 48, 120).edit;
  make_label(p, texts.hung_caption, 16, 164);
  Label4 = navy_label(p, "Label4", 64, 164);

  TPanel* look = this->LookPage;
  Shape1 = this->look_swatch(look, "固定端颜色：", "Shape1", 0);
  ComboBox2 = this->look_list(look, "固定端样式：", "ComboBox2", {"无", "点", "圆", "矩形", "交叉线"}, 0, 1);
  Shape2 = this->look_swatch(look, texts.line_caption, "Shape2", 1);
  ComboBox3 = this->look_list(look, "细绳样式：", "ComboBox3", {"无", "实线", "粗实线", "虚线"}, 1, 1);
  // The order counts: the fixed end comes first, the line second. ConnectingLinkDialog keeps the
  // same places.
  this->set_look_controls({Shape1, Shape2}, {ComboBox2, ComboBox3});
  this->finish_build("BitBtn2", "BitBtn3", "CheckBox1", "CheckBox2");
}

// Remembers the length text exactly as shown, so ok can tell an untouched edit from a typed
// length. The label is filled from the object table at each activation, so it shows the object's
// current name.
template <class R>
void HangingLinkDialog<R>::activate() {
  if (!this->slot_valid()) return;
  edit_rec = this->rec();
  shown_length_ = real_text_digits(edit_rec.length, 4);
  Edit2->Text = shown_length_;
  Edit3->Text = real_text(edit_rec.hang_x);
  Edit4->Text = real_text(edit_rec.hang_y);
  Label4->Caption = object_name(this->w, edit_rec.obj_index);
  this->activate_name(this->slot_name());
}

template <class R>
bool HangingLinkDialog<R>::ok() {
  if (!this->slot_valid()) return false;
  World& w = this->w;
  const AnsiString suffix = this->tr(texts_.parse_id, "  不是一个有效的实数!");
  const AnsiString caption = this->tr(201, "提示");
  // An edit still holding the text it was given stands for the stored value
  // (the text may carry fewer digits than the value).
  auto read = [&](TEdit* edit, double stored, double& to) {
    // Compares with the record in the table, not with edit_rec, which may hold numbers from an OK
    // that was refused.
    if (edit->Text() == real_text(stored)) {
      to = stored;
      return true;
    }
    return this->parse(edit, to, suffix, caption);
  };
  if (!read(Edit3, this->rec().hang_x, edit_rec.hang_x) || !read(Edit4, this->rec().hang_y, edit_rec.hang_y))
    return false;
  // The edit shows 4 digits: holding what it showed, it stands for the stored
  // length, even after another length was typed and refused in between.
  const bool length_kept = Edit2->Text() == shown_length_;
  if (length_kept) edit_rec.length = this->rec().length;
  else if (!this->parse(Edit2, edit_rec.length, suffix, caption)) return false;
  // Refuses zero, negative and NaN lengths. The marker below divides by the length, and the body
  // is placed at that distance.
  if (!(edit_rec.length > 0)) {
    this->box(this->tr(texts_.length_id, texts_.length_message), caption);
    this->focus(Edit2);
    return false;
  }
  if (!this->name_accepted(Edit1, this->slot_name(), caption, texts_.taken_message)) return false;
  // Looked up again at OK, before anything is written: without the body there is no mass for the
  // marker and nothing to move.
  const int hung = used_slot(w, edit_rec.obj_index);
  if (hung < 0) {
    this->box(this->tr(0, "悬挂的运动对象不存在，请重新放置。"), caption);
    return false;
  }
  R& r = this->rec();
  // Has to be worked out before the next line overwrites the old fixed end.
  const bool end_kept = r.hang_x == edit_rec.hang_x && r.hang_y == edit_rec.hang_y;
  r = edit_rec;
  S_OBJ& o = w.s_obj_tab[hung];
  // A string's marker comes from the hung mass: mass 2 on length 0.5 gives 2 x 100000 / 0.5 =
  // 400000. A rod takes 1.
  r.active = texts_.marker_from_mass ? o.m0 * 100000 / r.length : 1.0;
  // A body of mass 0 would give marker 0, and an overflowing quotient is not finite; both become
  // 1. NaN passes the first test, so isfinite is needed as well.
  if (!(r.active != 0) || !std::isfinite(r.active)) r.active = 1.0;
  r.reserved = texts_.spare;
  this->write_name_and_look(this->slot_name());
  // Taut at the entered length, along the line from the fixed end. The
  // stored length is a hair shorter than the distance it was taken from (a
  // run starts just taut): with the length and the fixed end as they were,
  // a body already at that length stays where it is rather than being
  // pulled in by the hair at every OK.
  const double at = std::hypot(o.x0 - r.hang_x, o.y0 - r.hang_y);
  // The tolerance grows with the length: for length 2 the body may be off by 2e-7. A changed fixed
  // end or a retyped length makes this false, and the body is placed anew.
  const bool already_hung = length_kept && end_kept && std::fabs(at - r.length) <= 1e-7 * r.length;
  if (!already_hung) {
    // Keeps the direction and changes the distance: with the end at (0, 0) and length 2, a body at
    // (3, 4) is 5 away and moves to (1.2, 1.6).
    const double a = angle_of_xy(o.x0 - r.hang_x, o.y0 - r.hang_y);
    o.x0 = r.hang_x + r.length * std::cos(a);
    o.y0 = r.hang_y + r.length * std::sin(a);
  }
  // Called after the move, when the body has its final start position.
  set_link_length(w);
  this->make_bl();
  return true;
}

template <class R>
void HangingLinkDialog<R>::make_bl() {
  this->fill_grid(texts_.rows);
}

// The member templates are defined in this .cpp, so other sources can link only to the record
// types instantiated here. A dialog for a further record type needs its own line.
template class HangingLinkDialog<SH_OBJ>;
template class HangingLinkDialog<GAN_OBJ>;

// The braces fill Texts in declaration order, so a field added in the middle shifts the ones after
// it. They make a temporary, which is why the base keeps a copy in texts_. A string derives its
// marker from the mass and writes spare value 1.
TForm33::TForm33(World& w, const DialogOpening& opening)
    : HangingLinkDialog(w, opening, &World::sh_tab, &World::sh_names, pack_SH,
                        {"Form33",
                         "悬挂细绳设置",
                         "悬挂:",
                         "细绳颜色:",
                         228,
                         288,
                         "绳子的长度必须大于零。",
                         "您输入的对象名称与以有的对象名称重复，请重新输入。",
                         true,
                         1.0,
                         {{291, "固定端坐标x", ".x"},
                          {292, "固定端坐标y", ".y"},
                          {293, "细绳长度", ".l"},
                          {294, "有效性", ".enable"},
                          {227, "可见性", ".visible"}}}) {}

std::unique_ptr<ObjectDialog> TForm33::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm33>(w, opening);
}

// Unlike the string, a rod takes the fixed marker 1 and writes spare value 0.
TForm39::TForm39(World& w, const DialogOpening& opening)
    : HangingLinkDialog(w, opening, &World::gan_tab, &World::gan_names, pack_GAN,
                        {"Form39",
                         "悬挂刚杆设置",
                         "悬挂：",
                         "细绳颜色：",
                         199,
                         298,
                         "刚杆的长度必须大于零。",
                         "您输入的对象名称与已有的对象名称重复，请重新输入。",
                         false,
                         0.0,
                         {{301, "固定端坐标x", ".x"},
                          {302, "固定端坐标y", ".y"},
                          {303, "刚杆长度", ".l"},
                          {294, "有效性", ".enable"},
                          {227, "可见性", ".visible"}}}) {}

std::unique_ptr<ObjectDialog> TForm39::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm39>(w, opening);
}

// ---- connecting rope and rod --------------------------------------------------------

template <class R>
ConnectingLinkDialog<R>::ConnectingLinkDialog(World& world, const DialogOpening& opening,
                                              typename SmallKindDialog<R>::Table table,
                                              typename SmallKindDialog<R>::Names names, void (*pack)(World&),
                                              const Texts& texts)
    : SmallKindDialog<R>(world, opening, table, names, pack, texts.form_name, texts.caption, 460, 300), texts_(texts) {
  TPanel* p = this->PhysPage;
  Edit1 = this->name_row(p, "名称：", "Edit1");
  make_label(p, "连接：", 16, 60);
  Label3 = navy_label(p, "Label3", 64, 60);
  Label4 = navy_label(p, "Label4", 64, 86);
  TPanel* look = this->LookPage;
  Shape2 = this->look_swatch(look, texts.line_caption, "Shape2", 0);
  ComboBox3 = this->look_list(look, "细绳样式：", "ComboBox3", {"无", "实线", "粗实线", "虚线"}, 0, 1);
  // The first place, used for the fixed end by a hanging link, is empty here; the line controls
  // stay in the second.
  this->set_look_controls({nullptr, Shape2}, {nullptr, ComboBox3});
  this->finish_build("BitBtn2", "BitBtn3", "CheckBox1", "CheckBox2");
}

template <class R>
void ConnectingLinkDialog<R>::activate() {
  if (!this->slot_valid()) return;
  edit_rec = this->rec();
  Label3->Caption = object_name(this->w, edit_rec.obj_a);
  Label4->Caption = object_name(this->w, edit_rec.obj_b);
  this->activate_name(this->slot_name());
}

// Nothing numeric is edited, so after the slot check the name alone can refuse OK.
template <class R>
bool ConnectingLinkDialog<R>::ok() {
  if (!this->slot_valid()) return false;
  const AnsiString caption = this->tr(201, "提示");
  if (!this->name_accepted(Edit1, this->slot_name(), caption, texts_.taken_message)) return false;
  R& r = this->rec();
  r = edit_rec;
  // Must follow the copy, which would otherwise put the old marker and spare value back.
  finish_record(r);
  this->write_name_and_look(this->slot_name());
  this->make_bl();
  return true;
}

template <class R>
void ConnectingLinkDialog<R>::make_bl() {
  this->fill_grid({{294, "有效性", ".enable"}, {227, "可见性", ".visible"}});
}

template class ConnectingLinkDialog<E_SH_OBJ>;
template class ConnectingLinkDialog<E_GAN_OBJ>;

TForm37::TForm37(World& w, const DialogOpening& opening)
    : ConnectingLinkDialog(
          w, opening, &World::e_sh_tab, &World::e_sh_names, pack_E_SH,
          {"Form37", "连接型绳子设置", "细绳颜色：", "您输入的对象名称与以有的对象名称重复，请重新输入。"}) {}

std::unique_ptr<ObjectDialog> TForm37::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm37>(w, opening);
}

// Spare value 1, as for the hanging string; both rods write 0.
void TForm37::finish_record(E_SH_OBJ& r) {
  r.active = 1;
  r.reserved = 1;
}

TForm41::TForm41(World& w, const DialogOpening& opening)
    : ConnectingLinkDialog(
          w, opening, &World::e_gan_tab, &World::e_gan_names, pack_E_GAN,
          {"Form41", "连接刚杆设置", "细绳颜色：", "您输入的对象名称与已有的对象名称重复，请重新输入。"}) {}

std::unique_ptr<ObjectDialog> TForm41::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm41>(w, opening);
}

void TForm41::finish_record(E_GAN_OBJ& r) {
  // The run's start sets the true length from the two objects. The marker
  // is 1: a marker made from a small mass would truncate to 0 and end every
  // scan of the table at this rod.
  r.length = 1.0;
  r.active = 1.0;
  r.reserved = 0.0;
}

}  // namespace mechsim

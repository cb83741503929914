/*
 * Turns an object's type code, "type" property and parents into a sentence of how it was built,
 * and runs the dialog that shows it beside the editable label. object_description picks one of
 * three routes: points, copies bound to a source object, and directly built lines, circles or
 * arcs. A kind that no rule covers gives an empty string, which the dialog leaves out. The dialog
 * needs prepare_open before it is shown: that call stores the world and the object which FormShow
 * reads and BitBtn1Click writes.
 */
#include "geomsim/dialogs/objects/object_properties.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/text_formats.h"
#include "geomsim/model/world.h"

namespace geomsim {

using calc::tr;

namespace {

// Only name, height, style and colour are compared, so these four decide whether BitBtn1Click
// counts the font as changed.
bool same_font(const TFont& a, const TFont& b) {
  return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Color == b.Color;
}

// A null parent gives an empty text, so a sentence keeps its form with a gap where the label would
// be.
AnsiString label_of(const Base_Transfer* o) { return o ? o->text : AnsiString(); }

AnsiString four_digits(double v) { return format_number(v, 4); }
// A rotation angle in degrees, through the π the rotate dialog uses.
AnsiString degrees(double radians) { return four_digits(radians * 180 * (1 / 3.1415926)); }

// A scaled copy keeps 1 - k in its "scale"; the sentence names k.
AnsiString scale_factor(Base_Transfer& o) { return four_digits(1 - o.property_real("scale")); }

// After "关于中心点" a centre named "点C" reads "点C" once, not "点点C".
AnsiString after_centre_word(const AnsiString& centre) {
  // A label that is only the word itself fails the length test and is kept whole, since cutting it
  // would leave nothing. SubString counts from 1, so the remainder starts at point.Length() + 1.
  const AnsiString point = tr(456, "点");
  if (!point.IsEmpty() && centre.Length() > point.Length() && centre.SubString(1, point.Length()) == point)
    return centre.SubString(point.Length() + 1, centre.Length() - point.Length());
  return centre;
}

// Here `kind` is the text of the point's "type" property, and it fixes what each parent means. For
// kinds 8 and 9, parent 0 is the source point and parent 1 the centre; for 11, parent 1 is the
// mirror.
AnsiString point_sentence(Base_Transfer& o, const AnsiString& l, const AnsiString& kind) {
  // Parents are read by position through this bounds check, so an object with fewer parents than
  // its kind expects gives empty labels and no read past the end.
  auto p = [&](std::size_t i) { return o.parents.size() > i ? label_of(o.parents[i]) : AnsiString(); };
  const AnsiString is = l + tr(116, "是");
  if (kind == "1") return l + tr(115, "是一个自由点。");
  if (kind == "2") return is + p(0) + tr(117, "上一点");
  if (kind == "3") return is + p(0) + tr(118, "上中点");
  // Four kinds of intersection point share one wording, because the sentence names only the two
  // objects that meet.
  if (kind == "4" || kind == "5" || kind == "6" || kind == "7")
    return is + p(0) + tr(119, "与") + p(1) + tr(120, "的交点。");
  if (kind == "8")
    return is + p(0) + tr(121, "关于中心点") + after_centre_word(p(1)) + tr(122, "旋转") +
           degrees(o.property_real("scale")) + tr(123, "°后的点。");
  if (kind == "9")
    return is + p(0) + tr(121, "关于中心点") + after_centre_word(p(1)) + tr(124, "缩放比例为") + scale_factor(o) +
           tr(125, "缩放点。");
  if (kind == "10") {
    // A translated point comes in two forms under kind 10. If its second parent is a point,
    // parents 1 and 2 are the ends of the vector; otherwise the shift is read from the point's own
    // parallel_move_x and parallel_move_y.
    if (o.parents.size() >= 2 && o.parents[1] && o.parents[1]->type_code == TYPE_DOT)
      return is + p(0) + tr(126, "通过向量") + p(1) + "->" + p(2) + tr(127, "平移后的点。");
    return is + p(0) + tr(128, "移动(") + four_digits(o.property_real("parallel_move_x")) + "," +
           four_digits(o.property_real("parallel_move_y")) + ")" + tr(129, "后的点。");
  }
  if (kind == "11") return is + p(0) + tr(130, "关于镜面") + p(1) + tr(131, "的镜像点。");
  return AnsiString();
}

// The same kind text means different things for different type codes: "2" is a perpendicular for
// the line types but a circle with a radius taken from another object's length. The type code must
// therefore be tested before the kind.
AnsiString built_sentence(Base_Transfer& o, const AnsiString& l, const AnsiString& kind) {
  auto p = [&](std::size_t i) { return o.parents.size() > i ? label_of(o.parents[i]) : AnsiString(); };
  switch (o.type_code) {
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY:
      if (kind == "1") return l + tr(132, "是由") + p(0) + tr(133, "和") + p(1) + tr(134, "确定的线。");
      if (kind == "2") return l + tr(135, "是过") + p(0) + tr(136, "垂直与") + p(1) + tr(137, "的线。");
      if (kind == "4") return l + tr(135, "是过") + p(0) + tr(138, "平行与") + p(1) + tr(137, "的线。");
      // The three labels follow parent order, which is the order of the points that fix the angle.
      if (kind == "3")
        return l + tr(139, "是以") + p(0) + tr(140, "、") + p(1) + tr(133, "和") + p(2) +
               tr(141, "三个点确定的角的角平分线。");
      return AnsiString();
    case TYPE_CIRCLE: {
      // All three circle kinds start with the centre, parent 0. With parents A and B and label c,
      // kind "1" gives "c是以A为圆心，以A到B长度为半径的圆。", so parent 0 is named twice there.
      const AnsiString head = l + tr(230, "是以") + p(0) + tr(145, "为圆心，以");
      if (kind == "1") return head + p(0) + tr(146, "到") + p(1) + tr(147, "长度为半径的圆。");
      if (kind == "2") return head + p(1) + tr(148, "的长度为半径的圆。");
      if (kind == "3") return head + p(1) + tr(149, "的值为半径的圆。");
      return AnsiString();
    }
    case TYPE_ARC:
      if (kind == "11")
        return l + tr(132, "是由") + p(0) + tr(140, "、") + p(1) + tr(133, "和") + p(2) + tr(154, "三个点确定的圆弧。");
      // In this kind parent 0 is the object the arc lies on, and parents 1 and 2 are its two ends.
      if (kind == "12")
        return l + tr(132, "是由") + p(0) + tr(155, "上从") + p(1) + tr(146, "到") + p(2) + tr(156, "的圆上弧。");
      return AnsiString();
    default: return AnsiString();
  }
}

// The closing text of a transformed copy by its type code and the transform.
AnsiString closing(int type_code, int transform) {
  // The tables below have four entries and are indexed without a check, so `transform` must be 8
  // to 11. copy_sentence rejects other values before it calls here. A mirror, 11, gives column 3,
  // the last entry.
  const int column = transform - 8;  // 8 rotate, 9 scale, 10 translate, 11 mirror
  if (type_code == TYPE_CIRCLE) {
    const std::pair<int, const char*> w[] = {
        {150, "°后的圆。"}, {151, "缩放圆。"}, {152, "后的圆"}, {153, "的镜像线圆。"}};
    return tr(w[column].first, w[column].second);
  }
  if (type_code == TYPE_ARC) {
    const std::pair<int, const char*> w[] = {
        {157, "°后的圆弧。"}, {158, "缩放圆弧。"}, {159, "后的圆弧"}, {160, "的镜像圆弧。"}};
    return tr(w[column].first, w[column].second);
  }
  // Segments, lines and rays share this table, as whatever is neither a circle nor an arc ends
  // here.
  const std::pair<int, const char*> w[] = {{142, "°后的线。"}, {0, "缩放线。"}, {143, "后的线"}, {144, "的镜像线。"}};
  return tr(w[column].first, w[column].second);
}

// A copied line, circle or arc doesn't hold its transform itself. Its first parent is a point made
// by the same transform, so the kind, the amount and the centre or mirror are read from that
// point, while the source object is found by the name in bound_to.
AnsiString copy_sentence(World& w, Base_Transfer& o, const AnsiString& l) {
  Base_Transfer* s = find_by_name(w.object_list, o.bound_to);
  Base_Transfer* q = o.parents.empty() ? nullptr : o.parents[0];
  // Without the source object or a point as first parent there is nothing to describe the copy
  // from, and the sentence stays empty.
  if (!s || !q || q->type_code != TYPE_DOT) return AnsiString();
  int kind = 0;
  // The kind must be a whole number here because closing uses it as a table index; the range test
  // keeps that index between 0 and 3.
  if (!calc::read_whole(q->property_text("type"), kind) || kind < 8 || kind > 11) return AnsiString();
  // The point's second parent serves as centre or as mirror. Only the centre wording already
  // contains "点", so the mirror case uses the label uncut and the other cases use `c`.
  const AnsiString mirror = q->parents.size() > 1 ? label_of(q->parents[1]) : AnsiString();
  const AnsiString c = after_centre_word(mirror);
  const AnsiString is = l + tr(116, "是") + s->text;
  const AnsiString end = closing(o.type_code, kind);
  switch (kind) {
    // With source a, centre O, a quarter turn and a line b as the copy, the parts join to
    // "b是a关于中心点O旋转", the angle in degrees and "°后的线。".
    case 8: return is + tr(121, "关于中心点") + c + tr(122, "旋转") + degrees(q->property_real("scale")) + end;
    case 9: return is + tr(121, "关于中心点") + c + tr(124, "缩放比例为") + scale_factor(*q) + end;
    case 10:
      return is + tr(128, "移动(") + four_digits(q->property_real("parallel_move_x")) + "," +
             four_digits(q->property_real("parallel_move_y")) + ")" + end;
    default: return is + tr(130, "关于镜面") + mirror + end;
  }
}

}  // namespace

// Points are handled before bound_to is looked at, since a transformed point carries its transform
// in its own kind. For the other types a non-empty bound_to marks a copy and takes precedence over
// the object's own kind.
AnsiString object_description(World& w, Base_Transfer& o) {
  const AnsiString l = o.text, kind = o.property_text("type");
  if (o.type_code == TYPE_DOT) return point_sentence(o, l, kind);
  // This relies on the type codes from TYPE_SEGMENT to TYPE_ARC being consecutive, with only line
  // types, circles and arcs among them. A new code placed inside that range would pass this test.
  if (o.type_code < TYPE_SEGMENT || o.type_code > TYPE_ARC) return AnsiString();
  if (!o.bound_to.IsEmpty()) return copy_sentence(w, o, l);
  return built_sentence(o, l, kind);
}

TForm15::TForm15(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form15", "属性", 307, 219);
  Position = poMainFormCenter;
  TGroupBox* g1 = common::make_group(this, "GroupBox1", "对象", 8, 4, 291, 84);
  Memo1 = new TMemo(this);
  Memo1->Parent = g1;
  Memo1->Name = "Memo1";
  Memo1->SetBounds(8, 18, 275, 58);
  Memo1->ReadOnly = true;
  TGroupBox* g2 = common::make_group(this, "GroupBox2", "标签", 8, 94, 291, 82);
  common::make_label(g2, "标签内容：", 8, 24);
  Edit1 = common::make_edit(g2, "Edit1", 76, 20, 130);
  BitBtn3 = common::make_button(g2, "BitBtn3", "字体", 214, 18, 68, 26);
  CheckBox1 = common::make_check(g2, "CheckBox1", "显示标签", 8, 52, 120);
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 60, 184);
  BitBtn1->Default = true;  // Enter confirms, as in the program's other dialogs
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 168, 184);
  BitBtn2->Cancel = true;
  FontDialog1 = new TFontDialog(this);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

// Only the first selected object counts. On false, object_ is null, so FormShow returns at once
// and BitBtn1Click changes no label.
bool TForm15::prepare_open(World& w) {
  world_ = &w;
  changed = false;
  object_ = w.selected_list.empty() ? nullptr : w.selected_list[0];
  if (object_ && (object_->type_code < TYPE_DOT || object_->type_code > TYPE_ARC)) object_ = nullptr;
  return object_ != nullptr;
}

void TForm15::FormShow(TObject*) {
  if (!object_ || !world_) return;
  Base_Transfer& o = *object_;
  CheckBox1->Checked = o.label_visible;
  if (o.text.IsEmpty()) o.text = o.name;
  Edit1->Text = o.text;
  if (o.font) FontDialog1->Font->Assign(*o.font);
  Caption = o.text + tr(114, "属性");
  Memo1->Lines->Clear();
  const AnsiString sentence = object_description(*world_, o);
  if (!sentence.IsEmpty()) Memo1->Lines->Add(sentence);
  // The keys go to the label, the text to type here, not to the read-only
  // sentence above it.
  Edit1->SetFocus();
}

void TForm15::BitBtn1Click(TObject*) {
  if (object_) {
    const bool font_changed = object_->font && !same_font(*object_->font, *FontDialog1->Font);
    // This comparison has to come before the assignments below, which overwrite the old values. An
    // object without a font never counts as having a changed one.
    changed = object_->text != Edit1->Text() || font_changed || object_->label_visible != CheckBox1->Checked;
    object_->text = Edit1->Text();
    if (object_->font) object_->font->Assign(*FontDialog1->Font);
    object_->label_visible = CheckBox1->Checked;
  }
  // A modal showing ends through ModalResult, whose value the opener receives; a non-modal one has
  // no such loop and is closed directly.
  if (IsModal()) ModalResult = mrOk;
  else Close();
}

void TForm15::BitBtn2Click(TObject*) {
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

}  // namespace geomsim

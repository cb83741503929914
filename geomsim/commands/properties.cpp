#include "geomsim/commands/properties.h"

#include <initializer_list>
#include <utility>

#include "geomsim/commands/iteration.h"
#include "geomsim/commands/name_labels.h"
#include "geomsim/commands/placed_objects.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/photograph.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/ports/dialogs_port.h"
#include "geomsim/ports/formula_font.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

using Pairs = std::initializer_list<std::pair<const char*, AnsiString>>;

// The property exchange through the world's property_list.
void write(World& w, Base_Transfer* o, Pairs pairs) {
  TStringList& l = w.property_list;
  l.Clear();
  for (const auto& [key, value] : pairs) {
    l.Add(key);
    l.Add(value);
  }
  o->set_properties(&l);
}

// The parents a curve's new expression names: the variables the dialog's
// check found, without the curve's own x.
void take_curve_parents(World& w, Base_Transfer* curve, const std::vector<AnsiString>& names) {
  curve->parents.clear();
  for (const AnsiString& n : names) {
    if (n == "x" || n == "X") continue;
    Base_Transfer* v = find_by_name(w.object_list, n);
    if (v && v != curve) curve->parents.push_back(v);
  }
}

bool sampling_only(World& w, Base_Transfer* c, int samples, int line_type, DerivedCurveRequest& q) {
  q.samples = samples;
  q.line_type = line_type;
  q.accepted = false;
  w.ports.property_dialogs->derived_curve(q);
  if (!q.accepted) return false;
  write(w, c, {{"draw_dot_num", IntToStr(q.samples)}, {"line_type", IntToStr(q.line_type)}, {"need_cal", "1"}});
  c->recompute();
  write(w, c, {{"need_cal", "0"}});
  return true;
}

// A rotated, scaled, translated or mirrored copy follows its source curve:
// only its sampling is edited, the dialog saying how it was derived.
bool transformed_copy(World& w, Base_Transfer* c, int kind, int samples, int line_type) {
  DerivedCurveRequest q;
  q.caption = Translate(48, "曲线属性");
  const AnsiString p1 = c->parents.size() > 0 ? c->parents[0]->name : AnsiString();
  const AnsiString p2 = c->parents.size() > 1 ? c->parents[1]->name : AnsiString();
  q.memo = derived_curve_memo(kind, p1, p2);
  return sampling_only(w, c, samples, line_type, q);
}

// A derivative or integral is computed from its source graph, and its text
// ("derive(...)", "ing1(...)") is no formula the editor takes: only its
// sampling is edited, the dialog naming the graph it stands on.
bool derived_graph(World& w, Standard_Curve* c) {
  DerivedCurveRequest q;
  q.caption = Translate(48, "曲线属性");
  const AnsiString source = c->parents.empty() ? AnsiString() : c->parents[0]->name;
  q.memo = Translate(49, "是") + source +
           (c->type == CURVE_DERIVATIVE ? Translate(932, "的求导曲线") : Translate(933, "的积分曲线"));
  return sampling_only(w, c, c->draw_dot_num, c->line_type, q);
}

bool function_curve(World& w, Standard_Curve* c) {
  // A transformed graph has no formula of its own: a formula typed over it
  // would take away its source and centre, and the graph with them.
  if (c->type >= 8 && c->type <= 11) return transformed_copy(w, c, c->type, c->draw_dot_num, c->line_type);
  if (c->type == CURVE_DERIVATIVE || c->type == CURVE_INTEGRAL) return derived_graph(w, c);
  FormulaEditorRequest q;
  q.text = c->text;
  if (c->font) q.font = formula_font_of(*c->font);
  q.samples = c->draw_dot_num;
  q.line_type = c->line_type;
  w.ports.property_dialogs->formula_editor(q);
  if (!q.accepted || q.text.IsEmpty()) return false;
  c->text = q.text;
  if (c->font) apply_formula_font(q.font, *c->font);
  take_curve_parents(w, c, q.variables);
  // The new sample count is written before the graph is resampled, so that
  // the graph shows as many points as were typed at once, as an other
  // curve's dialog does.
  write(w, c, {{"line_type", IntToStr(q.line_type)}, {"draw_dot_num", IntToStr(q.samples)}, {"need_cal", "1"}});
  c->recompute();
  write(w, c, {{"need_cal", "0"}});
  c->moving = true;
  return true;
}

bool other_curve(World& w, Other_Curve* c) {
  if (c->type >= 1 && c->type <= 5) {
    OtherCurveRequest q;
    q.kind = c->type;
    q.a = c->a;
    q.b = c->b;
    q.r = c->r;
    q.str_x = c->str_x;
    q.str_y = c->str_y;
    q.begin_rad = FloatToStr(c->begin_rad);
    q.end_rad = FloatToStr(c->end_rad);
    q.samples = c->draw_dot_num;
    q.line_type = c->line_type;
    w.ports.property_dialogs->other_curve(q);
    if (!q.accepted || q.kind < 1 || q.kind > 5) return false;
    double from = 0, to = 0;
    if (!TryStrToFloat(q.begin_rad, from) || !TryStrToFloat(q.end_rad, to)) return false;
    c->text = other_curve_equation(q.kind, q.a, q.b, q.r, q.str_x, q.str_y);
    take_curve_parents(w, c, q.variables);
    // The kind chosen in the dialog is the kind stored.
    write(w, c,
          {{"type", IntToStr(q.kind)},
           {"a", q.a},
           {"b", q.b},
           {"r", q.r},
           {"str_x", q.str_x},
           {"str_y", q.str_y},
           {"begin_rad", q.begin_rad},
           {"end_rad", q.end_rad},
           {"draw_dot_num", IntToStr(q.samples)},
           {"line_type", IntToStr(q.line_type)},
           {"need_cal", "1"}});
    c->recompute();
    write(w, c, {{"need_cal", "0"}});
    c->moving = true;
    return true;
  }
  if (c->type >= 6 && c->type <= 11) {
    if (c->type >= 8) return transformed_copy(w, c, c->type, c->draw_dot_num, c->line_type);
    DerivedCurveRequest q;
    return sampling_only(w, c, c->draw_dot_num, c->line_type, q);
  }
  return false;
}

bool picture(World& w, Photograph* ph) {
  PictureRequest q;
  q.caption = ph->name + Translate(44, "的属性");
  if (ph->type != 0 ? ph->jpeg_image && !ph->jpeg_image->Empty() : ph->bitmap && !ph->bitmap->Empty())
    q.picture = ph->type != 0 ? static_cast<const TGraphic*>(ph->jpeg_image.get()) : ph->bitmap.get();
  q.transparent = ph->style == 0;
  w.ports.property_dialogs->picture(q);
  if (!q.accepted) return false;
  if (!q.new_file.IsEmpty()) {
    const AnsiString kind = picture_format_of(q.new_file) == PictureFormat::bmp ? "0" : "1";
    write(w, ph, {{"need_cal", "1"}, {"connect_file_name", q.new_file}, {"type", kind}});
    ph->recompute();
  }
  write(w, ph, {{"style", q.transparent ? "0" : "1"}});
  ph->moving = true;
  return true;
}

// The dialog of a label by its kind: a plain text label's text dialog, a
// trace point's, a measurement or calculation label's settings, a formula
// label's editor. Trace and measurement dialogs write and take their own
// snapshot; true when this wrote the label.
bool label_properties(World& w, Labels* l) {
  switch (l->type) {
    case LABEL_TEXT: {
      if (!l->parents.empty()) {
        auto* curve = dynamic_cast<Other_Curve*>(l->parents[0]);
        if (curve && curve->type == OTHER_POINT_TRACE) w.ports.dialogs->edit_trace_point(w);
        return false;  // a trace line's or a locus's label: no dialog
      }
      TextLabelRequest q;
      q.existing = true;
      q.text = l->text;
      if (l->font) get_font(*l->font, q);
      w.ports.property_dialogs->text_label(q);
      if (!q.accepted) return false;
      l->text = q.text;
      if (!l->font) l->font = std::make_unique<TFont>();
      set_font(*l->font, q);
      return true;
    }
    case LABEL_MEASUREMENT:
    case LABEL_CALCULATION: w.ports.dialogs->measurement_label(w); return false;
    case LABEL_FORMULA: {
      FormulaRequest q;
      q.kind = FormulaRequest::EDIT_LABEL;
      q.text = l->text;
      if (l->font) get_font(*l->font, q.font);
      w.ports.dialogs->formula_editor(w, q);
      if (!q.accepted) return false;
      l->text = q.text;  // also when empty
      if (!l->font) l->font = std::make_unique<TFont>();
      set_font(*l->font, q.font);
      return true;
    }
    default: return false;
  }
}

// A button's reals are exchanged as the page holds them, with a point; the
// dialog shows and reads them with the user's separator.
AnsiString with_user_separator(AnsiString text) {
  for (char& c : text.str())
    if (c == '.') c = DecimalSeparator();
  return text;
}

AnsiString point_real(const AnsiString& typed) {
  double v = 0;
  if (!TryStrToFloat(typed, v)) return typed;
  return real_text(v);
}

// The dialog of an action button by its type, filled from the button and
// written back on OK. True when the button changed and an undo snapshot is
// due (show/hide, group and simultaneous buttons take none).
bool action_button(World& w, Active_Button* b) {
  const int kind = b->type;
  if (kind < 0 || kind > 8 || kind == 6) return false;
  ButtonRequest q;
  q.type = kind;
  q.existing = true;
  q.caption = b->text;
  if (b->font) {
    q.font_name = b->font->Name;
    q.font_height = b->font->Height;
    q.font_colour = static_cast<int>(b->font->Color);
    q.font_bold = b->font->Style.Contains(fsBold);
    q.font_italic = b->font->Style.Contains(fsItalic);
    q.font_underline = b->font->Style.Contains(fsUnderline);
    q.font_strikeout = b->font->Style.Contains(fsStrikeOut);
  }
  q.style = b->style;
  q.target = b->connect_str;
  const double speed = b->property_real("speed");
  q.speed = kind == BUTTON_MOVE ? static_cast<int>(speed + 0.5) : static_cast<int>(speed);
  q.speed_text = b->property_text("speed");
  q.acc_text = with_user_separator(b->property_text("acc"));
  q.angle = b->angle;
  q.reversed = b->move_type == -1;
  w.ports.property_dialogs->action_button(q);
  if (!q.accepted) return false;
  const AnsiString old_caption = b->text;
  b->text = q.caption;
  if (kind == BUTTON_CUSTOM || kind == BUTTON_SHOW_HIDE || kind == BUTTON_GROUP || kind == BUTTON_SIMULTANEOUS) {
    if (!b->font) b->font = std::make_unique<TFont>();
    TFontStyles st;
    if (q.font_bold) st << fsBold;
    if (q.font_italic) st << fsItalic;
    if (q.font_underline) st << fsUnderline;
    if (q.font_strikeout) st << fsStrikeOut;
    const bool font_changed = b->font->Name != q.font_name || b->font->Height != q.font_height ||
                              static_cast<int>(b->font->Color) != q.font_colour || b->font->Style != st;
    b->font->Name = q.font_name;
    b->font->Height = q.font_height;
    b->font->Color = static_cast<TColor>(q.font_colour);
    b->font->Style = st;
    if (kind == BUTTON_CUSTOM) return true;
    // No undo step for these, but a new caption or font is a change of the
    // document all the same: 新建 and closing ask before dropping it.
    if (w.run_mode == 0 && (font_changed || b->text != old_caption)) w.document_modified = true;
    return false;
  }
  switch (kind) {
    case BUTTON_LINK: write(w, b, {{"style", IntToStr(q.style)}, {"connect_str", q.target}}); break;
    case BUTTON_MOVE: write(w, b, {{"speed", IntToStr(q.speed)}}); break;
    case BUTTON_FREE_MOVE:
      write(w, b, {{"speed", q.speed_text}, {"acc", point_real(q.acc_text)}, {"angle", real_text(q.angle)}});
      break;
    case BUTTON_ANIMATION:
      write(w, b, {{"speed", IntToStr(q.speed)}, {"style", IntToStr(q.style)}, {"move_type", q.reversed ? "-1" : "1"}});
      break;
    default: break;
  }
  return true;
}

}  // namespace

AnsiString other_curve_equation(int kind, const AnsiString& a, const AnsiString& b, const AnsiString& r,
                                const AnsiString& x, const AnsiString& y) {
  switch (kind) {
    case 1: return "cub(x-(" + a + ");2)+cub(y-(" + b + ");2)=cub(" + r + ";2)";
    case 2: return "cub(x;2)/cub(" + a + ";2)+cub(y;2)/cub(" + b + ";2)=1";
    case 3: return "cub(x;2)/cub(" + a + ";2)-cub(y;2)/cub(" + b + ";2)=1";
    case 4: return "lak(2;x=" + x + ":y=" + y + ")";
    case 5: return "r =" + a;
    default: return AnsiString();
  }
}

AnsiString derived_curve_memo(int kind, const AnsiString& p1, const AnsiString& p2) {
  switch (kind) {
    case 8: return Translate(49, "是") + p1 + Translate(50, "关于中心点") + p2 + Translate(51, "旋转生成的二次曲线");
    case 9: return Translate(49, "是") + p1 + Translate(50, "关于中心点") + p2 + Translate(52, "缩放生成的二次曲线");
    case 10: return Translate(53, "是一条平移二次曲线");
    case 11: return Translate(49, "是") + p1 + Translate(54, "关于镜面") + p2 + Translate(55, "产生的镜像二次曲线");
    default: return AnsiString();
  }
}

PropertiesOutcome edit_properties(World& w) {
  if (w.selected_list.size() != 1) return PropertiesOutcome::nothing;
  Base_Transfer* o = w.selected_list[0];
  clear_selection(w);
  o->selected = true;
  w.selected_list.push_back(o);

  bool changed = false;
  Base_Transfer* target = o;
  if (o->type_code == TYPE_LABELS) {
    const Labels* l = dynamic_cast<const Labels*>(o);
    if (l && l->type == LABEL_FUNCTION_FORMULA && !o->parents.empty()) target = o->parents[0];
  }
  switch (target->type_code) {
    case TYPE_DOT:
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY:
    case TYPE_CIRCLE:
    case TYPE_ARC:
      // OK that changed the label is one undo step.
      if (target == o) changed = w.ports.property_dialogs->object_properties();
      break;
    case TYPE_STANDARD_CURVE:
      if (auto* c = dynamic_cast<Standard_Curve*>(target)) changed = function_curve(w, c);
      break;
    case TYPE_OTHER_CURVE:
      if (auto* c = dynamic_cast<Other_Curve*>(target)) changed = other_curve(w, c);
      break;
    case TYPE_LABELS:
      if (auto* l = dynamic_cast<Labels*>(target)) changed = label_properties(w, l);
      break;
    case TYPE_ACTIVE_BUTTON:
      if (auto* b = dynamic_cast<Active_Button*>(target)) changed = action_button(w, b);
      break;
    case TYPE_PHOTOGRAPH:
      if (auto* ph = dynamic_cast<Photograph*>(target)) changed = picture(w, ph);
      break;
    case TYPE_PROCESS_OBJ:
      // The iteration dialog in its edit mode, shown without waiting: its
      // confirmation is the change (and takes its own undo snapshot).
      prepare_iteration_edit(w, *target);
      if (!w.ports.dialogs->open_iteration_edit(w, *target)) w.iteration_pick_mode = 0;
      break;
    default: break;  // variables, fills and the rest: the page is refreshed
  }
  MainWindowPort& mw = *w.ports.main_window;
  mw.recalc_all(true);
  mw.redraw_all();
  // An OK that left the page as it was (the same text, the same font) is
  // no undo step and does not mark the document changed.
  if (changed && w.run_mode == 0) mw.push_undo_snapshot_if_changed();
  return changed ? PropertiesOutcome::changed : PropertiesOutcome::unchanged;
}

}  // namespace geomsim

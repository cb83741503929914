#include "mechsim/editing/clipboard.h"

#include <algorithm>
#include <memory>

#include "mechsim/editing/creation_steps.h"
#include "mechsim/editing/free_slots.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/editing/object_deletion.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/main_window.h"
#include "mechsim/ports/object_dialogs.h"
#include "mechsim/run/run_control.h"
#include "mechsim/variables/small_kind_names.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

AnsiString tr(World& w, int id, const AnsiString& def) { return w.ports.prompts->translate(id, def); }

void used_up(World& w, int id, const AnsiString& text) {
  w.ports.prompts->message_box(tr(w, id, text), tr(w, 2, "提示"), MsgButtons::ok);
}

// The pasted object becomes the selection, so that what the user does next
// (删除, 属性, a drag) acts on it and not on the slot of that number of
// whatever kind was selected before.
void select_pasted(World& w, int kind, int slot) {
  w.sel_kind = kind;
  w.cur_index = slot;
}

// The small kinds the clipboard holds: their names and name words.
struct PasteKind {
  AnsiString* names;
  int* counter;
  int id;
  const char* word;
};

PasteKind paste_kind(World& w, int kind) {
  switch (kind) {
    case 2: return {w.e_names, &w.e_count, 338, "点电荷"};
    case 3: return {w.ea_names, &w.ea_count, 339, "电场"};
    case 5: return {w.ba_names, &w.ba_count, 340, "磁场"};
    case 6: return {w.m_names, &w.m_count, 341, "引力质心"};
    case 7: return {w.z_names, &w.z_count, 342, "阻尼介质"};
    case 14: return {w.tb_names, &w.tb_count, 345, "直线轨道"};
    case 15: return {w.ct_names, &w.ct_count, 346, "圆弧轨道"};
    default: return {nullptr, nullptr, 0, ""};
  }
}

// Rectangle of the four first numbers (left, bottom, right, top) centred on
// (px, py), its size kept.
void centre_box(double* b, double px, double py) {
  const double wd = b[0] - b[2], ht = b[1] - b[3];
  b[0] = px + wd / 2;
  b[1] = py + ht / 2;
  b[2] = px - wd / 2;
  b[3] = py - ht / 2;
}

bool name_in_list(World& w, const AnsiString& name) { return find_sub_struct(w, name) != -1; }

// Kind word + next serial, again while the name is taken.
template <class Taken>
AnsiString next_name(World& w, int& counter, int id, const char* word, Taken taken) {
  const AnsiString base = tr(w, id, word);
  AnsiString name;
  do {
    ++counter;
    name = base + IntToStr(counter);
  } while (taken(name));
  return name;
}

// Runs the kind's dialog unshown on the new object at cur_index and
// registers the variables of its grid while the object is present.
// `present` tells whether the slot still holds the object; the variables
// are named after `name`, the object's name before the dialog.
template <class Present>
void run_dialog(World& w, int kind, Present present, const AnsiString& name) {
  std::unique_ptr<ObjectDialog> d = run_unshown(*w.ports.object_dialogs, kind, w);
  if (!d) return;
  if (!present()) {
    d->discard_placing();
    return;
  }
  DialogOutcome outcome;
  outcome.shown = true;
  for (int r = 1; r < d->grid_row_count(); ++r) outcome.variables.push_back({d->grid_cell(0, r), d->grid_cell(1, r)});
  add_object_variables(w, kind, name, outcome);
}

// A slider rests on the plate or slope under the pointer, as one placed with
// the tool does, and not on the one it was copied from; with nothing under
// the pointer it keeps the support it was copied with. A slope carries one
// slider only.
bool paste_moving(World& w, int X, int Y, double px, double py) {
  int support = w.operate.obj.support;
  if (w.operate.obj.sub_kind == SK_SLIDER) {
    const int under = creation::slider_support_at(w, X, Y);
    if (under >= 0) support = under;
    if (creation::slope_has_slider(w, support)) {
      w.ports.main_window->show_message(42, "斜面上只能放一个滑块。");
      return false;
    }
  }
  const int n = first_free_slot(S_OBJ_CAP, [&](int k) { return w.s_obj_tab[k].sub_kind == 0; });
  if (n < 0) {
    used_up(w, 41, "实验室中的这种元件已经用完了。");
    return false;
  }
  S_OBJ& o = w.s_obj_tab[n];
  o = w.operate.obj;
  o.support = support;
  o.x0 = px;
  o.y0 = py;
  w.gif_frame_index[n] = w.operate.obj_gif_frame;
  w.gif_frame_clock[n] = w.operate.obj_gif_clock;
  if (w.obj_bitmaps[n] && w.clip_bitmap) w.obj_bitmaps[n]->Assign(w.clip_bitmap);
  if (w.obj_gifs[n] && w.clip_gif) w.obj_gifs[n]->Assign(w.clip_gif);
  select_pasted(w, 1, n);
  static const int ids[] = {334, 335, 336, 337};
  static const char* words[] = {"运动对象", "滑块", "平板", "斜面"};
  const int sk = o.sub_kind >= 1 && o.sub_kind <= 4 ? o.sub_kind : 1;
  o.name = next_name(w, w.s_obj_count, ids[sk - 1], words[sk - 1], [&](const AnsiString& name) {
    if (name_in_list(w, name)) return true;
    for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j)
      if (j != n && w.s_obj_tab[j].name == name) return true;
    return false;
  });
  run_dialog(
      w, 1, [&] { return w.s_obj_tab[n].sub_kind != 0; }, o.name);
  if (w.s_obj_tab[n].sub_kind == 0) w.sel_kind = 0;
  set_link_length(w);
  return true;
}

// The display entry of a pasted object, as copied with its lines.
bool append_entry(World& w, const AnsiString& name) {
  SUB_STRUCT e = w.operate.sub;
  e.lines = w.clipboard_list;
  e.name = name;
  return append_sub_struct(w, e) >= 0;
}

// A copied record at its new place: its centre at (px, py), or its region
// (left, top, right, bottom in a row) centred there.
template <class R>
void paste_centred(R& slot, const R& copied, double px, double py) {
  slot = copied;
  slot.cx = px;
  slot.cy = py;
}
template <class R>
void paste_region(R& slot, const R& copied, double px, double py) {
  slot = copied;
  centre_box(&slot.left, px, py);
}

bool paste_small(World& w, int kind, double px, double py) {
  PasteKind pk = paste_kind(w, kind);
  const int k = first_free_slot(KIND_CAP, [&](int s) { return pk.names[s].IsEmpty(); });
  if (k < 0) {
    used_up(w, 41, "实验室中的这种元件已经用完了。");
    return false;
  }
  const OPERATE& op = w.operate;
  switch (kind) {
    case 2: paste_centred(w.e_tab[k], op.e, px, py); break;
    case 6: paste_centred(w.m_tab[k], op.m, px, py); break;
    case 3: paste_region(w.ea_tab[k], op.ea, px, py); break;
    case 5: paste_region(w.ba_tab[k], op.ba, px, py); break;
    case 7: paste_region(w.z_tab[k], op.z, px, py); break;
    case 14: {
      TB_OBJ& t = w.tb_tab[k];
      t = op.tb;
      double b[4] = {t.x1, t.y1, t.x2, t.y2};
      centre_box(b, px, py);
      t.x1 = b[0];
      t.y1 = b[1];
      t.x2 = b[2];
      t.y2 = b[3];
      set_TB_line(w, k);
      break;
    }
    case 15: paste_centred(w.ct_tab[k], op.ct, px, py); break;
    default: return true;
  }
  select_pasted(w, kind, k);
  const AnsiString name =
      next_name(w, *pk.counter, pk.id, pk.word, [&](const AnsiString& n) { return name_in_list(w, n); });
  pk.names[k] = name;
  if (!append_entry(w, name)) {
    // A full display list: the object could be neither drawn nor enabled.
    pk.names[k] = AnsiString();
    w.sel_kind = 0;
    return true;
  }
  run_dialog(
      w, kind, [&] { return !pk.names[k].IsEmpty(); }, name);
  if (pk.names[k].IsEmpty()) w.sel_kind = 0;
  return true;
}

template <class Rec>
bool paste_nail_like(World& w, int kind, Rec* tab, int cap, int& counter, int id, const char* word, const Rec& copied,
                     double px, double py) {
  const int k = first_free_slot(cap, [&](int s) { return tab[s].used == 0; });
  if (k < 0) {
    used_up(w, 41, "实验室中的这种元件已经用完了。");
    return false;
  }
  tab[k] = copied;
  tab[k].x = px;
  tab[k].y = py;
  select_pasted(w, kind, k);
  tab[k].name = next_name(w, counter, id, word, [&](const AnsiString& n) {
    if (name_in_list(w, n)) return true;
    for (int j = 0; j < cap && tab[j].used != 0; ++j)
      if (j != k && tab[j].name == n) return true;
    return false;
  });
  const AnsiString name = tab[k].name;
  if (!append_entry(w, name)) {
    tab[k] = Rec{};
    w.sel_kind = 0;
    return true;
  }
  run_dialog(
      w, kind, [&] { return tab[k].used != 0; }, name);
  if (tab[k].used == 0) w.sel_kind = 0;
  return true;
}

}  // namespace

bool clipboard_copyable(int kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 14:
    case 15:
    case 20:
    case 21:
    case 51:
    case 62:
    case 1000: return true;
    default: return false;
  }
}

bool copy_selection(World& w) {
  if (w.sel_kind == 300) return false;
  OPERATE& op = w.operate;
  const int i = w.cur_index;
  // Nothing selected (-1 after a click on the empty canvas, 0 otherwise)
  // leaves the clipboard empty, with nothing for Paste to offer.
  op.kind = std::max(w.sel_kind, 0);
  w.clipboard_list = LineList();
  auto copy_entry = [&](const AnsiString& name) {
    if (const SUB_STRUCT* e = sub_struct_of(w, name)) {
      op.sub = *e;
      w.clipboard_list = e->lines;
    } else {
      op.sub = SUB_STRUCT{};
    }
  };
  // A small kind's display entry comes along with its record.
  if (AnsiString* names = clipboard_copyable(op.kind) ? small_kind_names(w, op.kind) : nullptr) copy_entry(names[i]);
  switch (op.kind) {
    case 1:
      op.obj = w.s_obj_tab[i];
      op.obj_gif_frame = w.gif_frame_index[i];
      op.obj_gif_clock = w.gif_frame_clock[i];
      if (w.clip_bitmap && w.obj_bitmaps[i]) w.clip_bitmap->Assign(w.obj_bitmaps[i]);
      if (w.clip_gif && w.obj_gifs[i]) w.clip_gif->Assign(w.obj_gifs[i]);
      break;
    case 2: op.e = w.e_tab[i]; break;
    case 3: op.ea = w.ea_tab[i]; break;
    case 5: op.ba = w.ba_tab[i]; break;
    case 6: op.m = w.m_tab[i]; break;
    case 7: op.z = w.z_tab[i]; break;
    case 14: op.tb = w.tb_tab[i]; break;
    case 15: op.ct = w.ct_tab[i]; break;
    case 20:
      op.ding_zi = w.ding_zi_tab[i];
      copy_entry(w.ding_zi_tab[i].name);
      break;
    case 21:
      op.hua_lun = w.hua_lun_tab[i];
      copy_entry(w.hua_lun_tab[i].name);
      break;
    case 51: op.gdd = w.gu_ding_dian_tab[i]; break;
    case 62: op.zhu_shi = w.zhu_shi_tab[i]; break;
    case 1000: {
      const ZHU_SHI_S& z = w.zhu_shi_s_tab[i];
      const int left = op.zhu_shi_s.left, top = op.zhu_shi_s.top;
      const AnsiString name = op.zhu_shi_s.name;
      op.zhu_shi_s = z;  // the lines come along
      op.zhu_shi_s.left = left;
      op.zhu_shi_s.top = top;
      op.zhu_shi_s.name = name;
      break;
    }
    default: break;  // nothing to paste later
  }
  return true;
}

bool cut_selection(World& w) {
  // What the clipboard holds, kept until the object is gone.
  const OPERATE held = w.operate;
  const LineList held_lines = w.clipboard_list;
  TBitmap held_bitmap;
  TGIFImage held_gif;
  if (w.clip_bitmap) held_bitmap.Assign(w.clip_bitmap);
  if (w.clip_gif) held_gif.Assign(w.clip_gif);
  if (!copy_selection(w)) return false;
  const int asked = w.del_confirmed;
  w.del_confirmed = 1;  // the cut object goes without a question
  const bool removed = delete_selection(w);
  w.del_confirmed = asked;
  if (removed) return true;
  w.operate = held;
  w.clipboard_list = held_lines;
  if (w.clip_bitmap) w.clip_bitmap->Assign(&held_bitmap);
  if (w.clip_gif) w.clip_gif->Assign(&held_gif);
  return false;
}

bool paste_clipboard(World& w, int X, int Y) {
  const double px = (X - w.origin_x) * w.metres_per_pixel, py = (w.origin_y - Y) * w.metres_per_pixel;
  const OPERATE& op = w.operate;
  switch (op.kind) {
    case 1: return paste_moving(w, X, Y, px, py);
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 14:
    case 15: return paste_small(w, op.kind, px, py);
    case 20:
      return paste_nail_like(w, 20, w.ding_zi_tab, DING_ZI_CAP, w.ding_zi_count, 351, "钉子", op.ding_zi, px, py);
    case 21:
      return paste_nail_like(w, 21, w.hua_lun_tab, HUA_LUN_CAP, w.hua_lun_count, 352, "滑轮", op.hua_lun, px, py);
    case 51: {
      const int k = first_free_slot(GU_DING_DIAN_CAP, [&](int s) { return w.gu_ding_dian_tab[s].in_use == 0; });
      if (k < 0) {
        used_up(w, 75, "实验室中的辅助点已经用完了。");
        return false;
      }
      GU_DING_DIAN& g = w.gu_ding_dian_tab[k];
      g = op.gdd;
      ++w.gu_ding_dian_count;
      g.name = tr(w, 333, "辅助点") + IntToStr(w.gu_ding_dian_count);
      g.x = px;
      g.y = py;
      select_pasted(w, 51, k);
      return true;
    }
    case 62: {
      const int k = first_free_slot(ZHU_SHI_CAP, [&](int s) { return w.zhu_shi_tab[s].frame == 0; });
      if (k < 0) {
        used_up(w, 41, "实验室中的这种元件已经用完了。");
        return false;
      }
      ZHU_SHI& z = w.zhu_shi_tab[k];
      z = op.zhu_shi;
      z.left = X;
      z.top = Y;
      select_pasted(w, 62, k);
      // Program k+1 is the new note's click program; it starts empty rather
      // than with what an earlier note left in that slot.
      int notes = 0;
      for (int j = 0; j < ZHU_SHI_CAP && w.zhu_shi_tab[j].frame != 0; ++j) ++notes;
      if (1 + notes <= w.cx_tab.capacity()) {
        w.cx_tab.count = 1 + notes;
        cx_record& p = w.cx_tab.items[static_cast<std::size_t>(k + 1)];
        p.line_count = 0;
        p.lines.fill(AnsiString());
      }
      return true;
    }
    case 1000: {
      const int k = first_free_slot(ZHU_SHI_S_CAP, [&](int s) { return w.zhu_shi_s_tab[s].in_use == 0; });
      if (k < 0) {
        used_up(w, 76, "实验室中的多行注释已经用完了。");
        return false;
      }
      ZHU_SHI_S& z = w.zhu_shi_s_tab[k];
      z = op.zhu_shi_s;
      z.left = X;
      z.top = Y;
      // Named as a placed note is, so that every note has a name.
      ++w.zhu_shi_s_count;
      z.name = AnsiString("多行注释") + IntToStr(w.zhu_shi_s_count);
      select_pasted(w, 1000, k);
      return true;
    }
    default: return true;
  }
}

}  // namespace mechsim

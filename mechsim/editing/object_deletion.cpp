/*
 * Deletes the object that sel_kind and cur_index point at. delete_selection sends moving objects
 * to del_obj and the kinds listed in kNamed to named_removal, and clears points, notes,
 * measurements and curve objects itself. Outside del_obj, a removal first clears the fields that
 * mark the slot used and then packs the table, because scans elsewhere stop at the first free
 * slot. A del_confirmed of 1 skips the questions.
 */
#include "mechsim/editing/object_deletion.h"

#include "mechsim/model/compaction.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/names.h"
#include "mechsim/model/world.h"
#include "mechsim/variables/small_kind_names.h"
#include "mechsim/variables/user_messages.h"

namespace mechsim {

bool del_obj(World& w, int i) {
  if (i < 0 || i >= S_OBJ_CAP || w.s_obj_tab[i].sub_kind == 0) return false;

  // 1. Refusals: a connector linked with the object, or a slider resting on it.
  // With a language file the refusals are in English, as is the question.
  const bool english = w.ports.prompts->language_file_active();
  // Both refusals come before the question, so the user is not asked to confirm a deletion that
  // cannot go ahead.
  if (obj_has_link(w, i)) {
    if (english)
      w.ports.prompts->message_box("Please delete the Sping(String or Pole) which linked with the object first.", "Tip",
                                   MsgButtons::ok);
    else
      w.ports.prompts->message_box(tr(w, 7002, "请先删除与这个对象相连的弹簧(细绳或刚杆)。"), tr(w, 2, "提示"),
                                   MsgButtons::ok);
    return false;
  }
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j) {
    // `support` holds the index of the object the slider rests on. A message appears only when
    // that object is a plate or a slope; the refusal itself holds for each kind.
    if (w.s_obj_tab[j].sub_kind == SK_SLIDER && w.s_obj_tab[j].support == i) {
      if ((w.s_obj_tab[i].sub_kind == SK_PLATE || w.s_obj_tab[i].sub_kind == SK_SLOPE) && english)
        w.ports.prompts->message_box("Please delete the Slider which put on the object first.", "Tip", MsgButtons::ok);
      else if (w.s_obj_tab[i].sub_kind == SK_PLATE || w.s_obj_tab[i].sub_kind == SK_SLOPE)
        w.ports.prompts->message_box(tr(w, 7003, "请先删除放在这个对象上的滑块。"), tr(w, 2, "提示"), MsgButtons::ok);
      return false;
    }
  }

  // 2. Confirmation.
  if (w.del_confirmed != 1) {
    // Only this question depends on del_confirmed; the refusals above apply even when it is 1.
    UserPrompts& prompts = *w.ports.prompts;
    const int answer =
        english
            ? prompts.message_box("Do you want to delete the moving object?", "Tip", MsgButtons::ok_cancel)
            : prompts.message_box(tr(w, 7004, "您确定删除这个运动对象吗?"), tr(w, 2, "提示"), MsgButtons::ok_cancel);
    if (answer != MSG_OK) return false;
  }

  return remove_obj(w, i);
}

}  // namespace mechsim

namespace mechsim {

namespace {

// One kind that is deleted by name: its kind code, and the message id and text that are passed
// together to translate for the question.
struct NamedKind {
  int kind;
  int id;
  const char* question;
};

// Being listed here is what routes a kind to named_removal. A new kind also needs its case in
// pack_kind, and one in clear_record if more than the name marks its slot used. The pulley's id
// and text are not read, since its question is built around its name.
constexpr NamedKind kNamed[] = {
    {2, 61, "确定删除选定的点电荷？"},      {3, 62, "确定删除选定的匀强电场？"},
    {5, 63, "确定删除选定的匀强磁场？"},    {6, 64, "确定删除选定的引力质心？"},
    {7, 65, "确定删除选定的阻尼介质？"},    {12, 66, "确定删除选定的悬挂型弹簧？"},
    {13, 67, "确定删除选定的连接型弹簧？"}, {14, 68, "确定删除选定的直线型轨道？"},
    {15, 69, "确定删除选定的圆弧型轨道？"}, {16, 70, "确定删除选定的悬挂型绳子？"},
    {17, 71, "确定删除选定的连接型绳子？"}, {18, 72, "确定删除选定的悬挂型杆件？"},
    {19, 73, "确定删除选定的连接型杆件？"}, {20, 74, "确定删除选定的钉子吗？"},
    {21, 0, "确定删除选定的滑轮吗？"},
};

// Runs after the name and the record's own fields are cleared, so that the slot already counts as
// free when its table is packed.
void pack_kind(World& w, int kind) {
  switch (kind) {
    case 2: pack_E(w); break;
    case 3: pack_EA(w); break;
    case 5: pack_BA(w); break;
    case 6: pack_M(w); break;
    case 7: pack_Z(w); break;
    case 12: pack_TH(w); break;
    case 13: pack_E_TH(w); break;
    case 14: pack_TB(w); break;
    case 15: pack_CT(w); break;
    case 16: pack_SH(w); break;
    case 17: pack_E_SH(w); break;
    case 18: pack_GAN(w); break;
    case 19: pack_E_GAN(w); break;
    case 20: pack_ding_zi(w); break;
    case 21: pack_hua_lun(w); break;
    default: break;
  }
}

// The record's own fields that mark a slot used, beside its name.
void clear_record(World& w, int kind, int k) {
  // For kinds without a case here, clearing the name is all that named_removal does to the slot
  // before packing.
  switch (kind) {
    case 14: w.tb_tab[k].line_norm = 0; break;
    case 15: w.ct_tab[k].radius = 0; break;
    case 16: w.sh_tab[k].active = 0; break;
    case 17: w.e_sh_tab[k].active = 0; break;
    case 18: w.gan_tab[k].active = 0; break;
    case 19: w.e_gan_tab[k].active = 0; break;
    default: break;
  }
}

// Removes program n of the table: the later programs move one place down.
void del_cx(allcx& tab, int n) {
  // Program 0 cannot be removed this way, nor can an index past the end.
  if (n < 1 || n >= tab.count || n >= tab.capacity()) return;
  for (int i = n; i + 1 < tab.count && i + 1 < tab.capacity(); ++i)
    tab.items[static_cast<std::size_t>(i)] = tab.items[static_cast<std::size_t>(i) + 1];
  // After the shift the last place holds a leftover copy, so it is reset before the count drops.
  // With 5 programs and n = 2, items 3 and 4 move to 2 and 3, item 4 is emptied and the count
  // becomes 4.
  tab.items[static_cast<std::size_t>(tab.count) - 1] = cx_record{};
  --tab.count;
}

// The name is copied before anything is cleared, because the variables and the display entry are
// both found by it. Returns false, with nothing changed, for a slot out of range, a small kind
// without a name or a declined question.
bool named_removal(World& w, const NamedKind& nk, int k) {
  if (k < 0 || k >= KIND_CAP) return false;
  AnsiString name;
  if (nk.kind == 20) name = w.ding_zi_tab[k].name;
  else if (nk.kind == 21) name = w.hua_lun_tab[k].name;
  else name = small_kind_names(w, nk.kind)[k];
  if (name.IsEmpty() && nk.kind != 20 && nk.kind != 21) return false;
  if (w.del_confirmed != 1) {
    UserPrompts& p = *w.ports.prompts;
    const AnsiString question =
        nk.kind == 21 ? AnsiString("确定删除选定的滑轮") + name + "吗？" : p.translate(nk.id, nk.question);
    if (p.message_box(question, p.translate(2, "提示"), MsgButtons::ok_cancel) != MSG_OK) return false;
  }
  w.sel_kind = 0;
  // The index advances only when nothing was deleted, so the entry that moves into place i is
  // tested too. A variable belongs to the object when the part before its dot equals the name, as
  // in A1.q for A1; names without a dot are kept.
  for (int i = 0; i < w.bl_tab.count && i < w.bl_tab.capacity();) {
    const AnsiString& n = w.bl_tab.items[static_cast<std::size_t>(i)].name;
    if (n.Pos(".") > 0 && split_dotted_name(0, n) == name) delete_bl(w.bl_tab, i);
    else ++i;
  }
  const int e = find_sub_struct(w, name);
  if (e >= 0) {
    // The entry is only emptied here; del_empty_sub_struct then takes it out of the list.
    w.sub_struct_list[e]->kind = 0;
    w.sub_struct_list[e]->name = AnsiString();
    del_empty_sub_struct(w);
  }
  // Has to follow the loop over the variables, since it deals with curves whose variables no
  // longer exist.
  empty_curves_of_gone_variables(w);
  if (nk.kind == 20) {
    w.ding_zi_tab[k].name = AnsiString();
    w.ding_zi_tab[k].used = 0;
  } else if (nk.kind == 21) {
    w.hua_lun_tab[k].name = AnsiString();
    w.hua_lun_tab[k].used = 0;
  } else {
    small_kind_names(w, nk.kind)[k] = AnsiString();
    clear_record(w, nk.kind, k);
  }
  pack_kind(w, nk.kind);
  return true;
}

}  // namespace

bool delete_selection(World& w) {
  const int k = w.cur_index;
  switch (w.sel_kind) {
    case 1: return del_obj(w, k);
    case 51:
      if (k < 0 || k >= GU_DING_DIAN_CAP) return false;
      w.gu_ding_dian_tab[k].in_use = 0;
      pack_gu_ding_dian(w);
      pack_du_liang(w);
      w.sel_kind = 0;
      return true;
    case 62: {
      if (k < 0 || k >= ZHU_SHI_CAP) return false;
      w.zhu_shi_tab[k].text = AnsiString();
      w.zhu_shi_tab[k].frame = 0;
      // Note k goes with program k + 1, so deleting note 2 removes program 3. Both tables have to
      // shift together or the later notes would run the wrong programs.
      del_cx(w.cx_tab, k + 1);
      pack_zhu_shi(w);
      w.sel_kind = 0;
      return true;
    }
    case 101:
      if (k < 0 || k >= DU_LIANG_CAP) return false;
      w.du_liang_tab[k].kind = 0;
      pack_du_liang(w);
      w.sel_kind = 0;
      return true;
    case 300:
      if (k < 0 || k >= FUN_GRAPH_CAP) return false;
      w.fun_graph_tab[k].in_use = 0;
      pack_fun_graph(w);
      w.sel_kind = 0;
      return true;
    case 1000:
      if (k < 0 || k >= ZHU_SHI_S_CAP) return false;
      w.zhu_shi_s_tab[k].in_use = 0;
      pack_zhu_shi_s(w);
      w.sel_kind = 0;
      return true;
    default:
      // A sel_kind that is not in the table either, such as 0 for no selection, deletes nothing.
      for (const NamedKind& nk : kNamed)
        if (nk.kind == w.sel_kind) return named_removal(w, nk, k);
      return false;
  }
}

}  // namespace mechsim

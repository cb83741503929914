/*
 * Closes the gaps that freed records leave in the world's fixed-size tables and corrects whatever
 * refers to those records. Used records stand together at the front of a table, and lookups stop
 * at the first free slot, so an open gap hides the records behind it. References by slot number
 * drop by one when they lie behind the gap; references by name are rewritten on a rename or
 * cleared when their target is gone. remove_obj shows the order this needs: connectors are
 * renumbered while the object's gap is still open, then the object table closes, then measurements
 * are checked against the remaining names.
 */
#include "mechsim/model/compaction.h"

#include <string>
#include <utility>

#include "common/interp/text_scan.h"

#include "mechsim/model/object_pictures.h"
#include "mechsim/model/reference_chars.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// First free slot of the moving-object table, S_OBJ_CAP when all are used.
int first_free_obj(World& w) {
  int n = 0;
  while (n < S_OBJ_CAP && w.s_obj_tab[n].sub_kind != 0) ++n;
  return n;
}

// Moves records from+1 .. cap-1 one place down. The last slot is normally the
// reserved free one and keeps its content; when a document filled it, it is
// emptied by `free_last` so that no record appears twice.
template <class T, class FreeLast>
void shift_down(T* tab, int cap, int from, FreeLast free_last, bool last_used) {
  // With cap 5 and from 2, slots 3 and 4 move to 2 and 3. Slot 4 still holds its old record
  // afterwards, which is why a used last slot has to be emptied.
  for (int j = from; j < cap - 1; ++j) tab[j] = tab[j + 1];
  if (last_used) free_last(tab[cap - 1]);
}

// Step 1 of the small-kind family: every slot with an empty name is closed by
// moving the following records and names down, scanning on with the next slot.
template <class R>
void close_small_kind(R (&tab)[KIND_CAP], AnsiString (&names)[KIND_CAP]) {
  for (int k = 0; k < KIND_CAP; ++k) {
    if (!names[k].IsEmpty()) continue;
    // At k = KIND_CAP - 1 the last slot is itself the empty one, so nothing moves and nothing
    // needs clearing.
    const bool last_used = k < KIND_CAP - 1 && !names[KIND_CAP - 1].IsEmpty();
    for (int m = k; m < KIND_CAP - 1; ++m) {
      tab[m] = tab[m + 1];
      names[m] = names[m + 1];
    }
    if (last_used) {
      tab[KIND_CAP - 1] = R{};
      names[KIND_CAP - 1] = AnsiString();
    }
  }
}

// The same closing for kinds that keep a path in a third array with the same index. The path has
// to move in the same step as its record and name, or the record would take over its neighbour's
// path.
template <class R, class P>
void close_small_kind_with_path(R (&tab)[KIND_CAP], AnsiString (&names)[KIND_CAP], P (&paths)[KIND_CAP]) {
  for (int k = 0; k < KIND_CAP; ++k) {
    if (!names[k].IsEmpty()) continue;
    const bool last_used = k < KIND_CAP - 1 && !names[KIND_CAP - 1].IsEmpty();
    for (int m = k; m < KIND_CAP - 1; ++m) {
      tab[m] = tab[m + 1];
      names[m] = names[m + 1];
      paths[m] = paths[m + 1];
    }
    if (last_used) {
      tab[KIND_CAP - 1] = R{};
      names[KIND_CAP - 1] = AnsiString();
      paths[KIND_CAP - 1] = P{};
    }
  }
}

// An object slot held as a double follows its object when it lies behind n.
void renumber(double& slot, int n) {
  // With n = 3, a slot of 5.0 becomes 4.0 and a slot of 2.0 stays. If no object was removed, n is
  // the end of the used slots and no link to a used object reaches it.
  if (slot >= n) slot -= 1.0;
}

template <class R>
void renumber_hung(World& w, R (&tab)[KIND_CAP], const AnsiString (&names)[KIND_CAP]) {
  // The gap is found by looking for it in the object table, so this has to run before pack_obj.
  // Afterwards the first free slot would be the end of the table and the links behind the old gap
  // would keep their outdated numbers.
  const int n = first_free_obj(w);
  for (int k = 0; k < KIND_CAP && !names[k].IsEmpty(); ++k) renumber(tab[k].obj_index, n);
}

template <class R>
void renumber_ends(World& w, R (&tab)[KIND_CAP], const AnsiString (&names)[KIND_CAP]) {
  // Both ends are judged against the same gap, each by itself: with the gap at 2, ends 1 and 4
  // become 1 and 3.
  const int n = first_free_obj(w);
  for (int k = 0; k < KIND_CAP && !names[k].IsEmpty(); ++k) {
    renumber(tab[k].obj_a, n);
    renumber(tab[k].obj_b, n);
  }
}

// A record links object i when its slot, read by truncation, is i.
bool names_slot(double v, int i) { return v > -1.0 && v < S_OBJ_CAP && static_cast<int>(v) == i; }

}  // namespace

// Goes through the six connector tables, each up to its first empty name, so a connector behind an
// open gap is not seen. Connectors with two ends count when either end names the object.
bool obj_has_link(World& w, int i) {
  for (int k = 0; k < KIND_CAP && !w.th_names[k].IsEmpty(); ++k)
    if (names_slot(w.th_tab[k].obj_index, i)) return true;
  for (int k = 0; k < KIND_CAP && !w.e_th_names[k].IsEmpty(); ++k)
    if (names_slot(w.e_th_tab[k].obj_a, i) || names_slot(w.e_th_tab[k].obj_b, i)) return true;
  for (int k = 0; k < KIND_CAP && !w.sh_names[k].IsEmpty(); ++k)
    if (names_slot(w.sh_tab[k].obj_index, i)) return true;
  for (int k = 0; k < KIND_CAP && !w.e_sh_names[k].IsEmpty(); ++k)
    if (names_slot(w.e_sh_tab[k].obj_a, i) || names_slot(w.e_sh_tab[k].obj_b, i)) return true;
  for (int k = 0; k < KIND_CAP && !w.gan_names[k].IsEmpty(); ++k)
    if (names_slot(w.gan_tab[k].obj_index, i)) return true;
  for (int k = 0; k < KIND_CAP && !w.e_gan_names[k].IsEmpty(); ++k)
    if (names_slot(w.e_gan_tab[k].obj_a, i) || names_slot(w.e_gan_tab[k].obj_b, i)) return true;
  return false;
}

// The search ends at the first free slot, so a record behind an open gap is reported as -1.
// pack_du_liang removes measurements on that answer, so the table must be closed before it runs.
// With duplicate names the lowest slot is returned.
int find_obj_by_name(World& w, int kind, const AnsiString& name) {
  if (kind == 1) {
    for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i)
      if (w.s_obj_tab[i].name == name) return i;
  } else if (kind == 2) {
    for (int i = 0; i < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[i].in_use != 0; ++i)
      if (w.gu_ding_dian_tab[i].name == name) return i;
  }
  return -1;
}

void rename_bl_in_du_liang(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  for (int i = 0; i < DU_LIANG_CAP && w.du_liang_tab[i].kind != 0; ++i)
    if (w.du_liang_tab[i].var_name == old_name) w.du_liang_tab[i].var_name = new_name;
}

void rename_bl_in_gu_ding_dian(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  for (int i = 0; i < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[i].in_use != 0; ++i) {
    GU_DING_DIAN& g = w.gu_ding_dian_tab[i];
    // The two components are compared separately because one variable may give both.
    if (g.vec_var1 == old_name) g.vec_var1 = new_name;
    if (g.vec_var2 == old_name) g.vec_var2 = new_name;
  }
}

void rename_bl_in_fun_graph(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  for (int i = 0; i < FUN_GRAPH_CAP && w.fun_graph_tab[i].in_use != 0; ++i)
    for (int j = 0; j < 5; ++j) {
      FUN_GRAPH& g = w.fun_graph_tab[i];
      // A curve may plot the variable on x, on y or on both, so a match on one axis does not end
      // the test.
      if (g.x_var[j] == old_name) g.x_var[j] = new_name;
      if (g.y_var[j] == old_name) g.y_var[j] = new_name;
    }
}

void rename_bl_in_texts(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  // An empty name would make the search text "{}" and rewrite empty braces that refer to no
  // variable.
  if (old_name.IsEmpty()) return;
  // The braces are part of the search text, so renaming v changes "{v}" but leaves "{v2}" alone.
  const std::string from = "{" + old_name.str() + "}", to = "{" + new_name.str() + "}";
  auto follow = [&](AnsiString& text) {
    std::string s = text.str();
    if (common::gbk_replace_all(s, from, to)) text = AnsiString(s);
  };
  for (int i = 0; i < ZHU_SHI_CAP && w.zhu_shi_tab[i].frame != 0; ++i) follow(w.zhu_shi_tab[i].text);
  for (int i = 0; i < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[i].in_use != 0; ++i)
    follow(w.gu_ding_dian_tab[i].dyn_text);
}

// Covers the references only; the name in the variable table itself is not changed here and is
// left to the caller.
void rename_bl_everywhere(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  rename_bl_in_du_liang(w, old_name, new_name);
  rename_bl_in_gu_ding_dian(w, old_name, new_name);
  rename_bl_in_fun_graph(w, old_name, new_name);
  rename_bl_in_texts(w, old_name, new_name);
}

void empty_curves_of_gone_variables(World& w) {
  auto gone = [&](const AnsiString& name) {
    // An empty name, "NULL" and "数值0" are accepted without a lookup, so a curve using them is not
    // emptied for lacking a record in the variable table.
    return !name.IsEmpty() && name != "NULL" && name != "数值0" && find_bl_index(w.bl_tab, name) == -1;
  };
  for (int i = 0; i < FUN_GRAPH_CAP && w.fun_graph_tab[i].in_use != 0; ++i)
    for (int j = 0; j < 5; ++j) {
      FUN_GRAPH& g = w.fun_graph_tab[i];
      if (gone(g.x_var[j]) || gone(g.y_var[j])) g.x_var[j] = g.y_var[j] = "NULL";
    }
}

void rename_obj_in_du_liang(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  for (int i = 0; i < DU_LIANG_CAP && w.du_liang_tab[i].kind != 0; ++i) {
    DU_LIANG& d = w.du_liang_tab[i];
    if (d.obj_name1 == old_name) d.obj_name1 = new_name;
    if (d.obj_name2 == old_name) d.obj_name2 = new_name;
    if (d.obj_name3 == old_name) d.obj_name3 = new_name;
  }
}

namespace {

// The reference inside one pair of braces with its name replaced, when it
// names `old_name` of `kind_word`; empty otherwise.
std::string renamed_reference(const std::string& inner, const std::string& kind_word, const std::string& old_name,
                              const std::string& new_name) {
  std::size_t cut[2][2]{};  // first byte and width of the two separators
  int found = 0;
  // Advances by the width of the character, so a byte inside a wider character is not taken for a
  // separator. The scan stops at the second separator; later ones stay part of the property.
  for (std::size_t i = 0; i < inner.size() && found < 2;) {
    const auto [width, separator] = reference_char_at(inner, i);
    if (separator) {
      cut[found][0] = i;
      cut[found][1] = width;
      ++found;
    }
    i += width;
  }
  if (found < 2) return std::string();
  // For "ball,A1,vx" the separators are at bytes 4 and 7, so the name starts at 5 and is 2 bytes
  // long. A first separator two bytes wide would put the start at 6.
  const std::size_t name_at = cut[0][0] + cut[0][1];
  if (inner.compare(0, cut[0][0], kind_word) != 0 || cut[0][0] != kind_word.size()) return std::string();
  // The whole part has to match, so renaming A1 leaves a reference to A10 unchanged.
  if (inner.compare(name_at, cut[1][0] - name_at, old_name) != 0 || cut[1][0] - name_at != old_name.size())
    return std::string();
  // Separators and property are copied as they stand, so "ball,A1,vx" with the new name B gives
  // "ball,B,vx".
  return inner.substr(0, name_at) + new_name + inner.substr(cut[1][0]);
}

}  // namespace

void rename_obj_in_references(World& w, const AnsiString& kind_word, const AnsiString& old_name,
                              const AnsiString& new_name) {
  if (old_name.IsEmpty() || old_name == new_name) return;
  auto follow = [&](AnsiString& text) {
    std::string s = text.str();
    bool changed = false;
    // The search resumes just behind the opening brace and not behind the closing one, so a
    // reference that follows a stray "{" is still found.
    for (std::size_t open = s.find('{'); open != std::string::npos; open = s.find('{', open + 1)) {
      const std::size_t close = s.find('}', open + 1);
      if (close == std::string::npos) break;
      const std::string now =
          renamed_reference(s.substr(open + 1, close - open - 1), kind_word.str(), old_name.str(), new_name.str());
      // Empty can only mean no match, since a renamed reference keeps at least its two separators.
      if (now.empty()) continue;
      s.replace(open + 1, close - open - 1, now);
      changed = true;
    }
    if (changed) text = AnsiString(s);
  };
  for (int i = 0; i < ZHU_SHI_CAP && w.zhu_shi_tab[i].frame != 0; ++i) follow(w.zhu_shi_tab[i].text);
  for (int i = 0; i < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[i].in_use != 0; ++i)
    follow(w.gu_ding_dian_tab[i].dyn_text);
}

void delete_bl(allbl& tab, int index) {
  // An index can lie within the capacity and still be behind the count, where there is no live
  // record; without this test the count would drop for nothing.
  if (index < 0 || index >= tab.capacity() || index >= tab.count) return;
  // The last record keeps its content.
  tab.items.shift_down(std::size_t(index), std::size_t(tab.capacity()));
  --tab.count;
}

void del_du_liang_by_bl(World& w, const AnsiString& name) {
  int i = 0;
  while (i < DU_LIANG_CAP && w.du_liang_tab[i].kind != 0) {
    if (w.du_liang_tab[i].var_name == name) {
      // Only the kind is cleared. pack_du_liang finds the gap by it and still needs var_name in
      // the freed record to remove the variable as well.
      w.du_liang_tab[i].kind = 0;
      pack_du_liang(w);
      continue;  // the next measurement moved into slot i
    }
    ++i;
  }
}

// Repeats until no measurement refers to a missing object. Each round that starts over has freed
// one more measurement, so the loop ends after at most as many rounds as there are measurements.
void pack_du_liang(World& w) {
  for (;;) {
    // 1. Close the first free slot, removing the variable it wrote.
    int i = 0;
    while (i < DU_LIANG_CAP && w.du_liang_tab[i].kind != 0) ++i;
    if (i < DU_LIANG_CAP) {
      // The variable has to go before the shift, which overwrites the record holding its name.
      if (!w.du_liang_tab[i].var_name.IsEmpty())
        delete_bl(w.bl_tab, find_bl_index(w.bl_tab, w.du_liang_tab[i].var_name));
      const bool last_used = i < DU_LIANG_CAP - 1 && w.du_liang_tab[DU_LIANG_CAP - 1].kind != 0;
      shift_down(
          w.du_liang_tab, DU_LIANG_CAP, i, [](DU_LIANG& d) { d = DU_LIANG{}; }, last_used);
    }
    // 2. A measurement whose measured object is gone is removed as well.
    bool removed = false;
    for (int k = 0; k < DU_LIANG_CAP && w.du_liang_tab[k].kind != 0 && !removed; ++k) {
      DU_LIANG& d = w.du_liang_tab[k];
      const std::int32_t kinds[3] = {d.obj_kind1, d.obj_kind2, d.obj_kind3};
      const AnsiString* names[3] = {&d.obj_name1, &d.obj_name2, &d.obj_name3};
      for (int e = 0; e < 3; ++e) {
        // An empty name means that this part of the measurement is not used. A part that has a
        // name but a kind other than 1 or 2 cannot be found and counts as gone.
        if (!names[e]->IsEmpty() && find_obj_by_name(w, kinds[e], *names[e]) == -1) {
          d.kind = 0;
          removed = true;
          break;
        }
      }
    }
    // Back to step 1 to close the new gap before looking further. If measurements 2 and 4 have
    // both lost their object, 2 goes first, 4 moves to 3, and the next round finds it there.
    if (removed) continue;
    // 3. Auxiliary points whose vector variables are gone read "0".
    for (int k = 0; k < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[k].in_use != 0; ++k) {
      GU_DING_DIAN& g = w.gu_ding_dian_tab[k];
      if (find_bl_index(w.bl_tab, g.vec_var1) == -1) g.vec_var1 = "0";
      if (find_bl_index(w.bl_tab, g.vec_var2) == -1) g.vec_var2 = "0";
    }
    // Done once the rounds are over, because each round may have deleted another variable.
    empty_curves_of_gone_variables(w);
    return;
  }
}

void pack_obj(World& w) {
  int i = 0;
  while (i < S_OBJ_CAP - 1 && w.s_obj_tab[i].sub_kind != 0) ++i;
  // No gap before the last slot. A free last slot has nothing behind it to move, so the table is
  // already closed.
  if (i >= S_OBJ_CAP - 1) return;
  // With the gap at 2, following object 2 ends, object 5 is followed as 4, and object 1 keeps its
  // number.
  if (w.followed_obj == i) w.followed_obj = -1;
  else if (w.followed_obj > i) --w.followed_obj;
  const bool last_used = w.s_obj_tab[S_OBJ_CAP - 1].sub_kind != 0;
  for (int j = i; j < S_OBJ_CAP - 1; ++j) {
    w.s_obj_tab[j] = w.s_obj_tab[j + 1];
    // Frame number and frame clock are kept by slot, so they move with the object; otherwise its
    // animation would go on from its neighbour's state.
    w.gif_frame_index[j] = w.gif_frame_index[j + 1];
    w.gif_frame_clock[j] = w.gif_frame_clock[j + 1];
  }
  if (last_used) w.s_obj_tab[S_OBJ_CAP - 1] = S_OBJ{};
  shift_obj_pictures(w, i);
  // Runs after the shift, because this scan stops at the first free slot and would not reach the
  // sliders behind an open gap.
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j)
    if (w.s_obj_tab[j].sub_kind == SK_SLIDER && w.s_obj_tab[j].support >= i) --w.s_obj_tab[j].support;
}

// These seven kinds have no object slots to correct here, so closing the gap is all they need.
void pack_E(World& w) { close_small_kind(w.e_tab, w.e_names); }
void pack_M(World& w) { close_small_kind(w.m_tab, w.m_names); }
void pack_EA(World& w) { close_small_kind(w.ea_tab, w.ea_names); }
void pack_BA(World& w) { close_small_kind(w.ba_tab, w.ba_names); }
void pack_Z(World& w) { close_small_kind(w.z_tab, w.z_names); }
void pack_TB(World& w) { close_small_kind(w.tb_tab, w.tb_names); }
void pack_CT(World& w) { close_small_kind(w.ct_tab, w.ct_names); }

// Closing comes first because the renumbering stops at the first empty name. Call it once for each
// open object gap: with the gap at 2, a second call would take a link from 5 to 4 and then on to
// 3.
void pack_TH(World& w) {
  close_small_kind(w.th_tab, w.th_names);
  renumber_hung(w, w.th_tab, w.th_names);
}
void pack_E_TH(World& w) {
  close_small_kind(w.e_th_tab, w.e_th_names);
  renumber_ends(w, w.e_th_tab, w.e_th_names);
}
void pack_SH(World& w) {
  close_small_kind_with_path(w.sh_tab, w.sh_names, w.sh_path_tab);
  renumber_hung(w, w.sh_tab, w.sh_names);
}
void pack_E_SH(World& w) {
  close_small_kind_with_path(w.e_sh_tab, w.e_sh_names, w.e_sh_path_tab);
  renumber_ends(w, w.e_sh_tab, w.e_sh_names);
}
void pack_GAN(World& w) {
  close_small_kind(w.gan_tab, w.gan_names);
  renumber_hung(w, w.gan_tab, w.gan_names);
}
void pack_E_GAN(World& w) {
  close_small_kind(w.e_gan_tab, w.e_gan_names);
  renumber_ends(w, w.e_gan_tab, w.e_gan_names);
}

// Rope paths list pulleys by slot number, so the freed pulley p is taken out of them and the
// higher numbers drop by one before the table closes. With p = 2, the path 0, 2, 2, 4 becomes 0, 4
// and then 0, 3.
void pack_hua_lun(World& w) {
  int p = 0;
  while (p < HUA_LUN_CAP - 1 && w.hua_lun_tab[p].used != 0) ++p;
  if (p >= HUA_LUN_CAP - 1) return;
  for (int r = 0; r < KIND_CAP && !w.e_sh_names[r].IsEmpty(); ++r) {
    E_SH_PATH& path = w.e_sh_path_tab[r];
    // The count is brought into 0..20, the length of the pulley list, before it bounds the loops
    // below.
    if (path.count < 0) path.count = 0;
    if (path.count > 20) path.count = 20;
    int k = 0;
    while (k < path.count && k < 19) {
      if (path.pulley[k] == p) {
        for (int m = k; m + 1 < path.count && m + 1 < 20; ++m) path.pulley[m] = path.pulley[m + 1];
        --path.count;
        continue;  // the entry moved into k is examined too
      }
      ++k;
    }
    for (int m = 0; m < path.count; ++m)
      if (path.pulley[m] > p) --path.pulley[m];
  }
  const bool last_used = w.hua_lun_tab[HUA_LUN_CAP - 1].used != 0;
  shift_down(
      w.hua_lun_tab, HUA_LUN_CAP, p, [](HUA_LUN& h) { h = HUA_LUN{}; }, last_used);
}

// Measurements refer to these points by name, so no slot numbers change with the shift. Those of a
// removed point go at the next pack_du_liang.
void pack_gu_ding_dian(World& w) {
  int i = 0;
  while (i < GU_DING_DIAN_CAP - 1 && w.gu_ding_dian_tab[i].in_use != 0) ++i;
  if (i >= GU_DING_DIAN_CAP - 1) return;
  const bool last_used = w.gu_ding_dian_tab[GU_DING_DIAN_CAP - 1].in_use != 0;
  shift_down(
      w.gu_ding_dian_tab, GU_DING_DIAN_CAP, i, [](GU_DING_DIAN& g) { g = GU_DING_DIAN{}; }, last_used);
}

void pack_zhu_shi(World& w) {
  for (int i = 0; i < ZHU_SHI_CAP; ++i) {
    // The scan goes on after a shift: with gaps at 1 and 3, closing the first moves the second to
    // 2, the next slot looked at.
    if (w.zhu_shi_tab[i].frame != 0) continue;
    const bool last_used = i < ZHU_SHI_CAP - 1 && w.zhu_shi_tab[ZHU_SHI_CAP - 1].frame != 0;
    shift_down(
        w.zhu_shi_tab, ZHU_SHI_CAP, i, [](ZHU_SHI& z) { z = ZHU_SHI{}; }, last_used);
  }
}

void pack_zhu_shi_s(World& w) {
  int i = 0;
  while (i < ZHU_SHI_S_CAP - 1 && w.zhu_shi_s_tab[i].in_use != 0) ++i;
  if (i >= ZHU_SHI_S_CAP - 1) return;
  const bool last_used = w.zhu_shi_s_tab[ZHU_SHI_S_CAP - 1].in_use != 0;
  // The line list moves with its note; the last record gets a list of its own.
  for (int j = i; j < ZHU_SHI_S_CAP - 1; ++j) w.zhu_shi_s_tab[j] = std::move(w.zhu_shi_s_tab[j + 1]);
  w.zhu_shi_s_tab[ZHU_SHI_S_CAP - 1].lines = LineList();
  if (last_used) w.zhu_shi_s_tab[ZHU_SHI_S_CAP - 1] = ZHU_SHI_S{};
}

void pack_fun_graph(World& w) {
  int i = 0;
  while (i < FUN_GRAPH_CAP - 1 && w.fun_graph_tab[i].in_use != 0) ++i;
  if (i >= FUN_GRAPH_CAP - 1) return;
  const bool last_used = w.fun_graph_tab[FUN_GRAPH_CAP - 1].in_use != 0;
  for (int j = i; j < FUN_GRAPH_CAP - 1; ++j) {
    w.fun_graph_tab[j] = w.fun_graph_tab[j + 1];
    // The settings share the graph's slot number and move in the same step, so a graph keeps its
    // own.
    w.geta_set_tab[j] = w.geta_set_tab[j + 1];
  }
  if (last_used) {
    w.fun_graph_tab[FUN_GRAPH_CAP - 1] = FUN_GRAPH{};
    w.geta_set_tab[FUN_GRAPH_CAP - 1] = GETA_SET{};
  }
  shift_fun_graph_pictures(w, i);
}

bool remove_obj(World& w, int i) {
  if (i < 0 || i >= S_OBJ_CAP || w.s_obj_tab[i].sub_kind == 0) return false;

  // Free the slot.
  w.sel_kind = 0;
  const AnsiString name = w.s_obj_tab[i].name;
  w.s_obj_tab[i].m0 = 0;
  w.s_obj_tab[i].sub_kind = 0;

  // Its variables: "name.property".
  int v = 0;
  while (v < w.bl_tab.count && v < w.bl_tab.capacity()) {
    const std::string& n = w.bl_tab.items[v].name.str();
    const std::size_t dot = n.find('.');
    // The dot has to stand right behind the name: for A1, "A1.vx" matches, while "A10.vx" has its
    // dot one byte later and stays.
    if (dot != std::string::npos && n.compare(0, dot, name.str()) == 0 && dot == name.str().size()) {
      delete_bl(w.bl_tab, v);
      // The next variable has moved into v, so v is not advanced.
      continue;
    }
    ++v;
  }

  // Connectors first: they take the first free moving-object slot as the
  // one just removed.
  pack_TH(w);
  pack_E_TH(w);
  pack_SH(w);
  pack_E_SH(w);
  pack_GAN(w);
  pack_E_GAN(w);
  // Only now may the object gap close, as the connector routines above located it by its free
  // slot.
  pack_obj(w);
  // Comes last because it looks objects up by name. With the gap still open it would miss the
  // objects behind it and delete their measurements.
  pack_du_liang(w);
  return true;
}

}  // namespace mechsim

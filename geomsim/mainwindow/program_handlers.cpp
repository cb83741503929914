// The 程序 menu's items on the selection: a variable that exchanges a
// point's X or Y or an object's visibility with the programs, and the
// program editor on the selected object's move or click program or on the
// clock program.
#include "common/editor/gc_form.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/program_editor.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/recompute_pass.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/scripting/script_profile.h"
#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {

void TForm1::N88Click(TObject*) {
  const auto& s = world->selected_list;
  const bool one = s.size() == 1;
  const int t = one ? s[0]->type_code : 0;
  N131->Enabled = one;
  x3->Enabled = x4->Enabled = N169->Enabled = one && t == TYPE_DOT;
  N170->Enabled = N171->Enabled = one && (t == TYPE_LABELS || t == TYPE_ACTIVE_BUTTON);
}

void TForm1::add_script_variable(int kind) {
  World& w = *world;
  if (w.selected_list.size() != 1) return;
  auto* v = new Var(w, new_object_name(w), kind);
  v->parents = w.selected_list;
  v->values = {kind == VAR_VISIBILITY ? 1.0 : 0.0};
  v->v_unit = "";
  w.object_list.push_back(v);
  w.selected_list[0]->moving = true;
  geomsim::recalc_all(w, true);
  // A new variable is part of the document: its own undo step, so an undo
  // and redo after it bring it back.
  take_undo_snapshot();
}

void TForm1::edit_object_program(int kind) {
  World& w = *world;
  if (w.selected_list.empty()) return;
  const AnsiString& name = w.selected_list[0]->name;
  common::allcx& t = w.cx_tab;
  int k = 1;
  while (k < t.count && !(t.items[std::size_t(k)].event_kind == kind && t.items[std::size_t(k)].obj_name == name)) ++k;
  if (k >= t.count) {
    if (t.count >= t.capacity()) {
      ShowMessage(Translate(0, "程序表已满,不能再添加程序。"));
      return;
    }
    common::cx_record& p = t.items[std::size_t(t.count)];
    p = common::cx_record{};
    p.event_kind = kind;
    p.obj_name = name;
    k = t.count++;
  }
  edit_program(k);
}

void TForm1::edit_clock_program() { edit_program(0); }

void TForm1::edit_program(int k) {
  World& w = *world;
  common::TGcForm editor(this, editor_variant(), w.cx_tab, w.bl_tab);
  fit_program_editor(editor, w);
  editor.program_index = k;
  editor.ok_flag = false;
  editor.ShowModal();
  if (!editor.ok_flag) return;
  if (w.run_mode == 0) page_changed();
  else note_programs_edited(w);
}

}  // namespace geomsim

// The main window's tools: the two database editors of the 工具 menu, the
// variable editor, the page and printer set-up, adding a reagent from the
// context menu, and the drawing board over the bench.
#include "common/dialogs/bl_form.h"
#include "common/dialogs/drawing_board.h"
#include "platform/vcl/dialogs.h"
#include "reactsim/engine/binding.h"
#include "reactsim/mainwindow/board_host.h"
#include "reactsim/mainwindow/main_form.h"
#include "reactsim/ports/forms.h"

namespace reactsim {

namespace {

common::DrawingBoardOptions board_options() {
  common::DrawingBoardOptions o;
  o.overlay_from_image = true;
  o.overlay_min_width = 1200;
  o.overlay_min_height = 1000;
  o.place_from_right = true;
  o.place_dx = 10;
  o.place_dy = 100;
  o.select_boxes_on_show = false;
  return o;
}

// The vessels' bindings and the curves' series name variables: a variable
// renamed in the editor is renamed there too, a deleted one is unbound and
// plotted as nothing.
class BenchVariables : public common::BlFormHost {
public:
  explicit BenchVariables(World& w) : w_(w) {}
  void variable_deleted(const AnsiString& name) override { rename_bl_in_fun_graph(w_, name, AnsiString(), 1); }
  void variable_modified(const AnsiString& old_name, const common::bl_record& now) override {
    if (now.name != old_name) rename_bl_in_fun_graph(w_, old_name, now.name, 1);
  }

private:
  World& w_;
};

}  // namespace

void TForm1::BuildTools() {
  PrinterSetupDialog1 = new TPrinterSetupDialog(this);
  PrinterSetupDialog1->Name = "PrinterSetupDialog1";
  board_host_ = std::make_unique<BoardHost>(*this);
}

common::TForm43& TForm1::drawing_board() {
  // Made when it is first opened: until then it is hidden, unarmed and clear.
  if (!Form43) {
    Form43 = new common::TForm43(this, board_options());
    Form43->set_host(board_host_.get());
  }
  return *Form43;
}

void TForm1::Menu_toolClick(TObject*) {
  const bool stopped = world->run_state == RUN_STOPPED;
  menu_named("N31")->Enabled = stopped;
  menu_named("N32")->Enabled = stopped;
}

void TForm1::N31Click(TObject*) {
  if (world->run_state != RUN_STOPPED) return;
  const std::string before = doc_list.bench_text(*world);
  world->ports.forms->reagent_editor(*world);
  // A reagent deleted there leaves the vessels that held it.
  if (changed_since(before)) prepar();
  keep_table_edit(before);
}

void TForm1::N32Click(TObject*) {
  if (world->run_state != RUN_STOPPED) return;
  // The dialog's service reads res/allfcs.txt again afterwards.
  const DecimalPointGuard guard(doc_list.decimal_point);
  world->ports.forms->equation_editor(*world);
}

void TForm1::N20Click(TObject*) {
  const std::string before = doc_list.bench_text(*world);
  {
    common::BlFormOptions options;
    options.escape_closes = true;  // as every other dialog of the bench
    BenchVariables bench(*world);
    common::TBlForm editor(this, world->bl_tab, options);
    editor.set_host(&bench);
    editor.ShowModal();
  }
  keep_table_edit(before);
}

void TForm1::keep_table_edit(const std::string& before) {
  // While running, Stop gives back the text of before the run in any case.
  if (world->run_state != RUN_STOPPED || !changed_since(before)) return;
  world->document_modified = 1;
  save_to_list();
}

void TForm1::Menu_print_setClick(TObject*) { PrinterSetupDialog1->Execute(); }

void TForm1::N16Click(TObject*) {
  World& w = *world;
  if (w.sel_index < 0 || w.sel_index >= w.rq_count) return;
  // Beside the object: right of it, or left of it when the dialog would
  // leave the form.
  const int half = work_width(w, w.sel_index) / 2;
  const int p = Panel2->Width;
  const int x = w.rq[w.sel_index].x;
  const int left = half + p + x + 290 > Width ? p + x - half - 295 : p + x + half + 5;
  w.ports.forms->add_reagent(w, left);
}

void TForm1::N47Click(TObject*) {
  drawing_board().Show();
  Form43->BringToFront();
}

bool TForm1::board_mouse_down(int x, int y) {
  if (!Form43 || !Form43->is_armed()) return false;
  Form43->board_mouse_down(x, y);
  redraw();
  if (TBitmap* cache = Form43->scene_cache()) cache->Assign(bench_picture());
  Form43->draw_board_to(bench_picture()->Canvas);
  Image1->Repaint();
  return true;
}

bool TForm1::board_mouse_move(int x, int y) {
  if (!Form43 || !Form43->is_armed()) return false;
  if (!Form43->is_stroking()) {
    Image1->Cursor = static_cast<TCursor>(Form43->cursor_id);
    return true;
  }
  Form43->board_mouse_move(x, y);
  if (TBitmap* cache = Form43->scene_cache()) bench_picture()->Assign(cache);
  Form43->draw_board_to(bench_picture()->Canvas);
  Image1->Repaint();
  return true;
}

bool TForm1::board_mouse_up(int x, int y) {
  if (!Form43 || !Form43->is_armed()) return false;
  Form43->board_mouse_up(x, y);
  if (TBitmap* cache = Form43->scene_cache()) bench_picture()->Assign(cache);
  Form43->draw_board_to(bench_picture()->Canvas);
  Image1->Repaint();
  return true;
}

}  // namespace reactsim

// The context menu's bench actions, zooming and the rubber band's picture:
// the editing routines (reactsim/editing/bench_actions.h, view.h) change the
// records; the window shows the items, repaints and keeps its buttons.
#include <algorithm>

#include "common/io/canvas_picture.h"
#include "common/io/canvas_print.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/dialogs.h"
#include "reactsim/editing/bench_actions.h"
#include "reactsim/editing/bench_reset.h"
#include "reactsim/editing/view.h"
#include "reactsim/mainwindow/main_form.h"

namespace reactsim {

namespace {

// An action that changed the bench marks the document, repaints and is one
// undo step (taken only while stopped).
void after(TForm1& f, ActionResult r) {
  if (r == ActionResult::none) return;
  f.world->document_modified = 1;
  f.redraw();
  f.save_to_list();
}

}  // namespace

void TForm1::PopupMenu1Popup(TObject*) {
  for (const MenuItemState& m : object_menu_rules(*world)) {
    TMenuItem* item = menu_named(m.name);
    if (!item) continue;
    item->Visible = m.visible;
    item->Checked = m.checked;
    item->Enabled = m.enabled;
    if (m.caption) item->Caption = m.caption_id ? tr(m.caption_id, m.caption) : AnsiString(m.caption);
  }
}

void TForm1::N18Click(TObject*) { after(*this, pour_selected(*world, creation_services())); }
void TForm1::N45Click(TObject*) { after(*this, invert_selected(*world, creation_services())); }
void TForm1::N11Click(TObject*) { after(*this, toggle_clamp(*world)); }
void TForm1::N12Click(TObject*) { after(*this, toggle_ring(*world)); }
void TForm1::N14Click(TObject*) { after(*this, toggle_gauze(*world)); }
void TForm1::N40Click(TObject*) { after(*this, toggle_filter_paper(*world, creation_services())); }
void TForm1::N9Click(TObject*) { after(*this, toggle_lamp(*world)); }
void TForm1::N2Click(TObject*) { after(*this, toggle_rubber_stopper(*world, creation_services())); }
void TForm1::N44Click(TObject*) { after(*this, toggle_glass_stopper(*world)); }

void TForm1::SpeedButton28Click(TObject*) {
  if (zoom_bench(*world, editing, true)) prepar();
  SpeedButton28->Enabled = !(world->zoom >= 1.99);
  SpeedButton29->Enabled = true;
}

void TForm1::SpeedButton29Click(TObject*) {
  if (zoom_bench(*world, editing, false)) prepar();
  SpeedButton28->Enabled = true;
  SpeedButton29->Enabled = !(world->zoom <= 1.01);
}

std::unique_ptr<TBitmap> TForm1::band_picture() {
  auto& b = editing.rubber_band;
  if (b[0] > b[2]) std::swap(b[0], b[2]);
  if (b[1] > b[3]) std::swap(b[1], b[3]);
  if (b[2] - b[0] < 2 || b[3] - b[1] < 2) return nullptr;
  const int width = b[2] - b[0] - 2, height = b[3] - b[1] - 2;
  if (width <= 0 || height <= 0) return nullptr;
  auto pic = std::make_unique<TBitmap>(width, height);
  pic->Canvas->Brush->Color = static_cast<TColor>(0xffffff);
  pic->Canvas->FillRect(TRect(0, 0, width, height));
  pic->Canvas->CopyRect(TRect(0, 0, width, height), bench_picture()->Canvas,
                        TRect(b[0] + 1, b[1] + 1, b[2] - 1, b[3] - 1));
  return pic;
}

void TForm1::N36Click(TObject*) {
  if (auto pic = band_picture()) Clipboard()->Assign(pic.get());
}

void TForm1::N38Click(TObject*) {
  if (!SavePictureDialog1->Execute()) return;
  auto pic = band_picture();
  if (!pic) return;
  // The format by the name's extension; a name that asks for none is told.
  AnsiString error;
  if (!common::save_canvas_picture(*pic, SavePictureDialog1->FileName, &error)) ShowMessage(error);
}

}  // namespace reactsim

namespace reactsim {

void TForm1::Menu_set_ground_colorClick(TObject*) {
  TColorDialog d(this);
  d.Color = bench_colour;
  if (!d.Execute()) return;
  set_bench_colour(d.Color);
}

void TForm1::set_bench_colour(TColor c) {
  World& w = *world;
  bench_colour = c;
  const int mode = static_cast<int>(c) == 0xffffff ? 1 : 0;
  // While an experiment runs the set is kept: reading it again would end the
  // run behind the timer's back.
  if (mode == w.background_mode || w.run_state != RUN_STOPPED) {
    redraw();
    return;
  }
  // The pictures come from the other set: the experiment is written into
  // memory and read back, which reads every picture again. A text the
  // reader refuses leaves the bench as it was, on the old set.
  const std::string kept = doc_list.doc_list;
  if (!doc_list.save_file(w, "", 0)) return;
  const int old_mode = w.background_mode;
  const AnsiString old_folder = w.picture_folder;
  w.background_mode = mode;
  w.picture_folder = w.program_folder + (mode == 1 ? "/res" : "/res/white");
  clear_lab(w, editing, default_note_font());
  if (!doc_list.open_file(w, "", 0)) {
    w.background_mode = old_mode;
    w.picture_folder = old_folder;
    doc_list.open_file(w, "", 0);
  }
  doc_list.doc_list = kept;
  w.clip_type = 0;
  prepar();
}

}  // namespace reactsim

namespace reactsim {

void TForm1::Menu_propertyClick(TObject*) {
  World& w = *world;
  FormsPort& forms = *w.ports.forms;
  const int t = w.sel_type;
  const bool object = w.sel_index >= 0 && w.sel_index < w.rq_count && w.rq[w.sel_index].type == t;
  const std::string before = doc_list.bench_text(w);
  bool confirmed = false;
  bool own_snapshot = false;  // the vessel dialog's OK takes its undo step itself
  if (t == 289 && object) confirmed = forms.valve(w);
  else if (t == 1000) confirmed = forms.annotation(w);
  else if (t == 2000) confirmed = forms.button_object(w);
  else if (t == 3000) confirmed = forms.curve_object(w);  // the context menu's item is off while running
  // A press on the caption (sel_part 1) opens the page "容器相关设置".
  else if (t > 100 && t < 300 && t != 204 && t != 291 && object) {
    confirmed = forms.vessel_properties(w, w.sel_part == 1 ? 1 : 0);
    own_snapshot = true;
  } else return;
  // A cancelled dialog leaves the document as it was; the curve dialog's
  // Cancel also puts its picture back, so the bench is drawn again either way.
  if (w.run_state == RUN_STOPPED) prepar();
  else redraw();
  // A dialog confirmed as it was shown changes nothing: no question to save,
  // no undo step. A confirmed change is one undo step, so that undoing a
  // later edit does not take its changes away too (taken only while stopped).
  if (!confirmed || !changed_since(before)) return;
  w.document_modified = 1;
  if (!own_snapshot) save_to_list();
}

bool TForm1::changed_since(const std::string& before) {
  // While running, Stop gives back the text of before the run: what a dialog
  // confirmed then counts as a change, as it did.
  return world->run_state != RUN_STOPPED || doc_list.bench_text(*world) != before;
}

void TForm1::N46Click(TObject*) {
  World& w = *world;
  if (w.sel_type != 203 || w.sel_index < 0 || w.sel_index >= w.rq_count) return;
  const std::string before = doc_list.bench_text(w);
  const bool confirmed = w.ports.forms->condenser_temperature(w) && changed_since(before);
  if (confirmed) w.document_modified = 1;
  redraw();
  if (confirmed) save_to_list();  // one undo step
}

void TForm1::Menu_lab_setClick(TObject*) {
  world->ports.forms->lab_settings(*world, static_cast<int>(bench_colour));
  redraw();
}

void TForm1::N21Click(TObject*) {
  const std::string before = doc_list.bench_text(*world);
  world->ports.dialogs->show_program_editor(0, 0, AnsiString());
  keep_table_edit(before);
}

}  // namespace reactsim

namespace reactsim {

void TForm1::Menu_printClick(TObject*) {
  TPrintDialog d(this);
  if (!d.Execute()) return;
  TBitmap* bench = bench_picture();
  if (bench->Width() <= 0 || bench->Height() <= 0) return;
  // As wide as the page; on a page too short for that (one on its side) as
  // tall as the page, so that the whole bench is on it. A printer or file
  // that cannot be written is told and the bench stays as it is.
  AnsiString error;
  if (!common::print_canvas(*bench, bench->Width(), bench->Height(), tr(11, "Melkaron"), &error)) ShowMessage(error);
}

}  // namespace reactsim

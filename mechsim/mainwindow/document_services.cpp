#include "mechsim/mainwindow/document_services.h"

#include <cstdlib>

#include "common/dialogs/bl_form.h"
#include "common/dialogs/netbuilder_set.h"
#include "common/editor/gc_form.h"
#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/documents/canvas_export.h"
#include "mechsim/documents/packing.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/mainwindow/main_form.h"
#include "mechsim/model/world.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {

// What the documents layer asks of the main window.
class DocumentServices::Window : public DocumentWindow {
public:
  explicit Window(TForm1& f) : f_(f) {}

  void enable_document_commands() override { f_.set_open_commands(true); }
  void set_component_box_checked(bool checked) override { f_.N94->Checked = checked; }
  bool component_box_checked() const override { return f_.N94->Checked; }
  void show_component_box() override {
    if (f_.player_mode) return;  // a packed experiment is not edited
    f_.editing.box_open = 1;
    f_.N94->Checked = true;
    f_.component_box().Show();
  }
  void close_component_box() override {
    f_.editing.box_open = 0;
    f_.N94->Checked = false;
    if (f_.ComponentBox) f_.ComponentBox->Hide();
  }
  void hide_component_box() override {
    if (f_.ComponentBox) f_.ComponentBox->Hide();
  }
  void press_current_tool_button() override {
    if (f_.ComponentBox) f_.ComponentBox->FormActivate(f_.ComponentBox);
  }
  void fit_wood_pictures_to_scale() override {
    // A view zoomed when it was saved kept its pictures at the size it had
    // before the zoom, and the document keeps only the zoomed scale.
    World& w = *f_.world;
    if (w.metres_per_pixel <= 0) return;
    for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
      const S_OBJ& o = w.s_obj_tab[i];
      const TBitmap* pic = w.obj_bitmaps[i];
      if ((o.sub_kind != SK_PLATE && o.sub_kind != SK_SLOPE) || !pic || pic->Empty()) continue;
      const int width = static_cast<int>(o.length / w.metres_per_pixel * w.view_zoom);
      if (std::abs(pic->Width() - width) > 1) {
        remake_obj_pictures(w);
        return;
      }
    }
  }
  void set_canvas_stretched(bool stretched) override { f_.Image1->Stretch = stretched; }
  void set_document_open(bool open) override { f_.editing.world_open = open ? 1 : 0; }
  void clear_origin_drag() override { f_.editing.placing_origin = 0; }
  void form_resize() override { f_.FormResize(&f_); }
  void close_and_clear_drawing_board() override {
    // What was drawn over one experiment is not left over the next.
    // A board never opened has nothing drawn and is not made for this.
    common::TForm43* board = f_.data_windows().drawing_board_if_made();
    if (!board) return;
    board->clear_board();
    board->Close();
  }
  const TBitmap* canvas_picture() const override { return f_.Image1->Picture->Bitmap; }
  int canvas_control_width() const override { return f_.Image1->Width; }
  int canvas_control_height() const override { return f_.Image1->Height; }
  int frame_driver_mode() const override { return f_.world->driver_mode; }
  void show_document_name(const AnsiString& path) override {
    // A player is its lesson, not the document it unpacked. The document is
    // named as every repaint names it: by its file name.
    f_.Caption = f_.player_mode ? f_.player_caption : AnsiString("Kestavon - ") + ExtractFileName(path);
  }

private:
  TForm1& f_;
};

DocumentServices::DocumentServices(TForm1& form, World& w)
    : commands(w),
      variables(w),
      variable_host(w),
      courseware(w),
      f_(form),
      w_(w),
      window_(std::make_unique<Window>(form)) {
  w.ports.variables = &variables;
  w.ports.document_window = window_.get();
}

DocumentServices::~DocumentServices() {
  const Ports defaults = default_ports();
  if (w_.ports.variables == &variables) w_.ports.variables = defaults.variables;
  if (w_.ports.document_window == window_.get()) w_.ports.document_window = defaults.document_window;
}

void DocumentServices::wire_commands() {
  TForm1& f = f_;
  World& w = w_;
  f.N3->OnClick = [this](TObject*) { commands.N3Click(); };
  f.N10->OnClick = [this](TObject*) { commands.N10Click(); };
  f.N4->OnClick = [this](TObject*) { commands.save(); };
  f.N5->OnClick = [this](TObject*) { commands.save_as(); };
  f.N86->OnClick = [&w](TObject*) { N86Click(w); };
  f.N46->OnClick = [this](TObject*) { N46Click(); };
  f.N28->OnClick = [this](TObject*) { N28Click(w_, courseware_settings(), courseware); };
  f.N88->OnClick = [&w](TObject*) { N88Click(w); };
  f.N89->OnClick = [&w](TObject*) { N89Click(w); };
  f.SpeedButton4->OnClick = f.N3->OnClick;
  f.SpeedButton6->OnClick = f.N4->OnClick;
  f.SpeedButton9->OnClick = f.N89->OnClick;
  if (f.GcForm) f.GcForm->variable_editor = &variable_editor();
}

common::TBlForm& DocumentServices::variable_editor() {
  if (!variable_editor_) {
    // Esc closes it as 关闭 does: its buttons take no focus, so without it a
    // pupil at the keyboard alone could not leave the editor.
    common::BlFormOptions options;
    options.escape_closes = true;
    variable_editor_ = new common::TBlForm(&f_, w_.bl_tab, options);
    variable_editor_->set_host(&variable_host);
  }
  return *variable_editor_;
}

common::Tnetbuilder_set& DocumentServices::courseware_settings() {
  if (!courseware_settings_) {
    courseware_settings_ = new common::Tnetbuilder_set(&f_, courseware_dialog_options());
    courseware_settings_->set_host(&courseware);
  }
  return *courseware_settings_;
}

void DocumentServices::N46Click() { f_.data_windows().compile_settings().ShowModal(); }

void DocumentServices::save_bianyi(const CompileSettings& settings) { Save_bianyi(w_, settings); }

}  // namespace mechsim

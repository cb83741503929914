#include "reactsim/mainwindow/main_form.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>

#include "common/dialogs/canvas_events.h"
#include "common/dialogs/help_page.h"
#include "common/editor/gc_form.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/vcl/when_painted.h"
#include "platform/win/exec.h"
#include "platform/win/shell.h"
#include "reactsim/db/databases.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/name_translation.h"
#include "reactsim/editing/bench_actions.h"
#include "reactsim/editing/bench_reset.h"
#include "reactsim/editing/clipboard.h"
#include "reactsim/editing/palette.h"
#include "reactsim/editing/prepar.h"
#include "reactsim/editing/view.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/mainwindow/board_host.h"
#include "reactsim/model/lookups.h"
#include "reactsim/render/bench_image.h"
#include "reactsim/render/bench_renderer.h"
#include "reactsim/render/bench_size.h"
#include "reactsim/run/run_control.h"
#include "reactsim/run/tick.h"
#include "reactsim/scripting/program_host.h"
#include "reactsim/scripting/script_profile.h"

namespace reactsim {

AnsiString command_line_path;
bool splash_at_first_show = true;
TForm1* Form1 = nullptr;

// ---- services the window gives the world -----------------------------------

struct TForm1::Bench : ClearingBench {
  TForm1& f;
  explicit Bench(TForm1& form) : f(form) {}
  void prepar(World&) override { f.prepar(); }
  void clear_lab(World& w) override { reactsim::clear_lab(w, f.editing, default_note_font()); }
  bool can_undo() override { return f.undo_list.can_undo(); }
  bool can_redo() override { return f.undo_list.can_redo(); }
  void set_enabled(const char* name, bool on) override {
    if (TControl* c = f.control_named(name)) c->Enabled = on;
    else if (TMenuItem* m = f.menu_named(name)) m->Enabled = on;
  }
  void set_down(const char* name, bool down) override {
    if (auto* b = dynamic_cast<TSpeedButton*>(f.control_named(name))) b->Down = down;
  }
  void show_hints(bool on) override { f.ShowHint = on; }
  void enable_timer(bool on) override { f.Timer1->Enabled = on; }
  TBitmap* image1() override { return f.bench_picture(); }
  void update_image1() override { f.Image1->Repaint(); }
  void save_to_list(World&) override { f.save_to_list(); }
};

struct TForm1::Dialogs : DialogPort {
  TForm1& f;
  explicit Dialogs(TForm1& form) : f(form) {}
  void show_message(const AnsiString& text) override { ShowMessage(text); }
  // The program editor: on the clock program from the menu (no text), or on
  // a failing program at its line; true when the user chose to stop.
  bool show_program_editor(int program, int line, const AnsiString& text) override {
    common::TGcForm& editor = f.program_editor();
    if (editor.busy_flag) return false;  // already open for an earlier failure
    editor.busy_flag = true;
    bool stop = false;
    if (text.IsEmpty()) {
      editor.program_index = program;
      editor.ShowModal();
    } else {
      stop = editor.show_failure(program, line, text);
    }
    editor.busy_flag = false;
    // What was written runs at once as it will when the document is read.
    if (editor.ok_flag) translate_program_keywords(f.world->cx_tab, editor.program_index);
    return stop;
  }
  // The vessel dialog shown during a run follows the live vessel.
  void refresh_vessel_dialog(const VesselDialogView& view) override { f.forms_->refresh_vessel_dialog(view); }
  int vessel_dialog_equation_row() override { return f.forms_->vessel_dialog_equation_row(); }
  AnsiString yp_name_to_lang(const AnsiString& name) override { return reactsim::yp_name_to_lang(name); }
  AnsiString yp_name_from_lang(const AnsiString& text) override { return reactsim::yp_name_from_lang(text); }
  AnsiString condition_to_lang(const AnsiString& text) override { return reactsim::condition_to_lang(text); }
  AnsiString condition_from_lang(const AnsiString& text) override { return reactsim::condition_from_lang(text); }
};

// The apparatus renderer over the window's draw state; a repaint the engine
// asks for repaints Image1.
struct TForm1::Renderer : BenchRenderer {
  TForm1& f;
  DrawState draw;
  explicit Renderer(TForm1& form) : BenchRenderer(draw), f(form) {
    on_missing = [](const AnsiString& text) { ShowMessage(text); };
    // Said after the repaint or the placing that wanted the texture.
    on_unreadable_texture = [this](const AnsiString& text) { WhenPainted(&f, [text] { ShowMessage(text); }); };
    board_overlay = [this](TCanvas& c) {
      if (f.Form43 && !f.Form43->is_stroking()) f.Form43->draw_board_to(&c);
    };
  }
  void redraw(World&) override { f.redraw(); }
  void paint(World& w) { BenchRenderer::redraw(w); }
};

AnsiString TForm1::tr(int id, const char* def) const { return Translate(id, def); }

// ---- construction -------------------------------------------------------------

TForm1::TForm1(TComponent* owner, WorldMadeAhead made)
    : TForm(owner), world(std::move(made.world)), databases_ahead_(std::move(made.databases)) {
  Name = "Form1";
  Caption = "Melkaron";
  SetBounds(0, 0, 817, 595);
  Color = static_cast<TColor>(0xe3dfe0);

  MainMenu1 = new TMainMenu(this);
  MainMenu1->Name = "MainMenu1";
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->Name = "PopupMenu2";
  BuildMenus();

  ControlBar1 = new TPanel(this);
  ControlBar1->Name = "ControlBar1";
  ControlBar1->Parent = this;
  ControlBar1->Align = alTop;
  ControlBar1->BevelOuter = bvNone;
  ControlBar1->Height = 42;
  Tool = new TToolBar(this);
  Tool->Name = "Tool";
  Tool->Parent = ControlBar1;
  Tool->Align = alClient;
  Tool->ButtonWidth = 38;
  Tool->ButtonHeight = 38;
  Tool->ShowCaptions = true;
  BuildToolGrip();
  BuildToolBar();

  StatusBar1 = new TStatusBar(this);
  StatusBar1->Name = "StatusBar1";
  StatusBar1->Parent = this;
  StatusBar1->Panels->Add()->Width = 200;
  StatusBar1->Panels->Add()->Width = 500;
  BuildToolBarDocking();

  CoolBar1 = new TPanel(this);
  CoolBar1->Name = "CoolBar1";
  CoolBar1->Parent = this;
  CoolBar1->Align = alLeft;
  CoolBar1->BevelOuter = bvNone;
  CoolBar1->Width = 134;  // two columns of part buttons with their captions
  BuildPartsBox();
  BuildPartsBoxDrag();

  ScrollBox1 = new TScrollBox(this);
  ScrollBox1->Name = "ScrollBox1";
  ScrollBox1->Parent = this;
  ScrollBox1->Align = alClient;
  ScrollBox1->DoubleBuffered = true;
  auto* bench_image = new BenchImage(this);
  bench_image->before_paint = [this] { draw_waiting_bench(); };
  Image1 = bench_image;
  Image1->Name = "Image1";
  Image1->Parent = ScrollBox1;
  Image1->SetBounds(0, 0, 640, 480);
  common::bind_mouse_events(Image1, this);
  ScrollBox1->OnResize = [this](TObject* s) { ScrollBox1Resize(s); };

  Timer1 = new TTimer(this);
  Timer1->Name = "Timer1";
  Timer1->Interval = 1;
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject*) {
    timer_tick(*world);
    // A frame that could not be written, or an error, ended the recording.
    if (world->recording != 1) recording_lock.release();
  };

  InstallServices();
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  // The window sees Esc first, wherever the keys are in it.
  KeyPreview = true;
  OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  DoCreate();
}

TForm1::~TForm1() {
  if (world) world->ports = default_ports();
}

void TForm1::InstallServices() {
  World& w = *world;
  bench_ = std::make_unique<Bench>(*this);
  dialogs_ = std::make_unique<Dialogs>(*this);
  renderer_ = std::make_unique<Renderer>(*this);
  programs_ = std::make_unique<InterpreterDialogPort>(w, dialogs_.get());
  forms_ = std::make_unique<DialogForms>(this);
  programs_->runner().host().document_path_fn = [this] { return world->file_name; };
  w.ports.bench = bench_.get();
  w.ports.render = renderer_.get();
  w.ports.dialogs = programs_.get();
  w.ports.documents = &doc_list;
  w.ports.forms = forms_.get();
  doc_list.note_style = default_note_font().style;
  // The renderer reads every object's pictures at the end of a reading; a
  // wood block (its texture cut to size) and a picture object (the user's
  // file) are made here.
  doc_list.load_pictures = [this](World& world, int slot) {
    const int type = world.rq[static_cast<std::size_t>(slot)].type;
    if (type == 316 || type == 318) load_rq_pictures(world, slot, creation_services());
  };
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->Name = "SaveDialog1";
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->Name = "OpenDialog1";
  OpenDialog2 = new TOpenDialog(this);
  OpenDialog2->Name = "OpenDialog2";
  OpenDialog2->OnSelectionChange = [this](TObject* s) { OpenDialog2SelectionChange(s); };
  for (TOpenDialog* d : {static_cast<TOpenDialog*>(SaveDialog1), OpenDialog1, OpenDialog2}) {
    d->DefaultExt = "*.cem";
    d->Filter = "*.cem|*.cem";
  }
  SaveDialog1->InitialDir = ".\\examples";
  // Save As (and the first Save) ask before they replace a file, as the
  // picture and player exports do.
  SaveDialog1->Options << ofOverwritePrompt;
  OpenDialog1->InitialDir = OpenDialog2->InitialDir = ".\\化学例子";
  SavePictureDialog1 = new TSavePictureDialog(this);
  SavePictureDialog1->Name = "SavePictureDialog1";
  SavePictureDialog1->DefaultExt = "*.bmp|*.jpg";
  SavePictureDialog1->Filter = "图片文件 (*.bmp)|*.bmp|图片文件(*.jpg)|*.jpg";
  SavePictureDialog1->Title = "保存为图片";
  SavePictureDialog1->Options << ofOverwritePrompt;
  BuildExportDialogs();
  BuildTools();
}

common::TGcForm& TForm1::program_editor() {
  if (!Form_gc) {
    World& w = *world;
    Form_gc = new common::TGcForm(this, editor_variant(), w.cx_tab, w.bl_tab);
    Form_gc->variable_editor_fn = [this] { N20Click(nullptr); };
  }
  return *Form_gc;
}

TControl* TForm1::control_named(const char* name) const { return dynamic_cast<TControl*>(FindComponent(name)); }

TMenuItem* TForm1::menu_named(const char* name) const { return dynamic_cast<TMenuItem*>(FindComponent(name)); }

// ---- life cycle --------------------------------------------------------------

void TForm1::FormCreate(TObject*) {
  WindowState = wsMaximized;
  editing.screen_move_mode = 0;
  Image1->Cursor = crDefault;
  Application->Title = tr(11, "Melkaron");
  Caption = tr(47, "Melkaron");
  SpeedButton34->Enabled = false;
  SpeedButton35->Enabled = false;
}

void TForm1::size_bench_picture() {
  TBitmap* bm = Image1->Picture->Bitmap;
  if (Image1->Width > 0 && Image1->Height > 0 && (bm->Width() != Image1->Width || bm->Height() != Image1->Height))
    bm->SetSize(Image1->Width, Image1->Height);
}

void TForm1::prepar() {
  World& w = *world;
  bench_prepar(w);
  size_bench();
  redraw();
  const ZoomButtons b = zoom_buttons(w.zoom);
  SpeedButton28->Enabled = b.zoom_in;
  SpeedButton29->Enabled = b.zoom_out;
}

DrawState& TForm1::bench_draw_state() {
  size_bench_picture();
  DrawState& d = renderer_->draw;
  d.target = Image1->Picture->Bitmap;
  d.bench_colour = bench_colour;
  // A band stays framed after its release, until the next press, so that
  // its picture menu shows what it takes.
  d.rubber_band = {editing.rubber_band[0], editing.rubber_band[1], editing.rubber_band[2], editing.rubber_band[3]};
  // The pointer's last place on the bench: a button under it shows its hover
  // face during a run, and its pressed edges while the left button is held.
  d.mouse_x = editing.last_x;
  d.mouse_y = editing.last_y;
  return d;
}

void TForm1::redraw() {
  start_picture_shown = false;
  if (bench_waits_for_paint) return;
  DrawState& d = bench_draw_state();
  if (world->mouse_down == 1) {
    const bool pan = world->sel_type == -1 && editing.screen_move_mode == 1;
    // Only what the drag changed goes to the screen.
    TRect part;
    {
      const HeldImageChanges held(*Image1);
      part = drag_painter.paint(*world, d, *renderer_, pan, [this] { renderer_->paint(*world); });
    }
    Image1->RepaintRect(part);
    return;
  }
  drag_painter.end(*world, d);
  renderer_->paint(*world);
  show_bench();
}

void TForm1::show_bench() {
  if (resizing_) Image1->Invalidate();
  else Image1->Repaint();
}

std::shared_ptr<TBitmap> TForm1::wood_grain() {
  const std::shared_ptr<TBitmap> grain = renderer_->wood_grain();
  return grain && !grain->Empty() ? grain : nullptr;
}

void TForm1::draw_start_picture() {
  // Read once: the resizes while the window is first shown and maximized
  // draw it again from memory.
  if (!start_picture_) {
    const AnsiString file = start_picture_file(world->program_folder);
    if (!FileExists(file)) return;
    try {
      auto pic = std::make_unique<TBitmap>();
      pic->LoadFromFile(file);
      start_picture_ = std::move(pic);
    } catch (const std::exception&) {
      return;  // an unreadable start picture leaves the empty bench
    }
  }
  start_picture_shown = true;
  if (bench_waits_for_paint) return;
  put_start_picture();
  show_bench();
}

void TForm1::put_start_picture() {
  const TBitmap& pic = *start_picture_;
  TBitmap* bm = Image1->Picture->Bitmap;
  bm->Canvas->Draw((bm->Width() - pic.Width()) / 2, (bm->Height() - pic.Height()) / 2, &pic);
}

void TForm1::draw_waiting_bench() {
  if (!bench_waits_for_paint) return;
  bench_waits_for_paint = false;
  const bool start = start_picture_shown;
  drag_painter.end(*world, bench_draw_state());
  renderer_->paint(*world);
  if (start && start_picture_) {
    put_start_picture();
    start_picture_shown = true;
  }
}

TBitmap* TForm1::bench_picture() {
  if (bench_waits_for_paint) {
    draw_waiting_bench();
    Image1->Invalidate();
  }
  return Image1->Picture->Bitmap;
}

void TForm1::FormShow(TObject*) {
  World& w = *world;
  // The folder the program file lies in, whatever its name.
  w.program_folder = ProgramDirectory();
  w.file_name = "";
  w.rq_dialog_open = 0;
  w.background_mode = 1;
  w.picture_folder = w.program_folder + "/res";
  doc_list.doc_list.clear();
  w.has_run_snapshot = 0;
  editing.tube_pending = 0;
  w.rq_count = w.dg_count = 0;
  clear_lab(w, editing, default_note_font());
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // Missing or damaged databases are reported once; start-up goes on. The
  // world made at the program's start has them already.
  std::optional<DatabasesInstalled> ahead = std::exchange(databases_ahead_, std::nullopt);
  if (ahead && ahead->folder != w.program_folder) ahead.reset();
  if (!ahead) w.yp_count = 0;
  const DbReport yp = ahead ? ahead->yp : load_yp_db(w, w.program_folder + "/res/allyp.txt");
  AnsiString problems;
  if (!yp.loaded) problems = problems + db_report_text(yp) + "\n";
  w.water_yp = find_yp_index(w, "H2O(液体)");
  w.water_colour = w.water_yp >= 0 ? w.yp[static_cast<std::size_t>(w.water_yp)].colour : 0;
  if (!ahead) w.fcs_count = 0;
  const DbReport fcs = ahead ? ahead->fcs : load_fcs_db(w, w.program_folder + "/res/allfcs.txt");
  if (!fcs.loaded) problems = problems + db_report_text(fcs);
  reset_variables(w.bl_tab);
  bench_colour = static_cast<TColor>(0xffffff);
  // The textures are read at their first use, once, for the bench and the
  // new blocks alike.
  renderer_->load_bench_pictures(w);
  redraw();
  // At zoom 1 the bench cannot be made smaller.
  const ZoomButtons zoom = zoom_buttons(w.zoom);
  SpeedButton28->Enabled = zoom.zoom_in;
  SpeedButton29->Enabled = zoom.zoom_out;
  draw_start_picture();
  if (!problems.IsEmpty()) ShowMessage(problems);
  // A document named on the command line is opened; one that cannot be read
  // leaves a new, unnamed experiment, so that Save never writes an empty
  // bench over it.
  if (!command_line_path.IsEmpty() && open_experiment(command_line_path)) return;
  w.file_name = "";
  save_to_list();
}

void TForm1::FormActivate(TObject*) {
  // The title box greets over the shown window once it has painted: shown
  // before it, the window would stay blank until the box closes; made
  // before the window's first paint, it would hold that paint back.
  if (splash_at_first_show && !splash_shown) {
    splash_shown = true;
    WhenPainted(this, [this] { world->ports.forms->title_box(*world, true, AnsiString()); });
  }
}

void TForm1::size_bench() {
  size_bench_control(*Image1, *ScrollBox1, world->zoom);
  // The bench's picture takes this size when it is next drawn (at the first
  // paint, as the window is shown): its memory is made ready meanwhile.
  Image1->Picture->Bitmap->PrepareSize(Image1->Width, Image1->Height);
}

void TForm1::ScrollBox1Resize(TObject*) {
  size_bench();
  FormResize(nullptr);
}

void TForm1::FormResize(TObject*) {
  if (!Image1) return;
  const bool was_resizing = std::exchange(resizing_, true);
  const bool keep_start = start_picture_shown;
  redraw();
  if (keep_start) draw_start_picture();
  else start_picture_.reset();  // gone from the bench for good
  resizing_ = was_resizing;
}

void TForm1::FormCloseQuery(TObject*, bool& can_close) {
  World& w = *world;
  if (w.run_state == RUN_RUNNING) {
    can_close = false;
    return;
  }
  if (w.document_modified == 1) {
    const int r = ShowMessageBox(tr(25, "您是否保存当前的实验？"), tr(23, "提示"), MB_YESNOCANCEL);
    if (r == IDCANCEL) {
      can_close = false;
      return;
    }
    // A paused run is stopped first, so that Yes saves the experiment as it
    // was at Run, not what the run made of it.
    if (r == IDYES && w.run_state == RUN_PAUSED) SpeedButton20Click(nullptr);
    // A save that is cancelled or fails keeps the window open.
    if (r == IDYES && !save_experiment()) {
      can_close = false;
      return;
    }
  }
  clear_lab(w, editing, default_note_font());
  can_close = true;
}

// ---- commands ------------------------------------------------------------------

void TForm1::SpeedButton_newClick(TObject*) {
  World& w = *world;
  if (w.document_modified == 1) {
    const int r = ShowMessageBox(tr(25, "您是否保存当前的实验？"), tr(23, "提示"), MB_YESNOCANCEL);
    // A save that is cancelled or fails stops New.
    if (r == IDCANCEL || (r == IDYES && !save_experiment())) return;
  }
  Image1->Enabled = true;
  w.document_modified = 0;
  clear_lab(w, editing, default_note_font());
  w.file_name = "";
  SaveDialog1->FileName = "";         // Save As offers no name of the experiment before
  if (Form43) Form43->clear_board();  // a board never opened is clear
  redraw();
  undo_list.clear();
  save_to_list();
}

void TForm1::save_to_list() {
  if (world->run_state != RUN_STOPPED) return;
  // The amounts that follow from the records (a new vessel's free volume)
  // are brought up to date first, as undo and redo bring them when they read
  // the step back: the bench then saves the same before and after.
  calc_all_rq_amounts(*world);
  undo_list.push(std::make_shared<const BenchSnapshot>(BenchSnapshot{doc_list.bench_text(*world)}));
  SpeedButton34->Enabled = undo_list.can_undo();
  SpeedButton35->Enabled = false;
}

void TForm1::show_snapshot(const std::shared_ptr<const BenchSnapshot>& s) {
  // Read back as a file is read: the bench emptied, the records put on it,
  // every object's pictures and sets.
  if (s) doc_list.read_text(*world, s->text, AnsiString("内存中的实验"));
}

void TForm1::SpeedButton34Click(TObject*) {
  if (world->run_state != RUN_STOPPED || !undo_list.can_undo()) return;
  show_snapshot(undo_list.undo());
  // The bench is no longer what was last saved or opened: closing or New
  // asks first, so that a step taken back after a save is not lost.
  world->document_modified = 1;
  prepar();
  SpeedButton34->Enabled = undo_list.can_undo();
  SpeedButton35->Enabled = undo_list.can_redo();
}

void TForm1::SpeedButton35Click(TObject*) {
  if (world->run_state != RUN_STOPPED || !undo_list.can_redo()) return;
  show_snapshot(undo_list.redo());
  world->document_modified = 1;
  prepar();
  SpeedButton34->Enabled = undo_list.can_undo();
  SpeedButton35->Enabled = undo_list.can_redo();
}

void TForm1::Menu_editClick(TObject*) {
  for (const MenuItemState& m :
       edit_menu_rules(*world, has_multi_selection(*world), undo_list.can_undo(), undo_list.can_redo()))
    if (TMenuItem* item = menu_named(m.name)) item->Enabled = m.enabled;
}

void TForm1::Menu_quitClick(TObject*) { Close(); }

void TForm1::Menu_fileClick(TObject*) { menu_named("Menu_record")->Checked = world->recording == 1; }

void TForm1::Menu_recordClick(TObject*) {
  // Each tick of the next run saves the bench as picture/<frame>.bmp in the
  // program folder; Stop ends the recording and starts the video tool.
  World& w = *world;
  w.recording = w.recording == 1 ? 0 : 1;
  // Another copy of the program recording from this folder writes the same
  // frame names: the two recordings would mix.
  // A folder the lock cannot be made in is not held: the frames' own writing
  // then says what went wrong.
  if (w.recording == 1 &&
      recording_lock.hold(NativePath(w.program_folder) + "/picture.lock") == win::FileLock::Result::taken) {
    w.recording = 0;
    ShowMessage(tr(908, "另一个窗口正在输出动画，两边的画面会混在一起。请等它停止后再输出动画。"));
  }
  if (w.recording != 1) recording_lock.release();
  if (w.recording == 1 && w.run_state == RUN_STOPPED) w.frame_no = 0;
  menu_named("Menu_record")->Checked = w.recording == 1;
}

void TForm1::Menu_tools_barClick(TObject*) {
  set_tool_bar_visible(!tool_bar_visible());
  redraw();
}

void TForm1::Menu_vessel_barClick(TObject*) {
  set_parts_box_visible(!parts_box_visible());
  redraw();
}

void TForm1::Menu_windowClick(TObject*) {
  menu_named("Menu_tools_bar")->Checked = tool_bar_visible();
  menu_named("Menu_vessel_bar")->Checked = parts_box_visible();
}

void TForm1::Menu_show_helpClick(TObject*) {
  // The compiled help or the manual when it was installed beside the
  // program; otherwise the laboratory's own page.
  const AnsiString& dir = world->program_folder;
  AnsiString file = lang::IsActive() ? dir + "/Manual of Melkaron.doc" : dir + "/help/cemHelp.chm";
  if (!FileExists(file)) file = dir + "/help/index.htm";
  common::HelpPageTexts texts;
  texts.missing = tr(901, "找不到帮助文件“%s”。");
  texts.no_viewer = tr(902, "没有找到能打开帮助页的浏览器。帮助文件是“%s”。");
  common::OpenHelpPage(file, tr(23, "提示"), texts);
}

void TForm1::Menu_aboutClick(TObject*) { world->ports.forms->title_box(*world, false, AnsiString()); }

void TForm1::Menu_calculatorClick(TObject*) {
  // The calculator is a program on the path. The setting REACTSIM_CALCULATOR
  // names it (a program and its arguments); without it the desktop's usual
  // calculators are tried in turn. It is started directly, never through a
  // shell.
  std::vector<AnsiString> programs;
  if (const char* setting = std::getenv("REACTSIM_CALCULATOR"); setting && *setting) programs.emplace_back(setting);
  else programs = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"};
  for (const AnsiString& p : programs)
    if (WinExec(p.c_str(), SW_SHOWNORMAL) > 31) return;
  ShowMessage(tr(903, "没有找到计算器程序：") + programs.front());
}

void TForm1::SpeedButton19Click(TObject*) { run_experiment(*world); }
void TForm1::SpeedButton20Click(TObject*) {
  stop_experiment(*world);
  if (world->recording != 1) recording_lock.release();
}
void TForm1::SpeedButton21Click(TObject*) { pause_experiment(*world); }

void TForm1::SpeedButton57Click(TObject*) {
  editing.screen_move_mode = 1 - editing.screen_move_mode;
  SpeedButton57->Down = editing.screen_move_mode == 1;
  Image1->Cursor = editing.screen_move_mode ? crSizeAll : crDefault;
}

}  // namespace reactsim

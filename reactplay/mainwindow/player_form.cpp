#include "reactplay/mainwindow/player_form.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "common/dialogs/canvas_events.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/vcl/when_painted.h"
#include "platform/win/clock.h"
#include "platform/zip/zip_archive.h"
#include "reactplay/executor/run_program_old.h"
#include "reactplay/payload/extract.h"
#include "reactsim/db/databases.h"
#include "reactsim/editing/bench_actions.h"
#include "reactsim/editing/bench_reset.h"
#include "reactsim/editing/creation.h"
#include "reactsim/editing/mouse.h"
#include "reactsim/editing/prepar.h"
#include "reactsim/editing/view.h"
#include "reactsim/model/default_ports.h"
#include "reactsim/model/lookups.h"
#include "reactsim/render/bench_image.h"
#include "reactsim/render/bench_renderer.h"
#include "reactsim/render/bench_size.h"
#include "reactsim/run/run_control.h"
#include "reactsim/run/tick.h"

namespace reactplay {

using namespace reactsim;

TForm1* Form1 = nullptr;

namespace {

constexpr int KIPP_THIRD_PART = 289;
constexpr int CONDENSER = 203;
constexpr const char* kAboutCaption = "Melkaron播放器";
constexpr const char* kTimeExplain = "时间变量";

}  // namespace

void set_up_player_application() {
  Application->Initialize();
  Application->Title = "Melkaron";
}

std::unique_ptr<World> make_player_world() {
  auto w = std::make_unique<World>();
  w->run_config.player = true;
  w->bl_tab = VariableTable(PLAYER_SCRIPT_CAPACITY.variables);
  w->cx_tab = ProgramTable(PLAYER_SCRIPT_CAPACITY.programs);
  reset_variables(w->bl_tab);
  reset_programs(w->cx_tab);
  return w;
}

std::string player_temp_parent() { return NativePath(WindowsFolder()) + "/temp"; }

// ---- services the window gives the world -----------------------------------

struct TForm1::Bench : ClearingBench {
  TForm1& f;
  explicit Bench(TForm1& form) : f(form) {}
  void prepar(World&) override { f.prepar(); }
  void clear_lab(World&) override { f.clear_bench(); }
  void set_enabled(const char* name, bool on) override {
    if (TControl* c = f.control_named(name)) c->Enabled = on;
  }
  void set_down(const char* name, bool down) override {
    if (auto* b = dynamic_cast<TSpeedButton*>(f.control_named(name))) b->Down = down;
  }
  void show_hints(bool on) override { f.ShowHint = on; }
  void enable_timer(bool on) override { f.Timer1->Enabled = on; }
  TBitmap* image1() override { return f.bench_picture(); }
  void update_image1() override { f.Image1->Repaint(); }
};

// Programs run through the player's executor; the player shows no program
// editor, so a failing program only stops the run.
struct TForm1::Dialogs : DialogPort {
  TForm1& f;
  explicit Dialogs(TForm1& form) : f(form) {}
  void show_message(const AnsiString& text) override { f.say(text); }
  int run_cx(World& w, int program) override { return run_program_old(w, program); }
  // Where the laboratory opens the program editor at a failing line, the
  // player, which has none, stops the run without a word.
  bool show_program_editor(int, int, const AnsiString&) override { return true; }
};

struct TForm1::Renderer : BenchRenderer {
  TForm1& f;
  DrawState draw;
  explicit Renderer(TForm1& form) : BenchRenderer(draw), f(form) {
    on_missing = [this](const AnsiString& text) { f.say(text); };
    // Said after the repaint or the placing that wanted the texture.
    on_unreadable_texture = [this](const AnsiString& text) { WhenPainted(&f, [this, text] { f.say(text); }); };
  }
  void redraw(World&) override { f.redraw(); }
  void paint(World& w) { BenchRenderer::redraw(w); }
};

std::shared_ptr<TBitmap> TForm1::wood_grain() {
  const std::shared_ptr<TBitmap> grain = renderer_->wood_grain();
  return grain && !grain->Empty() ? grain : nullptr;
}

// ---- construction -------------------------------------------------------------

TForm1::TForm1(TComponent* owner, const AnsiString& program) : TForm(owner) {
  Name = "Form1";
  Caption = "Melkaron";
  BorderStyle = bsNone;
  Align = alClient;
  SetBounds(0, 0, 800, 600);
  program_path = program.IsEmpty() ? Application->ExeName : program;

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  BuildPopup();
  BuildPanel();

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
  Image1->SetBounds(0, 0, 100, 100);  // the scroll box's size once it is shown
  common::bind_mouse_events(Image1, this);
  ScrollBox1->OnResize = [this](TObject* s) { FormResize(s); };
  // The two hidden memos are made once the window has painted: laying out
  // their text is the toolkit's dearest work before that paint, and no one
  // sees them.
  WhenPainted(this, [this] { BuildMemos(); });
  Label1 = new TLabel(this);
  Label1->Name = "Label1";
  Label1->Parent = ScrollBox1;
  Label1->Visible = false;
  Label2 = new TLabel(this);
  Label2->Name = "Label2";
  Label2->Parent = ScrollBox1;
  Label2->Visible = false;

  Timer1 = new TTimer(this);
  Timer1->Name = "Timer1";
  Timer1->Interval = 1;
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

  InstallServices();
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  DoCreate();
}

TForm1::~TForm1() {
  if (world) world->ports = default_ports();
  remove_temp_folder();
}

void TForm1::InstallServices() {
  World& w = *world;
  bench_ = std::make_unique<Bench>(*this);
  dialogs_ = std::make_unique<Dialogs>(*this);
  renderer_ = std::make_unique<Renderer>(*this);
  forms_ = std::make_unique<DialogForms>(this);
  w.ports.forms = forms_.get();
  w.ports.bench = bench_.get();
  w.ports.render = renderer_.get();
  w.ports.dialogs = dialogs_.get();
  w.ports.documents = &doc_list;
  doc_list.note_style = default_note_font().style;
  doc_list.load_pictures = [this](World& world, int slot) {
    // The renderer reads the others' pictures at the end of the reading.
    const int type = world.rq[static_cast<std::size_t>(slot)].type;
    if (type == 316 || type == 318) load_rq_pictures(world, slot, creation_services());
  };
}

CreationServices TForm1::creation_services() {
  CreationServices s;
  s.load_picture = load_bmp_file;
  s.show_message = [this](int, const char* text) { say(AnsiString(text)); };
  s.show_text = [this](const AnsiString& text) { say(text); };
  s.wood_grain = [this] { return wood_grain(); };
  return s;
}

void TForm1::say(const AnsiString& text, const AnsiString& caption) {
  if (holding_messages_) start_messages_.emplace_back(text, caption);
  else if (caption.IsEmpty()) ShowMessage(text);
  else ShowMessageBox(text, caption, MB_OK);
}

void TForm1::BuildMemos() {
  if (Memo1) return;
  Memo1 = new TMemo(this);
  Memo1->Name = "Memo1";
  Memo1->Parent = ScrollBox1;
  Memo1->Visible = false;
  Memo2 = new TMemo(this);
  Memo2->Name = "Memo2";
  Memo2->Parent = ScrollBox1;
  Memo2->Visible = false;
  Memo2->Lines->Add("剪贴版");
}

void TForm1::BuildPanel() {
  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->Parent = this;
  Panel1->Align = alTop;
  Panel1->Height = 33;
  Panel1->BevelOuter = bvNone;
  Panel1->Caption = "";
  struct Entry {
    TSpeedButton* TForm1::*member;
    const char* name;
    const char* caption;
    const char* hint;
    void (TForm1::*handler)(TObject*);
  };
  static const Entry entries[] = {
      {&TForm1::SpeedButton19, "SpeedButton19", "运行", "运行", &TForm1::SpeedButton19Click},
      {&TForm1::SpeedButton20, "SpeedButton20", "停止", "停止", &TForm1::SpeedButton20Click},
      {&TForm1::SpeedButton21, "SpeedButton21", "暂停", "暂停", &TForm1::SpeedButton21Click},
      {&TForm1::SpeedButton28, "SpeedButton28", "放大", "放大", &TForm1::SpeedButton28Click},
      {&TForm1::SpeedButton29, "SpeedButton29", "缩小", "缩小", &TForm1::SpeedButton29Click},
      {&TForm1::SpeedButton_exit, "SpeedButton_exit", "退出", "退出", &TForm1::SpeedButton_exitClick},
  };
  int x = 2;
  for (const Entry& e : entries) {
    auto* b = new TSpeedButton(this);
    b->Name = e.name;
    b->Parent = Panel1;
    b->Caption = e.caption;
    b->Hint = e.hint;
    b->ShowHint = true;
    b->Flat = true;
    b->Layout = blGlyphLeft;
    b->SetBounds(x, 2, 64, 29);
    x += 66;
    if (e.handler) {
      const auto h = e.handler;
      b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    }
    this->*e.member = b;
  }
  // Pause may be released: it latches alone in its group.
  SpeedButton21->GroupIndex = 1;
  SpeedButton21->AllowAllUp = true;
  SpeedButton20->Enabled = false;
  SpeedButton21->Enabled = false;
}

void TForm1::BuildPopup() {
  struct Entry {
    const char* name;
    const char* caption;
    void (TForm1::*handler)(TObject*);
  };
  static const Entry entries[] = {
      {"N18", "倾倒", &TForm1::N18Click},
      {"N45", "倒置", &TForm1::N45Click},
      {"N11", "铁夹", &TForm1::N11Click},
      {"N12", "铁圈", &TForm1::N12Click},
      {"N14", "石棉网", &TForm1::N14Click},
      {"N40", "滤纸", &TForm1::N40Click},
      {"N9", "点燃酒精灯", &TForm1::N9Click},
      {"N2", "橡皮塞", &TForm1::N2Click},
      {"N44", "玻璃塞", &TForm1::N44Click},
      {"-", "-", nullptr},
      {"Pop_property", "属性", &TForm1::PopupMenu_propertyClick},
      {"N46", "设置温度", &TForm1::N46Click},
      {"-", "-", nullptr},
      {"Pop_run", "运行", &TForm1::SpeedButton19Click},
      {"Pop_stop", "停止", &TForm1::SpeedButton20Click},
      {"Pop_pause", "暂停/继续", nullptr},
      {"-", "-", nullptr},
      {"Pop_about", "关于Melkaron播放器", &TForm1::PopupMenu_aboutClick},
      {"Pop_quit", "退出", &TForm1::SpeedButton_exitClick},
  };
  int separators = 0;
  for (const Entry& e : entries) {
    const AnsiString name = e.name[0] == '-' ? AnsiString("PopSeparator") + IntToStr(++separators) : AnsiString(e.name);
    TMenuItem* item = NewItem(PopupMenu1->Items, e.caption, {}, 0, name);
    if (e.handler) {
      const auto h = e.handler;
      item->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    }
  }
  menu_named("Pop_pause")->OnClick = [this](TObject* s) {
    if (world->run_state == RUN_RUNNING) SpeedButton21Click(s);
    else if (world->run_state == RUN_PAUSED) SpeedButton19Click(s);
  };
  PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
}

TControl* TForm1::control_named(const char* name) const { return dynamic_cast<TControl*>(FindComponent(name)); }

TMenuItem* TForm1::menu_named(const char* name) const { return dynamic_cast<TMenuItem*>(FindComponent(name)); }

// ---- life cycle --------------------------------------------------------------

void TForm1::FormCreate(TObject*) {
  // Borderless and filling the screen (a window manager may not maximise a
  // window without a frame).
  if (Screen && Screen->GetWidth() > 0 && Screen->GetHeight() > 0)
    SetBounds(0, 0, Screen->GetWidth(), Screen->GetHeight());
  WindowState = wsMaximized;
}

void TForm1::FormShow(TObject*) {
  // Every message of start-up waits for the window (FormActivate), however
  // start-up ends.
  start_messages_.clear();
  holding_messages_ = true;
  const std::unique_ptr<bool, void (*)(bool*)> let_go(&holding_messages_, [](bool* holding) { *holding = false; });
  World& w = *world;
  // Numbers of the packed files are read with ".", whatever the user's setting.
  SetDecimalSeparator('.');
  doc_list.doc_list.clear();
  clear_bench();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  reset_variables(w.bl_tab);
  w.bl_tab.items[0].explain = kTimeExplain;

  remove_temp_folder();
  // A player killed rather than closed left its folder: this start clears
  // what such players left, never the folder of one still running.
  temp_folder = AnsiString(temp_space.make(player_temp_parent(), "reactplay-"));
  Extracted got = Extracted::write_failed;
  if (temp_folder.IsEmpty()) {
    say("无法创建播放器的临时文件夹。");
  } else {
    got = extract_payload(program_path, temp_folder);
    if (got != Extracted::done) {
      const ExtractMessage m = extract_message(got);
      say(m.text, m.caption);
    } else if (!zip::unpack_file(NativePath(temp_folder + "/res.obj"), NativePath(temp_folder)).ok) {
      say("打开失败！");
    }
  }

  // A database missing or damaged after unpacking: one message naming it,
  // an empty table, start-up goes on. Without a payload the fresh folder
  // holds nothing to load: its one message has been shown.
  AnsiString problems;
  w.yp_count = 0;
  w.fcs_count = 0;
  if (got == Extracted::done) {
    const DbReport yp = load_yp_db(w, temp_folder + "/res/allyp.txt");
    if (!yp.loaded) problems = problems + db_report_text(yp) + "\n";
    const DbReport fcs = load_fcs_db(w, temp_folder + "/res/allfcs.txt");
    if (!fcs.loaded) problems = problems + db_report_text(fcs);
  }
  // Without the water reagent, water stays none.
  w.water_yp = find_yp_index(w, "H2O(液体)");
  w.water_colour = w.water_yp >= 0 ? w.yp[static_cast<std::size_t>(w.water_yp)].colour : 0;
  if (!problems.IsEmpty()) say(problems);

  res_folder = temp_folder + "/res";
  w.program_folder = temp_folder;
  w.picture_folder = res_folder;
  w.background_mode = 1;
  w.has_run_snapshot = 0;
  w.rq_count = w.dg_count = 0;
  editing.tube_pending = 0;
  clear_bench();
  std::srand(static_cast<unsigned>(std::time(nullptr)));

  if (got == Extracted::done) {
    // The textures are read at their first use, once, for the bench and the
    // new blocks alike.
    renderer_->load_bench_pictures(w);
    load_panel_glyphs();
  }
  redraw();

  current_document = temp_folder + "/chem_data.tmp";
  w.file_name = current_document;
  // A refused experiment has shown its message and leaves the bench empty.
  if (got == Extracted::done) doc_list.open_file(w, current_document, 1);
  Image1->Enabled = true;
  prepar();
}

void TForm1::load_panel_glyphs() {
  // The glyphs came with the packed pictures (res/tool/<button>.bmp); a
  // button without one keeps its caption alone.
  for (TSpeedButton* b :
       {SpeedButton19, SpeedButton20, SpeedButton21, SpeedButton28, SpeedButton29, SpeedButton_exit}) {
    const AnsiString file = res_folder + "/tool/" + b->GetName() + ".bmp";
    if (!FileExists(file)) continue;
    try {
      b->Glyph->LoadFromFile(file);
      b->GlyphChanged();
    } catch (const std::exception&) {
      // An unreadable glyph: the caption alone shows.
    }
  }
}

void TForm1::FormActivate(TObject*) {
  if (start_messages_.empty()) return;
  // Said over the window once it has painted: a box up before that paint
  // would hold the window's first picture back.
  WhenPainted(this, [this] {
    std::vector<std::pair<AnsiString, AnsiString>> pending;
    pending.swap(start_messages_);
    for (const auto& [text, caption] : pending) say(text, caption);
  });
}

void TForm1::remove_temp_folder() {
  if (temp_folder.IsEmpty()) return;
  temp_space.remove();
  temp_folder = AnsiString();
}

void TForm1::FormCloseQuery(TObject*, bool& can_close) {
  Timer1->Enabled = false;
  clear_bench();
  remove_temp_folder();
  can_close = true;
}

void TForm1::FormResize(TObject*) {
  if (!Image1 || !ScrollBox1) return;
  size_bench();
  redraw();
}

void TForm1::size_bench() { size_bench_control(*Image1, *ScrollBox1, world->zoom); }

DrawState& TForm1::bench_draw_state() {
  TBitmap* bm = Image1->Picture->Bitmap;
  if (Image1->Width > 0 && Image1->Height > 0 && (bm->Width() != Image1->Width || bm->Height() != Image1->Height))
    bm->SetSize(Image1->Width, Image1->Height);
  DrawState& d = renderer_->draw;
  d.target = bm;
  d.bench_colour = 0xffffff;
  // The band pulled over the bench, framed until the next press.
  d.rubber_band = {editing.rubber_band[0], editing.rubber_band[1], editing.rubber_band[2], editing.rubber_band[3]};
  // Where the pointer last was: the button under it shows its hover face.
  d.mouse_x = editing.last_x;
  d.mouse_y = editing.last_y;
  return d;
}

void TForm1::draw_waiting_bench() {
  if (!bench_waits_for_paint) return;
  bench_waits_for_paint = false;
  drag_painter_.end(*world, bench_draw_state());
  renderer_->paint(*world);
}

TBitmap* TForm1::bench_picture() {
  if (bench_waits_for_paint) {
    draw_waiting_bench();
    Image1->Invalidate();
  }
  return Image1->Picture->Bitmap;
}

void TForm1::redraw() {
  if (bench_waits_for_paint) return;
  DrawState& d = bench_draw_state();
  if (world->mouse_down == 1) {
    // While the mouse is held: the static layer once per press, then what moves.
    const bool pan = world->sel_type == -1 && editing.screen_move_mode == 1;
    // Only what the drag changed goes to the screen.
    TRect part;
    {
      Image1->SetHoldChanges(true);
      const std::unique_ptr<TImage, void (*)(TImage*)> let_go(Image1, [](TImage* i) { i->SetHoldChanges(false); });
      part = drag_painter_.paint(*world, d, *renderer_, pan, [this] { renderer_->paint(*world); });
    }
    Image1->RepaintRect(part);
    return;
  }
  drag_painter_.end(*world, d);
  renderer_->paint(*world);
  Image1->Repaint();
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

void TForm1::clear_bench() {
  World& w = *world;
  clear_lab(w, editing, default_note_font());
  w.bl_tab.items[0].explain = kTimeExplain;
}

// ---- the bench ------------------------------------------------------------------

namespace {

// A bench action that changed something repaints.
void after(TForm1& f, ActionResult r) {
  if (r != ActionResult::none) f.redraw();
}

}  // namespace

void TForm1::Image1MouseDown(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  bench_mouse_down(*world, editing, button == mbRight ? MouseButton::right : MouseButton::left, X, Y,
                   creation_services());
  drag_painter_.begin();
  redraw();
}

void TForm1::Image1MouseMove(TObject*, TShiftState, int X, int Y) {
  World& w = *world;
  const bool was_down = w.mouse_down == 1;
  const HitCursor c = bench_mouse_move(w, editing, X, Y);
  TCursor cursor = crDefault;
  if (c == HitCursor::hand) cursor = crHandPoint;
  else if (c == HitCursor::size_nwse) cursor = crSizeNWSE;
  else if (c == HitCursor::size_nesw) cursor = crSizeNESW;
  Image1->Cursor = cursor;
  if (was_down) redraw();
}

void TForm1::Image1MouseUp(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  World& w = *world;
  const ReleaseMenu menu =
      bench_mouse_up(w, editing, button == mbRight ? MouseButton::right : MouseButton::left, X, Y, clock_ms());
  editing.snapshot_pending = 0;  // the player keeps no undo history
  if (w.run_state != RUN_RUNNING) redraw();
  if (menu != ReleaseMenu::object_menu) return;
  const TPoint p = Image1->ClientToScreen(TPoint{X, Y});
  PopupMenu1->Popup(p.x, p.y);
}

// ---- commands ------------------------------------------------------------------

void TForm1::Timer1Timer(TObject*) { timer_tick(*world); }
void TForm1::SpeedButton19Click(TObject*) { run_experiment(*world); }
void TForm1::SpeedButton20Click(TObject*) { stop_experiment(*world); }
void TForm1::SpeedButton21Click(TObject*) { pause_experiment(*world); }
void TForm1::SpeedButton_exitClick(TObject*) { Close(); }

void TForm1::PopupMenu_propertyClick(TObject*) {
  World& w = *world;
  if (w.sel_index < 0 || w.sel_index >= w.rq_count || w.rq[w.sel_index].type != KIPP_THIRD_PART) return;
  // The form prepares the bench after it when the experiment is stopped.
  w.ports.forms->valve(w);
  if (w.run_state != RUN_RUNNING) redraw();
}

void TForm1::N46Click(TObject*) {
  World& w = *world;
  if (w.sel_index < 0 || w.sel_index >= w.rq_count || w.rq[w.sel_index].type != CONDENSER) return;
  w.ports.forms->condenser_temperature(w);
  if (w.run_state != RUN_RUNNING) redraw();
}

void TForm1::PopupMenu_aboutClick(TObject*) { world->ports.forms->title_box(*world, false, kAboutCaption); }

void TForm1::PopupMenu1Popup(TObject*) {
  World& w = *world;
  for (const MenuItemState& m : object_menu_rules(w)) {
    // The laboratory's "属性" is the player's Pop_property; items the player
    // does not have are passed over.
    TMenuItem* item = menu_named(std::strcmp(m.name, "PopupMenu_property") == 0 ? "Pop_property" : m.name);
    if (!item) continue;
    item->Visible = m.visible;
    item->Checked = m.checked;
    item->Enabled = m.enabled;
    if (m.caption) item->Caption = AnsiString(m.caption);
  }
  // Only the valve has a dialog in the player.
  TMenuItem* property = menu_named("Pop_property");
  const bool kipp = w.sel_index >= 0 && w.sel_index < w.rq_count && w.sel_type == KIPP_THIRD_PART &&
                    w.rq[w.sel_index].type == KIPP_THIRD_PART;
  property->Enabled = property->Enabled && kipp;
  menu_named("Pop_run")->Enabled = w.run_state != RUN_RUNNING;
  menu_named("Pop_stop")->Enabled = w.run_state != RUN_STOPPED;
  menu_named("Pop_pause")->Enabled = w.run_state != RUN_STOPPED;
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
}

void TForm1::SpeedButton29Click(TObject*) {
  if (zoom_bench(*world, editing, false)) prepar();
}

void TForm1::OpenFile_By_Name(const AnsiString& name) {
  if (current_document.IsEmpty()) {
    say("请先保存当前的实验。");
    return;
  }
  current_document = ExtractFilePath(current_document) + name;
  World& w = *world;
  clear_bench();
  stop_experiment(w);
  w.file_name = current_document;
  doc_list.open_file(w, current_document, 1);
  prepar();
}

}  // namespace reactplay

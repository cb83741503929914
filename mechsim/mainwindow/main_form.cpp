#include "mechsim/mainwindow/main_form.h"

#include <cstdio>
#include <cstring>

#include "common/dialogs/bl_form.h"
#include "common/dialogs/canvas_events.h"
#include "common/editor/gc_form.h"
#include "common/editor/gc_variant.h"
#include "common/io/command_line_copy.h"
#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/dialogs/data/data_curve.h"
#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/dialogs/data/parameter_adjust.h"
#include "mechsim/dialogs/data/registration.h"
#include "mechsim/dialogs/objects/field_drawing_settings.h"
#include "mechsim/dialogs/objects/registration.h"
#include "mechsim/dialogs/objects/track_dialogs.h"
#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/editing/clipboard.h"
#include "mechsim/editing/hover.h"
#include "mechsim/editing/measure_picks.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/editing/object_deletion.h"
#include "mechsim/editing/object_properties.h"
#include "mechsim/editing/resizing.h"
#include "mechsim/editing/selection.h"
#include "mechsim/editing/track_placement.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/mainwindow/board_host.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/mainwindow/rubber_band.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/scripting/hosted_programs.h"
#include "mechsim/scripting/program_host.h"
#include "mechsim/scripting/program_keywords.h"
#include "mechsim/scripting/script_profile.h"
#include "mechsim/variables/object_properties.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/vcl/when_painted.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"
#include "platform/win/sound.h"

namespace mechsim {

char command_line_buffer[kCommandLineSize] = {};
bool splash_at_first_show = false;

AnsiString ground_picture_file(const AnsiString& exe_dir) { return exe_dir + "/res/ground.pic"; }
TForm1* Form1 = nullptr;

bool set_command_line(const char* text) {
  return common::copy_command_line(command_line_buffer, sizeof command_line_buffer, text);
}

// ---- services the window gives the world ------------------------------------

struct TForm1::View : MainWindowView {
  TForm1& f;
  explicit View(TForm1& form) : f(form) {}
  void show_message(int id, const AnsiString& text) override { ShowMessage(f.tr(id, text)); }
  void set_status_text(int id, const AnsiString& text) override {
    f.StatusBar1->Panels->Items[1]->Text = id ? f.tr(id, text) : text;
  }
  void set_caption(int id, const AnsiString& text) override {
    // A player keeps its lesson's name.
    if (f.player_mode) {
      f.Caption = f.player_caption;
      return;
    }
    AnsiString c = id ? f.tr(id, text) : text;
    if (!f.world->file_name.IsEmpty()) c = c + " - " + ExtractFileName(f.world->file_name);
    f.Caption = c;
  }
  // The time shows in its own place on the tool bar; hiding it leaves the
  // place, so that the buttons after it (a player's 退出) do not move.
  void show_time_label(bool shown) override {
    if (f.player_mode && f.player_settings.show_time == 0) shown = false;
    f.Label4->Visible = shown;
  }
  void set_time_label(const AnsiString& text) override { f.Label4->Caption = text; }
  // Every Run passes here before the real-time panel it may show holds the
  // window, and every 继续 through set_pause_down(false): the frame timer
  // wakes, whichever window's button it was.
  void set_running_controls(bool running) override {
    if (running) f.wake_frame_timer();
    for (TMenuItem* i : {f.N2, f.N3, f.N10, f.N7, f.N70, f.N76, f.N92}) i->Enabled = !running;
    for (TSpeedButton* b :
         {f.SpeedButton7, f.SpeedButton4, f.SpeedButton6, f.SpeedButton8, f.SpeedButton10, f.SpeedButton5})
      b->Enabled = !running;
    f.SpeedButton2->Enabled = running;
    f.N43->Enabled = running;
    f.SpeedButton3->Enabled = running;
    f.N44->Enabled = running;
    // Run (also a restart from a pause) and Stop both leave 暂停 up.
    f.SpeedButton3->Down = false;
    if (running && f.ComponentBox) f.ComponentBox->Hide();
    f.update_edit_commands();
  }
  void set_pause_enabled(bool enabled) override {
    f.SpeedButton3->Enabled = enabled;
    f.N44->Enabled = enabled;
  }
  void set_pause_down(bool down) override {
    if (!down) f.wake_frame_timer();
    f.SpeedButton3->Down = down;
    f.update_edit_commands();
  }
  void set_run_buttons_enabled(bool enabled) override {
    for (TSpeedButton* b : {f.SpeedButton1, f.SpeedButton2, f.SpeedButton3}) b->Enabled = enabled;
  }
  void show_component_box() override {
    if (f.editing.box_open) {
      f.component_box().Show();
      f.N94->Checked = true;
    }
  }
  void open_properties() override { f.N69Click(nullptr); }
  void show_program_editor(int program) override { f.edit_program(program); }
  void save_bianyi(const CompileSettings& settings) override { f.documents_->save_bianyi(settings); }
  void set_component_box_checked(bool checked) override { f.N94->Checked = checked; }
  bool value_editor_visible() const override { return f.Edit->Visible; }
  AnsiString value_editor_var_name() const override { return f.editing.edit_var_name; }
  AnsiString value_editor_text() const override { return f.Edit->Text; }
  void hide_value_editor() override { f.close_value_editor(); }
};

struct TForm1::Prompts : UserPrompts {
  TForm1& f;
  explicit Prompts(TForm1& form) : f(form) {}
  int message_box(const AnsiString& text, const AnsiString& caption, MsgButtons buttons) override {
    const int r = ShowMessageBox(text, caption, buttons == MsgButtons::ok ? MB_OK : MB_OKCANCEL);
    return r == IDOK ? MSG_OK : MSG_CANCEL;
  }
  AnsiString translate(int id, const AnsiString& def) override { return Translate(id, def); }
  bool language_file_active() override { return lang::IsActive(); }
  // "位置设定" for a body dropped near a track; the canvas point is where the
  // question opens, on the screen.
  int ask_track_position(int left, int top) override {
    if (!position_question) position_question = std::make_unique<TForm38>(nullptr);
    if (left == -1) return position_question->ask(-1, -1);
    const TPoint at = f.Image1->ClientToScreen(TPoint(left, top));
    return position_question->ask(at.x, at.y);
  }
  std::unique_ptr<TForm38> position_question;
};

AnsiString TForm1::tr(int id, const AnsiString& def) const { return Translate(id, def); }

// ---- construction -----------------------------------------------------------

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  Name = "Form1";
  Caption = "Kestavon";
  SetBounds(0, 0, 900, 640);

  MainMenu1 = new TMainMenu(this);
  MainMenu1->Name = "MainMenu1";
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  BuildMenus();

  ToolBar = new TToolBar(this);
  ToolBar->Name = "ToolBar";
  ToolBar->Parent = this;
  ToolBar->Height = 42;
  ToolBar->ButtonWidth = 38;
  ToolBar->ButtonHeight = 38;
  BuildToolBar();
  StatusBar1 = new TStatusBar(this);
  StatusBar1->Name = "StatusBar1";
  StatusBar1->Parent = this;
  StatusBar1->Panels->Add()->Width = 200;
  StatusBar1->Panels->Add();
  Panel2 = new TPanel(this);
  Panel2->Name = "Panel2";
  Panel2->Parent = this;
  Panel2->BevelOuter = bvNone;
  Panel2->Align = alClient;
  Panel2->DoubleBuffered = true;
  Image1 = new TImage(this);
  Image1->Name = "Image1";
  Image1->Parent = Panel2;
  Image1->Align = alClient;
  Edit = new TEdit(this);
  Edit->Name = "Edit";
  Edit->Parent = Panel2;
  Edit->Visible = false;
  Edit->OnKeyDown = [this](TObject* s, unsigned short& k, TShiftState sh) { EditKeyDown(s, k, sh); };

  common::bind_mouse_events(Image1, this);
  Image1->OnDblClick = [this](TObject* s) { Image1DblClick(s); };
  // The wheel turned over the window scrolls the component box's buttons
  // while the box is shown, 25 pixels a notch, as over the box itself. The
  // notch is taken where it is first met (the canvas, or the window around
  // the tool and status bars), so that it scrolls once.
  const TMouseWheelEvent scroll_box = [this](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    handled = true;
    if (!ComponentBox || !ComponentBox->Visible) return;
    if (delta < 0) ComponentBox->ScrollBox1MouseWheelDown(ComponentBox->ScrollBox1);
    if (delta > 0) ComponentBox->ScrollBox1MouseWheelUp(ComponentBox->ScrollBox1);
  };
  OnMouseWheel = scroll_box;
  Image1->OnMouseWheel = scroll_box;

  Timer1 = new TTimer(this);
  Timer1->Name = "Timer1";
  Timer1->Interval = 1;
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject*) {
    Timer1Timer(*world);
    // With no run under way (none running, none paused) the timer rests,
    // so that an idle laboratory leaves the processor alone; Run and
    // 继续 wake it (see the run-control view above).
    if (world->run_state == 0 && world->snapshot_taken == 0) Timer1->Enabled = false;
  };
  // The idle driver is installed with the window; it runs frames only while
  // driver_mode selects it.
  // Esc stops a field-line drawing after its current line; the key still
  // reaches its control, though it then gives up nothing else.
  Application->OnMessage = [this](TMsg& msg, bool&) {
    if (msg.message == WM_KEYDOWN && msg.wParam == 27 && world) {
      escape_stopped_field_lines_ = world->field_line_drawing != 0;
      world->field_line_drawing = 0;
    }
  };
  Application->OnIdle = [this](TObject*, bool& done) {
    if (world) on_idle(*world, done);
  };

  InstallServices();

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCloseQuery = [this](TObject* s, bool& can_close) { FormCloseQuery(s, can_close); };
  // The window sees Esc first, wherever the keys are in it.
  KeyPreview = true;
  OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  DoCreate();
}

TForm1::~TForm1() {
  Application->OnIdle = nullptr;
  Application->OnMessage = nullptr;
  if (world) world->ports = default_ports();
  // The board outlives this window's members (its owner frees it later).
  if (data_windows_) data_windows_->set_board_host(nullptr);
}

void TForm1::InstallServices() {
  World& w = *world;
  view_ = std::make_unique<View>(*this);
  prompts_ = std::make_unique<Prompts>(*this);
  // One background picture: the one 放置底图 fills, the documents keep and
  // the repaint draws behind the scene.
  create_object_pictures(w);
  axis_label_font_.Color = clNavy;
  axis_label_font_.Style = TFontStyles() << fsBold;
  axis_label_font_.Height = -11;
  CanvasTargets targets{Image1->Picture->Bitmap};
  targets.background = w.back_pic_bitmap;
  targets.label_font = &axis_label_font_;
  renderer_ = std::make_unique<CanvasRenderer>(w, targets);
  renderer_->set_preparation([this] { prepar_obj(*world); });
  renderer_->set_message_pump([] { Application->ProcessMessages(); });
  host_ = std::make_unique<ProgramHost>(w);
  programs_ = std::make_unique<HostedPrograms>(*host_);
  w.ports.main_window = view_.get();
  data_windows_ = std::make_unique<DataWindows>(this, w, editing, [this] { return Image1->GetCanvas(); });
  board_host_ = std::make_unique<MainWindowBoardHost>(*this);
  data_windows_->set_board_host(board_host_.get());
  w.ports.prompts = prompts_.get();
  w.ports.renderer = renderer_.get();
  w.ports.programs = programs_.get();
  register_object_dialogs(object_dialogs);
  register_data_dialogs(object_dialogs);
  w.ports.object_dialogs = &object_dialogs;

  ProgramHost& h = *host_;
  h.document_path_fn = [this] { return world->file_name; };
  h.message_fn = [](const AnsiString& t) { ShowMessage(t); };
  h.translate_fn = [](int id, const AnsiString& def) { return Translate(id, def); };
  h.play_sound_fn = [](const std::string& file) { sndPlaySound(file.c_str(), SND_ASYNC); };
  h.beep_fn = [] {};
  h.run_fn = [this] { SpeedButton1Click(nullptr); };
  h.stop_fn = [this] { SpeedButton2Click(nullptr); };
  h.pause_fn = [this] { SpeedButton3Click(nullptr); };
  h.exit_fn = [this] { Close(); };
  h.show_editor_fn = [this](int program, int line, const AnsiString& text) {
    common::TGcForm& editor = program_editor();
    const bool stop = editor.show_failure(program, line, text);
    if (editor.ok_flag) translate_program_keywords(world->cx_tab);
    return stop;
  };
  h.prepared_fn = [this] { prepar_obj(*world); };
  h.open_file_by_name_fn = [this](const std::string& name) {
    documents_->commands.OpenFile_By_Name(AnsiString(name.c_str()), !player_mode);
  };
  h.publish_fn = [this] { world->ports.variables->jisuan_du_liang(); };
  h.write_back_fn = [this] { world->ports.variables->write_bl_back(); };

  documents_ = std::make_unique<DocumentServices>(*this, w);
  documents_->wire_commands();
  h.flash_fn = [this](const AnsiString& name) { renderer_->program_flash(name); };
}

common::TGcForm& TForm1::program_editor() {
  // Made when it is first opened.
  if (!GcForm) {
    GcForm = new common::TGcForm(this, editor_variant(), world->cx_tab, world->bl_tab);
    if (documents_) GcForm->variable_editor = &documents_->variable_editor();
    // Its button opens the variable editor as the 程序 menu does: showing what
    // the objects hold and giving them the values changed there.
    GcForm->variable_editor_fn = [this] { N77Click(this); };
  }
  return *GcForm;
}

void TForm1::edit_program(int program) {
  common::TGcForm& editor = program_editor();
  editor.program_index = program;
  editor.ShowModal();
  if (editor.ok_flag) translate_program_keywords(world->cx_tab);
}

TForm31& TForm1::component_box() {
  // Made when first shown or asked for, docked beside the canvas, its
  // pressed button the current tool's.
  if (!ComponentBox) {
    ComponentBox = &data_windows_->component_box();
    ComponentBox->on_choose = [this] { editing.click_phase = 0; };
    ComponentBox->on_escape = [this] { return give_up_with_escape(); };
    dock_component_box();
    ComponentBox->FormActivate(ComponentBox);
  }
  return *ComponentBox;
}

TMenuItem* TForm1::Item(TMenuItem* parent, const char* name, const char* caption, TShortCut shortcut) {
  return NewItem(parent, caption, {}, shortcut, name);
}

void TForm1::BuildMenus() {
  TMenuItem* bar = MainMenu1->Items;
  N1 = Item(bar, "N1", "文件");
  N2 = Item(N1, "N2", "新建");
  N3 = Item(N1, "N3", "打开");
  N10 = Item(N1, "N10", "浏览打开");
  N4 = Item(N1, "N4", "保存");
  N5 = Item(N1, "N5", "另存为...");
  N86 = Item(N1, "N86", "保存为图片");
  N46 = Item(N1, "N46", "编译成可执行文件");
  N28 = Item(N1, "N28", "生成网络课件");
  N88 = Item(N1, "N88", "打印设置");
  N89 = Item(N1, "N89", "打印");
  N6 = Item(N1, "N6", "退出");
  N2->OnClick = [this](TObject* s) { N2Click(s); };
  N6->OnClick = [this](TObject* s) { N6Click(s); };

  N7 = Item(bar, "N7", "编辑");
  N7->OnClick = [this](TObject* s) { PopupMenu1Popup(s); };
  N8 = Item(N7, "N8", "实验设置");
  N8->OnClick = [this](TObject* s) { N8Click(s); };
  N9 = Item(N7, "N9", "创建");
  struct Create {
    const char* parent;
    const char* name;
    const char* caption;
    int tool, kind;
  };
  static const Create creates[] = {
      {nullptr, "N12", "运动对象", 1, 1},   {nullptr, "N42", "滑块", 1, 2},        {nullptr, "N83", "平板", 1, 3},
      {nullptr, "N84", "斜面", 1, 4},       {"电场", "N21", "点电荷电场", 2, 1},   {"电场", "N22", "匀强电场", 3, 1},
      {nullptr, "N14", "匀强磁场", 5, 1},   {nullptr, "N15", "万有引力场", 6, 1},  {nullptr, "N16", "阻尼介质", 7, 1},
      {"轻质细绳", "N18", "悬挂型", 16, 1}, {"轻质细绳", "N36", "连接型", 17, 1},  {"刚体连杆", "N40", "悬挂型", 18, 1},
      {"刚体连杆", "N41", "连接型", 19, 1}, {"弹簧", "N24", "悬挂型", 12, 1},      {"弹簧", "N25", "连接型", 13, 1},
      {"轨道", "N26", "直线型", 14, 1},     {"轨道", "N27", "圆弧型", 15, 1},      {nullptr, "N82", "辅助点", 51, 1},
      {nullptr, "N58", "行注释", 62, 1},    {nullptr, "N75", "段落注解", 1000, 1},
  };
  static const struct {
    const char* caption;
    const char* name;
  } groups[] = {{"电场", "N20"}, {"轻质细绳", "N17"}, {"刚体连杆", "N38"}, {"弹簧", "N19"}, {"轨道", "N11"}};
  TMenuItem* group_items[5] = {};
  auto group_of = [&](const char* caption) -> TMenuItem* {
    for (int g = 0; g < 5; ++g) {
      if (std::strcmp(groups[g].caption, caption) != 0) continue;
      if (!group_items[g]) group_items[g] = Item(N9, groups[g].name, groups[g].caption);
      return group_items[g];
    }
    return N9;
  };
  for (const Create& c : creates) {
    TMenuItem* parent = c.parent ? group_of(c.parent) : N9;
    TMenuItem* item = Item(parent, c.name, c.caption);
    const int tool = c.tool, kind = c.kind;
    item->OnClick = [this, tool, kind](TObject*) { select_tool(tool, kind); };
  }
  N29 = Item(N7, "N29", "调整参数");
  N29->OnClick = [this](TObject* s) { N29Click(s); };
  N65 = Item(N7, "N65", "复制", TextToShortCut("Ctrl+C"));
  N66 = Item(N7, "N66", "剪切", TextToShortCut("Ctrl+X"));
  N67 = Item(N7, "N67", "粘贴", TextToShortCut("Ctrl+V"));
  N68 = Item(N7, "N68", "删除", TextToShortCut("Del"));
  N69 = Item(N7, "N69", "属性", TextToShortCut("Ctrl+A"));
  N65->OnClick = [this](TObject* s) { N65Click(s); };
  N66->OnClick = [this](TObject* s) { N66Click(s); };
  N67->OnClick = [this](TObject* s) { N51Click(s); };
  N68->OnClick = [this](TObject* s) { N68Click(s); };
  N69->OnClick = [this](TObject* s) { N69Click(s); };
  N80 = Item(N7, "N80", "设置底色");
  N80->OnClick = [this](TObject* s) { N80Click(s); };
  N31 = Item(N7, "N31", "放置底图");
  N32 = Item(N7, "N32", "清除底图");
  N31->OnClick = [this](TObject* s) { N31Click(s); };
  N32->OnClick = [this](TObject* s) { N32Click(s); };
  N98 = Item(N7, "N98", "等势面");
  N99 = Item(N7, "N99", "电力线");
  N98->OnClick = [this](TObject* s) { N98Click(s); };
  N99->OnClick = [this](TObject* s) { N99Click(s); };
  N97 = Item(N7, "N97", "画布");
  // 画布 of the 编辑 menu shows the drawing board, as the pop-up's does.
  N97->OnClick = [this](TObject*) { data_windows_->drawing_board().Show(); };

  N70 = Item(bar, "N70", "度量");
  N71 = Item(N70, "N71", "运动对象的参数");
  N79 = Item(N70, "N79", "辅助点参数");
  N72 = Item(N70, "N72", "距离");
  N73 = Item(N70, "N73", "角度(°)");
  N71->Visible = false;
  N79->Visible = false;
  N71->OnClick = [this](TObject*) { pick_mode(101, 99, "请用鼠标点取需要度量的运动对象。"); };
  N72->OnClick = [this](TObject*) { pick_mode(102, 100, "请用鼠标点取需要度量距离的一个对象。"); };
  N73->OnClick = [this](TObject*) { pick_mode(103, 101, "请用鼠标点取需要度量角度的对象1。"); };
  N79->OnClick = [this](TObject*) { pick_mode(104, 102, "请用鼠标点取需要度量参数的辅助点。"); };

  N76 = Item(bar, "N76", "程序");
  N77 = Item(N76, "N77", "变量编辑器");
  N78 = Item(N76, "N78", "程序编辑器");
  N77->OnClick = [this](TObject* s) { N77Click(s); };
  N78->OnClick = [this](TObject* s) { N78Click(s); };

  N34 = Item(bar, "N34", "运行");
  N45 = Item(N34, "N45", "运行实验");
  N43 = Item(N34, "N43", "停止实验");
  N44 = Item(N34, "N44", "暂停/继续");
  N37 = Item(N34, "N37", "实时数据输出设置");
  N39 = Item(N34, "N39", "实验数据曲线");
  N23 = Item(N34, "N23", "查看闪照时刻实验数据");
  N23->OnClick = [this](TObject*) { data_windows_->snapshot_log().ShowModal(); };
  N39->OnClick = [this](TObject*) {
    TForm29 curve(this, *world);
    curve.ShowModal();
  };
  N39->Visible = false;
  N45->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  N43->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  N44->OnClick = [this](TObject* s) {
    // The menu item works the latching button.
    SpeedButton3->Down = !SpeedButton3->Down;
    SpeedButton3Click(s);
  };
  N37->OnClick = [this](TObject*) { pick_mode(60, 35, "请用鼠标点取即时数据输出的对象。"); };

  N92 = Item(bar, "N92", "视图");
  N93 = Item(N92, "N93", "工具栏");
  N94 = Item(N92, "N94", "器件箱");
  N49 = Item(N92, "N49", "状态栏");
  N96 = Item(N92, "N96", "在工具栏上显示提示信息");
  N93->Checked = true;
  N49->Checked = true;
  N96->Checked = true;
  N96->Visible = false;
  N93->OnClick = [this](TObject* s) { N93Click(s); };
  N94->OnClick = [this](TObject* s) { N94Click(s); };
  N49->OnClick = [this](TObject* s) { N49Click(s); };
  N96->OnClick = [this](TObject*) { N96->Checked = !N96->Checked; };

  N52 = Item(bar, "N52", "帮助");
  N54 = Item(N52, "N54", "帮助");
  N_talk = Item(N52, "N_talk", "我要交流");
  N35 = Item(N52, "N35", "传感器与物理教学");
  N56 = Item(N52, "N56", "关于Kestavon");
  N54->OnClick = [this](TObject* s) { N54Click(s); };
  N35->OnClick = [this](TObject* s) { N35Click(s); };
  N56->OnClick = [this](TObject*) {
    TForm28 about(this);
    about.ShowModal();
  };
  N_talk->Visible = false;
  N35->Visible = false;

  // At start no experiment is open: its commands wait for one.
  for (TMenuItem* i : {N4, N5, N86, N46, N28, N88, N89, N7, N70, N76, N34}) i->Enabled = false;
  N43->Enabled = false;
  N44->Enabled = false;

  TMenuItem* pop = PopupMenu1->Items;
  N50 = Item(pop, "N50", "复制");
  N53 = Item(pop, "N53", "剪切");
  N51 = Item(pop, "N51", "粘贴");
  N62 = Item(pop, "N62", "删除 ");
  Item(pop, "N60", "-");
  N63 = Item(pop, "N63", "属性");
  Item(pop, "N64", "-");
  NPal = Item(pop, "NPal", "画布");
  N50->OnClick = [this](TObject* s) { N65Click(s); };
  N53->OnClick = [this](TObject* s) { N66Click(s); };
  N51->OnClick = [this](TObject* s) { N51Click(s); };
  N62->OnClick = [this](TObject* s) { N68Click(s); };
  N63->OnClick = [this](TObject* s) { N69Click(s); };
  NPal->OnClick = [this](TObject*) { data_windows_->drawing_board().Show(); };
  PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
}

TSpeedButton* TForm1::Button(const char* name, const char* caption, const char* hint, const char* glyph,
                             TNotifyEvent click) {
  auto* b = new TSpeedButton(this);
  b->Name = name;
  b->Parent = ToolBar;
  b->Hint = hint;
  b->ShowHint = true;
  b->Flat = true;
  b->Layout = blGlyphTop;
  b->SetBounds(0, 0, 38, 38);
  // Without its glyph the caption alone names the button.
  const AnsiString file = ExtractFilePath(Application->ExeName) + "res/" + glyph;
  if (FileExists(file)) {
    try {
      b->Glyph->LoadFromFile(file);
      b->GlyphChanged();
    } catch (const std::exception&) {}  // an unreadable glyph: the caption alone
  }
  b->Caption = caption;
  b->OnClick = std::move(click);
  return b;
}

void TForm1::Separator() {
  auto* bevel = new TBevel(this);
  bevel->Name = AnsiString("ToolSeparator") + IntToStr(++separators_);
  bevel->Parent = ToolBar;
  bevel->SetBounds(0, 0, 6, 38);
}

void TForm1::BuildToolBar() {
  SpeedButton7 = Button("SpeedButton7", "新建", "新建实验", "tb_new.bmp", [this](TObject* s) { N2Click(s); });
  SpeedButton4 = Button("SpeedButton4", "打开", "打开实验", "tb_open.bmp", {});
  SpeedButton6 = Button("SpeedButton6", "保存", "保存实验", "tb_save.bmp", {});
  SpeedButton9 = Button("SpeedButton9", "打印", "打印", "tb_print.bmp", {});
  Separator();
  SpeedButton16 = Button("SpeedButton16", "复制", "复制", "tb_copy.bmp", [this](TObject* s) { N65Click(s); });
  SpeedButton17 = Button("SpeedButton17", "粘贴", "粘贴", "tb_paste.bmp", [this](TObject* s) { N51Click(s); });
  SpeedButton18 = Button("SpeedButton18", "删除", "删除", "tb_delete.bmp", [this](TObject* s) { N68Click(s); });
  SpeedButton19 = Button("SpeedButton19", "属性", "属性", "tb_props.bmp", [this](TObject* s) { N69Click(s); });
  Separator();
  SpeedButton8 = Button("SpeedButton8", "设置", "设置", "tb_settings.bmp", [this](TObject* s) { N8Click(s); });
  Separator();
  SpeedButton1 = Button("SpeedButton1", "运行", "运行实验", "tb_run.bmp", [this](TObject* s) { SpeedButton1Click(s); });
  SpeedButton2 =
      Button("SpeedButton2", "停止", "停止实验", "tb_stop.bmp", [this](TObject* s) { SpeedButton2Click(s); });
  SpeedButton3 =
      Button("SpeedButton3", "暂停", "暂停/继续", "tb_pause.bmp", [this](TObject* s) { SpeedButton3Click(s); });
  SpeedButton3->GroupIndex = 7;
  SpeedButton3->AllowAllUp = true;
  Separator();
  SpeedButton10 =
      Button("SpeedButton10", "放大", "放大", "tb_zoom_in.bmp", [this](TObject* s) { SpeedButton10Click(s); });
  SpeedButton5 =
      Button("SpeedButton5", "缩小", "缩小", "tb_zoom_out.bmp", [this](TObject* s) { SpeedButton5Click(s); });
  Separator();
  SpeedButton13 = Button("SpeedButton13", "帮助", "帮助", "tb_help.bmp", [this](TObject* s) { N54Click(s); });
  Panel_t = new TPanel(this);
  Panel_t->Name = "Panel_t";
  Panel_t->Parent = ToolBar;
  Panel_t->SetBounds(0, 0, 120, 38);
  Panel_t->BevelOuter = bvNone;
  Label4 = new TLabel(this);
  Label4->Name = "Label4";
  Label4->Parent = Panel_t;
  Label4->SetBounds(6, 11, 110, 16);
  Label4->Caption = "";
  SpeedButton6->Enabled = false;
  SpeedButton3->Enabled = false;
  SpeedButton2->Enabled = false;
}

// ---- life cycle ------------------------------------------------------------

void TForm1::FormCreate(TObject*) {
  World& w = *world;
  // Everything the program reads beside itself is found from its folder,
  // whatever the folder is called (Chinese names and blanks included).
  w.exe_dir = ProgramDirectory();
  // A missing set.txt selects the timer driver.
  w.driver_mode = read_driver_mode(w.exe_dir + "/set.txt");
  Timer1->Enabled = w.driver_mode == driver_timer;
  w.run_state = 0;
  w.run_enabled = 1;
  editing.anchor_x = editing.anchor_y = 0;
  create_object_pictures(w);
  w.recording = 0;
  w.frame_no = 0;
  Screen->Cursors[1] = CreateCursorFromFile(w.exe_dir + "/res/cur_cross.png", 8, 8);
  Image1->Cursor = Screen->Cursors.Get(1) ? TCursor(1) : crCross;
}

void TForm1::set_open_commands(bool enabled) {
  for (TMenuItem* i : {N4, N5, N7, N34, N46, N28, N88, N89, N86, N70, N76, N92}) i->Enabled = enabled;
  for (TSpeedButton* b : {SpeedButton6, SpeedButton8, SpeedButton9, SpeedButton1}) b->Enabled = enabled;
}

void TForm1::draw_ground_picture() {
  const AnsiString file = ground_picture_file(world->exe_dir);
  TBitmap* bm = Image1->Picture->Bitmap;
  if (bm->Width() != Image1->Width || bm->Height() != Image1->Height) bm->SetSize(Image1->Width, Image1->Height);
  if (!FileExists(file)) return;
  try {
    TBitmap ground;
    ground.LoadFromFile(file);
    Image1->Canvas->Draw((Image1->Width - ground.Width()) / 2, (Image1->Height - ground.Height()) / 2, &ground);
  } catch (const std::exception&) {
    // An unreadable picture: nothing is drawn.
  }
}

void TForm1::FormActivate(TObject*) {
  World& w = *world;
  if (!activated_once) {
    activated_once = 1;
    set_open_commands(false);
    SpeedButton2->Enabled = false;
    SpeedButton3->Enabled = false;
    clear_all_obj(w);
    reset_bl_tab(w.bl_tab);
    w.back_pic_mode = 1;
    editing.world_open = 0;
    open_path = command_line_buffer;
    // Over the shown window once it has painted, before its document opens:
    // shown before the window, the splash would leave the screen empty for
    // its two seconds; built before the window's first paint, it would hold
    // that paint back.
    if (splash_at_first_show && !player_mode && !splash_shown) {
      splash_shown = true;
      WhenPainted(this, [this] {
        show_splash();
        open_at_start();
      });
      return;
    }
    open_at_start();
    return;
  }
  repaint_canvas();
}

void TForm1::repaint_canvas() {
  World& w = *world;
  if (!editing.world_open) {
    draw_ground_picture();
    return;
  }
  if (w.run_state == 1) {
    renderer_->grow_trail_with_canvas();
    renderer_->deal_going_pic();
  }
  // A paused run is shown where it stands, its trails kept: the preparation
  // would put every object back at its start, and the run would go on from
  // there at the time it had reached.
  else if (w.snapshot_taken != 0 && w.sim_time != 0) {
    renderer_->grow_trail_with_canvas();
    renderer_->redraw();
  } else prepar_obj(w);
}

void TForm1::open_at_start() {
  World& w = *world;
  if (!open_path.IsEmpty()) {
    if (!FileExists(open_path)) {
      ShowMessageBox(tr(7001, "不能打开这个文件，请检查文件是否存在。"), tr(2, "提示"), MB_OKCANCEL);
      return;
    }
    // A document that cannot be read is reported; the canvas stays empty.
    if (!documents_->commands.open_at_start(open_path)) editing.world_open = 0;
    // A packed experiment in full screen runs as soon as it is open.
    else if (player_mode && player_settings.shows_full_screen()) SpeedButton1Click(this);
  } else {
    set_open_commands(true);
    editing.box_open = 1;
    TForm31& box = component_box();
    box.Show();
    box.BringToFront();
    N94->Checked = true;
    clear_all_obj(w);
    editing.placing_origin = 0;
    editing.world_open = 1;
    w.cur_tool = 0;
    box.FormActivate(&box);
    w.origin_x = Image1->Width / 2 - box.Width;
    w.origin_y = Image1->Height / 2;
  }
  FormResize(this);
}

void TForm1::wake_frame_timer() { Timer1->Enabled = world->driver_mode == driver_timer && !editing.main_closing; }

void TForm1::show_splash() {
  splash_shown = true;
  // The frame tick waits while the splash is up.
  const bool ticking = Timer1->Enabled;
  Timer1->Enabled = false;
  {
    TForm28 splash(this);
    splash.BorderStyle = bsNone;
    splash.ClientWidth = splash.Image1->Picture->Bitmap->Width();
    splash.ClientHeight = splash.Image1->Picture->Bitmap->Height();
    splash.Position = poMainFormCenter;
    splash.splash_mode = 1;
    splash.ShowModal();
  }
  Timer1->Enabled = ticking && !editing.main_closing;
}

void TForm1::FormResize(TObject*) {
  if (editing.main_closing == 1) return;
  dock_component_box();
  // A maximise or restore moves the window as well as sizing it, and the
  // window system tells the new size before the new place: the box docks
  // again once the window has painted at its new size.
  WhenPainted(this, [this] {
    if (editing.main_closing != 1) dock_component_box();
  });
  TBitmap* bm = Image1->Picture->Bitmap;
  if (Image1->Width > 0 && Image1->Height > 0) bm->SetSize(Image1->Width, Image1->Height);
  repaint_canvas();
}

void TForm1::dock_component_box() {
  if (!ComponentBox || player_mode) return;
  ComponentBox->Left = Left + Width - ComponentBox->Width;
  ComponentBox->Top = Top + Panel2->Top + (Height - ClientHeight) - 3;
  // The box runs down the canvas, also after the window is maximised.
  if (Image1->Height > 0) ComponentBox->Height = Image1->Height;
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  editing.main_closing = 1;
  Timer1->Enabled = false;
  World& w = *world;
  w.cur_tool = 0;
  if (ComponentBox) ComponentBox->Hide();
  w.run_state = 0;
  clear_all_obj(w);
  free_object_pictures(w);
  // The renderer drew the world's background picture, just freed: a late
  // activation must not draw it.
  if (renderer_) {
    CanvasTargets targets{Image1->Picture->Bitmap};
    targets.label_font = &axis_label_font_;
    renderer_->set_targets(targets);
  }
  // The platform ends the program when its main window closes.
}
}  // namespace mechsim

#include "circsim/mainwindow/main_form.h"

#include <array>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "circsim/dialogs/apparatus_dialogs.h"
#include "circsim/dialogs/curve_dialog.h"
#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/platform_prompts.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/dialogs/warning_form.h"
#include "circsim/documents/courseware.h"
#include "circsim/documents/ele_document.h"
#include "circsim/documents/opening.h"
#include "circsim/editing/boxes.h"
#include "circsim/editing/canvas_editing.h"
#include "circsim/editing/clipboard.h"
#include "circsim/editing/curve_tool.h"
#include "circsim/editing/object_commands.h"
#include "circsim/editing/part_placement.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/engine/apparatus.h"
#include "circsim/mainwindow/about_box.h"
#include "circsim/mainwindow/board_host.h"
#include "circsim/mainwindow/box_forms.h"
#include "circsim/mainwindow/dialog_choices.h"
#include "circsim/mainwindow/magnifier_form.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/model/maintenance.h"
#include "circsim/render/renderer.h"
#include "circsim/run/solve_step.h"
#include "circsim/run/tick.h"
#include "circsim/scripting/program_host.h"
#include "circsim/variables/curves.h"
#include "circsim/variables/part_variables.h"
#include "circsim/variables/variable_editor.h"
#include "common/dialogs/canvas_events.h"
#include "common/dialogs/help_page.h"
#include "common/dialogs/unsaved_question.h"
#include "common/io/canvas_picture.h"
#include "common/io/canvas_print.h"
#include "common/io/command_line_copy.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/vcl/when_painted.h"
#include "platform/win/shell.h"

namespace circsim {

char cmd_line_path[kCommandLineSize] = {};
TForm1* Form1 = nullptr;

bool set_command_line(const char* text) { return common::copy_command_line(cmd_line_path, sizeof cmd_line_path, text); }

AnsiString main_caption(const AnsiString& title, const AnsiString& ele_file_name) {
  const int slash = ele_file_name.LastDelimiter("\\/");
  const AnsiString name =
      slash > 0 ? ele_file_name.SubString(slash + 1, ele_file_name.Length() - slash) : ele_file_name;
  return title + "   " + name;
}

AnsiString get_file_ext(const AnsiString& name) {
  const std::string& s = name.str();
  const std::size_t dot = s.rfind('.');
  std::string ext = dot == std::string::npos ? s : s.substr(dot + 1);
  for (char& ch : ext)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return AnsiString(std::move(ext));
}

// The program's folder (GBK) without its trailing separator: every data
// file of the laboratory lies beside the program.
AnsiString program_dir() { return ProgramDirectory(); }

// ---- construction -----------------------------------------------------------

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  Name = "Form1";
  Caption = "Kestavon 电学";
  SetBounds(0, 0, 1024, 534);

  MainMenu1 = new TMainMenu(this);
  MainMenu1->Name = "MainMenu1";
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  PopupMenu1->AutoPopup = false;
  PopupMenu2 = new TPopupMenu(this);
  PopupMenu2->Name = "PopupMenu2";
  PopupMenu2->AutoPopup = false;
  NewItem(
      PopupMenu2->Items, "打开盒子", [this](TObject* s) { N68Click(s); }, 0, "N68");
  BuildMenus();

  ToolBar1 = new TToolBar(this);
  ToolBar1->Name = "ToolBar1";
  ToolBar1->Parent = this;
  ToolBar1->Caption = "工具栏";
  ToolBar1->Height = 46;
  ToolBar1->ButtonHeight = 41;
  BuildToolBar();
  StatusBar1 = new TStatusBar(this);
  StatusBar1->Name = "StatusBar1";
  StatusBar1->Parent = this;
  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->Parent = this;
  // The canvas covers its panel to the edges, so the panel's own ground is
  // seen only before the canvas has a picture: at the window's first paint,
  // where it is the white of the empty experiment the canvas then draws.
  Panel1->BevelOuter = bvNone;
  Panel1->Color = clWhite;
  Panel1->Align = alClient;
  Panel1->OnResize = [this](TObject*) {
    if (!closing) redraw_if_resized();
  };
  Image1 = new TImage(this);
  Image1->Name = "Image1";
  Image1->Parent = Panel1;
  Image1->Align = alClient;
  common::bind_mouse_events(Image1, this);
  Image1->OnDblClick = [this](TObject* s) { Image1DblClick(s); };

  Timer1 = new TTimer(this);
  Timer1->Name = "Timer1";
  Timer1->Interval = 1;
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject*) { Timer1Timer(*world); };

  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->Title = "打开实验";
  OpenDialog1->Filter = "(实验文件 *.ele)|*.ele";
  OpenDialog1->DefaultExt = "*.ele";
  OpenDialog1->Options << ofFileMustExist;
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->Title = "保存实验";
  SaveDialog1->Filter = "(实验文件 *.ele)|*.ele";
  SaveDialog1->DefaultExt = "*.ele";
  SaveDialog1->Options << ofOverwritePrompt;
  ColorDialog1 = new TColorDialog(this);
  SaveDialog3 = new TSaveDialog(this);
  SaveDialog3->Title = "生成网络课件";
  SaveDialog3->Filter = "(网络课件 *.nle)|*.nle";
  SaveDialog3->DefaultExt = "*.nle";
  SaveDialog3->Options << ofOverwritePrompt;

  world->editor.view_dx = world->editor.view_dy = 0.0;
  world->editor.view_zoom = 1.0;
  clipboard = std::make_unique<ObjectClipboard>();
  InstallServices();

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCloseQuery = [this](TObject*, bool& can_close) { can_close = may_discard(); };
  // The window sees Esc first, wherever the keys are in it.
  KeyPreview = true;
  OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  DoCreate();
}

TForm1::~TForm1() {
  if (Form43) Form43->set_host(nullptr);
  if (Form35) Form35->set_host(nullptr);
  if (netbuilder_set) netbuilder_set->set_host(nullptr);
  if (world) world->ports = default_ports();
}

void TForm1::InstallServices() {
  World& w = *world;
  prompts_ = std::make_unique<PlatformPrompts>();
  choices_ = std::make_unique<DialogPlacementChoices>(this);
  renderer_ = std::make_unique<CircuitRenderer>();
  // The warning window, the drawing board, the magnifier, the dial viewer
  // and the courseware settings are made the first time each is used: the
  // first picture of the window shows none of them. Until then the world's
  // magnifier and dial viewer are the ports that are never shown.
  warning_ = std::make_unique<WarningWindow>(this);
  w.ports.prompts = prompts_.get();
  w.ports.renderer = renderer_.get();
  w.ports.warning = warning_.get();
  curves_ = std::make_unique<CurveSampler>();
  N_variables->OnClick = [this](TObject* s) { N70Click(s); };
  N_programs->OnClick = [this](TObject* s) { N38Click(s); };
  part_dialogs_ = std::make_unique<PartDialogRegistry>();
  register_part_dialogs(*part_dialogs_);
  w.ports.part_dialogs = part_dialogs_.get();
  w.ports.curves = curves_.get();
  board_host_ = std::make_unique<MainWindowBoardHost>(*this);
  w.ports.board = board_host_.get();
  struct Host : common::NetbuilderHost {
    TForm1& f;
    explicit Host(TForm1& form) : f(form) {}
    void save_net(common::Tnetbuilder_set& s) override { f.save_net(s); }
  };
  net_host_ = std::make_unique<Host>(*this);
  N_courseware->OnClick = [this](TObject*) { courseware_settings().ShowModal(); };
  w.editor.main_form = this;
  w.editor.canvas = Image1->Picture->Bitmap->Canvas;
}

common::TForm43& TForm1::drawing_board() {
  // Until it is first opened the board is hidden, unarmed and clear.
  if (!Form43) {
    Form43 = new common::TForm43(this, circuit_board_options());
    Form43->set_host(board_host_.get());
  }
  return *Form43;
}

TForm_big& TForm1::magnifier() {
  if (!Form_big) {
    Form_big = new TForm_big(this, *world);
    world->ports.magnifier = Form_big;
  }
  return *Form_big;
}

TForm42& TForm1::dial_viewer() {
  if (!Form42) {
    Form42 = new TForm42(this);
    world->ports.dial_viewer = Form42;
  }
  return *Form42;
}

common::Tnetbuilder_set& TForm1::courseware_settings() {
  if (!netbuilder_set) {
    common::NetbuilderOptions o;
    o.width_default = "800";
    o.height_default = "600";
    o.width_message.id = 116;
    o.integer_message.id = 117;
    o.height_message.id = 118;
    o.mode_choice = common::ModeChoice::hidden;
    netbuilder_set = new common::Tnetbuilder_set(this, o);
    netbuilder_set->set_host(net_host_.get());
  }
  return *netbuilder_set;
}

// ---- life cycle ------------------------------------------------------------

void TForm1::FormCreate(TObject*) {
  World& w = *world;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  Panel1->DoubleBuffered = true;
  const AnsiString dir = program_dir();
  w.editor.exe_dir = dir;
  OpenDialog1->InitialDir = dir + "\\Electricity example";
  clear_all_obj(w);
  w.display_mode = 0;
  Form8 = new TForm8(this);
  Form8->on_tool = [this](int tool) { world->tool = tool; };
  Form8->on_shown = [this](bool shown) { N33->Checked = shown; };
  Form8->on_escape = [this] { return give_up_tool(); };
  WindowState = wsMaximized;
}

void TForm1::load_pictures() {
  if (pictures_loaded_) return;
  pictures_loaded_ = true;
  World& w = *world;
  const AnsiString& dir = w.editor.exe_dir;
  load_apparatus_pictures(w, dir);
  missing_pictures = load_part_pictures(w, dir);
  load_bulb_pictures(w, dir);
  Form8->take_pictures(w);
}

void TForm1::show_parts_box() {
  load_pictures();
  Form8->Show();
}

void TForm1::enable_experiment_commands() {
  for (TMenuItem* i : {Edit1, Parts1, View1, N_save, N_save_as, N_courseware}) i->Enabled = true;
  for (TSpeedButton* b : {SpeedButton_save, SpeedButton_print, SpeedButton_repair, SpeedButton_symbols, SpeedButton3,
                          SpeedButton_note, SpeedButton_box, SpeedButton_magnifier})
    b->Enabled = true;
}

void TForm1::FormShow(TObject*) {
  World& w = *world;
  // Shown for the first time, the window is sized and maximized several
  // times before it paints, and the experiment is empty: its first picture
  // shows the canvas panel's white ground, and the canvas (a picture of the
  // window's size, several megabytes of fresh memory) is made and drawn
  // once, once the window has painted.
  if (!first_show_done) canvas_waits_for_paint_ = true;
  set_caption();
  time_base = 0.0;
  close_dial_viewer();
  clear_all_obj(w);
  redraw();
  mark_saved();
  enable_experiment_commands();
  // The parts box comes up over the window once the window is on the
  // screen: shown before it, it would have to be taken down and put up
  // again to stay above it, and the window manager may lose it on the way.
  WhenPainted(this, [this] {
    if (closing) return;
    show_parts_box();
    dock_parts_box();
  });
  N33->Checked = true;
  FormResize(this);
  // At the first show the tick starts once the window has painted: its
  // repaints would only draw the empty canvas again before the first picture.
  if (first_show_done) {
    Timer1->Enabled = true;
    return;
  }
  first_show_done = true;
  WhenPainted(this, [this] {
    draw_waiting_canvas();
    if (closing) return;
    // Under the splash the tick waits for it to close.
    if (splash_up_) tick_after_splash_ = true;
    else Timer1->Enabled = true;
  });
}

// The first activation shows the splash and opens the document named on the
// command line, once.
void TForm1::FormActivate(TObject*) {
  if (first_activation_done) return;
  first_activation_done = true;
  auto open_at_start = [this] {
    // Parts whose pictures are missing are drawn as their symbols; the user
    // learns which files are gone once, over the shown window.
    load_pictures();
    if (!missing_pictures.empty()) {
      AnsiString names;
      for (const AnsiString& name : missing_pictures) names += (names.IsEmpty() ? "" : "、") + name;
      prompts_->message_box("找不到下列元件图片，这些元件将以电学符号显示：\n" + names);
      missing_pictures.clear();
    }
    if (cmd_line_path[0] != '\0') {
      enable_experiment_commands();
      open_file(AnsiString(cmd_line_path), true);
    }
    // From now on the event programs run.
    world->activation_done = true;
  };
  // The about box greets as a two-second splash over the shown window once
  // it has painted (shown before it, the window would stay blank that long;
  // made before its first paint, it would hold that paint back); the tick
  // starts after it.
  if (!splash_shown) {
    splash_shown = true;
    WhenPainted(this, [this, open_at_start] {
      // The canvas has its picture before the splash comes over it.
      draw_waiting_canvas();
      const bool ticking = Timer1->Enabled;
      Timer1->Enabled = false;
      splash_up_ = true;
      {
        TForm5 splash(this, true);
        splash.ShowModal();
      }
      splash_up_ = false;
      Timer1->Enabled = ticking || tick_after_splash_;
      open_at_start();
    });
    return;
  }
  open_at_start();
}

void TForm1::FormResize(TObject*) {
  if (closing) return;
  dock_parts_box();
  // A maximise or restore moves the window as well as sizing it, and the
  // window system tells the new size before the new place: the box docks
  // again once the window has painted at its new size.
  WhenPainted(this, [this] {
    if (!closing) dock_parts_box();
  });
  redraw_if_resized();
}

void TForm1::dock_parts_box() {
  if (!Form8) return;
  Form8->Left = Left + Width - Form8->Width;
  Form8->Top = Top + ToolBar1->Height + 40;
  Form8->Height = Image1->Height;
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  closing = true;
  Timer1->Enabled = false;
  world->ports = default_ports();
  world->editor.canvas = nullptr;
}

// ---- drawing ------------------------------------------------------------------

void TForm1::fit_picture_to_image() {
  TBitmap* bm = Image1->Picture->Bitmap;
  if (Image1->Width > 0 && Image1->Height > 0 && (bm->Width() != Image1->Width || bm->Height() != Image1->Height))
    bm->SetSize(Image1->Width, Image1->Height);
  world->editor.canvas = bm->Canvas;
}

void TForm1::reflect_selection() {
  const EditorState& ed = world->editor;
  // A wire's bend point is no object to copy or to show the properties of.
  const bool selected = ed.sel_type != 0 && ed.sel_type != SEL_BEND_POINT;
  SpeedButton_copy->Enabled = selected;
  SpeedButton_props->Enabled = selected;
  SpeedButton_delete->Enabled = selected || ed.wire_selected;
}

void TForm1::redraw() {
  reflect_selection();
  if (canvas_waits_for_paint_) {
    canvas_due_ = true;
    return;
  }
  fit_picture_to_image();
  draw_obj(*world);
  draw_wire_in_progress();
  Image1->Invalidate();
}

void TForm1::draw_waiting_canvas() {
  if (!canvas_waits_for_paint_) return;
  canvas_waits_for_paint_ = false;
  if (canvas_due_ && !closing) redraw();
  canvas_due_ = false;
}

// The window's and the canvas panel's resize both come for one change of
// the window's size (and several come while the window is first shown and
// maximized): the canvas is drawn again only when its size changed since
// it was last drawn.
void TForm1::redraw_if_resized() {
  const TBitmap* bm = Image1->Picture->Bitmap;
  if (bm->Width() != Image1->Width || bm->Height() != Image1->Height) redraw();
}

void TForm1::rebuild_part_pictures() {
  for (int k = 0, n = two_obj_count(*world); k < n; ++k) make_fact_two_obj_pic(*world, k);
}

// The display-mode toggle: every part picture rebuilt, then the repaint.
void TForm1::SpeedButton7Click(TObject*) {
  load_pictures();
  TBitmap* bm = Image1->Picture->Bitmap;
  world->editor.canvas = bm->Canvas;
  circsim::SpeedButton7Click(*world);
  draw_wire_in_progress();
  Image1->Invalidate();
}

void TForm1::set_caption() { Caption = main_caption(Translate(1, "Kestavon 电学"), world->ele_file_name); }

// ---- commands ----------------------------------------------------------------

void TForm1::SpeedButton8Click(TObject*) {
  if (!may_discard()) return;
  if (Form43) Form43->clear_board();  // a board never opened is clear
  close_dial_viewer();
  // A wire begun on the old experiment's terminals is dropped with it.
  cancel_wire(*world);
  clear_all_obj(*world);
  // The emptied experiment starts with the select tool, and the box shows it.
  Form8->all_up_keyClick(nullptr);
  // The object clicked before is gone with the tables.
  world->editor.select_nothing();
  world->editor.wire_selected = false;
  redraw();
  mark_saved();
  enable_experiment_commands();
  show_parts_box();
  set_caption();
}

void TForm1::select_tool(int tool) { world->tool = tool; }

// The commands on a selection are enabled exactly when something is
// selected; a wire chosen by the right button offers only Delete.
void TForm1::PopupMenu1Popup(TObject*) {
  const bool selected = world->editor.sel_type != 0;
  for (TMenuItem* i : {P_copy, P_cut, P_props, P_repair, N_copy, N_cut, N_props, N_repair}) i->Enabled = selected;
  P_delete->Enabled = N_delete->Enabled = selected || world->editor.wire_selected;
  const int t = world->editor.sel_type;
  N72->Visible = N73->Visible = t == T_DUAL_VOLTMETER || t == T_DUAL_AMMETER || t == T_GALVANOMETER;
  // Paste only while the system clipboard holds an object's text.
  TStringList text;
  text.SetText(Clipboard()->AsText);
  P_paste->Enabled = N_paste->Enabled = text.Count() > 0 && text.Strings(0) == CLIPBOARD_HEADER;
}

void TForm1::N15Click(TObject*) {
  TStringList text;
  if (clipboard->copy(*world, text)) Clipboard()->AsText = text.Text();
}

void TForm1::N16Click(TObject* sender) {
  N15Click(sender);
  DeleteClick(sender);
}

void TForm1::N17Click(TObject*) {
  load_pictures();
  TStringList text;
  text.SetText(Clipboard()->AsText);
  const ObjectClipboard::Pasted pasted = clipboard->paste(*world, text, mouse_x, mouse_y);
  if (pasted.refused) return;
  doing(*world);
  redraw();
}

void TForm1::RepairClick(TObject*) {
  if (repair_selected(*world)) doing(*world);
}

common::TBlForm& TForm1::variable_editor() {
  // Made when first opened (it fills its grid from the table at each show).
  if (!Form35) {
    Form35 = new common::TBlForm(this, world->bl_tab, variable_editor_options());
    variable_editor_host = std::make_unique<VariableEditorHost>(*world);
    Form35->set_host(variable_editor_host.get());
  }
  return *Form35;
}

void TForm1::N70Click(TObject*) {
  bool& open = world->editor.variable_editor_open;
  open = true;
  struct Closed {
    bool& open;
    ~Closed() { open = false; }
  } closed{open};
  variable_editor().ShowModal();
}

void TForm1::N38Click(TObject*) { open_clock_program_editor(*world, &variable_editor()); }

void TForm1::open_board(int below) {
  drawing_board().Show();
  // Shown first: the board places itself beside its host when it shows.
  Form43->Left = Left;
  Form43->Top = Top + ToolBar1->Height + below;
  Form43->SpeedButton1->Down = true;
  Form43->SpeedButton1Click(nullptr);
}

void TForm1::SpeedButton6Click(TObject*) {
  Image1->Cursor = crCross;
  world->tool = -2;
}

void TForm1::N68Click(TObject*) {
  open_black_box(this, *world);
  world->editor.mouse_down = false;
  redraw();
}

void TForm1::PropertiesClick(TObject*) {
  if (world->editor.sel_type == TOOL_ANNOTATION && world->editor.sel_index >= 0) {
    {
      TForm6 dialog(this, *world);
      dialog.ShowModal();
    }
    redraw();
    return;
  }
  if (world->editor.sel_type == TOOL_CURVE) {
    const int k = world->editor.sel_index;
    if (k < 0 || k >= FUN_GRAPH_CAP || world->fun_graph_tab[static_cast<std::size_t>(k)].in_use == 0) return;
    {
      TForm_fungraph dialog(this, *world);
      dialog.ShowModal();
    }
    // The new settings take effect on a fresh frame (the recorded pixels go).
    TBitmap* b = world->fun_graph_bmp[static_cast<std::size_t>(k)].get();
    if (b) draw_fun_graph_frame(*world, b, k);
    redraw();
    return;
  }
  // A part's dialog by the selection's type; else the apparatus' own.
  if (!open_part_properties(*world)) open_apparatus_properties(*world);
  redraw();
}

void TForm1::close_dial_viewer() {
  if (Form42 && Form42->dial_viewer_open()) Form42->close_viewer();
}

void TForm1::N73Click(TObject*) {
  close_dial_viewer();
  dial_viewer().open_for_selection(*world);
}

void TForm1::N33Click(TObject*) {
  if (N33->Checked) {
    N33->Checked = false;
    Form8->Hide();
  } else {
    N33->Checked = true;
    show_parts_box();
  }
}

void TForm1::DeleteClick(TObject*) {
  if (delete_selected_wire(*world) || delete_selected(*world)) {
    world->need_solve = 1;
    redraw();
  }
}

// Only where the terminals are drawn changes, not what they join: no solve.
void TForm1::RotateClick(TObject*) {
  if (rotate_selected(*world)) {
    make_fact_two_obj_pic(*world, world->editor.sel_index);
    redraw();
  }
}

void TForm1::q1Click(TObject*) { Close(); }

void TForm1::N32Click(TObject*) {
  N32->Checked = !N32->Checked;
  ToolBar1->Visible = N32->Checked;
  redraw();
}

void TForm1::N74Click(TObject*) {
  N74->Checked = !N74->Checked;
  StatusBar1->Visible = N74->Checked;
  redraw();
}

void TForm1::N31Click(TObject*) { N32->Checked = ToolBar1->Visible; }

void TForm1::SpeedButton3Click(TObject*) {
  bool& shown = world->editor.show_current_dir;
  shown = !shown;
  SpeedButton3->Down = shown;
  redraw();
}

void TForm1::Shape1MouseUp(TObject*) {
  ColorDialog1->Color = Shape1->Color;
  if (!ColorDialog1->Execute()) return;
  Shape1->Color = ColorDialog1->Color;
  // The selected wire takes the colour too.
  const EditorState& ed = world->editor;
  if (ed.wire_selected && ed.sel_wire >= 0 && ed.sel_wire < DIANXIAN_CAP) {
    world->dianxian_tab[static_cast<std::size_t>(ed.sel_wire)].color = Shape1->Color;
    redraw();
  }
}

// A selected user wire turns from straight to curved and back; the parts'
// internal wires and the solver's temporary ones stay as they are.
void TForm1::SpeedButton18Click(TObject*) {
  const EditorState& ed = world->editor;
  if (!ed.wire_selected || ed.sel_wire < 0 || ed.sel_wire >= DIANXIAN_CAP) return;
  std::int32_t& kind = world->dianxian_tab[static_cast<std::size_t>(ed.sel_wire)].kind;
  if (kind == WIRE_USER) kind = WIRE_CURVED;
  else if (kind == WIRE_CURVED) kind = WIRE_USER;
  redraw();
}

void TForm1::ZoomInClick(TObject*) {
  world->editor.view_zoom *= 1.2;
  redraw();
}

void TForm1::ZoomOutClick(TObject*) {
  world->editor.view_zoom *= 0.8333333333333334;
  redraw();
}

// The help page beside the program; a missing page or a desktop without a
// browser is said, not passed over.
void TForm1::H1Click(TObject*) {
  const AnsiString page = lang::IsActive() ? world->editor.exe_dir + "\\Manual of Kestavon.doc"
                                           : world->editor.exe_dir + "\\Electrical Help\\index.htm";
  common::HelpPageTexts texts;
  texts.missing = prompts_->translate(262, texts.missing.c_str());
  texts.no_viewer = prompts_->translate(263, texts.no_viewer.c_str());
  common::OpenHelpPage(page, prompts_->translate(1, "Kestavon 电学"), texts);
}

void TForm1::A2Click(TObject*) {
  TForm5 about(this, false);
  about.ShowModal();
}

}  // namespace circsim

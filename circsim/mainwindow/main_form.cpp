#include "circsim/mainwindow/main_form.h"

#include <cmath>
#include <cstring>
#include <ctime>

#include "circsim/dialogs/apparatus_dialogs.h"
#include "circsim/dialogs/curve_dialog.h"
#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/platform_prompts.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/dialogs/warning_form.h"
#include "circsim/documents/courseware.h"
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
#include "common/io/canvas_picture.h"
#include "common/io/canvas_print.h"
#include "common/io/command_line_copy.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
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
AnsiString program_dir() {
  AnsiString dir = ProgramFolder();
  while (dir.Length() > 1 && (dir[dir.Length()] == '/' || dir[dir.Length()] == '\\'))
    dir = dir.SubString(1, dir.Length() - 1);
  return dir;
}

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
  ToolBar1->ButtonHeight = 42;
  BuildToolBar();
  StatusBar1 = new TStatusBar(this);
  StatusBar1->Name = "StatusBar1";
  StatusBar1->Parent = this;
  StatusBar1->Panels->Add()->Width = 300;
  StatusBar1->Panels->Add();
  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->Parent = this;
  Panel1->BevelOuter = bvLowered;
  Panel1->Align = alClient;
  Panel1->OnResize = [this](TObject*) {
    if (!closing) redraw();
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
  DoCreate();
}

TForm1::~TForm1() {
  if (Form43) Form43->set_host(nullptr);
  if (netbuilder_set) netbuilder_set->set_host(nullptr);
  if (world) world->ports = default_ports();
}

void TForm1::InstallServices() {
  World& w = *world;
  prompts_ = std::make_unique<PlatformPrompts>();
  choices_ = std::make_unique<DialogPlacementChoices>(this);
  renderer_ = std::make_unique<CircuitRenderer>();
  Form4 = new TForm4(this);
  warning_ = std::make_unique<WarningWindow>(*Form4);
  w.ports.prompts = prompts_.get();
  w.ports.renderer = renderer_.get();
  w.ports.warning = warning_.get();
  curves_ = std::make_unique<CurveSampler>();
  Form35 = new common::TBlForm(this, w.bl_tab, variable_editor_options());
  N_variables->OnClick = [this](TObject* s) { N70Click(s); };
  N_programs->OnClick = [this](TObject* s) { N38Click(s); };
  part_dialogs_ = std::make_unique<PartDialogRegistry>();
  register_part_dialogs(*part_dialogs_);
  w.ports.part_dialogs = part_dialogs_.get();
  w.ports.curves = curves_.get();
  Form43 = new common::TForm43(this, circuit_board_options());
  board_host_ = std::make_unique<MainWindowBoardHost>(*this, *Form43);
  Form43->set_host(board_host_.get());
  w.ports.board = board_host_.get();
  Form_big = new TForm_big(this, w);
  {
    common::NetbuilderOptions o;
    o.width_default = "800";
    o.height_default = "600";
    o.width_message.id = 116;
    o.integer_message.id = 117;
    o.height_message.id = 118;
    o.mode_choice = common::ModeChoice::hidden;
    netbuilder_set = new common::Tnetbuilder_set(this, o);
    struct Host : common::NetbuilderHost {
      TForm1& f;
      explicit Host(TForm1& form) : f(form) {}
      void save_net(common::Tnetbuilder_set& s) override { f.save_net(s); }
    };
    net_host_ = std::make_unique<Host>(*this);
    netbuilder_set->set_host(net_host_.get());
    N_courseware->OnClick = [this](TObject*) { netbuilder_set->ShowModal(); };
  }
  w.ports.magnifier = Form_big;
  Form42 = new TForm42(this);
  w.ports.dial_viewer = Form42;
  w.editor.main_form = this;
  w.editor.canvas = Image1->Picture->Bitmap->Canvas;
}

TSpeedButton* TForm1::Button(const char* name, const char* hint, const char* caption, TNotifyEvent click) {
  auto* b = new TSpeedButton(this);
  b->Name = name;
  b->Parent = ToolBar1;
  b->Hint = hint;
  b->ShowHint = true;
  b->Flat = true;
  b->Layout = blGlyphTop;
  b->Caption = caption;
  // Wide enough for the caption; the glyph stands above it.
  b->SetBounds(0, 0, std::strlen(caption) > 6 ? 58 : 38, ToolBar1->ButtonHeight);
  b->OnClick = std::move(click);
  return b;
}

// One row of a menu: its parent, the caption, the shortcut and the command.
struct MenuRow {
  TMenuItem** item;
  TMenuItem** parent;
  const char* name;
  const char* caption;
  const char* shortcut;
  void (TForm1::*command)(TObject*);
};

void TForm1::BuildMenus() {
  TMenuItem* bar = MainMenu1->Items;
  File1 = NewItem(bar, "文件(&F)", {}, 0, "File1");
  Edit1 = NewItem(bar, "编辑(&E)", {}, 0, "Edit1");
  Parts1 = NewItem(bar, "元件(&O)", {}, 0, "Parts1");
  Program1 = NewItem(bar, "程序(&Y)", {}, 0, "Program1");
  View1 = NewItem(bar, "视图(&V)", {}, 0, "View1");
  Help1 = NewItem(bar, "帮助(&H) ", {}, 0, "Help1");
  const MenuRow rows[] = {
      {&N_new, &File1, "N_new", "新建 (&N)", nullptr, &TForm1::SpeedButton8Click},
      {&N_open, &File1, "N_open", "打开 (&O)", nullptr, &TForm1::SpeedButton9Click},
      {&N_save, &File1, "N_save", "保存 (&S)", nullptr, &TForm1::SaveClick},
      {&N_save_as, &File1, "N_save_as", "另存为 ...(&A)", nullptr, &TForm1::SaveAsClick},
      {&N_picture, &File1, "N_picture", "保存为图片", nullptr, &TForm1::N65Click},
      {&N_courseware, &File1, "N_courseware", "生成网络课件", nullptr, nullptr},
      {&N_print_setup, &File1, "N_print_setup", "打印设置", nullptr, &TForm1::N66Click},
      {&N_print, &File1, "N_print", "打印", nullptr, &TForm1::N67Click},
      {&q1, &File1, "q1", "退出 (&Q)", nullptr, &TForm1::q1Click},
      {&N_current, &Edit1, "N_current", "显示电流方向", nullptr, &TForm1::SpeedButton3Click},
      {&N_symbols, &Edit1, "N_symbols", "实物图/电学符号", nullptr, &TForm1::SpeedButton7Click},
      {&N_copy, &Edit1, "N_copy", "复制", "Ctrl+C", &TForm1::N15Click},
      {&N_cut, &Edit1, "N_cut", "剪切", "Ctrl+X", &TForm1::N16Click},
      {&N_paste, &Edit1, "N_paste", "粘贴", "Ctrl+V", &TForm1::N17Click},
      {&N_delete, &Edit1, "N_delete", "删除", "Del", &TForm1::DeleteClick},
      {&N_props, &Edit1, "N_props", "属性", "Ctrl+A", &TForm1::PropertiesClick},
      {&N_repair, &Edit1, "N_repair", "修复", "Ctrl+R", &TForm1::RepairClick},
      {&N_board, &Edit1, "N_board", "画板", nullptr, nullptr},
      {&N_variables, &Program1, "N_variables", "变量编辑器", nullptr, nullptr},
      {&N_programs, &Program1, "N_programs", "程序编辑器", nullptr, nullptr},
      {&N32, &View1, "N32", "工具栏", nullptr, &TForm1::N32Click},
      {&N33, &View1, "N33", "器件箱", nullptr, &TForm1::N33Click},
      {&N74, &View1, "N74", "状态栏", nullptr, &TForm1::N74Click},
      {&H1, &Help1, "H1", "帮助 (&H)", nullptr, &TForm1::H1Click},
      {&A2, &Help1, "A2", "关于Kestavon(&A)", nullptr, &TForm1::A2Click},
  };
  for (const MenuRow& r : rows) {
    *r.item = NewItem(*r.parent, r.caption, {}, r.shortcut ? TextToShortCut(r.shortcut) : 0, r.name);
    if (r.command) {
      auto command = r.command;
      (*r.item)->OnClick = [this, command](TObject* s) { (this->*command)(s); };
    }
  }
  View1->OnClick = [this](TObject* s) { N31Click(s); };
  // The component menu: each item chooses its part tool, as the parts box does.
  static const struct {
    const char* group;
    const char* caption;
    int tool;
  } components[] = {
      {"电源", "1.5 V 干电池", 21}, {"电源", "干电池组", 23},    {"电源", "蓄电池", 22},
      {"电源", "蓄电池组", 24},     {"电源", "9 V 电池", 25},    {"电源", "超级电源", 2},
      {"电阻", "普通电阻", 1},      {"电阻", "滑动变阻器", 12},  {"电阻", "电阻丝", 13},
      {"电阻", "变阻箱", 14},       {"仪表", "普通安培表", 51},  {"仪表", "普通伏特表", 41},
      {"仪表", "灵敏电流计", 52},   {"仪表", "数字安培表", 5},   {"仪表", "数字伏特表", 4},
      {"仪表", "数字欧姆表", 53},   {"开关", "单刀单掷开关", 7}, {"开关", "单刀双掷开关", 71},
      {"输出", "小灯泡", 6},        {"输出", "信号灯", 61},      {"输出", "电铃", 62},
      {"其他", "保险丝", 8},        {"其他", "普通二极管", 82},  {"其他", "电磁继电器", 81},
  };
  TMenuItem* group = nullptr;
  const char* group_caption = nullptr;
  for (const auto& c : components) {
    if (!group_caption || std::strcmp(group_caption, c.group) != 0) {
      group = NewItem(Parts1, c.group);
      group_caption = c.group;
    }
    const int tool = c.tool;
    NewItem(group, c.caption, [this, tool](TObject*) { select_tool(tool); });
  }
  N32->Checked = true;
  N74->Checked = true;
  // Before the first show there is no experiment to work on.
  for (TMenuItem* i : {Edit1, Parts1, View1, N_save, N_save_as, N_courseware}) i->Enabled = false;

  TMenuItem* pop = PopupMenu1->Items;
  NewItem(
      pop, "显示电流方向", [this](TObject* s) { SpeedButton3Click(s); }, 0, "P_current");
  NewItem(pop, "实物图/电学符号", {}, 0, "P_symbols");
  NewItem(pop, "-", {}, 0, "P_sep1");
  P_copy = NewItem(
      pop, "复制", [this](TObject* s) { N15Click(s); }, 0, "P_copy");
  P_cut = NewItem(
      pop, "剪切", [this](TObject* s) { N16Click(s); }, 0, "P_cut");
  P_paste = NewItem(
      pop, "粘贴", [this](TObject* s) { N17Click(s); }, 0, "P_paste");
  P_delete = NewItem(
      pop, "删除", [this](TObject* s) { DeleteClick(s); }, 0, "P_delete");
  NewItem(pop, "-", {}, 0, "P_sep2");
  P_props = NewItem(
      pop, "属性", [this](TObject* s) { PropertiesClick(s); }, 0, "P_props");
  N72 = NewItem(pop, "-", {}, 0, "N72");
  N73 = NewItem(
      pop, "查看指针表盘", [this](TObject* s) { N73Click(s); }, 0, "N73");
  NewItem(pop, "-", {}, 0, "P_sep3");
  P_repair = NewItem(
      pop, "修复", [this](TObject* s) { RepairClick(s); }, 0, "P_repair");
  NewItem(
      pop, "画板", [this](TObject*) { open_board(40); }, 0, "P_board");
  N_board->OnClick = [this](TObject*) { open_board(50); };
  PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
  Edit1->OnClick = [this](TObject* s) { PopupMenu1Popup(s); };
}

void TForm1::BuildToolBar() {
  SpeedButton8 = Button("SpeedButton8", "新建实验", "新建", [this](TObject* s) { SpeedButton8Click(s); });
  SpeedButton9 = Button("SpeedButton9", "打开实验", "打开", [this](TObject* s) { SpeedButton9Click(s); });
  SpeedButton_save = Button("SpeedButton_save", "保存实验", "保存", [this](TObject* s) { SaveClick(s); });
  SpeedButton_print = Button("SpeedButton_print", "打印", "打印", [this](TObject* s) { N67Click(s); });
  SpeedButton_undo = Button("SpeedButton_undo", "撤销", "撤销", {});
  SpeedButton_redo = Button("SpeedButton_redo", "重做", "重做", {});
  SpeedButton_copy = Button("SpeedButton_copy", "复制", "复制", [this](TObject* s) { N15Click(s); });
  SpeedButton_paste = Button("SpeedButton_paste", "粘贴", "粘贴", [this](TObject* s) { N17Click(s); });
  SpeedButton_delete = Button("SpeedButton_delete", "删除", "删除", [this](TObject* s) { DeleteClick(s); });
  SpeedButton_props = Button("SpeedButton_props", "属性", "属性", [this](TObject* s) { PropertiesClick(s); });
  SpeedButton_rotate = Button("SpeedButton_rotate", "翻转器件", "翻转", [this](TObject* s) { RotateClick(s); });
  SpeedButton_repair = Button("SpeedButton_repair", "修复损坏的器件", "修复", [this](TObject* s) { RepairClick(s); });
  SpeedButton_symbols =
      Button("SpeedButton_symbols", "实物图/符号图", "符号", [this](TObject* s) { SpeedButton7Click(s); });
  SpeedButton3 = Button("SpeedButton3", "显示电流方向", "电流", [this](TObject* s) { SpeedButton3Click(s); });
  SpeedButton3->GroupIndex = 3;
  SpeedButton3->AllowAllUp = true;
  Shape1 = new TPanel(this);
  Shape1->Name = "Shape1";
  Shape1->Parent = ToolBar1;
  Shape1->Hint = "导线颜色";
  Shape1->ShowHint = true;
  Shape1->SetBounds(0, 0, 26, 26);
  Shape1->Color = 8404992;
  Shape1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape1MouseUp(s); };
  SpeedButton_style = Button("SpeedButton_style", "直导线/弯曲导线", "导线样式", {});
  SpeedButton_note = Button("SpeedButton_note", "注释", "注释", [this](TObject*) { select_tool(TOOL_ANNOTATION); });
  SpeedButton_curve = Button("SpeedButton_curve", "曲线", "曲线", [this](TObject*) { select_tool(TOOL_CURVE); });
  SpeedButton_picture = Button("SpeedButton_picture", "图片", "图片", [this](TObject*) { select_tool(TOOL_PICTURE); });
  SpeedButton_box = Button("SpeedButton_box", "黑盒子", "黑盒子", [this](TObject*) { select_tool(TOOL_BLACK_BOX); });
  SpeedButton_magnifier = Button("SpeedButton_magnifier", "放大", "放大", [this](TObject* s) { SpeedButton6Click(s); });
  SpeedButton_magnifier->Visible = false;
  SpeedButton_zoom_in = Button("SpeedButton_zoom_in", "放大", "放大", [this](TObject* s) { ZoomInClick(s); });
  SpeedButton_zoom_out = Button("SpeedButton_zoom_out", "缩小", "缩小", [this](TObject* s) { ZoomOutClick(s); });
  SpeedButton_help = Button("SpeedButton_help", "帮助", "帮助", [this](TObject* s) { H1Click(s); });
  for (TSpeedButton* b : {SpeedButton_save, SpeedButton_print, SpeedButton_repair, SpeedButton_symbols, SpeedButton3,
                          SpeedButton_note, SpeedButton_box, SpeedButton_magnifier})
    b->Enabled = false;
  // The glyphs beside the program, in "glyphs"; a button whose glyph is
  // missing or unreadable shows its caption alone.
  const std::pair<TSpeedButton*, const char*> glyphs[] = {
      {SpeedButton8, "new"},
      {SpeedButton9, "open"},
      {SpeedButton_save, "save"},
      {SpeedButton_print, "print"},
      {SpeedButton_undo, "undo"},
      {SpeedButton_redo, "redo"},
      {SpeedButton_copy, "copy"},
      {SpeedButton_paste, "paste"},
      {SpeedButton_delete, "delete"},
      {SpeedButton_props, "properties"},
      {SpeedButton_rotate, "rotate"},
      {SpeedButton_repair, "repair"},
      {SpeedButton_symbols, "symbols"},
      {SpeedButton3, "current"},
      {SpeedButton_style, "wire_style"},
      {SpeedButton_note, "annotation"},
      {SpeedButton_curve, "curve"},
      {SpeedButton_picture, "picture"},
      {SpeedButton_box, "black_box"},
      {SpeedButton_magnifier, "magnifier"},
      {SpeedButton_zoom_in, "zoom_in"},
      {SpeedButton_zoom_out, "zoom_out"},
      {SpeedButton_help, "help"},
  };
  const AnsiString dir = program_dir();
  for (const auto& [button, file] : glyphs) {
    const AnsiString path = dir + "\\glyphs\\" + file + ".bmp";
    if (!FileExists(path)) continue;
    try {
      button->Glyph->LoadFromFile(path);
    } catch (const std::exception&) {
      button->Glyph->SetSize(0, 0);  // the caption alone
    }
  }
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
  load_apparatus_pictures(w, dir);
  load_part_pictures(w, dir);
  load_bulb_pictures(w, dir);
  Form8 = new TForm8(this);
  Form8->on_tool = [this](int tool) { world->tool = tool; };
  Form8->on_shown = [this](bool shown) { N33->Checked = shown; };
  WindowState = wsMaximized;
}

void TForm1::enable_experiment_commands() {
  for (TMenuItem* i : {Edit1, Parts1, View1, N_save, N_save_as, N_courseware}) i->Enabled = true;
  for (TSpeedButton* b : {SpeedButton_save, SpeedButton_print, SpeedButton_repair, SpeedButton_symbols, SpeedButton3,
                          SpeedButton_note, SpeedButton_box, SpeedButton_magnifier})
    b->Enabled = true;
}

void TForm1::FormShow(TObject*) {
  World& w = *world;
  // The about box greets as a two-second splash; the tick starts after it.
  if (!splash_shown) {
    splash_shown = true;
    TForm5 splash(this, true);
    splash.ShowModal();
  }
  set_caption();
  time_base = 0.0;
  close_dial_viewer();
  clear_all_obj(w);
  redraw();
  enable_experiment_commands();
  Form8->Show();
  N33->Checked = true;
  FormResize(this);
  Timer1->Enabled = true;
}

// The first activation opens the document named on the command line, once.
void TForm1::FormActivate(TObject*) {
  if (first_activation_done) return;
  first_activation_done = true;
  if (cmd_line_path[0] != '\0') {
    enable_experiment_commands();
    open_file(AnsiString(cmd_line_path), true);
  }
  // From now on the event programs run.
  world->activation_done = true;
}

void TForm1::FormResize(TObject*) {
  if (closing) return;
  // The parts box stands at the right edge of the window, beside the canvas.
  if (Form8) {
    Form8->Left = Left + Width - Form8->Width;
    Form8->Top = Top + ToolBar1->Height + 40;
  }
  redraw();
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  closing = true;
  Timer1->Enabled = false;
  world->ports = default_ports();
  world->editor.canvas = nullptr;
}

// ---- drawing ------------------------------------------------------------------

void TForm1::redraw() {
  TBitmap* bm = Image1->Picture->Bitmap;
  if (Image1->Width > 0 && Image1->Height > 0 && (bm->Width() != Image1->Width || bm->Height() != Image1->Height))
    bm->SetSize(Image1->Width, Image1->Height);
  world->editor.canvas = bm->Canvas;
  draw_obj(*world);
  Image1->Invalidate();
}

void TForm1::rebuild_part_pictures() {
  for (int k = 0, n = two_obj_count(*world); k < n; ++k) make_fact_two_obj_pic(*world, k);
}

// The display-mode toggle: every part picture rebuilt, then the repaint.
void TForm1::SpeedButton7Click(TObject*) {
  TBitmap* bm = Image1->Picture->Bitmap;
  world->editor.canvas = bm->Canvas;
  circsim::SpeedButton7Click(*world);
  Image1->Invalidate();
}

void TForm1::set_caption() { Caption = main_caption(Translate(1, "Kestavon 电学"), world->ele_file_name); }

// ---- commands ----------------------------------------------------------------

void TForm1::SpeedButton8Click(TObject*) {
  close_dial_viewer();
  clear_all_obj(*world);
  redraw();
  enable_experiment_commands();
  if (Form8) Form8->Show();
  set_caption();
}

// ---- canvas ------------------------------------------------------------------

void TForm1::Image1MouseDown(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  World& w = *world;
  EditorState& ed = w.editor;
  ed.obj_moving = false;
  mouse_x = X;
  mouse_y = Y;
  // While the board's pen or eraser is chosen the left button draws on it.
  if (button == mbLeft && Form43->Visible && Form43->is_armed()) {
    Form43->board_mouse_down(X, Y);
    Form43->draw_board_to(Image1->Picture->Bitmap->Canvas);
    Image1->Invalidate();
    return;
  }
  // A closed black box hides what lies under it from every button.
  if (black_box_at(w, X, Y) >= 0) return;
  if (button == mbRight) {
    cancel_wire(w);
    find_obj_to_move(w, X, Y);
    ed.obj_moving = false;
    w.tool = 0;
    Form8->all_up_keyClick(nullptr);
    redraw();
    return;
  }
  if (button != mbLeft) return;
  ed.mouse_down = true;
  ed.slider_drag = ed.magnet_drag = ed.panning = false;
  if (w.tool == 0) {
    if (grab_rheostat_slider(w, X, Y) || grab_magnet(w, X, Y)) return;
    const int wire = do_creat_dianxian(w, X, Y, Shape1->Color);
    if (wire != 0) {
      if (wire == 2) w.need_solve = 1;
      redraw();
      return;
    }
    ed.wire_selected = false;
    if (!find_obj_to_move(w, X, Y)) {
      const int hit = wire_at(w, X, Y);
      if (hit >= 0) {
        ed.wire_selected = true;
        ed.sel_wire = hit;
        ed.sel_type = -1;
      } else {
        // A press on nothing drags the view; the tick waits until the release.
        start_pan(w, X, Y);
        Timer1->Enabled = false;
      }
    }
  } else if (w.tool == -2) {
    Form_big->look_at(X, Y);
    Image1->Cursor = crHandPoint;
    w.tool = 0;
  } else if (w.tool == TOOL_PICTURE) {
    const int slot = free_picture_slot(w);
    if (slot < 0) return;
    TOpenPictureDialog dialog(this);
    dialog.Filter = "图片文件 (*.bmp;*.jpg)|*.bmp;*.jpg;*.jpeg";
    if (dialog.Execute()) place_picture(w, slot, dialog.FileName, X, Y);
    w.tool = 0;
    Form8->all_up_keyClick(nullptr);
  } else if (w.tool == TOOL_ANNOTATION) {
    if (start_annotation(w, X, Y) < 0) return;
    {
      TForm6 dialog(this, w);
      dialog.ShowModal();
    }
    w.tool = 0;
    Form8->all_up_keyClick(nullptr);
  } else if (w.tool == TOOL_CURVE) {
    ed.sel_index = -1;
    if (place_curve(w, X, Y) >= 0) w.tool = 0;
  } else if (w.tool == TOOL_BLACK_BOX) {
    int used = 0;
    while (used < HEIHEZI_CAP && w.heihezi_tab[used].in_use != 0) ++used;
    if (used >= HEIHEZI_CAP) {
      prompts_->message_box(prompts_->translate(19, "实验室中的黑盒子已经使用完了。"));
    } else {
      box_drawing = true;
      box_x0 = drag_x = X;
      box_y0 = drag_y = Y;
    }
  } else if (is_part_tool(w.tool)) {
    ed.sel_index = -1;
    // A refused part keeps the tool and leaves the canvas as it is.
    const int slot = place_part(w, w.tool, X, Y, *choices_);
    if (slot < 0) return;
    dingyibl(w, slot, w.tool);
    Form8->all_up_keyClick(nullptr);
    set_two_obj_terminals(w);
    rebuild_part_pictures();
  }
  rotate_two_obj_terminals(w);
  redraw();
}

void TForm1::Image1MouseMove(TObject*, TShiftState, int X, int Y) {
  World& w = *world;
  EditorState& ed = w.editor;
  mouse_x = X;
  mouse_y = Y;
  if (Form43->is_stroking()) {
    Form43->board_mouse_move(X, Y);
    Form43->draw_board_to(Image1->Picture->Bitmap->Canvas);
    Image1->Invalidate();
    return;
  }
  if (box_drawing) {
    // The rubber band of the box being dragged out.
    drag_x = X;
    drag_y = Y;
    redraw();
    TCanvas& c = *Image1->Picture->Bitmap->Canvas;
    c.Pen->Color = clBlack;
    c.Pen->Style = psDash;
    c.Brush->Style = bsClear;
    c.Rectangle(std::min(box_x0, X), std::min(box_y0, Y), std::max(box_x0, X), std::max(box_y0, Y));
    c.Pen->Style = psSolid;
    c.Brush->Style = bsSolid;
    Image1->Invalidate();
    return;
  }
  if (ed.wire_drawing) {
    // The rubber band from the last fixed point to the pointer.
    redraw();
    TCanvas& c = *Image1->Picture->Bitmap->Canvas;
    c.Pen->Color = Shape1->Color;
    c.Pen->Width = 2;
    c.MoveTo(ed.wire_x0, ed.wire_y0);
    c.LineTo(X, Y);
    c.Pen->Width = 1;
    Image1->Invalidate();
    return;
  }
  if (!ed.mouse_down) return;
  if (ed.panning) {
    pan_to(w, X, Y);
    redraw();
  } else if (ed.slider_drag) {
    slider_drag_to(w, X);
  } else if (ed.magnet_drag) {
    magnet_drag_to(w, Y);
  } else if (ed.obj_moving) {
    drag_to(w, X, Y);
    redraw();
  }
}

void TForm1::Image1MouseUp(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  EditorState& ed = world->editor;
  if (Form43->is_stroking()) {
    Form43->board_mouse_up(X, Y);
    return;
  }
  if (box_drawing) {
    box_drawing = false;
    ed.mouse_down = false;
    if (create_black_box(*world, box_x0, box_y0, X, Y) >= 0) {
      redraw();
      {
        TForm30 dialog(this, *world);
        dialog.ShowModal();
      }
      world->tool = 0;
      Form8->all_up_keyClick(nullptr);
    }
    redraw();
    return;
  }
  if (button == mbRight) {
    const int box = black_box_at(*world, X, Y);
    if (box >= 0) {
      ed.sel_type = TOOL_BLACK_BOX;
      ed.sel_index = box;
      ed.mouse_down = false;
      const TPoint at = Image1->ClientToScreen(TPoint{X, Y});
      PopupMenu2->Popup(at.x, at.y);
      return;
    }
  }
  const bool repaint = ed.obj_moving || ed.panning;
  if (ed.panning) Timer1->Enabled = true;
  ed.mouse_down = false;
  ed.obj_moving = ed.panning = ed.slider_drag = ed.magnet_drag = false;
  if (repaint) redraw();
  if (button == mbRight) {
    const TPoint at = Image1->ClientToScreen(TPoint{X, Y});
    PopupMenu1->Popup(at.x, at.y);
  }
}

void TForm1::Image1DblClick(TObject*) {
  if (toggle_selected_switch(*world)) redraw();
}

void TForm1::select_tool(int tool) { world->tool = tool; }

// The commands on a selection are enabled exactly when something is selected.
void TForm1::PopupMenu1Popup(TObject*) {
  const bool selected = world->editor.sel_type != 0 || world->editor.wire_selected;
  for (TMenuItem* i : {P_copy, P_cut, P_delete, P_props, P_repair, N_copy, N_cut, N_delete, N_props, N_repair})
    i->Enabled = selected;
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

void TForm1::N70Click(TObject*) { Form35->ShowModal(); }

void TForm1::N38Click(TObject*) { open_clock_program_editor(*world, Form35); }

void TForm1::open_board(int below) {
  Form43->Show();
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

void TForm1::save_net(common::Tnetbuilder_set& settings) {
  if (!SaveDialog3->Execute()) return;
  const AnsiString path = SaveDialog3->WithDefaultExt(SaveDialog3->FileName);
  AnsiString error;
  if (!save_courseware(*world, world->editor.exe_dir, path, common::courseware_page_of(settings), &error))
    world->ports.prompts->message_box(error);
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
  Form42->open_for_selection(*world);
}

void TForm1::N33Click(TObject*) {
  if (N33->Checked) {
    N33->Checked = false;
    Form8->Hide();
  } else {
    N33->Checked = true;
    Form8->Show();
  }
}

void TForm1::DeleteClick(TObject*) {
  if (delete_selected_wire(*world) || delete_selected(*world)) {
    world->need_solve = 1;
    redraw();
  }
}

void TForm1::RotateClick(TObject*) {
  if (rotate_selected(*world)) {
    make_fact_two_obj_pic(*world, world->editor.sel_index);
    world->need_solve = 1;
    redraw();
  }
}

bool TForm1::open_file(const AnsiString& path, bool command_line) {
  const bool was_running = Timer1->Enabled;
  Timer1->Enabled = false;
  // The viewer follows its meter by id; the next document's ids start over.
  close_dial_viewer();
  const bool opened = open_document(*world, path, command_line);
  if (opened) {
    rebuild_part_pictures();
    redraw();
  }
  set_caption();
  Timer1->Enabled = was_running || opened;
  return opened;
}

void TForm1::SpeedButton9Click(TObject*) {
  if (!lang::IsActive()) OpenDialog1->InitialDir = world->editor.exe_dir + "\\电学例子";
  if (!OpenDialog1->Execute()) return;
  enable_experiment_commands();
  open_file(OpenDialog1->FileName);
}

bool TForm1::save_data(int) {
  const bool was_running = Timer1->Enabled;
  Timer1->Enabled = false;
  const bool saved = save_document(*world, world->ele_file_name);
  Timer1->Enabled = was_running;
  return saved;
}

void TForm1::SaveClick(TObject* sender) {
  if (world->ele_file_name.IsEmpty()) {
    SaveAsClick(sender);
    return;
  }
  save_data(0);
}

void TForm1::SaveAsClick(TObject*) {
  if (!SaveDialog1->Execute()) return;
  const AnsiString previous = world->ele_file_name;
  world->ele_file_name = SaveDialog1->WithDefaultExt(SaveDialog1->FileName);
  if (!save_data(0)) world->ele_file_name = previous;
  set_caption();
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
}

void TForm1::ZoomInClick(TObject*) {
  world->editor.view_zoom *= 1.2;
  redraw();
}

void TForm1::ZoomOutClick(TObject*) {
  world->editor.view_zoom *= 0.8333333333333334;
  redraw();
}

// The canvas as last drawn, saved in the format its extension names (BMP,
// JPEG, PNG); a name in any other format is reported, nothing is written.
void TForm1::N65Click(TObject*) {
  TSavePictureDialog dialog(this);
  dialog.Title = "保存为图片";
  dialog.Options << ofOverwritePrompt;
  dialog.Filter = "图片文件 (*.bmp)|*.bmp|图片文件(*.jpg)|*.jpg|图片文件(*.png)|*.png";
  if (!dialog.Execute()) return;
  AnsiString name = dialog.FileName;
  if (ExtractFileExt(name).IsEmpty()) {
    static const char* const ext[] = {".bmp", ".jpg", ".png"};
    name += ext[dialog.FilterIndex >= 1 && dialog.FilterIndex <= 3 ? dialog.FilterIndex - 1 : 0];
  }
  AnsiString error;
  if (!common::save_canvas_picture(*Image1->Picture->Bitmap, name, &error)) world->ports.prompts->message_box(error);
}

void TForm1::N66Click(TObject*) {
  TPrinterSetupDialog dialog(this);
  dialog.Execute();
}

void TForm1::N67Click(TObject*) {
  TPrintDialog dialog(this);
  if (!dialog.Execute()) return;
  AnsiString error;
  if (!common::print_canvas(*Image1->Picture->Bitmap, Image1->Width, Image1->Height, "Kestavon", &error))
    world->ports.prompts->message_box(prompts_->translate(258, "打印失败: ") + error);
}

void TForm1::H1Click(TObject*) {
  const AnsiString page = lang::IsActive() ? world->editor.exe_dir + "\\Manual of Kestavon.doc"
                                           : world->editor.exe_dir + "\\Electrical Help\\index.htm";
  ShellExecute(nullptr, "open", page.c_str(), nullptr, nullptr, 1);
}

void TForm1::A2Click(TObject*) {
  TForm5 about(this, false);
  about.ShowModal();
}

}  // namespace circsim

#include "molecule/mainwindow/main_form.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/io/command_line_copy.h"
#include "molecule/commands/commands.h"
#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/documents/library.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/engine/table_utils.h"
#include "molecule/engine/templates.h"
#include "molecule/mainwindow/main_services.h"
#include "molecule/reactions/reaction_commands.h"
#include "molecule/render/renderer.h"
#include "molecule/scene/builders.h"
#include "molecule/scene/manipulation.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/vcl/when_painted.h"
#include "platform/win/keys.h"
#include "platform/win/misc.h"
#include "platform/win/shell.h"

namespace molecule {

char command_line_path[kCommandLineSize] = {};
TForm1* Form1 = nullptr;

bool set_command_line(const char* text) {
  return common::copy_command_line(command_line_path, sizeof command_line_path, text);
}

LightSetting start_light() {
  LightSetting l;
  for (int i = 0; i < 3; ++i) l.LightDiffuse[i] = l.LightSpecular[i] = 0.9f;
  return l;
}

LightSetting new_document_light() { return LightSetting(); }

// ---- construction -------------------------------------------------------------

TForm1::TForm1(TComponent* owner) : TForm(owner), services(std::make_unique<MainServices>(*this)) {
  Name = "Form1";
  // The program's title is what the message boxes carry as their caption.
  Application->Title = Translate(48, "三维分子模型");
  Caption = Translate(2, "Melkaron——三维分子模型");
  SetBounds(0, 0, 1024, 720);
  // On a small screen, or with the text enlarged for a projector, the
  // window stays on the screen with its title bar and status bar: the view
  // takes what is left.
  const int room_x = Screen->Width - 8, room_y = Screen->Height - 48;
  if (room_x > 0 && room_y > 0 && (1024 > room_x || 720 > room_y))
    SetBounds(0, 0, std::min(1024, room_x), std::min(720, room_y));
  KeyPreview = true;
  services->install(*world);

  MainMenu1 = new TMainMenu(this);
  MainMenu1->Name = "MainMenu1";
  BuildMenus();

  ToolBar5 = new TToolBar(this);
  ToolBar5->Name = "ToolBar5";
  ToolBar5->Parent = this;
  // The buttons show their picture above their caption.
  ToolBar5->Height = 46;
  BuildToolBar();
  BuildTemplateBar();
  DrawButtonGlyphs();

  StatusBar1 = new TStatusBar(this);
  StatusBar1->Name = "StatusBar1";
  StatusBar1->Parent = this;
  // The formula of ten molecules fits the first panel.
  StatusBar1->Panels->Add()->Width = 820;
  StatusBar1->Panels->Add()->Width = 100;
  fit_status_bar();

  View = new TGLView(this);
  View->Name = "View";
  View->Parent = this;
  View->Align = alClient;
  View->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    ViewMouseDown(s, b, sh, x, y);
  };
  View->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { ViewMouseMove(s, sh, x, y); };
  View->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { ViewMouseUp(s, b, sh, x, y); };
  BuildPopupMenu();
  View->PopupMenu = PopupMenu1;
  View->OnMouseWheel = [this](TObject* s, TShiftState, int delta, TPoint, bool& handled) {
    if (delta > 0) SpeedButton10Click(s);
    else SpeedButton15Click(s);
    handled = true;
  };

  Timer1 = new TTimer(this);
  Timer1->Interval = 50;
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  Timer2 = new TTimer(this);
  Timer2->Interval = 500;
  Timer2->Enabled = false;
  Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
  ProgramFolder = ::ProgramFolder();
  InstallViewCursors();
  View->Cursor = CURSOR_FLAT;

  light = start_light();
  apply_light();
  LabelFont = default_label_font();
  take_label_font();

  // The snapshot folder is this instance's own, under this user's private
  // temporary folder: the program's folder may be read-only (a computer
  // room's installation), and another user's copy must never reach them.
  // Those of runs that ended without closing go.
  const AnsiString undo_steps = WindowsFolder() + "/temp/molecule-undo";
  RemoveAbandonedSnapshotFolders(undo_steps);
  snapshots = std::make_unique<SnapshotFolder>(undo_steps + "/" + IntToStr(int(GetCurrentProcessId())));

  OnShow = [this](TObject* s) { FormShow(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  OnKeyDown = [this](TObject* s, unsigned short& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  Application->OnIdle = [this](TObject* s, bool& done) { AppIdle(s, done); };
  fit_view();
}

TForm1::~TForm1() {
  Application->OnIdle = nullptr;
  world->ports = default_ports();
}

void TForm1::BuildMenus() {
  TMenuItem* bar = MainMenu1->Items;
  auto item = [](TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click = {},
                 const char* shortcut = nullptr) {
    return NewItem(parent, caption, std::move(click), shortcut ? TextToShortCut(shortcut) : 0, name);
  };
  auto on = [this](void (TForm1::*handler)(TObject*)) { return [this, handler](TObject* s) { (this->*handler)(s); }; };
  int separators = 0;
  auto sep = [&](TMenuItem* parent) {
    item(parent, (AnsiString("MenuSeparator") + IntToStr(++separators)).c_str(), "-");
  };

  TMenuItem* file = item(bar, "N1", "文件(&F)");
  item(file, "N2", "新建(&N)", on(&TForm1::N2Click), "Ctrl+N");
  item(file, "N3", "打开(&O)", on(&TForm1::N3Click), "Ctrl+O");
  item(file, "N4", "保存(&S)", on(&TForm1::N4Click), "Ctrl+S");
  item(file, "N5", "另存为...(&A)", on(&TForm1::N5Click));
  sep(file);
  item(file, "N6", "另存为图片(&D)", on(&TForm1::SavePictureClick), "Ctrl+B");
  item(file, "C1", "编译成可执行文件(&C)", on(&TForm1::C1Click));
  item(file, "VRML1", "生成VRML文件", on(&TForm1::VRML1Click));
  sep(file);
  item(file, "N7", "打印设置(&V)", on(&TForm1::N7Click));
  item(file, "N8", "打印(&P)", on(&TForm1::SpeedButton9Click), "Ctrl+P");
  N113 = item(file, "N113", "录制", on(&TForm1::N113Click));
  N114 = item(file, "N114", "停止", on(&TForm1::N114Click));
  N113->Visible = N114->Visible = false;
  sep(file);
  item(
      file, "N9", "退出(&X)", [this](TObject*) { Close(); }, "Ctrl+Q");

  TMenuItem* edit = item(bar, "N10", "编辑(&E)");
  N109 = item(edit, "N109", "撤消", on(&TForm1::N109Click), "F3");
  N63 = item(edit, "N63", "重做", on(&TForm1::N63Click), "F4");
  sep(edit);
  item(edit, "N15", "环境设置(&S)", on(&TForm1::N15Click), "Ctrl+E");
  item(edit, "N25", "字体(&F)", on(&TForm1::N25Click), "Ctrl+F");
  item(edit, "N16", "缩小(&I)", on(&TForm1::SpeedButton15Click));
  item(edit, "N17", "放大(&O)", on(&TForm1::SpeedButton10Click));
  item(edit, "N62", "恢复初始状态(&B)", on(&TForm1::N62Click), "Ctrl+H");
  item(edit, "N18", "水平旋转(&V)", [this](TObject*) { spin(1); });
  item(edit, "N19", "竖直旋转(&H)", [this](TObject*) { spin(0); });
  sep(edit);
  item(edit, "N20", "显示已有结构(&E)", on(&TForm1::N20Click), "Ctrl+D");
  item(edit, "N13", "苯环", [this](TObject*) { SpeedButton6->Click(); });
  item(edit, "CH41", "甲烷分子", [this](TObject*) { SpeedButton2->Click(); });
  // The "连接" items run the tool buttons of their groups; the halogens run
  // the palette's commands.
  TMenuItem* connect = item(edit, "N95", "连接");
  static const struct {
    const char* name;
    const char* caption;
    uint8_t mode;
  } groups[] = {{"N96", "单键", 1},  {"N97", "双键", 2},  {"N98", "叁键", 3},
                {"N99", "羟基", 4},  {"N100", "醛基", 5}, {"N102", "氰基", 14},
                {"N103", "氨基", 6}, {"N104", "硝基", 7}, {"N105", "磺酸基", 9}};
  for (const auto& g : groups) {
    const uint8_t m = g.mode;
    item(connect, g.name, g.caption, [this, m](TObject*) { group_tool(m); });
  }
  TMenuItem* halogens = item(connect, "N83", "卤素原子");
  static const struct {
    const char* name;
    const char* caption;
  } halogen_items[] = {{"N84", "氟原子"}, {"N85", "氯原子"}, {"N86", "溴原子"}, {"N87", "碘原子"}};
  for (int i = 0; i < 4; ++i) {
    const uint8_t m = uint8_t(10 + i);
    item(halogens, halogen_items[i].name, halogen_items[i].caption, [this, m](TObject*) { group_tool(m); });
  }
  item(
      edit, "N33", "删除碳原子",
      [this](TObject* s) {
        StatusBar1->Panels->Items[0]->Text = "";
        SpeedButton20Click(s);
      },
      "Del");
  sep(edit);
  item(edit, "N32", "断裂", [this](TObject*) { reaction(0); });
  TMenuItem* add = item(edit, "N30", "加成");
  static const struct {
    const char* name;
    const char* caption;
    int reagent;
  } additions[] = {{"HH1", "H-H    加成", 1},   {"HH2", "H-Cl   加成", 2},   {"HBr1", "H-Br   加成", 3},
                   {"ClCl1", "Cl-Cl  加成", 4}, {"BrBr1", "Br-Br  加成", 5}, {"HOH1", "H-OH   加成", 6}};
  for (const auto& a : additions) {
    const int r = a.reagent;
    item(add, a.name, a.caption, [this, r](TObject*) { reaction(r); });
  }
  item(edit, "N67", "羟基脱氢", [this](TObject*) { elimination(4); });
  TMenuItem* elim = item(edit, "N66", "消去");
  item(elim, "N69", "H-X", [this](TObject*) { elimination(2); });
  item(elim, "N82", "H-OH", [this](TObject*) { elimination(3); });
  item(elim, "HH3", "H-H", [this](TObject*) { elimination(1); });
  sep(edit);
  item(edit, "N111", "计算分子式", on(&TForm1::N111Click), "F9");

  TMenuItem* view = item(bar, "N26", "查看(&V)");
  N27 = item(view, "N27", "显示工具栏(&T)", on(&TForm1::N27Click));
  N28 = item(view, "N28", "显示模板(&L)", on(&TForm1::N28Click));
  N27->Checked = N28->Checked = true;
  // It shows 环境设置's key too; the key reaches 环境设置, first in the menus.
  item(view, "N94", "精度设置(&S)", on(&TForm1::N94Click), "Ctrl+E");

  TMenuItem* model = item(bar, "N35", "模型(&M)");
  TMenuItem* ball = item(model, "N36", "球棍模型(&I)");
  TMenuItem* symbols = nullptr;
  static const char* const style_names[6] = {"N89", "N106", "N37", "N34", "N39", "N75"};
  static const char* const style_captions[6] = {"Ⅰ型",          "Ⅱ型",          "比例模型(&C)",
                                                "三维字符(&D)", "平面字符(&P)", "框架模型(&F)"};
  for (int i = 0; i < 6; ++i) {
    TMenuItem* parent = model;
    if (i < 2) parent = ball;
    if (i == 3) symbols = item(model, "N38", "符号模型");
    if (i == 3 || i == 4) parent = symbols;
    StyleItems[i] = item(parent, style_names[i], style_captions[i], [this, i](TObject*) { set_model_style(i); });
    StyleItems[i]->RadioItem = true;
  }
  StyleItems[0]->Checked = true;
  TMenuItem* widths = item(symbols, "N40", "线宽");
  static const char* const width_names[7] = {"N110", "N210", "N310", "N410", "N510", "N81", "N101"};
  static const char* const width_captions[7] = {"1", "2", "3", "4", "5", "8", "10"};
  for (int i = 0; i < 7; ++i)
    WidthItems[i] = item(widths, width_names[i], width_captions[i], [this, i](TObject*) { set_line_width(i); });
  WidthItems[0]->Checked = true;

  TMenuItem* help = item(bar, "N50", "帮助(&H)");
  item(help, "N42", "帮助(&H)", on(&TForm1::N42Click));
  item(help, "N41", "关于...(&A)", [this](TObject*) { (new TAbout(this))->Present(false); });
  // The maker's links; the menu is not shown.
  TMenuItem* net = item(bar, "N91", "网络(&N)");
  net->Visible = false;
  item(net, "N92", "访问公司网页(&V)", on(&TForm1::N92Click));
  item(net, "N93", "写信给开发组(&M)", [this](TObject*) {
    if (!MakerMail.IsEmpty())
      ShellExecute(nullptr, "Open", ("mailto:" + MakerMail).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  });
}

void TForm1::BuildPopupMenu() {
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  auto item = [](TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click = {}) {
    return NewItem(parent, caption, std::move(click), 0, name);
  };
  TMenuItem* root = PopupMenu1->Items;
  item(root, "N54", "选取", [this](TObject* s) { SpeedButton1Click(s); });
  item(root, "N55", "删除", [this](TObject* s) { SpeedButton20Click(s); });
  item(root, "N43", "放大", [this](TObject* s) { SpeedButton10Click(s); });
  item(root, "N44", "缩小", [this](TObject* s) { SpeedButton15Click(s); });
  TMenuItem* turn = item(root, "N45", "旋转");
  item(turn, "X1", "绕X轴", [this](TObject*) { spin(0); });
  item(turn, "Y1", "绕Y轴", [this](TObject*) { spin(1); });
  item(turn, "Z2", "绕Z轴", [this](TObject*) { spin(2); });
  item(turn, "N65", "停止", [this](TObject* s) { N65Click(s); });
  item(root, "N64", "恢复初始状态", [this](TObject* s) { N62Click(s); });
  TMenuItem* model = item(root, "N46", "模型");
  TMenuItem* ball = item(model, "N49", "球棍模型");
  item(ball, "N107", "Ⅰ型", [this](TObject*) { set_model_style(0); });
  item(ball, "N108", "Ⅱ型", [this](TObject*) { set_model_style(1); });
  item(model, "N51", "比例模型", [this](TObject*) { set_model_style(2); });
  TMenuItem* chars = item(model, "N47", "字符模型");
  item(chars, "N48", "三维字符", [this](TObject*) { set_model_style(3); });
  item(chars, "N58", "平面字符", [this](TObject*) { set_model_style(4); });
  item(model, "N76", "框架模型", [this](TObject*) { set_model_style(5); });
  TMenuItem* connect = item(root, "N68", "连接");
  static const struct {
    const char* name;
    const char* caption;
    uint8_t mode;
  } groups[] = {{"CC3", "接甲基", 1}, {"CC4", "接烯基", 2},   {"CC5", "接炔基", 3},
                {"N70", "接羟基", 4}, {"N71", "接醛基", 5},   {"N72", "接氨基", 6},
                {"N73", "接硝基", 7}, {"N21", "接磺酸基", 9}, {"N90", "接氰基", 14}};
  for (const auto& g : groups) {
    const uint8_t m = g.mode;
    item(connect, g.name, g.caption, [this, m](TObject*) { group_tool(m); });
  }
  TMenuItem* halogens = item(connect, "N77", "接卤素原子");
  static const char* const halogen_names[4] = {"N78", "N79", "N80", "N88"};
  static const char* const halogen_captions[4] = {"氟原子", "氯原子", "溴原子", "碘原子"};
  for (int i = 0; i < 4; ++i) {
    const uint8_t m = uint8_t(10 + i);
    item(halogens, halogen_names[i], halogen_captions[i], [this, m](TObject*) { group_tool(m); });
  }
  item(root, "N61", "环境设置", [this](TObject* s) { N15Click(s); });
  // The picture is saved from the file menu; this item has no command.
  item(root, "N59", "保存为图片");
}

void TForm1::BuildToolBar() {
  auto button = [this](const char* name, const char* caption, TNotifyEvent click, int width = 40) {
    auto* b = new TSpeedButton(this);
    b->Name = name;
    b->Parent = ToolBar5;
    b->Caption = caption;
    b->Hint = caption;
    b->ShowHint = true;
    b->Flat = true;
    b->OnClick = std::move(click);
    b->SetBounds(0, 0, width, 44);
    return b;
  };
  auto sep = [this] {
    auto* bevel = new TBevel(this);
    bevel->Name = AnsiString("ToolSeparator") + IntToStr(++separators_);
    bevel->Parent = ToolBar5;
    bevel->SetBounds(0, 0, 6, 44);
  };
  button("SpeedButton11", "新建", [this](TObject* s) { N2Click(s); });
  button("SpeedButton12", "打开", [this](TObject* s) { N3Click(s); });
  button("SpeedButton13", "保存", [this](TObject* s) { N4Click(s); });
  SpeedButton9 = button("SpeedButton9", "打印", [this](TObject* s) { SpeedButton9Click(s); });
  sep();
  // 选取 shows pressed while picking mode is on; SpeedButton1Click keeps
  // the button and the mode together.
  SpeedButton1 = button("SpeedButton1", "选取", [this](TObject* s) { SpeedButton1Click(s); });
  SpeedButton1->GroupIndex = 1;
  SpeedButton1->AllowAllUp = true;
  BuildManipulationControls();
  SpeedButton20 = button("SpeedButton20", "删除", [this](TObject* s) { SpeedButton20Click(s); });
  sep();
  SpeedButton10 = button("SpeedButton10", "放大", [this](TObject* s) { SpeedButton10Click(s); });
  SpeedButton15 = button("SpeedButton15", "缩小", [this](TObject* s) { SpeedButton15Click(s); });
  button(
      "SpeedButton18", "绕Y", [this](TObject*) { spin(1); }, 36)
      ->Hint = "绕Y旋转";
  button(
      "SpeedButton16", "绕X", [this](TObject*) { spin(0); }, 36)
      ->Hint = "绕X旋转";
  button(
      "SpeedButton19", "绕Z", [this](TObject*) { spin(2); }, 36)
      ->Hint = "绕Z旋转";
  sep();
  ComboBox1 = new TComboBox(this);
  ComboBox1->Name = "ComboBox1";
  ComboBox1->Parent = ToolBar5;
  ComboBox1->Style = csDropDownList;
  ComboBox1->SetBounds(0, 10, 130, 24);
  for (const char* m : {"球棍模型Ⅰ型", "球棍模型Ⅱ型", "比例模型", "三维字符模型", "平面字符模型", "框架模型"})
    ComboBox1->Items->Add(m);
  ComboBox1->ItemIndex = 0;
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  sep();
  button(
      "SpeedButton25", "模型库",
      [this](TObject* s) {
        StatusBar1->Panels->Items[0]->Text = "";
        N20Click(s);
        RedrawPending = true;
      },
      52)
      ->Hint = "分子模型库";
  button("SpeedButton31", "帮助", [this](TObject* s) { N42Click(s); });
}

void TForm1::BuildTemplateBar() {
  CoolBar2 = new TPanel(this);
  CoolBar2->Name = "CoolBar2";
  CoolBar2->Parent = this;
  CoolBar2->Align = alLeft;
  CoolBar2->BevelOuter = bvNone;
  CoolBar2->Width = 60;
  int top = 2;
  auto button = [this, &top](const char* name, const char* caption, const char* hint, TNotifyEvent click) {
    auto* b = new TSpeedButton(this);
    b->Name = name;
    b->Parent = CoolBar2;
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = true;
    b->Flat = true;
    b->OnClick = std::move(click);
    b->SetBounds(2, top, 56, 42);
    top += 44;
    return b;
  };
  SpeedButton2 = button("SpeedButton2", "CH4", "新建甲烷分子", [this](TObject*) {
    stop_spin_where_it_stands();
    EndSpecialRotation();  // picking mode ends, and with it a turn under way
    SpeedButton1->Down = false;
    SelectMode = false;
    PlaceBenzeneArmed = false;
    RotateDragActive = false;
    PlaceMethaneArmed = true;
    for (TOGLObject& o : scene.objects) o.selected = 0;
    RedrawPending = true;
  });
  SpeedButton6 = button("SpeedButton6", "苯环", "苯环", [this](TObject*) {
    stop_spin_where_it_stands();
    if (world->SelectedAtom != -1 && world->SelectedMolecule != -1 && SelectMode) {
      group_tool(8);
      return;
    }
    EndSpecialRotation();  // picking mode ends, and with it a turn under way
    PlaceMethaneArmed = false;
    SpeedButton1->Down = false;
    SelectMode = false;
    PlaceBenzeneArmed = true;
    RotateDragActive = false;
  });
  top += 6;
  static const struct {
    const char* name;
    const char* caption;
    const char* hint;
    uint8_t mode;
  } groups[] = {{"SpeedButton3", "-CH3", "连接甲基", 1},  {"SpeedButton4", "=CH2", "连接烯基", 2},
                {"SpeedButton5", "≡CH", "连接炔基", 3},   {"SpeedButton7", "-OH", "连接羟基", 4},
                {"SpeedButton8", "-CHO", "连接醛基", 5},  {"SpeedButton21", "-NH2", "连接氨基", 6},
                {"SpeedButton22", "-NO2", "连接硝基", 7}, {"SpeedButton23", "-SO3H", "连接磺酸基", 9},
                {"SpeedButton26", "-CN", "连接氰基", 14}};
  TSpeedButton** const slots[] = {&SpeedButton3,  &SpeedButton4,  &SpeedButton5,  &SpeedButton7, &SpeedButton8,
                                  &SpeedButton21, &SpeedButton22, &SpeedButton23, &SpeedButton26};
  for (int i = 0; i < 9; ++i) {
    const uint8_t m = groups[i].mode;
    *slots[i] = button(groups[i].name, groups[i].caption, groups[i].hint, [this, m](TObject*) { group_tool(m); });
  }
  SpeedButton24 = button("SpeedButton24", "X", "连接卤素原子", [this](TObject*) {
    // One palette, kept: each click shows it again beside the button.
    if (!Form6) Form6 = new TForm6(this, [this](int mode) { group_tool(uint8_t(mode)); });
    Form6->Left = Left + CoolBar2->Width + 3;
    // Level with the button where it stands on the screen, so that the
    // palette stays beside it also when the tool bar is hidden.
    Form6->Top = SpeedButton24->ClientToScreen(TPoint(0, 0)).y;
    Form6->Show();
    SpeedButton24->Down = false;
  });
  // The template and attach buttons latch as one group: an armed template
  // shows pressed until it is placed or given up, an attach button while
  // its group is attached.
  for (TSpeedButton* b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7,
                          SpeedButton8, SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton24, SpeedButton26}) {
    b->GroupIndex = 2;
    b->AllowAllUp = true;
  }
}

// ---- life cycle -----------------------------------------------------------------

void TForm1::FormShow(TObject*) {
  // The keys go to the view from the start, not to the model box.
  SetFocus();
  const bool first_show = !splash_shown;
  if (!splash_shown) {
    splash_shown = true;
    frame_waits_for_paint = true;
    WhenPainted(this, [this] { frame_waits_for_paint = false; });
    // The splash is shown once the main window has painted, so that it
    // stands above it and does not hold the window's first paint back.
    if (command_line_path[0] == '\0' && !packed_document_waiting())
      WhenPainted(this, [this] { (new TAbout(this))->Present(true); });
  }
  std::string packed;
  if (take_packed_document(packed)) {
    // A packed viewer's document has no file of its own: saving asks for one.
    DocumentPath = "";
    TakeDocument(packed, "");
  } else if (command_line_path[0] != '\0') {
    const AnsiString path = command_line_path;
    command_line_path[0] = '\0';
    // A file that could not be read is not the document on show: the work
    // begun instead is unnamed, so 保存 never writes over that file.
    if (ReadDocument(path)) DocumentPath = ReadFromViewer ? AnsiString() : path;
    update_caption();
  }
  // The document the program starts with is the first undo step, as a new
  // or opened one is, so that the first change can be undone.
  if (first_show) begin_undo_history();
}

void TForm1::fit_view() {
  scene.Resize(float(View->Width > 0 ? View->Width : 1), float(View->Height > 0 ? View->Height : 1));
  if (RotationPanel->Visible) place_rotation_bar();  // the view's edge may have moved
}

// The formula's panel keeps to a window narrower than it (a small screen,
// enlarged text): its end stays in sight.
void TForm1::fit_status_bar() { StatusBar1->Panels->Items[0]->Width = std::min(820, std::max(int(ClientWidth), 100)); }

void TForm1::FormResize(TObject*) {
  if (Closed) return;
  fit_status_bar();
  EndSpecialRotation();  // the rebuild takes the turning branch away
  fit_view();
  RebuildScene();
}

void TForm1::FormCloseQuery(TObject*, bool& can_close) { can_close = confirm_discard(); }

void TForm1::FormClose(TObject*, TCloseAction&) {
  if (Closed) return;
  Closed = true;
  Timer1->Enabled = false;
  scene.ClearLists();
  snapshots->Clear();
}

void TForm1::AppIdle(TObject*, bool& done) {
  done = true;
  if (Closed) return;
  draw_frame();
  // The last change's undo step is written once the change is on screen.
  write_held_snapshot();
}

void TForm1::draw_frame() {
  if (!RedrawPending || frame_waits_for_paint) return;
  RedrawPending = false;
  if (View->ContextProblem() != 0 && !context_reported) {
    // Told once; documents and editing go on without the drawing.
    context_reported = true;
    if (View->ContextProblem() == 1) ShowMessage(":-)~ hrc == NULL");
    ShowMessage("Could not MakeCurrent");
  }
  N109->Enabled = snapshots->CanUndo();
  N63->Enabled = snapshots->CanRedo();
  SpeedButton2->Down = PlaceMethaneArmed;
  SpeedButton6->Down = PlaceBenzeneArmed;
  if (!SelectMode) SpeedButton14->Down = false;
  SpeedButton14->Enabled = SelectMode;
  SpeedButton20->Enabled = !SpeedButton14->Down;
  // A rotation whose axis a new pick cleared ends here: the bar's return to
  // 0 stores the turned positions.
  if (!RotationAxisOn(scene)) ScrollBar1->Position = 0;
  scene.background[0] = settings.BackgroundColor.r;
  scene.background[1] = settings.BackgroundColor.g;
  scene.background[2] = settings.BackgroundColor.b;
  fit_view();
  View->Render([this] { RenderScene(scene, LabelFont); });
}

void TForm1::update_caption() {
  AnsiString c = Translate(2, "Melkaron——三维分子模型");
  if (!DocumentPath.IsEmpty()) c = c + " - " + ExtractFileName(DocumentPath);
  Caption = c;
}

// ---- services ---------------------------------------------------------------------

namespace {

// The progress window as the structure builder drives it; the bar is
// painted only when its position changes.
class ProgressWindow : public StructureProgress {
public:
  explicit ProgressWindow(TForm1& w) : w_(w) {}
  void Show() override { w_.progress_form().Show(); }
  void SetPosition(int p) override {
    if (p == last_) return;
    last_ = p;
    w_.progress_form().Advance(p);
  }
  void Close() override {
    if (w_.Form7) w_.Form7->Close();
  }

private:
  TForm1& w_;
  int last_ = -1;
};

}  // namespace

TForm7& TForm1::progress_form() {
  if (!Form7) Form7 = new TForm7(this);
  return *Form7;
}

void TForm1::RebuildScene() {
  ProgressWindow progress(*this);
  molecule::RebuildScene(*world, structures, settings, scene, &progress);
  StatusBar1->Panels->Items[0]->Text = "";
  RedrawPending = true;
}

void TForm1::StoreScenePositions() {
  molecule::StoreScenePositions(*world, structures, settings, scene);
  RedrawPending = true;
}

void TForm1::StoreBuiltScenePositions() {
  molecule::StoreBuiltScenePositions(*world, structures, settings, scene);
  RedrawPending = true;
}

// The change is copied now and written after its frame (AppIdle): the
// user does not wait for the snapshot's text.
void TForm1::SaveSnapshot() {
  auto copy = std::make_shared<const DocumentCopy>(*world, settings, scene, structures);
  snapshots->SaveLater([copy] { return copy->text(); });
}

void TForm1::begin_undo_history() {
  snapshots->Clear();
  SaveSnapshot();
}

void TForm1::write_held_snapshot() {
  std::string problem;
  if (snapshots->Flush(problem)) return;
  RedrawPending = true;  // the undo items follow the numbers
  // Told once; editing goes on without undo steps.
  if (snapshot_reported) return;
  snapshot_reported = true;
  ShowMessage(
      Translate(MSG_UNDO_NOT_WRITTEN,
                "不能写入撤消步骤，撤消和重做暂时不能使用。请检查临时文件夹是否存在、是否可写，磁盘是否已满。") +
      "\n" + snapshots->folder());
}

void TForm1::enable_builders(bool on) {
  for (TSpeedButton* b :
       {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton20,
        SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton24, SpeedButton26}) {
    b->Enabled = on;
    b->Down = false;
  }
}

void TForm1::apply_light() {
  for (int i = 0; i < 4; ++i) {
    scene.light.position[i] = light.LightPosition[i];
    scene.light.diffuse[i] = light.LightDiffuse[i];
    scene.light.specular[i] = light.LightSpecular[i];
    scene.ambient[i] = light.AmbientSetting[i];
  }
}

void TForm1::N15Click(TObject*) {
  if (!Form2) Form2 = new TForm2(this, settings, light, ChangeCount, Beside("res/myres/chem.bmp").str());
  const std::string before = document_text(*world, settings, scene, structures);
  const float turn[3] = {scene.rotX, scene.rotY, scene.rotZ};
  const bool confirmed = Form2->Edit();
  apply_light();
  EndSpecialRotation();  // the rebuild takes the turning branch away
  RebuildScene();
  // New colours or light are an undo step of their own. A spin goes on
  // while the dialog is open: its turn is none of the dialog's, so the
  // document is compared at the turn the dialog opened on.
  const float now[3] = {scene.rotX, scene.rotY, scene.rotZ};
  scene.rotX = turn[0], scene.rotY = turn[1], scene.rotZ = turn[2];
  const bool changed = document_text(*world, settings, scene, structures) != before;
  scene.rotX = now[0], scene.rotY = now[1], scene.rotZ = now[2];
  if (changed) SaveSnapshot();
  // 确定 with nothing set is no change: closing asks nothing.
  else if (confirmed && ChangeCount > 0) --ChangeCount;
}

void TForm1::take_label_font() {
  const int c = int(ColorToRGB(LabelFont.Color));
  scene.labelColor[0] = float(c & 0xFF) / 255;
  scene.labelColor[1] = float((c >> 8) & 0xFF) / 255;
  scene.labelColor[2] = float((c >> 16) & 0xFF) / 255;
  scene.labelPointSize = float(LabelFont.Size() > 0 ? LabelFont.Size() : 9);
}

void TForm1::N25Click(TObject*) {
  TFontDialog d(this);
  d.Font->Assign(LabelFont);
  if (!d.Execute()) return;
  const TCursor previous = Screen->Cursor;
  Screen->Cursor = crHourGlass;
  LabelFont.Assign(*d.Font);
  take_label_font();
  EndSpecialRotation();  // the rebuild takes the turning branch away
  RebuildScene();
  Screen->Cursor = previous;
}

void TForm1::N27Click(TObject*) {
  N27->Checked = !N27->Checked;
  ToolBar5->Visible = N27->Checked;
  fit_view();
  RedrawPending = true;
}

void TForm1::N28Click(TObject*) {
  if (N28->Checked) {
    N28->Checked = false;
    CoolBar2->Visible = false;
  } else {
    N28->Checked = true;
    CoolBar2->Visible = true;
    enable_builders(true);
  }
  fit_view();
  RedrawPending = true;
}

void TForm1::N94Click(TObject*) {
  auto* d = new TForm9(this);
  float p = settings.Precision;
  if (d->Choose(p)) settings.Precision = p;
  settings.StructurePrecision = settings.Precision - 5;
  delete d;
  EndSpecialRotation();  // the rebuild takes the turning branch away
  RebuildScene();
}

void TForm1::group_tool(uint8_t mode) {
  // The attachment rebuilds the scene, which would take a turning branch
  // away with its turn: the rotation ends first, the turn stored.
  end_rotation_keeping_pick();
  std::string selected;
  for (const TOGLObject& o : scene.objects)
    if (o.selected) {
      selected = o.Name();
      break;
    }
  GroupToolClick(*world, mode, selected);
  // The row's button goes up once the group is attached (or refused).
  for (TSpeedButton* b : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8,
                          SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton26})
    b->Down = false;
  RedrawPending = true;
}

void TForm1::N111Click(TObject*) { molecule::N111Click(*world); }

// The reaction commands count the change and take the undo snapshot
// themselves, through the window's ports.
void TForm1::end_rotation_keeping_pick() {
  // A reaction rebuilds the scene, which takes the turning branch away and
  // would leave a bar that turns nothing; and the turn shown so far lives
  // only in the scene. So the rotation ends first, its turn stored, and the
  // picked bond is picked again in the scene that storing builds. The
  // branch's objects are marked as selected too; they are not the pick.
  if (!ScrollBar1->Visible && !RotationAxisOn(scene)) return;
  std::vector<std::string> picked;
  for (const TOGLObject& o : scene.objects)
    if (o.selected && !o.inBranch) picked.push_back(o.Name());
  EndSpecialRotation();
  for (TOGLObject& o : scene.objects)
    if (std::find(picked.begin(), picked.end(), o.Name()) != picked.end()) o.selected = 1;
}

void TForm1::reaction(int reagent) {
  end_rotation_keeping_pick();
  if (reagent == 0) N32Click(*world);
  else AdditionCommand(*world, std::uint8_t(reagent));
  RedrawPending = true;
}

void TForm1::elimination(int code) {
  end_rotation_keeping_pick();
  EliminationCommand(*world, std::uint8_t(code));
  RedrawPending = true;
}

}  // namespace molecule
#include "geomsim/mainwindow/main_form.h"

#include "geomsim/commands/placed_objects.h"
#include "geomsim/editing/select_tool.h"
#include "geomsim/mainwindow/board_host.h"
#include "geomsim/mainwindow/canvas_cursors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include "common/dialogs/canvas_events.h"
#include "common/dialogs/netbuilder_set.h"
#include "common/editor/cx_form.h"
#include "common/editor/gc_form.h"
#include "common/io/command_line_copy.h"
#include "geomsim/commands/clipboard.h"
#include "geomsim/commands/construction_commands.h"
#include "geomsim/commands/curve_commands.h"
#include "geomsim/commands/edit_commands.h"
#include "geomsim/commands/fill_commands.h"
#include "geomsim/commands/iteration.h"
#include "geomsim/commands/measurements.h"
#include "geomsim/commands/name_labels.h"
#include "geomsim/commands/point_binding.h"
#include "geomsim/commands/properties.h"
#include "geomsim/commands/selection_commands.h"
#include "geomsim/commands/style_commands.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/documents/document_files.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/documents/page_tabs.h"
#include "geomsim/documents/recent_files.h"
#include "geomsim/mainwindow/input_playback.h"
#include "geomsim/mainwindow/program_editor.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/double_click.h"
#include "geomsim/run/recompute_pass.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/scripting/script_profile.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"

namespace geomsim {

char command_line_path[kCommandLineSize] = {};
TForm1* Form1 = nullptr;

bool set_command_line(const char* text) {
  return common::copy_command_line(command_line_path, sizeof command_line_path, text);
}

namespace {

const char* const kProductName = "Tovalin";
// The text ids of the line-style names, 细线 … 点划线.
const int kLineStyleTextIds[kLineStyleCount] = {92, 84, 85, 86, 87, 88, 89};

AnsiString line_style_text(int style) {
  if (style < 1 || style > kLineStyleCount) style = 1;
  return Translate(kLineStyleTextIds[style - 1], kLineStyleNames[style - 1]);
}

}  // namespace

// ---- construction -------------------------------------------------------------

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  Name = "Form1";
  Caption = kProductName;
  world->ports.locale = &locale_port;
  world->ports.objects_host = &objects_host;
  world->ports.iterations = page_iteration_copier();
  SetBounds(0, 0, 1024, 720);
  WindowState = wsMaximized;

  MainMenu1 = new TMainMenu(this);
  MainMenu1->Name = "MainMenu1";
  BuildMenus();
  BuildCanvasPopup();

  ToolBar1 = new TToolBar(this);
  ToolBar1->Name = "ToolBar1";
  ToolBar1->Parent = this;
  ToolBar1->Height = 30;
  ToolBar1->ButtonWidth = 40;
  ToolBar1->ButtonHeight = 26;
  BuildToolBar();

  StatusBar1 = new TStatusBar(this);
  StatusBar1->Name = "StatusBar1";
  StatusBar1->Parent = this;
  StatusBar1->Panels->Add()->Width = 300;
  StatusBar1->Panels->Add()->Width = 620;

  Panel3 = new TPanel(this);
  Panel3->Name = "Panel3";
  Panel3->Parent = this;
  Panel3->Align = alLeft;
  Panel3->Width = 45;
  Panel3->BevelOuter = bvNone;
  BuildToolBox();

  Panel2 = new TPanel(this);
  Panel2->Name = "Panel2";
  Panel2->Parent = this;
  Panel2->Align = alClient;
  Panel2->BevelOuter = bvNone;
  Panel2->BevelInner = bvLowered;
  Panel2->DoubleBuffered = true;
  BuildPageTabs();
  Image1 = new TImage(this);
  Image1->Name = "Image1";
  Image1->Parent = Panel2;
  Image1->Align = alClient;
  common::bind_mouse_events(Image1, this);
  Image1->OnDblClick = [this](TObject* s) { Image1DblClick(s); };

  run_panel = std::make_unique<RunPanel>(*this);
  world->ports.main_window = run_panel.get();
  dialog_forms = std::make_unique<DialogForms>();
  install_dialogs();
  BuildToolsAndHelpMenus();
  BuildToolBarEnd();
  BuildFileMenuExtras();
  BuildButtonMenus();
  BuildClipboardMenus();
  BuildPluginCommands();

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  DoCreate();
}

TForm1::~TForm1() = default;

void TForm1::install_dialogs() {
  if (!dialog_forms) return;
  world->ports.dialogs = dialog_forms.get();
  // An open selection manager lists the world shown, never one replaced.
  dialog_forms->rebind_selection_manager(*world);
  property_forms = std::make_unique<FormPropertyDialogs>(*dialog_forms, *world);
  world->ports.property_dialogs = property_forms.get();
}

void TForm1::BuildMenus() {
  TMenuItem* bar = MainMenu1->Items;
  auto item = [](TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click = {},
                 const char* shortcut = nullptr) {
    return NewItem(parent, caption, std::move(click), shortcut ? TextToShortCut(shortcut) : 0, name);
  };
  TMenuItem* file = item(bar, "F2", "文件(&F)");
  item(
      file, "N1", "新建项目(&N)...", [this](TObject* s) { SpeedButton9Click(s); }, "Ctrl+N");
  item(file, "N164", "项目页设置", [this](TObject* s) { N164Click(s); });
  item(
      file, "O1", "打开(&O)...", [this](TObject* s) { O1Click(s); }, "Ctrl+O");
  item(file, "N3", "浏览打开...", [this](TObject* s) { N3Click(s); });
  TMenuItem* reopen = R1 = item(file, "R1", "重新打开(&R)");
  static const char* const recent_names[kRecentFiles] = {"N11", "N21", "N31", "N311", "N510"};
  for (int k = 0; k < kRecentFiles; ++k) {
    RecentItems[k] = item(reopen, recent_names[k], "", [this, k](TObject*) { open_recent(k); });
    RecentItems[k]->Visible = false;
  }
  reopen->OnClick = [this](TObject* s) { R1Click(s); };
  item(
      file, "S1", "保存(&S)", [this](TObject* s) { S1Click(s); }, "Ctrl+S");
  item(file, "A1", "另存为(&A)...", [this](TObject* s) { A1Click(s); });
  item(file, "N5", "保存为图片...", [this](TObject* s) { N5Click(s); });
  item(file, "N6", "-");
  item(file, "N10", "打印设置", [this](TObject* s) { N10Click(s); });
  item(file, "N12", "打印", [this](TObject* s) { N12Click(s); });
  item(file, "N7", "-");
  item(file, "X1", "退出(&X)", [this](TObject* s) { X1Click(s); });

  TMenuItem* edit = item(bar, "E1", "编辑(&E)");
  Undo1 = item(
      edit, "U1", "撤消(&U)", [this](TObject* s) { SpeedButton4Click(s); }, "Ctrl+Z");
  Redo1 = item(
      edit, "R2", "重做(&R)", [this](TObject* s) { SpeedButton24Click(s); }, "Ctrl+Alt+Z");
  Undo1->Enabled = false;
  Redo1->Enabled = false;
  item(
      edit, "D1", "删除(&D)", [this](TObject* s) { D1Click(s); }, "Del");
  item(edit, "N54", "属性(&T)...", [this](TObject* s) { N54Click(s); });
  item(edit, "N122", "-");
  item(edit, "N126", "全部选择", [this](TObject* s) { N126Click(s); });
  N123 = item(edit, "N123", "选择父母", [this](TObject* s) { N123Click(s); });
  N124 = item(edit, "N124", "选择子女", [this](TObject* s) { N124Click(s); });
  N125 = item(edit, "N125", "选择后代", [this](TObject* s) { N125Click(s); });
  item(edit, "N270", "背景设置", [this](TObject* s) { N270Click(s); });
  item(edit, "N291", "画板", [this](TObject* s) { N291Click(s); });
  // Selecting along the page's graph needs a selection to start from.
  edit->OnClick = [this](TObject*) {
    const bool any = !world->selected_list.empty();
    for (TMenuItem* i : {N123, N124, N125}) i->Enabled = any;
  };

  TMenuItem* show = N102 = item(bar, "N102", "显示(&X)");
  item(show, "N103", "颜色", [this](TObject* s) { ComboBox1Enter(s); });
  TMenuItem* styles = item(show, "N110", "线型");
  static const char* const style_names[] = {"N113", "N210", "N310", "N410", "N114", "N115", "N116"};
  for (int i = 0; i < kLineStyleCount; ++i) {
    const int style = i + 1;
    LineStyleItems[i] =
        item(styles, style_names[i], kLineStyleNames[i], [this, style](TObject*) { line_style_chosen(style); });
    LineStyleItems[i]->RadioItem = true;
  }
  TMenuItem* alignment = N285a = item(show, "N285", "对齐");
  static const struct {
    const char* name;
    const char* caption;
    geomsim::Align side;
  } sides[] = {{"N286", "左对齐", geomsim::Align::left},
               {"N287", "右对齐", geomsim::Align::right},
               {"N288", "上对齐", geomsim::Align::top},
               {"N289", "下对齐", geomsim::Align::bottom}};
  for (const auto& a : sides) {
    const int side = int(a.side);
    item(alignment, a.name, a.caption, [this, side](TObject*) { align(side); });
  }
  item(show, "N111", "-");
  item(
      show, "N76", "隐藏", [this](TObject* s) { N76Click(s); }, "Ctrl+H");
  item(show, "N77", "显示所有", [this](TObject* s) { N77Click(s); });
  item(show, "N159", "显示标签", [this](TObject*) { set_name_labels(*world, true, false); });
  item(show, "N161", "隐藏标签", [this](TObject*) { set_name_labels(*world, false, false); });
  item(show, "N160", "显示所有标签", [this](TObject*) { set_name_labels(*world, true, true); });
  item(show, "N162", "隐藏所有标签", [this](TObject*) { set_name_labels(*world, false, true); });
  item(show, "N163", "标签字体设置", [this](TObject* s) { N163Click(s); });
  item(show, "N117", "-");
  item(show, "N104", "显示起始箭头", [this](TObject* s) { N104Click(s); });
  item(show, "N105", "隐藏起始箭头", [this](TObject* s) { N105Click(s); });
  item(show, "N106", "显示终止箭头", [this](TObject* s) { N106Click(s); });
  item(show, "N107", "隐藏终止箭头", [this](TObject* s) { N107Click(s); });
  item(show, "N108", "显示所有起始箭头", [this](TObject* s) { N108Click(s); });
  item(show, "N109", "隐藏所有终止箭头", [this](TObject* s) { N109Click(s); });
  item(show, "N118", "-");
  N95 = item(show, "N95", "显示坐标系", [this](TObject* s) { N95Click(s); });
  N96 = item(show, "N96", "显示网格", [this](TObject* s) { N96Click(s); });
  TMenuItem* kinds = N97 = item(show, "N97", "坐标系类型");
  N98 = item(kinds, "N98", "方型坐标系", [this](TObject* s) { N98Click(s); });
  N99 = item(kinds, "N99", "矩形坐标系", [this](TObject* s) { N99Click(s); });
  N100 = item(kinds, "N100", "极坐标系", [this](TObject* s) { N100Click(s); });
  show->OnClick = [this](TObject* s) { N102Click(s); };

  // The pop-up menus of the style buttons.
  LineStylePopupMenu1 = new TPopupMenu(this);
  LineStylePopupMenu1->Name = "LineStylePopupMenu1";
  static const char* const popup_names[] = {"N13121",    "N33121",    "N3211",    "MenuItem1",
                                            "MenuItem2", "MenuItem3", "MenuItem4"};
  for (int i = 0; i < kLineStyleCount; ++i) {
    const int style = i + 1;
    item(LineStylePopupMenu1->Items, popup_names[i], line_style_text(i + 1).c_str(),
         [this, style](TObject*) { line_style_chosen(style); });
  }
  DotStylePopupMenu = new TPopupMenu(this);
  DotStylePopupMenu->Name = "DotStylePopupMenu";
  item(DotStylePopupMenu->Items, "MenuItem5", Translate(90, "空心点").c_str(),
       [this](TObject*) { dot_style_chosen(0); });
  item(DotStylePopupMenu->Items, "MenuItem6", Translate(91, "实心点").c_str(),
       [this](TObject*) { dot_style_chosen(1); });

  N20 = item(bar, "N20", "度量");
  for (const MeasureItem& m : kMeasureItems) {
    const Measure command = m.command;
    item(N20, m.main_name, m.caption, [this, command](TObject*) { measure(command); });
  }
  // The calculation, offered always, ends the menu.
  N82 = item(N20, "N82", "计算…", [this](TObject* s) { N82Click(s); });
  // Each measurement is offered when the selection fits it.
  N20->OnClick = [this](TObject*) {
    for (int i = 0; i < int(std::size(kMeasureItems)); ++i)
      N20->Items(i)->Enabled = measurement_kind(*world, kMeasureItems[i].command) != 0;
  };

  TMenuItem* view = item(bar, "V1", "视图(&V)");
  T3 = item(view, "T3", "工具栏(&T)", [this](TObject* s) { T3Click(s); });
  N290 = item(view, "N290", "器件箱", [this](TObject* s) { N290Click(s); });
  S2 = item(view, "S2", "状态栏(&S)", [this](TObject* s) { S2Click(s); });
  item(view, "N166", "选中管理器", [this](TObject* s) { N166Click(s); });
  item(view, "N167", "隐藏管理器", [this](TObject* s) { N167Click(s); });
  T3->Checked = N290->Checked = S2->Checked = true;
  view->OnClick = [this](TObject*) { T3->Checked = ToolBar1->Visible; };

  TMenuItem* build = N16 = item(bar, "N16", "作图(&C)");
  item(build, "N127", "描点", [this](TObject* s) { N127Click(s); });
  N44 = item(
      build, "N44", "中点", [this](TObject* s) { N44Click(s); }, "Ctrl+M");
  N49 = item(
      build, "N49", "交点", [this](TObject* s) { N49Click(s); }, "Ctrl+I");
  // On two selected points these build at once; the tool box builds with the mouse.
  N50 = item(build, "N50", "线段", [this](TObject*) {
    construction_command([](World& w) { return construct_through_two_points(w, TYPE_SEGMENT); });
  });
  N52 = item(build, "N52", "射线", [this](TObject*) {
    construction_command([](World& w) { return construct_through_two_points(w, TYPE_RAY); });
  });
  N51 = item(build, "N51", "直线", [this](TObject*) {
    construction_command([](World& w) { return construct_through_two_points(w, TYPE_LINE); });
  });
  N79 = item(build, "N79", "圆", [this](TObject*) { construction_command(construct_circle); });
  N45 = item(
      build, "N45", "垂线", [this](TObject* s) { N45Click(s); }, "Ctrl+P");
  N47 = item(build, "N47", "平行线", [this](TObject* s) { N47Click(s); });
  N46 = item(build, "N46", "角平分线", [this](TObject*) { construction_command(construct_bisector); });
  N80 = item(build, "N80", "过三点的圆弧", [this](TObject* s) { N80Click(s); });
  N17 = item(build, "N17", "圆上弧", [this](TObject*) { construction_command(construct_arc_on_circle); });
  item(build, "N81", "-");
  N83 = item(build, "N83", "填充区域", [this](TObject* s) { N83Click(s); });
  N85 = item(build, "N85", "填充扇形", [this](TObject* s) { N85Click(s); });
  N86 = item(build, "N86", "填充弓形", [this](TObject* s) { N86Click(s); });
  N87 = item(build, "N87", "填充曲线内部", [this](TObject* s) { N87Click(s); });
  item(build, "N89a", "-");
  N19 = item(build, "N19", "迭代", [this](TObject* s) { N19Click(s); });
  N90 = item(build, "N90", "求导", [this](TObject*) { derived_curve(false); });
  N91 = item(build, "N91", "积分", [this](TObject*) { derived_curve(true); });
  N179 = item(build, "N179", "扫描交点", [this](TObject* s) { N179Click(s); });
  item(build, "N172", "-");
  N173 = item(build, "N173", "束缚", [this](TObject* s) { N173Click(s); });
  N174 = item(build, "N174", "脱离", [this](TObject* s) { N174Click(s); });
  N176 = item(build, "N176", "跟踪点", [this](TObject* s) { N176Click(s); });
  N177 = item(build, "N177", "跟踪线", [this](TObject* s) { N177Click(s); });
  N178 = item(build, "N178", "点的轨迹", [this](TObject* s) { N178Click(s); });
  N276 = item(build, "N276", "捆绑到点", [this](TObject* s) { N276Click(s); });
  item(build, "N92", "-");
  N93 = item(build, "N93", "绘制标准函数", [this](TObject* s) { SpeedButton18Click(s); });
  N94 = item(build, "N94", "绘制其他函数", [this](TObject* s) { SpeedButton19Click(s); });
  item(build, "N121", "作图过程", [this](TObject* s) { N121Click(s); });
  // The commands on the selection are offered when it fits them.
  build->OnClick = [this](TObject*) {
    N44->Enabled = fits_midpoint(*world);
    N49->Enabled = fits_intersection(*world);
    N45->Enabled = N47->Enabled = fits_line_through_point(*world);
    for (TMenuItem* i : {N50, N52, N51}) i->Enabled = fits_two_points(*world);
    N79->Enabled = fits_circle(*world);
    N80->Enabled = N46->Enabled = fits_three_points(*world);
    N17->Enabled = fits_arc_on_circle(*world);
    N83->Enabled = fits_fill_area(*world);
    N85->Enabled = N86->Enabled = fits_fill_arc(*world);
    N87->Enabled = fits_fill_curve(*world);
    N90->Enabled = N91->Enabled = fits_derived_curve(*world);
    N19->Enabled = fits_iteration(*world);
    N173->Enabled = fits_bind(*world);
    N174->Enabled = fits_release(*world);
    N176->Enabled = fits_trace_point(*world);
    N177->Enabled = fits_trace_line(*world);
    N178->Enabled = fits_locus(*world);
    N276->Enabled = fits_picture_to_point(*world);
    const auto& s = world->selected_list;
    N179->Enabled = s.size() == 2 && s[0]->type_code == TYPE_STANDARD_CURVE && s[1]->type_code == TYPE_STANDARD_CURVE;
  };
}

void TForm1::BuildToolsAndHelpMenus() {
  TMenuItem* bar = MainMenu1->Items;
  auto item = [](TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click = {},
                 const char* shortcut = nullptr) {
    return NewItem(parent, caption, std::move(click), shortcut ? TextToShortCut(shortcut) : 0, name);
  };
  TMenuItem* programs = item(bar, "N88", "程序");
  item(programs, "N89", "变量编辑器", [this](TObject* s) { N89Click(s); });
  x3 = item(programs, "x3", "将X添加为变量", [this](TObject*) { add_script_variable(VAR_X); });
  x4 = item(programs, "x4", "将Y添加为变量", [this](TObject*) { add_script_variable(VAR_Y); });
  N131 = item(programs, "N131", "将是否可见添加为变量", [this](TObject*) { add_script_variable(VAR_VISIBILITY); });
  item(programs, "N168", "程序浏览器", [this](TObject* s) { N168Click(s); });
  N169 = item(programs, "N169", "点移动事件程序", [this](TObject*) { edit_object_program(1); });
  N170 = item(programs, "N170", "辅助器件移动事件程序", [this](TObject*) { edit_object_program(1); });
  N171 = item(programs, "N171", "辅助器件点击事件程序", [this](TObject*) { edit_object_program(2); });
  item(programs, "N172", "时钟事件程序", [this](TObject*) { edit_clock_program(); });
  programs->OnClick = [this](TObject* s) { N88Click(s); };

  // The calculators and the reference lists, which read and change no page.
  N278 = item(bar, "N278", "数学工具");
  item(N278, "N283", "常数表", [this](TObject* s) { N283Click(s); });
  item(N278, "N284", "常用中学定理定律", [this](TObject* s) { N284Click(s); });
  item(N278, "N2781", "-");
  item(N278, "N280", "排列组合阶乘的计算", [this](TObject* s) { N280Click(s); });
  item(N278, "N281", "等比等差数列的计算", [this](TObject* s) { N281Click(s); });
  item(N278, "N282", "矩阵的计算", [this](TObject* s) { N282Click(s); });
  item(N278, "N279", "线性方程组求解", [this](TObject* s) { N279Click(s); });

  TMenuItem* help = item(bar, "H1", "帮助(&H)");
  item(
      help, "H2", "使用帮助", [this](TObject* s) { H2Click(s); }, "F1");
  item(help, "N271", "-");
  item(help, "A2", "关于", [this](TObject* s) { A2Click(s); });
}

TSpeedButton* TForm1::ToolButton(TWinControl* parent, const char* name, const char* caption, TNotifyEvent click) {
  auto* b = new TSpeedButton(this);
  b->Name = name;
  b->Parent = parent;
  b->Caption = caption;
  b->Hint = caption;
  b->ShowHint = true;
  b->Flat = true;
  b->OnClick = std::move(click);
  return b;
}

void TForm1::BuildToolBar() {
  auto sep = [this] {
    auto* bevel = new TBevel(this);
    bevel->Name = AnsiString("ToolSeparator") + IntToStr(++separators_);
    bevel->Parent = ToolBar1;
    bevel->SetBounds(0, 0, 6, 26);
  };
  auto button = [this](const char* name, const char* caption, TNotifyEvent click) {
    TSpeedButton* b = ToolButton(ToolBar1, name, caption, std::move(click));
    b->SetBounds(0, 0, 34, 26);  // two characters; wider captions set their own
    return b;
  };
  button("SpeedButton9", "新建", [this](TObject* s) { SpeedButton9Click(s); });
  button("SpeedButton5", "打开", [this](TObject* s) { O1Click(s); });
  button("SpeedButton2", "保存", [this](TObject* s) { S1Click(s); });
  button("SpeedButton10", "打印", [this](TObject* s) { N12Click(s); });
  sep();
  SpeedButton4 = button("SpeedButton4", "撤消", [this](TObject* s) { SpeedButton4Click(s); });
  SpeedButton24 = button("SpeedButton24", "重做", [this](TObject* s) { SpeedButton24Click(s); });
  SpeedButton4->Enabled = false;
  SpeedButton24->Enabled = false;
  sep();
  button("SpeedButton38", "复制", [this](TObject* s) { N55Click(s); });
  button("SpeedButton39", "粘贴", [this](TObject* s) { N57Click(s); });
  button("SpeedButton8", "删除", [this](TObject* s) { D1Click(s); });
  button("SpeedButton27", "属性", [this](TObject* s) { N54Click(s); });
}

// After the run controls: the styles, help and the zoom end the row.
void TForm1::BuildToolBarEnd() {
  auto sep = [this] {
    auto* bevel = new TBevel(this);
    bevel->Name = AnsiString("ToolSeparator") + IntToStr(++separators_);
    bevel->Parent = ToolBar1;
    bevel->SetBounds(0, 0, 6, 26);
  };
  auto button = [this](const char* name, const char* caption, TNotifyEvent click) {
    TSpeedButton* b = ToolButton(ToolBar1, name, caption, std::move(click));
    b->SetBounds(0, 0, 34, 26);  // two characters; wider captions set their own
    return b;
  };
  sep();
  SpeedButton18 = button("SpeedButton18", "标准曲线", [this](TObject* s) { SpeedButton18Click(s); });
  SpeedButton19 = button("SpeedButton19", "其他曲线", [this](TObject* s) { SpeedButton19Click(s); });
  SpeedButton18->Width = SpeedButton19->Width = 56;
  sep();
  SpeedButton30 = button("SpeedButton30", "空心点", [this](TObject* s) { SpeedButton30Click(s); });
  SpeedButton26 = button("SpeedButton26", "细线", [this](TObject* s) { SpeedButton26Click(s); });
  SpeedButton25 = button("SpeedButton25", "颜色", [this](TObject* s) { ComboBox1Enter(s); });
  SpeedButton30->Width = SpeedButton26->Width = 56;
  sep();
  button("SpeedButton37", "帮助", [this](TObject* s) { H2Click(s); });
  sep();
  button("SpeedButton35", "放大", [this](TObject* s) { SpeedButton35Click(s); });
  button("SpeedButton36", "缩小", [this](TObject* s) { SpeedButton36Click(s); });
}

// ---- life cycle -----------------------------------------------------------------

void TForm1::FormCreate(TObject*) {
  Application->Title = Translate(0, kProductName);
  install_canvas_cursors();
  closing = false;
  editing = EditingState{};
  fit_canvas_picture();
  reset_to_blank_page(*world, Image1->Width, Image1->Height);
  restart_undo();
  sync_view_marks();
  update_caption();
}

void TForm1::FormActivate(TObject*) {
  if (command_line_path[0] == '\0') return;
  AnsiString path = command_line_path;
  command_line_path[0] = '\0';
  std::string t = path.str();
  if (!t.empty() && t.front() == '"') t.erase(0, 1);
  if (!t.empty() && t.back() == '"') t.pop_back();
  // A path that names no document is an input recording to play back.
  if (t.find(".jvq") == std::string::npos && t.find(".JVQ") == std::string::npos) {
    recording_state = 2;
    play_recording_file(AnsiString(t));
    return;
  }
  open_document(AnsiString(t));
}

void TForm1::FormResize(TObject*) {
  if (closing) return;
  // A new document nobody has touched keeps its origin in the middle of
  // the canvas as the window takes its size.
  TBitmap* bm = Image1->Picture->Bitmap;
  World& w = *world;
  const bool centred = w.origin_x == bm->Width() / 2 && w.origin_y == bm->Height() / 2 && !w.document_modified &&
                       w.page_list.current_file_name.IsEmpty() && !undo_ring.can_undo() && !undo_ring.can_redo();
  fit_canvas_picture();
  if (centred && (w.origin_x != bm->Width() / 2 || w.origin_y != bm->Height() / 2)) {
    w.origin_x = bm->Width() / 2;
    w.origin_y = bm->Height() / 2;
    restart_undo();
  }
  redraw_all();
}

void TForm1::FormCloseQuery(TObject*, bool& can_close) { can_close = confirm_discard(); }

void TForm1::FormClose(TObject*, TCloseAction&) {
  closing = true;
  clear_page(*world);
}

// ---- the page ---------------------------------------------------------------------

void TForm1::fit_canvas_picture() {
  TBitmap* bm = Image1->Picture->Bitmap;
  if (Image1->Width > 0 && Image1->Height > 0 && (bm->Width() != Image1->Width || bm->Height() != Image1->Height))
    bm->SetSize(Image1->Width, Image1->Height);
}

void TForm1::redraw_all() {
  TBitmap* bm = Image1->Picture->Bitmap;
  if (bm->Width() <= 0 || bm->Height() <= 0) return;
  geomsim::redraw_all(*world, bm->Canvas, bm->Width(), bm->Height());
  // What the teacher wrote on the drawing board lies over everything.
  if (Form29) Form29->draw_board_to(bm->Canvas);
  Image1->Invalidate();
}

void TForm1::page_changed() {
  redraw_all();
  take_undo_snapshot();
}

void TForm1::take_undo_snapshot() {
  world->page_unreadable = false;  // the page as it now is will be written
  world->ports.main_window->refresh_selection_manager();
  undo_ring.push(*world);
  update_undo_commands();
  update_caption();
}

void TForm1::restart_undo(bool as_read) {
  undo_ring.reset();
  undo_ring.push(*world, as_read);
  world->document_modified = false;
  update_undo_commands();
}

void TForm1::update_undo_commands() {
  const bool u = undo_ring.can_undo(), r = undo_ring.can_redo();
  SpeedButton4->Enabled = u;
  Undo1->Enabled = u;
  SpeedButton24->Enabled = r;
  Redo1->Enabled = r;
}

void TForm1::replace_world(std::unique_ptr<World> fresh) {
  static_layer_ready = false;
  editing = EditingState{};
  // The transform marks are the window's, not the document's: they name
  // whatever object of the page shown bears the name.
  if (world && fresh) fresh->transform_marks = world->transform_marks;
  world = std::move(fresh);
  install_dialogs();
  if (run_panel) {
    world->ports.main_window = run_panel.get();
    set_pause_caption(*world, run_panel->N257->Caption);
    run_panel->sync();
  }
  sync_view_marks();
  update_caption();
  rebuild_page_tabs();
  redraw_all();
}

void TForm1::SpeedButton4Click(TObject*) {
  if (world->run_mode != 0) {
    ShowMessage(Translate(42, "请先停止运行！"));
    return;
  }
  if (auto w = undo_ring.undo(*world)) replace_world(std::move(w));
  update_undo_commands();
}

void TForm1::SpeedButton24Click(TObject*) {
  if (world->run_mode != 0) {
    ShowMessage(Translate(42, "请先停止运行！"));
    return;
  }
  if (auto w = undo_ring.redo(*world)) replace_world(std::move(w));
  update_undo_commands();
}

void TForm1::update_caption() {
  AnsiString c = Translate(0, kProductName);
  const AnsiString& file = world->page_list.current_file_name;
  if (!file.IsEmpty()) c = c + "----" + file;
  Caption = c;
}

void TForm1::sync_view_marks() {
  const World& w = *world;
  N95->Checked = w.axes_shown == 1;
  N96->Checked = w.grid_shown;
  N98->Checked = w.coord_kind == 0;
  N99->Checked = w.coord_kind == 1;
  N100->Checked = w.coord_kind == 2;
  SpeedButton26->Caption = line_style_text(w.current_line_style);
  SpeedButton30->Caption = w.current_dot_style == 1 ? Translate(91, "实心点") : Translate(90, "空心点");
  SpeedButton25->Font->Color = w.current_colour;
}

// ---- documents -------------------------------------------------------------------

bool TForm1::confirm_discard() {
  if (!world->document_modified) return true;
  const int r =
      ShowMessageBox(Translate(31, "当前文档已经修改，是否保存？"), Translate(0, kProductName), MB_YESNOCANCEL);
  if (r == IDCANCEL) return false;
  if (r == IDNO) return true;
  S1Click(nullptr);
  return !world->document_modified;
}

bool TForm1::open_document(const AnsiString& path) {
  OpenResult r = open_document_file(*world, path);
  if (!r.world) {
    ShowMessage(r.message);
    return false;
  }
  // The whole document has read: it takes the place of the open one.
  replace_world(std::move(r.world));
  // A document in the current layout is its own first undo step; an older
  // one is written in the current layout first.
  restart_undo(world->document_version == 2);
  add_recent_file(recent_file, path);
  return true;
}

bool TForm1::save_document(const AnsiString& path) {
  AnsiString message;
  if (!save_document_file(*world, path, message)) {
    ShowMessage(message);
    return false;
  }
  update_caption();
  add_recent_file(recent_file, path);
  return true;
}

void TForm1::SpeedButton9Click(TObject*) {
  if (!confirm_discard()) return;
  plugin_start_names = "";
  editing = EditingState{};
  for (TSpeedButton* b : ToolButtons)
    if (b) b->Down = false;
  ToolButtons[TOOL_SELECT]->Down = true;
  reset_to_blank_page(*world, Image1->Width, Image1->Height);
  if (run_panel) run_panel->sync();  // 时钟单步模式 as the blank page has it
  world->ports.dialogs->release_formula_shift();
  world->ports.dialogs->close_selection_manager();
  restart_undo();
  sync_view_marks();
  update_caption();
  rebuild_page_tabs();
  redraw_all();
}

void TForm1::R1Click(TObject*) {
  // 文件1 is the newest; an item shows only when the list is that long.
  const std::vector<AnsiString> paths = read_recent_files(recent_file);
  for (int k = 0; k < kRecentFiles; ++k) {
    const bool there = k < int(paths.size());
    RecentItems[k]->Visible = there;
    if (there) RecentItems[k]->Caption = paths[paths.size() - 1 - std::size_t(k)];
  }
}

void TForm1::open_recent(int k) {
  const std::vector<AnsiString> paths = read_recent_files(recent_file);
  if (k >= int(paths.size()) || !confirm_discard()) return;
  open_document(paths[paths.size() - 1 - std::size_t(k)]);
}

AnsiString TForm1::examples_folder() {
  return ExtractFilePath(Application->ExeName) + (lang::IsActive() ? "Examples" : "例子");
}

void TForm1::O1Click(TObject*) {
  browse_preview = false;
  if (!confirm_discard()) return;
  TOpenDialog dialog(this);
  dialog.Filter = "*.jvq|*.jvq";
  dialog.InitialDir = examples_folder();
  if (!dialog.Execute()) return;
  open_document(dialog.FileName);
}

void TForm1::N3Click(TObject*) {
  if (!confirm_discard()) return;
  TOpenDialog dialog(this);
  dialog.Filter = "*.jvq|*.jvq";
  dialog.InitialDir = examples_folder();
  dialog.OnSelectionChange = [this, &dialog](TObject*) { OpenDialog1SelectionChange(dialog); };
  browse_preview = true;
  // Whatever the dialog returns, the document shown last stays open.
  dialog.Execute();
  browse_preview = false;
}

void TForm1::OpenDialog1SelectionChange(TOpenDialog& dialog) {
  if (!browse_preview) return;
  // The question about unsaved work was asked once, before the dialog.
  world->document_modified = false;
  const AnsiString path = dialog.FileName;
  if (ExtractFileExt(path).LowerCase() != ".jvq" || !FileExists(path)) return;
  open_document(path);
}

void TForm1::S1Click(TObject* sender) {
  const AnsiString& file = world->page_list.current_file_name;
  if (file.IsEmpty()) A1Click(sender);
  else save_document(file);
}

void TForm1::A1Click(TObject*) {
  TSaveDialog dialog(this);
  dialog.Filter = "*.jvq|*.jvq";
  if (!dialog.Execute()) return;
  AnsiString path = dialog.FileName;
  if (!path.str().ends_with(".jvq") && !path.str().ends_with(".JVQ")) path = path + ".jvq";
  save_document(path);
}

void TForm1::X1Click(TObject*) { Close(); }

// ---- view ------------------------------------------------------------------------

void TForm1::N95Click(TObject*) {
  N95->Checked = !N95->Checked;
  world->axes_shown = N95->Checked ? 1 : 0;
  page_changed();
}

void TForm1::N96Click(TObject*) {
  N96->Checked = !N96->Checked;
  world->grid_shown = N96->Checked;
  page_changed();
}

void TForm1::N98Click(TObject*) {
  world->coord_kind = 0;
  world->scale_y = world->scale_x;
  page_changed();
}

void TForm1::N99Click(TObject*) {
  world->coord_kind = 1;
  redraw_all();
}

void TForm1::N100Click(TObject*) {
  world->coord_kind = 2;
  world->scale_y = world->scale_x;
  page_changed();
}

void TForm1::N102Click(TObject*) {
  const World& w = *world;
  const bool axes = w.axes_shown == 1;
  N95->Checked = axes;
  N96->Enabled = N97->Enabled = axes;
  N96->Checked = w.grid_shown;
  if (axes) {
    N98->Checked = w.coord_kind == 0;
    N99->Checked = w.coord_kind == 1;
    N100->Checked = w.coord_kind != 0 && w.coord_kind != 1;
  }
  const int style = w.current_line_style < 1 ? 1 : w.current_line_style;
  for (int i = 0; i < kLineStyleCount; ++i) LineStyleItems[i]->Checked = i + 1 == style;
  N285a->Enabled = fits_alignment(w);
}

void TForm1::align(int side) {
  if (align_selection(*world, geomsim::Align(side)) == 0) return;
  geomsim::recalc_all(*world, true);
  page_changed();
}

// ---- styles -----------------------------------------------------------------------

void TForm1::style_changed(int n) {
  if (n > 0) page_changed();
  else redraw_all();
}

// The page's background and axis colours; OK is one undo step.
void TForm1::N270Click(TObject*) {
  World& w = *world;
  BackgroundRequest q;
  q.background = static_cast<std::int32_t>(w.background_colour);
  q.axes = static_cast<std::int32_t>(w.axes_colour);
  w.ports.dialogs->background(q);
  if (!q.accepted) return;
  w.background_colour = static_cast<TColor>(q.background);
  w.axes_colour = static_cast<TColor>(q.axes);
  page_changed();
}

// The variables of the page; a change is one undo step.
void TForm1::N89Click(TObject*) {
  if (world->ports.dialogs->variables(*world)) page_changed();
}

void TForm1::ComboBox1Enter(TObject*) {
  TColorDialog dialog(this);
  dialog.Color = world->current_colour;
  if (!dialog.Execute()) return;
  SpeedButton25->Font->Color = dialog.Color;
  style_changed(set_colour(*world, dialog.Color));
}

void TForm1::line_style_chosen(int style) {
  const int n = set_line_style(*world, style);
  SpeedButton26->Caption = line_style_text(world->current_line_style);
  style_changed(n);
}

void TForm1::dot_style_chosen(int style) {
  const int n = set_dot_style(*world, style);
  SpeedButton30->Caption = world->current_dot_style == 0 ? Translate(90, "空心点") : Translate(91, "实心点");
  style_changed(n);
}

void TForm1::SpeedButton26Click(TObject*) {
  const TPoint p = SpeedButton26->ClientToScreen(TPoint{0, SpeedButton26->Height});
  LineStylePopupMenu1->Popup(p.x, p.y);
}

void TForm1::SpeedButton30Click(TObject*) {
  const TPoint p = SpeedButton30->ClientToScreen(TPoint{0, SpeedButton30->Height});
  DotStylePopupMenu->Popup(p.x, p.y);
}

// The arrow commands are undoable changes even when nothing was selected.
void TForm1::N104Click(TObject*) {
  set_arrow_head(*world, ArrowEnd::begin, true);
  page_changed();
}
void TForm1::N105Click(TObject*) {
  set_arrow_head(*world, ArrowEnd::begin, false);
  page_changed();
}
void TForm1::N106Click(TObject*) {
  set_arrow_head(*world, ArrowEnd::end, true);
  page_changed();
}
void TForm1::N107Click(TObject*) {
  set_arrow_head(*world, ArrowEnd::end, false);
  page_changed();
}
void TForm1::N108Click(TObject*) {
  set_all_arrow_heads(*world, true);
  page_changed();
}
void TForm1::N109Click(TObject*) {
  set_all_arrow_heads(*world, false);
  page_changed();
}

void TForm1::T3Click(TObject*) {
  T3->Checked = !T3->Checked;
  ToolBar1->Visible = T3->Checked;
  fit_canvas_picture();
  redraw_all();
}

void TForm1::S2Click(TObject*) {
  S2->Checked = !S2->Checked;
  StatusBar1->Visible = S2->Checked;
  fit_canvas_picture();
  redraw_all();
}

void TForm1::N290Click(TObject*) {
  Panel3->Visible = !Panel3->Visible;
  N290->Checked = Panel3->Visible;
  fit_canvas_picture();
  redraw_all();
}

void TForm1::SpeedButton35Click(TObject*) {
  zoom_by(*world, 1.2);
  clear_selection(*world);
  redraw_all();
}

void TForm1::SpeedButton36Click(TObject*) {
  zoom_by(*world, 1 / 1.2);
  clear_selection(*world);
  redraw_all();
}

void TForm1::select_tool(int tool) {
  editing.pan_mode = 0;
  Image1->Cursor = crDefault;
  cancel_pending(*world, editing);
  clear_selection(*world);
  editing.current_tool = tool;
  world->ports.main_window->refresh_selection_manager();
  if (tool >= 0 && tool < int(std::size(ToolButtons)) && ToolButtons[tool]) ToolButtons[tool]->Down = true;
  redraw_all();
}

void TForm1::place_formula(int x, int y) {
  if (place_formula_label(*world, x, y)) page_changed();
}

// ---- canvas ---------------------------------------------------------------------

void TForm1::Image1MouseDown(TObject*, TMouseButton button, TShiftState shift, int X, int Y) {
  forget_static_layer();
  if (editing.pan_mode == 1) {
    // The move button is armed: this press starts a pan; a right press also
    // opens the context menu.
    editing.pan_x = X;
    editing.pan_y = Y;
    editing.pan_mode = 2;
    if (button == mbRight) {
      editing.pointer_x = X;
      editing.pointer_y = Y;
      popup_canvas_menu();
    }
    return;
  }
  if (board_armed()) {
    if (button == mbLeft) {
      Form29->board_mouse_down(X, Y);
      redraw_all();
    }
    return;
  }
  if (skip_next_press) {
    skip_next_press = false;
    return;
  }
  editing.pointer_x = X;
  editing.pointer_y = Y;
  if (world->iteration_pick_mode == 1 && button == mbLeft) {
    // The iteration dialog waits for image points: a press names one.
    Base_Transfer* p = point_at(*world, X, Y);
    const auto& sources = world->iteration_sources;
    if (p && std::find(sources.begin(), sources.end(), p) != sources.end())
      world->ports.dialogs->iteration_point_picked(p->name);
    return;
  }
  TCanvas* canvas = Image1->Picture->Bitmap->Canvas;
  if (button == mbRight) {
    // The release opens the context menu unless this press took back a
    // construction the tool had begun; either way the press selects what
    // it hits, as the select tool's would.
    right_press = true;
    right_press_cancelled = tool_press(*world, editing, false, X, Y) == ToolOutcome::cancelled;
    select_press(*world, editing, canvas, true, false, X, Y);
    editing.mouse_pressed = false;
    press_target = editing.press_target;
    world->ports.main_window->refresh_selection_manager();
    redraw_all();
    return;
  }
  if (editing.current_tool == TOOL_SELECT) {
    const ToolOutcome r = select_press(*world, editing, canvas, false, (shift & (ssShift | ssCtrl)) != 0, X, Y);
    press_target = editing.press_target;
    if (editing.clicked) run_click_program(editing.clicked);
    if (r != ToolOutcome::nothing) {
      world->ports.main_window->refresh_selection_manager();
      redraw_all();
    }
    return;
  }
  if (editing.current_tool == kFormulaTool || editing.current_tool == kTextTool ||
      editing.current_tool == kButtonTool || editing.current_tool == kPictureTool) {
    if (button != mbLeft) return;
    if (editing.current_tool == kFormulaTool) place_formula(X, Y);
    else if (editing.current_tool == kTextTool) place_text(X, Y);
    else if (editing.current_tool == kButtonTool) place_button(X, Y);
    else place_picture(X, Y);
    return;
  }
  const ToolOutcome r = tool_press(*world, editing, button == mbLeft, X, Y);
  if (r == ToolOutcome::changed) page_changed();
  else if (r != ToolOutcome::nothing) redraw_all();
}

void TForm1::Image1MouseMove(TObject*, TShiftState, int X, int Y) {
  if (editing.pan_mode == 2) {
    world->origin_x += X - editing.pan_x;
    world->origin_y += Y - editing.pan_y;
    editing.pan_x = X;
    editing.pan_y = Y;
    clear_selection(*world);
    redraw_all();
    return;
  }
  if (Form29 && Form29->is_stroking()) {
    Form29->board_mouse_move(X, Y);
    redraw_all();
    return;
  }
  // An armed board tool or move button: nothing until a press.
  if (board_armed() || editing.pan_mode != 0) return;
  if (right_press) return;
  Image1->Cursor = canvas_cursor(*world, editing, Image1->Picture->Bitmap->Canvas, X, Y);
  // While editing, a drag of the selection paints what does not move once,
  // at its first step, and then only the objects that move over it.
  const bool layered = editing.current_tool == TOOL_SELECT && world->run_mode == 0 &&
                       drags_selection(*world, editing) && Image1->Picture->Bitmap->Width() > 0;
  if (editing.current_tool == TOOL_SELECT && select_drag(*world, editing, X, Y, !layered) != ToolOutcome::nothing) {
    if (layered) {
      TBitmap* bm = Image1->Picture->Bitmap;
      if (!static_layer_ready) {
        cache_static_layer(*world, *static_layer, bm->Width(), bm->Height());
        static_layer_ready = true;
      } else {
        update_pass(*world);
      }
      draw_moving_layer(*world, *static_layer, bm->Canvas);
      if (Form29) Form29->draw_board_to(bm->Canvas);
      Image1->Invalidate();
    } else {
      // While the page runs, the points dragged run their move programs.
      if (world->run_mode != 0) geomsim::recalc_all(*world, true);
      redraw_all();
      if (editing.region_selecting) draw_rubber_band(X, Y);
    }
  }
  if (editing.construction_pending && editing.first_point && editing.current_tool >= TOOL_SEGMENT &&
      editing.current_tool <= TOOL_CIRCLE)
    draw_pending_preview(X, Y);
  const World& w = *world;
  StatusBar1->Panels->Items[0]->Text = Translate("7", "当前坐标：(") + FormatFloat("0.0000", screen_to_world_x(w, X)) +
                                       "," + FormatFloat("0.0000", screen_to_world_y(w, Y)) + ")";
}

void TForm1::draw_rubber_band(int x, int y) {
  TCanvas* c = Image1->Picture->Bitmap->Canvas;
  const TRect r = region_rectangle(editing, x, y);
  c->Pen->Color = clBlack;
  c->Pen->Width = 1;
  c->Pen->Style = psDot;
  c->Brush->Style = bsClear;
  c->Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  c->Pen->Style = psSolid;
  Image1->Invalidate();
}

void TForm1::draw_pending_preview(int x, int y) {
  const Values& p = editing.first_point->values;
  if (p.size() < 2) return;
  redraw_all();
  TBitmap* bm = Image1->Picture->Bitmap;
  TCanvas* c = bm->Canvas;
  const double ax = world_to_screen_x(*world, p[0]), ay = world_to_screen_y(*world, p[1]);
  const double dx = x - ax, dy = y - ay, length = std::hypot(dx, dy);
  c->Pen->Color = world->current_colour;
  c->Pen->Width = 1;
  c->Pen->Style = psSolid;
  c->Brush->Style = bsClear;
  if (editing.current_tool == TOOL_CIRCLE) {
    const int r = int(std::lround(length));
    c->Ellipse(int(std::lround(ax)) - r, int(std::lround(ay)) - r, int(std::lround(ax)) + r + 1,
               int(std::lround(ay)) + r + 1);
  } else if (length > 0) {
    // A ray runs on past the pointer and a line both ways, to the border.
    const double reach = std::hypot(double(bm->Width()), double(bm->Height())) / length;
    const double t0 = editing.current_tool == TOOL_LINE ? -reach : 0.0;
    const double t1 = editing.current_tool == TOOL_SEGMENT ? 1.0 : reach;
    c->MoveTo(int(std::lround(ax + t0 * dx)), int(std::lround(ay + t0 * dy)));
    c->LineTo(int(std::lround(ax + t1 * dx)), int(std::lround(ay + t1 * dy)));
  }
  Image1->Invalidate();
}

void TForm1::run_click_program(Base_Transfer* o) {
  const World& w = *world;
  for (int k = 1; k < w.cx_tab.count && k < w.cx_tab.capacity(); ++k) {
    const common::cx_record& p = w.cx_tab.items[std::size_t(k)];
    if (p.event_kind == 2 && p.obj_name == o->name) {
      run_event_program(*world, k);
      return;
    }
  }
}

void TForm1::forget_static_layer() {
  static_layer_ready = false;
  world->moving_list.clear();
}

void TForm1::Image1MouseUp(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  forget_static_layer();
  if (editing.pan_mode == 2) {
    editing.pan_mode = 1;
    return;
  }
  if (board_armed()) {
    Form29->board_mouse_up(X, Y);
    return;
  }
  if (button == mbRight && right_press) {
    right_press = false;
    if (!right_press_cancelled) {
      editing.pointer_x = X;
      editing.pointer_y = Y;
      popup_canvas_menu();
    }
    right_press_cancelled = false;
    return;
  }
  StatusBar1->Panels->Items[0]->Text = IntToStr(X) + "," + IntToStr(Y);
  if (editing.current_tool == TOOL_SELECT) {
    const ToolOutcome r = select_release(*world, editing, Image1->Picture->Bitmap->Canvas, X, Y);
    // The page is brought up to date with its events after every release
    // on a selection, also when nothing moved.
    if (!world->selected_list.empty()) geomsim::recalc_all(*world, true);
    if (r == ToolOutcome::changed) {
      page_changed();
    } else if (r != ToolOutcome::nothing) {
      world->ports.main_window->refresh_selection_manager();
      redraw_all();
    }
    return;
  }
  if (tool_release(*world, editing, X, Y) == ToolOutcome::changed) page_changed();
}

void TForm1::Image1DblClick(TObject*) {
  skip_next_press = true;
  if (editing.current_tool != TOOL_SELECT) return;
  // A press target that a command has since removed is no longer one.
  const auto& list = world->object_list;
  if (std::find(list.begin(), list.end(), press_target) == list.end()) press_target = nullptr;
  TBitmap* bm = Image1->Picture->Bitmap;
  const DoubleClickResult r = canvas_double_click(*world, bm->Canvas, press_target, editing.pointer_x,
                                                  editing.pointer_y, bm->Width(), bm->Height());
  if (run_panel) run_panel->sync();
  switch (r.kind) {
    case DoubleClickResult::nothing: return;
    case DoubleClickResult::changed: page_changed(); return;
    case DoubleClickResult::repaint: redraw_all(); return;
    case DoubleClickResult::open_address:
      open_link(r.text);
      redraw_all();
      return;
    case DoubleClickResult::open_document:
      if (confirm_discard()) open_document(r.text);
      return;
    case DoubleClickResult::show_page:
      // A link to a page that is not in the document says so.
      if (!page_named(*world, r.text))
        ShowMessage(Translate("5", "找不到") + r.text +
                    Translate("6", "页面，可能因为用户修改了页名称或者删除了该页面！"));
      redraw_all();
      return;
  }
}

bool TForm1::page_named(const World& w, const AnsiString& name) {
  for (const auto& page : w.page_list.pages)
    if (page && page->Count() > 0 && page->Strings(0) == name) return true;
  return false;
}

void TForm1::open_link(const AnsiString& address) {
  std::string a = address.str();
  for (char& ch : a)
    if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
  auto starts = [&](const char* p) { return a.rfind(p, 0) == 0; };
  if (!(starts("http://") || starts("https://") || starts("mailto:"))) {
    const int answer = ShowMessageBox(Translate(904, "是否打开：") + address, Translate(0, kProductName), MB_YESNO);
    if (answer != IDYES) return;
  }
  ShellExecute(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// ---- construction commands ---------------------------------------------------

void TForm1::construction_command(int (*command)(World&)) {
  if (world->run_mode != 0) return;
  if (command(*world) > 0) page_changed();
}

void TForm1::N44Click(TObject*) { construction_command(construct_midpoint); }
void TForm1::N45Click(TObject*) { construction_command(construct_perpendicular); }
void TForm1::N47Click(TObject*) { construction_command(construct_parallel); }
void TForm1::N49Click(TObject*) { construction_command(construct_intersection); }

void TForm1::N80Click(TObject*) {
  if (world->run_mode != 0) return;
  const int made = construct_arc_three_points(*world);
  if (made == kCollinear) ShowMessage(Translate(16, "三点一线，不能构造圆弧！"));
  else if (made > 0) page_changed();
}

void TForm1::N82Click(TObject*) {
  World& w = *world;
  if (w.run_mode != 0) return;
  w.parent_list.clear();
  FormulaRequest q;
  q.kind = FormulaRequest::CALCULATION;
  w.ports.dialogs->formula_editor(w, q);
  w.parent_list.clear();
  if (q.accepted && add_calculation(w, q.text, q.variables, Image1->Height)) page_changed();
}

void TForm1::measure(Measure command) {
  const int kind = measurement_kind(*world, command);
  if (world->run_mode != 0) return;
  if (add_measurement(*world, kind, Image1->Height)) page_changed();
}

// ---- edit and display commands ------------------------------------------------

void TForm1::D1Click(TObject*) {
  if (world->run_mode != 0) return;
  cancel_pending(*world, editing);
  if (delete_selection(*world) > 0) page_changed();
}

void TForm1::N54Click(TObject*) {
  // During a run the change acts on the running page and Stop takes it back.
  cancel_pending(*world, editing);
  edit_properties(*world);
}

void TForm1::N76Click(TObject*) {
  if (hide_selection(*world) > 0) page_changed();
}

void TForm1::N77Click(TObject*) {
  if (show_all(*world) > 0) page_changed();
}

}  // namespace geomsim

namespace geomsim {

// ---- selection commands ----------------------------------------------------------

void TForm1::selection_changed() {
  world->ports.main_window->refresh_selection_manager();
  redraw_all();
}

void TForm1::N126Click(TObject*) {
  select_all(*world);
  selection_changed();
}

void TForm1::N123Click(TObject*) {
  select_parents(*world);
  selection_changed();
}

void TForm1::N124Click(TObject*) {
  select_children(*world, false);
  selection_changed();
}

void TForm1::N125Click(TObject*) {
  select_children(*world, true);
  selection_changed();
}

// ---- filled areas -------------------------------------------------------------------
// Every fill is one undoable change of the page, so it also marks the
// document modified.

void TForm1::N83Click(TObject*) {
  if (world->run_mode == 0 && fill_area(*world) > 0) page_changed();
}

void TForm1::N85Click(TObject*) {
  if (world->run_mode == 0 && fill_arc(*world, false) > 0) page_changed();
}

void TForm1::N86Click(TObject*) {
  if (world->run_mode == 0 && fill_arc(*world, true) > 0) page_changed();
}

void TForm1::derived_curve(bool integral) {
  if (world->run_mode == 0 && derive_curve(*world, integral, Image1->Height)) {
    world->ports.main_window->refresh_selection_manager();
    page_changed();
  }
}

void TForm1::N19Click(TObject*) {
  World& w = *world;
  if (w.run_mode != 0 || !fits_iteration(w)) return;
  w.iteration_starts = w.selected_list;
  w.iteration_images.clear();
  w.iteration_work_list.clear();
  collect_derived_objects(w, w.iteration_starts);
  clear_selection(w);
  redraw_all();
  // The dialog stays open while its image points are picked on the canvas.
  w.iteration_pick_mode = 1;
  if (!w.ports.dialogs->open_iteration(w)) w.iteration_pick_mode = 0;
}

void TForm1::N87Click(TObject*) {
  if (world->run_mode == 0 && fill_curve(*world) > 0) page_changed();
}

// ---- dialogs ---------------------------------------------------------------------------

void TForm1::N179Click(TObject*) {
  const auto& s = world->selected_list;
  if (s.size() != 2 || s[0]->type_code != TYPE_STANDARD_CURVE || s[1]->type_code != TYPE_STANDARD_CURVE) return;
  world->ports.dialogs->open_scan_intersections(*world, *s[0], *s[1]);
}

void TForm1::N127Click(TObject*) {
  cancel_pending(*world, editing);
  // The dialog places the points, repaints and takes the undo snapshot.
  if (world->ports.dialogs->plot_points(*world)) world->ports.main_window->refresh_selection_manager();
}

void TForm1::N176Click(TObject*) {
  World& w = *world;
  if (!fits_trace_point(w)) return;
  // The dialog makes the trace and its label, repaints and takes the snapshot.
  w.ports.dialogs->trace_point(w, Image1->Height);
  w.ports.main_window->refresh_selection_manager();
}

void TForm1::N121Click(TObject*) { world->ports.dialogs->construction_steps(*world); }

void TForm1::N164Click(TObject*) {
  World& w = *world;
  if (w.run_mode != 0) {
    ShowMessage(Translate(42, "请先停止运行！"));
    return;
  }
  cancel_pending(w, editing);
  clear_selection(w);
  store_current_page(w);
  const bool changed = w.ports.dialogs->page_setup(w);
  if (changed) {
    // The current page may be another block now (renamed, moved, deleted).
    show_current_page(w);
    editing = EditingState{};
    press_target = nullptr;
    sync_view_marks();
    rebuild_page_tabs();
    page_changed();
  } else {
    redraw_all();
  }
}

void TForm1::N166Click(TObject*) { world->ports.dialogs->open_selection_manager(*world); }

void TForm1::N167Click(TObject*) { world->ports.dialogs->hidden_objects(*world); }

void TForm1::N283Click(TObject*) { world->ports.dialogs->open_reference_list(false); }
void TForm1::N284Click(TObject*) { world->ports.dialogs->open_reference_list(true); }
void TForm1::N280Click(TObject*) { world->ports.dialogs->open_counting(); }
void TForm1::N281Click(TObject*) { world->ports.dialogs->open_sequences(); }
void TForm1::N282Click(TObject*) { world->ports.dialogs->open_matrix_calculator(); }
void TForm1::N279Click(TObject*) { world->ports.dialogs->open_linear_system(); }

// ---- programs ----------------------------------------------------------------------

void TForm1::N168Click(TObject*) {
  World& w = *world;
  common::CxTexts texts;
  texts.number = Translate(313, "编号");
  texts.name = Translate(161, "名称");
  texts.object = Translate(546, "相关器件");
  texts.system = Translate(547, "系统编号");
  texts.move_event = Translate(548, "移动事件");
  texts.click_event = Translate(549, "点击事件");
  texts.clock_event = Translate(550, "时钟事件");
  texts.clock_not_deleted = Translate(551, "时钟事件程序不能删除");
  common::TGcForm editor(this, editor_variant(), w.cx_tab, w.bl_tab);
  fit_program_editor(editor, w);
  common::TCxForm browser(this, w.cx_tab, texts, &editor);
  browser.ok_flag = false;
  browser.ShowModal();
  // A deletion is a change of the document whether or not the user left with OK.
  if (!browser.ok_flag && !browser.table_changed) return;
  if (world->run_mode == 0) page_changed();
  else note_programs_edited(*world);
}

// ---- help -----------------------------------------------------------------------------

void TForm1::H2Click(TObject*) {
  const AnsiString dir = ExtractFileDir(Application->ExeName);
  const AnsiString file = lang::IsActive() ? dir + "/Manual of Tovalin.doc" : dir + "/help/index.htm";
  if (!FileExists(file)) {
    ShowMessage(Translate(901, "找不到帮助文件：") + file);
    return;
  }
  ShellExecute(nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::A2Click(TObject*) { world->ports.dialogs->about_box(); }

}  // namespace geomsim

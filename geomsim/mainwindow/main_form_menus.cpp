// The main window's menus, tool bar and the clock and zoom panel at its end.
#include "geomsim/mainwindow/main_form.h"

#include "geomsim/commands/placed_objects.h"
#include "geomsim/editing/select_tool.h"
#include "geomsim/mainwindow/board_host.h"
#include "geomsim/mainwindow/canvas_cursors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include "common/dialogs/canvas_events.h"
#include "common/dialogs/help_page.h"
#include "common/dialogs/netbuilder_set.h"
#include "common/dialogs/unsaved_question.h"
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

#include "geomsim/mainwindow/window_texts.h"

namespace geomsim {

// Builds the menu bar from file to construction, plus the two pop-up menus of the style buttons.
// Items whose state changes after this method are kept in members; the rest need no handle, or a
// local one. The handlers capture this, so the form has to outlive its items. State that depends
// on the selection is worked out in the OnClick of the top-level menu, when it opens, so selection
// changes need not touch the items.
void TForm1::BuildMenus() {
  TMenuItem* bar = MainMenu1->Items;
  // Shorthand for NewItem. A missing shortcut is a null pointer and becomes 0, meaning none, so
  // TextToShortCut never receives null. A missing click leaves the handler empty, as suits submenu
  // parents and separators.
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
  // Held twice: the local serves the code below, while R1 lets other methods reach the submenu.
  // Its own handler is attached after the loop and runs when the submenu opens, before an entry
  // can be picked.
  TMenuItem* reopen = R1 = item(file, "R1", "重新打开(&R)");
  // The array takes its size from kRecentFiles. Lowering that below five stops compilation, but
  // raising it compiles and leaves null names at the end, so add names here along with it.
  static const char* const recent_names[kRecentFiles] = {"N11", "N21", "N31", "N311", "N510"};
  for (int k = 0; k < kRecentFiles; ++k) {
    // The slot number k is captured by value, so entry 2 still calls open_recent(2) after the loop
    // has ended. Capturing by reference would leave the handlers with a dead variable.
    RecentItems[k] = item(reopen, recent_names[k], "", [this, k](TObject*) { open_recent(k); });
    // The slots start without a caption, so they stay hidden until there is a file to show;
    // otherwise the submenu would open with blank rows.
    RecentItems[k]->Visible = false;
  }
  reopen->OnClick = [this](TObject* s) { R1Click(s); };
  item(
      file, "S1", "保存(&S)", [this](TObject* s) { S1Click(s); }, "Ctrl+S");
  item(file, "A1", "另存为(&A)...", [this](TObject* s) { A1Click(s); });
  item(file, "N5", "保存为图片...", [this](TObject* s) { N5Click(s); });
  // In the VCL a caption of a single hyphen makes the item a separator line, so this one has no
  // handler.
  item(file, "N6", "-");
  item(file, "N10", "打印设置", [this](TObject* s) { N10Click(s); });
  item(file, "N12", "打印", [this](TObject* s) { N12Click(s); });
  item(file, "X1", "退出(&X)", [this](TObject* s) { X1Click(s); });

  TMenuItem* edit = item(bar, "E1", "编辑(&E)");
  Undo1 = item(
      edit, "U1", "撤消(&U)", [this](TObject* s) { SpeedButton4Click(s); }, "Ctrl+Z");
  Redo1 = item(
      edit, "R2", "重做(&R)", [this](TObject* s) { SpeedButton24Click(s); }, "Ctrl+Alt+Z");
  // There is nothing to undo or redo at the start. The matching tool bar buttons are disabled
  // separately in BuildToolBar, and nothing here ties the two pairs together, so code that enables
  // one pair must also enable the other.
  Undo1->Enabled = false;
  Redo1->Enabled = false;
  TMenuItem* del = item(
      edit, "D1", "删除(&D)", [this](TObject* s) { D1Click(s); }, "Del");
  TMenuItem* properties = item(edit, "N54", "属性(&T)...", [this](TObject* s) { N54Click(s); });
  item(edit, "N126", "全部选择", [this](TObject* s) { N126Click(s); });
  N123 = item(edit, "N123", "选择父母", [this](TObject* s) { N123Click(s); });
  N124 = item(edit, "N124", "选择子女", [this](TObject* s) { N124Click(s); });
  N125 = item(edit, "N125", "选择后代", [this](TObject* s) { N125Click(s); });
  item(edit, "N270", "背景设置", [this](TObject* s) { N270Click(s); });
  item(edit, "N291", "画板", [this](TObject* s) { N291Click(s); });
  // Deleting and selecting along the page's graph need a selection to
  // start from; the properties are those of one object.
  edit->OnClick = [this, del, properties](TObject*) {
    // With nothing selected all five items are grey. With one object all five are on, and with
    // three the first four stay on while the properties go grey.
    const bool any = !world->selected_list.empty();
    for (TMenuItem* i : {N123, N124, N125, del}) i->Enabled = any;
    properties->Enabled = world->selected_list.size() == 1;
  };

  TMenuItem* show = N102 = item(bar, "N102", "显示(&X)");
  item(show, "N103", "颜色", [this](TObject* s) { ComboBox1Enter(s); });
  TMenuItem* styles = item(show, "N110", "线型");
  static const char* const style_names[] = {"N113", "N210", "N310", "N410", "N114", "N115", "N116"};
  // Both the names here and those of the pop-up menu below number seven, so kLineStyleCount must
  // not exceed seven without longer arrays, or the loops read past their ends.
  for (int i = 0; i < kLineStyleCount; ++i) {
    // Styles count from 1 while the arrays count from 0: the first entry, N113, sends style 1 and
    // the seventh, N116, sends 7. The constant is a copy for the lambda to keep.
    const int style = i + 1;
    LineStyleItems[i] =
        item(styles, style_names[i], kLineStyleNames[i], [this, style](TObject*) { line_style_chosen(style); });
    // A radio item shows its mark as a bullet. In the VCL, checking one such item also unchecks
    // its radio siblings with the same GroupIndex, which suits a choice of one style.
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
    // The enum is turned into a plain int because align takes the side as a number. The lambda
    // keeps this copy, so it does not depend on the loop's reference.
    const int side = int(a.side);
    item(alignment, a.name, a.caption, [this, side](TObject*) { align(side); });
  }
  item(
      show, "N76", "隐藏", [this](TObject* s) { N76Click(s); }, "Ctrl+H");
  item(show, "N77", "显示所有", [this](TObject* s) { N77Click(s); });
  // The first flag chooses between showing and hiding; the second widens the command from the
  // selection to all labels. The four items here are the four combinations, and swapping the flags
  // would turn "hide all" into "show selected".
  N159 = item(show, "N159", "显示标签", [this](TObject*) { set_name_labels(*world, true, false); });
  N161 = item(show, "N161", "隐藏标签", [this](TObject*) { set_name_labels(*world, false, false); });
  item(show, "N160", "显示所有标签", [this](TObject*) { set_name_labels(*world, true, true); });
  item(show, "N162", "隐藏所有标签", [this](TObject*) { set_name_labels(*world, false, true); });
  item(show, "N163", "标签字体设置", [this](TObject* s) { N163Click(s); });
  item(show, "N104", "显示起始箭头", [this](TObject* s) { N104Click(s); });
  item(show, "N105", "隐藏起始箭头", [this](TObject* s) { N105Click(s); });
  item(show, "N106", "显示终止箭头", [this](TObject* s) { N106Click(s); });
  item(show, "N107", "隐藏终止箭头", [this](TObject* s) { N107Click(s); });
  item(show, "N108", "显示所有起始箭头", [this](TObject* s) { N108Click(s); });
  item(show, "N109", "隐藏所有终止箭头", [this](TObject* s) { N109Click(s); });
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
  // Uses the same numbering from 1 and the same line_style_chosen as the submenu of the show menu,
  // so a style picked in either place takes the same path.
  for (int i = 0; i < kLineStyleCount; ++i) {
    const int style = i + 1;
    item(LineStylePopupMenu1->Items, popup_names[i], line_style_text(i + 1).c_str(),
         [this, style](TObject*) { line_style_chosen(style); });
  }
  DotStylePopupMenu = new TPopupMenu(this);
  DotStylePopupMenu->Name = "DotStylePopupMenu";
  // Dot styles count from 0, unlike the line styles: 0 is the hollow dot and 1 the solid one.
  item(DotStylePopupMenu->Items, "MenuItem5", Translate(90, "空心点").c_str(),
       [this](TObject*) { dot_style_chosen(0); });
  item(DotStylePopupMenu->Items, "MenuItem6", Translate(91, "实心点").c_str(),
       [this](TObject*) { dot_style_chosen(1); });

  N20 = item(bar, "N20", "度量");
  // One item is made per table row, in table order. The handler that enables them finds items by
  // that same index, so nothing may be inserted into this menu ahead of them or between them.
  for (const MeasureItem& m : kMeasureItems) {
    const Measure command = m.command;
    item(N20, m.main_name, m.caption, [this, command](TObject*) { measure(command); });
  }
  // The calculation, offered always, ends the menu.
  N82 = item(N20, "N82", "计算…", [this](TObject* s) { N82Click(s); });
  // Each measurement is offered when the selection fits it.
  N20->OnClick = [this](TObject*) {
    // Item i belongs to row i of the table, and a kind of 0 means the selection does not fit that
    // measurement. The loop stops at the table's size, so the calculation item that follows, at
    // exactly that index, is never switched off.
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
  // Opening the menu ticks what is shown.
  view->OnClick = [this](TObject*) {
    // The ticks are read from the controls themselves rather than flipped, so they come out right
    // even when a bar was shown or hidden by some other route than this menu.
    T3->Checked = ToolBar1->Visible;
    N290->Checked = Panel3->Visible;
  };

  TMenuItem* build = N16 = item(bar, "N16", "作图(&C)");
  item(build, "N127", "描点", [this](TObject* s) { N127Click(s); });
  N44 = item(
      build, "N44", "中点", [this](TObject* s) { N44Click(s); }, "Ctrl+M");
  N49 = item(
      build, "N49", "交点", [this](TObject* s) { N49Click(s); }, "Ctrl+I");
  // On two selected points these build at once; the tool box builds with the mouse.
  N50 = item(build, "N50", "线段", [this](TObject*) {
    // The small lambda fixes the type code, so segment, ray and line share one construction
    // routine. Commands that need no such extra argument, such as construct_circle, are handed to
    // construction_command directly.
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
  N83 = item(build, "N83", "填充区域", [this](TObject* s) { N83Click(s); });
  N85 = item(build, "N85", "填充扇形", [this](TObject* s) { N85Click(s); });
  N86 = item(build, "N86", "填充弓形", [this](TObject* s) { N86Click(s); });
  N87 = item(build, "N87", "填充曲线内部", [this](TObject* s) { N87Click(s); });
  N19 = item(build, "N19", "迭代", [this](TObject* s) { N19Click(s); });
  // The flag picks the direction: false derives the selected curve and true integrates it. Both
  // need the same kind of selection, so one test enables the pair when the menu opens.
  N90 = item(build, "N90", "求导", [this](TObject*) { derived_curve(false); });
  N91 = item(build, "N91", "积分", [this](TObject*) { derived_curve(true); });
  N179 = item(build, "N179", "扫描交点", [this](TObject* s) { N179Click(s); });
  N173 = item(build, "N173", "束缚", [this](TObject* s) { N173Click(s); });
  N174 = item(build, "N174", "脱离", [this](TObject* s) { N174Click(s); });
  N176 = item(build, "N176", "跟踪点", [this](TObject* s) { N176Click(s); });
  N177 = item(build, "N177", "跟踪线", [this](TObject* s) { N177Click(s); });
  N178 = item(build, "N178", "点的轨迹", [this](TObject* s) { N178Click(s); });
  N276 = item(build, "N276", "捆绑到点", [this](TObject* s) { N276Click(s); });
  // This item and the next share their handlers with the two curve buttons of the tool bar, so a
  // change to either handler affects both places.
  N93 = item(build, "N93", "绘制标准函数", [this](TObject* s) { SpeedButton18Click(s); });
  N94 = item(build, "N94", "绘制其他函数", [this](TObject* s) { SpeedButton19Click(s); });
  item(build, "N121", "作图过程", [this](TObject* s) { N121Click(s); });
  // The commands on the selection are offered when it fits them.
  build->OnClick = [this](TObject*) {
    // Tests the current selection afresh on each opening. Items built from the same kind of
    // selection share one test, as the perpendicular and the parallel do. Plotting a point, the
    // two function items and the construction steps are not listed here, so they stay offered
    // whatever is selected.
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
    // The size is tested first, and && stops there when it is not 2, so an empty or single
    // selection is never indexed past its end. Two standard curves enable the item; a standard
    // curve with a point does not.
    N179->Enabled = s.size() == 2 && s[0]->type_code == TYPE_STANDARD_CURVE && s[1]->type_code == TYPE_STANDARD_CURVE;
  };
}

// Adds the program, mathematics and help menus to the same bar that BuildMenus fills. It has to
// run after BuildMenus for these to stand to the right of the others.
void TForm1::BuildToolsAndHelpMenus() {
  TMenuItem* bar = MainMenu1->Items;
  auto item = [](TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click = {},
                 const char* shortcut = nullptr) {
    return NewItem(parent, caption, std::move(click), shortcut ? TextToShortCut(shortcut) : 0, name);
  };
  TMenuItem* programs = item(bar, "N88", "程序");
  item(programs, "N89", "变量编辑器", [this](TObject* s) { N89Click(s); });
  // This item and the next two go through one method and differ only in the code saying which
  // property of the object becomes a variable: X, Y or visibility.
  x3 = item(programs, "x3", "将X添加为变量", [this](TObject*) { add_script_variable(VAR_X); });
  x4 = item(programs, "x4", "将Y添加为变量", [this](TObject*) { add_script_variable(VAR_Y); });
  N131 = item(programs, "N131", "将是否可见添加为变量", [this](TObject*) { add_script_variable(VAR_VISIBILITY); });
  item(programs, "N168", "程序浏览器", [this](TObject* s) { N168Click(s); });
  // The number tells edit_object_program which event is meant: 1 for moving and 2 for clicking.
  // Points and auxiliary objects share 1, so the method gets no hint from its argument as to which
  // item was used.
  N169 = item(programs, "N169", "点移动事件程序", [this](TObject*) { edit_object_program(1); });
  N170 = item(programs, "N170", "辅助器件移动事件程序", [this](TObject*) { edit_object_program(1); });
  N171 = item(programs, "N171", "辅助器件点击事件程序", [this](TObject*) { edit_object_program(2); });
  item(programs, "N172", "时钟事件程序", [this](TObject*) { edit_clock_program(); });
  // Runs whenever the menu opens, ahead of a choice from it, which makes it the place to bring the
  // items kept in members up to date.
  programs->OnClick = [this](TObject* s) { N88Click(s); };

  // The calculators and the reference lists, which read and change no page.
  N278 = item(bar, "N278", "数学工具");
  item(N278, "N283", "常数表", [this](TObject* s) { N283Click(s); });
  item(N278, "N284", "常用中学定理定律", [this](TObject* s) { N284Click(s); });
  item(N278, "N280", "排列组合阶乘的计算", [this](TObject* s) { N280Click(s); });
  item(N278, "N281", "等比等差数列的计算", [this](TObject* s) { N281Click(s); });
  item(N278, "N282", "矩阵的计算", [this](TObject* s) { N282Click(s); });
  item(N278, "N279", "线性方程组求解", [this](TObject* s) { N279Click(s); });

  TMenuItem* help = item(bar, "H1", "帮助");
  item(
      help, "H2", "使用帮助", [this](TObject* s) { H2Click(s); }, "F1");
  // Offered like 数学工具: the list of what changed from version to version.
  item(help, "N275", "升级记录", [this](TObject* s) { N275Click(s); });
  item(help, "N271", "-");
  item(help, "A2", "关于", [this](TObject* s) { A2Click(s); });
}

// Makes a flat button without placing it; the caller sets the bounds. The form owns the button and
// frees it, while parent is the control that displays it. The VCL raises an error when two
// components of one owner have the same name, so name must be new on the form. The caption doubles
// as the hint, which appears only because ShowHint is on.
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

void TForm1::ToolBarSeparator() {
  auto* bevel = new TBevel(this);
  // The counter rises before it is used and is shared by both tool bar builders, so no two
  // separators get the same name. Counting from 0, BuildToolBar's two would be ToolSeparator1 and
  // ToolSeparator2.
  bevel->Name = AnsiString("ToolSeparator") + IntToStr(++separators_);
  bevel->Parent = ToolBar1;
  // Separators and buttons alike are put at 0, 0, so their places in the row are settled
  // elsewhere; what counts here is the width of 6 and the height of 26, equal to the buttons'.
  bevel->SetBounds(0, 0, 6, 26);
}

TSpeedButton* TForm1::ToolBarButton(const char* name, const char* caption, TNotifyEvent click) {
  TSpeedButton* b = ToolButton(ToolBar1, name, caption, std::move(click));
  b->SetBounds(0, 0, 30, 26);  // two characters; wider captions set their own
  return b;
}

// Fills the start of the row. The run controls follow and BuildToolBarEnd closes it, so the three
// have to be built in that order. Most buttons here reuse the handlers of menu items, which keeps
// both ways to a command alike.
void TForm1::BuildToolBar() {
  auto sep = [this] { ToolBarSeparator(); };
  auto button = [this](const char* name, const char* caption, TNotifyEvent click) {
    return ToolBarButton(name, caption, std::move(click));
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
  auto sep = [this] { ToolBarSeparator(); };
  auto button = [this](const char* name, const char* caption, TNotifyEvent click) {
    return ToolBarButton(name, caption, std::move(click));
  };
  sep();
  SpeedButton18 = button("SpeedButton18", "标准曲线", [this](TObject* s) { SpeedButton18Click(s); });
  SpeedButton19 = button("SpeedButton19", "其他曲线", [this](TObject* s) { SpeedButton19Click(s); });
  // Four characters do not fit the default width of 30 that ToolBarButton has just set, so the
  // width is changed afterwards; the height stays 26.
  SpeedButton18->Width = SpeedButton19->Width = 56;
  sep();
  SpeedButton30 = button("SpeedButton30", "空心点", [this](TObject* s) { SpeedButton30Click(s); });
  SpeedButton26 = button("SpeedButton26", "细线", [this](TObject* s) { SpeedButton26Click(s); });
  SpeedButton25 = button("SpeedButton25", "颜色", [this](TObject* s) { ComboBox1Enter(s); });
  // The second caption has two characters and would fit in 30, but the wider button leaves room
  // for a longer style name.
  SpeedButton30->Width = SpeedButton26->Width = 56;
  sep();
  button("SpeedButton37", "帮助", [this](TObject* s) { H2Click(s); });
  sep();
  // Panel1 ends the bar: the clock and the zoom buttons. The clock keeps
  // its room while hidden, so nothing moves when it starts or grows.
  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->BevelOuter = bvNone;
  // Wide enough for the clock and two zoom buttons of 30. If kClockWidth were 100, the panel would
  // be 160 wide, with the buttons at 100 and 130.
  Panel1->SetBounds(0, 0, kClockWidth + 2 * 30, 26);
  Panel1->Parent = ToolBar1;
  // The label comes from the run panel, so run_panel must exist before this method is called.
  // Changing Parent moves only where the label is drawn: run_panel still reaches it through
  // Label1, and its owner stays the same.
  TLabel* clock = run_panel->Label1;
  clock->Parent = Panel1;
  // Must be off, or the label would resize itself to its text and lose the fixed width set next.
  clock->AutoSize = false;
  clock->SetBounds(0, 0, kClockWidth, 26);
  clock->Font->Name = "Arial";
  // In the VCL a negative Height gives the character height without internal leading, in pixels.
  // 21 pixels fit the 26 of the panel and come to about 16 points at 96 dpi (21 * 72 / 96 =
  // 15.75).
  clock->Font->Height = -21;
  clock->Font->Style = TFontStyles() << fsBold;
  clock->Font->Color = clNavy;
  // The braced list needs elements of one type. Each lambda has a type of its own, so both are
  // wrapped in TNotifyEvent; without that the two tuples would differ and the loop would not
  // compile.
  for (auto [name, caption, left, click] :
       {std::tuple{"SpeedButton35", "放大", kClockWidth, TNotifyEvent([this](TObject* s) { SpeedButton35Click(s); })},
        std::tuple{"SpeedButton36", "缩小", kClockWidth + 30,
                   TNotifyEvent([this](TObject* s) { SpeedButton36Click(s); })}}) {
    // Calls ToolButton directly because ToolBarButton would put the button on ToolBar1. With
    // Panel1 as parent, left is measured from the panel's edge, so the buttons stay beside the
    // clock wherever the panel stands.
    TSpeedButton* b = ToolButton(Panel1, name, caption, click);
    b->SetBounds(left, 0, 30, 26);
  }
}

}  // namespace geomsim

// The main window's menus, pop-up menus and tool bar, built from tables.
#include <cstring>
#include <utility>

#include "circsim/mainwindow/main_form.h"
#include "circsim/model/records.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"

namespace circsim {

namespace {

// The dial viewer's item shows a small pointer dial: a white face in a black
// rim, the red pointer leaning towards the scale's start (the magenta ground
// is clear on the menu).
void draw_dial_picture(TBitmap& b) {
  // The dial is drawn on a local bitmap and handed over whole at the end. GDI shapes leave out
  // their right and bottom edges, so the fill covers pixels 0 to 15 and the ellipse 1 to 14, which
  // keeps one pixel of clear magenta round the rim.
  TBitmap pic;
  pic.SetSize(16, 16);
  TCanvas* c = pic.Canvas;
  c->Brush->Color = clFuchsia;
  c->FillRect(TRect(0, 0, 16, 16));
  c->Pen->Color = clBlack;
  c->Brush->Color = clWhite;
  // Ellipse draws its rim with the pen and its face with the brush in one call, so both colours
  // have to be set before it.
  c->Ellipse(1, 1, 15, 15);
  c->Pen->Color = clRed;
  c->Pen->Width = 2;
  c->MoveTo(8, 10);
  c->LineTo(4, 5);
  c->Pen->Width = 1;
  c->Pen->Color = clBlack;
  c->Brush->Color = clBlack;
  // The hub covers pixels 7 to 9 across and 9 to 11 down, centred on (8, 10) where the pointer
  // starts. It is drawn after the pointer so that it hides the line's thick end.
  c->FillRect(TRect(7, 9, 10, 12));
  // Assign copies the picture into the caller's bitmap; the local one is destroyed on return, so
  // its address must not be kept.
  b.Assign(&pic);
}

}  // namespace

// Makes one tool bar button and returns it for the caller to keep in a field. The form is passed
// as owner and frees the button, so callers must not delete it. An empty click gives a button that
// does nothing when pressed.
TSpeedButton* TForm1::Button(const char* name, const char* hint, const char* caption, TNotifyEvent click) {
  auto* b = new TSpeedButton(this);
  b->Name = name;
  b->Parent = ToolBar1;
  b->Hint = hint;
  b->ShowHint = true;
  b->Flat = true;
  b->Layout = blGlyphTop;
  // The width test below counts bytes, not characters, so it relies on captions being compiled at
  // two bytes per Chinese character: "黑盒子" is 6 bytes and stays 38 wide, "导线样式" is 8 and gets 58.
  b->Caption = caption;
  // 38 wide, the glyph above the caption; a caption of four characters or
  // more ("导线样式", eight bytes of GBK) gets the width it needs to be read
  // whole.
  b->SetBounds(0, 0, std::strlen(caption) > 6 ? 58 : 38, ToolBar1->ButtonHeight);
  b->OnClick = std::move(click);
  return b;
}

// One row of a menu: its parent, the caption, the shortcut and the command.
struct MenuRow {
  // Where the new item's pointer is stored. It is the address of a form field, so later code can
  // reach the item by that field.
  TMenuItem** item;
  // The address of the parent's field, not its value: it is read when the loop reaches the row,
  // and the field must have been filled by then.
  TMenuItem** parent;
  const char* name;
  const char* caption;
  // Null means no shortcut; the loop then passes 0 instead of calling TextToShortCut.
  const char* shortcut;
  // Null leaves the item without a handler in the loop; N_board is such a row and gets its handler
  // at the end of BuildMenus.
  void (TForm1::*command)(TObject*);
};

// Fills the form's menu item fields, so MainMenu1 and PopupMenu1 must exist first. The top-level
// items come before the table because its rows hang under them, and the lines that tick, disable
// or hook up single items come after the loop that creates them.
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
      // The member pointer is copied out of the row because the rows array ends with this method,
      // while the handler lives as long as the menu item. Capturing r by reference would leave the
      // handler with a dangling row.
      auto command = r.command;
      (*r.item)->OnClick = [this, command](TObject* s) { (this->*command)(s); };
    }
  }
  // In VCL a parent item's OnClick runs when its submenu is about to open, so N31Click gets its
  // turn before the View items are seen.
  View1->OnClick = [this](TObject* s) { N31Click(s); };
  // The component menu: each item chooses its part tool, as the parts box does.
  static const struct {
    // Rows of one group must stand together: a submenu is begun whenever the group differs from
    // the row before, so a group split in two would appear twice.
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
    // The text is compared, not the pointers, since equal literals need not share an address. The
    // first row finds group_caption null and opens "电源"; the next five rows reuse it, and "普通电阻"
    // then opens "电阻".
    if (!group_caption || std::strcmp(group_caption, c.group) != 0) {
      group = NewItem(Parts1, c.group);
      group_caption = c.group;
    }
    // Each handler holds its own copy of the tool number, so it does not depend on the loop or the
    // table.
    const int tool = c.tool;
    NewItem(group, c.caption, [this, tool](TObject*) { select_tool(tool); });
  }
  N32->Checked = true;
  N74->Checked = true;
  // Before the first show there is no experiment to work on.
  for (TMenuItem* i : {Edit1, Parts1, View1, N_save, N_save_as, N_courseware}) i->Enabled = false;

  TMenuItem* pop = PopupMenu1->Items;
  // The dial viewer and its separator stand first, shown for pointer meters only.
  N73 = NewItem(
      pop, "查看指针表盘", [this](TObject* s) { N73Click(s); }, 0, "N73");
  // This needs N73 to exist already, as the picture goes straight into the item's own bitmap.
  draw_dial_picture(*N73->Bitmap);
  N72 = NewItem(pop, "-", {}, 0, "N72");
  NewItem(
      pop, "显示电流方向", [this](TObject* s) { SpeedButton3Click(s); }, 0, "P_current");
  NewItem(
      pop, "实物图/电学符号", [this](TObject* s) { SpeedButton7Click(s); }, 0, "P_symbols");
  NewItem(pop, "-", {}, 0, "P_sep1");
  // The pop-up repeats commands of the Edit menu under names of their own, P_copy beside N_copy,
  // because VCL refuses two components of the same name under one owner. Items whose state may
  // have to change are kept in fields.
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
  NewItem(pop, "-", {}, 0, "P_sep3");
  P_repair = NewItem(
      pop, "修复", [this](TObject* s) { RepairClick(s); }, 0, "P_repair");
  NewItem(
      pop, "画板", [this](TObject*) { open_board(40); }, 0, "P_board");
  // The table's command takes only the sender, so a call with an argument of its own cannot be a
  // row. The handler is set here, after the loop has created N_board.
  N_board->OnClick = [this](TObject*) { open_board(50); };
  PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
  // Opening the Edit menu runs the same handler as the pop-up, so a change to PopupMenu1Popup
  // affects both menus and it must cope with either sender.
  Edit1->OnClick = [this](TObject* s) { PopupMenu1Popup(s); };
}

// Creates the buttons first, then disables some and loads the glyphs. That order matters: both
// later loops copy the pointers out of the fields, so a button added to either list must be
// created above it.
void TForm1::BuildToolBar() {
  SpeedButton8 = Button("SpeedButton8", "新建实验", "新建", [this](TObject* s) { SpeedButton8Click(s); });
  SpeedButton9 = Button("SpeedButton9", "打开实验", "打开", [this](TObject* s) { SpeedButton9Click(s); });
  SpeedButton_save = Button("SpeedButton_save", "保存实验", "保存", [this](TObject* s) { SaveClick(s); });
  SpeedButton_print = Button("SpeedButton_print", "打印", "打印", [this](TObject* s) { N67Click(s); });
  SpeedButton_undo = Button("SpeedButton_undo", "撤销", "撤销", {});
  SpeedButton_redo = Button("SpeedButton_redo", "重做", "重做", {});
  // The experiment keeps no undo steps: the two buttons stand greyed.
  SpeedButton_undo->Enabled = SpeedButton_redo->Enabled = false;
  SpeedButton_copy = Button("SpeedButton_copy", "复制", "复制", [this](TObject* s) { N15Click(s); });
  SpeedButton_paste = Button("SpeedButton_paste", "粘贴", "粘贴", [this](TObject* s) { N17Click(s); });
  SpeedButton_delete = Button("SpeedButton_delete", "删除", "删除", [this](TObject* s) { DeleteClick(s); });
  SpeedButton_props = Button("SpeedButton_props", "属性", "属性", [this](TObject* s) { PropertiesClick(s); });
  SpeedButton_rotate = Button("SpeedButton_rotate", "翻转器件", "翻转", [this](TObject* s) { RotateClick(s); });
  SpeedButton_repair = Button("SpeedButton_repair", "修复损坏的器件", "修复", [this](TObject* s) { RepairClick(s); });
  SpeedButton_symbols =
      Button("SpeedButton_symbols", "实物图/符号图", "符号", [this](TObject* s) { SpeedButton7Click(s); });
  SpeedButton3 = Button("SpeedButton3", "显示电流方向", "电流", [this](TObject* s) { SpeedButton3Click(s); });
  // A group index other than 0 makes the button stay down when clicked. As it is the only one here
  // given group 3, AllowAllUp is what lets a second click release it.
  SpeedButton3->GroupIndex = 3;
  SpeedButton3->AllowAllUp = true;
  Shape1 = new TPanel(this);
  Shape1->Name = "Shape1";
  Shape1->Parent = ToolBar1;
  Shape1->Hint = "导线颜色";
  Shape1->ShowHint = true;
  Shape1->SetBounds(0, 0, 26, 26);
  Shape1->Color = 8404992;
  // A panel stands in for a button so that it can show a plain colour. The handler drops the mouse
  // button and position, so a release of any button over it has the same effect.
  Shape1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape1MouseUp(s); };
  SpeedButton_style =
      Button("SpeedButton_style", "直导线/弯曲导线", "导线样式", [this](TObject* s) { SpeedButton18Click(s); });
  // These four go through select_tool, as the items of the component menu do, with named constants
  // in place of table numbers.
  SpeedButton_note = Button("SpeedButton_note", "注释", "注释", [this](TObject*) { select_tool(TOOL_ANNOTATION); });
  SpeedButton_curve = Button("SpeedButton_curve", "曲线", "曲线", [this](TObject*) { select_tool(TOOL_CURVE); });
  SpeedButton_picture = Button("SpeedButton_picture", "图片", "图片", [this](TObject*) { select_tool(TOOL_PICTURE); });
  SpeedButton_box = Button("SpeedButton_box", "黑盒子", "黑盒子", [this](TObject*) { select_tool(TOOL_BLACK_BOX); });
  SpeedButton_magnifier = Button("SpeedButton_magnifier", "放大", "放大", [this](TObject* s) { SpeedButton6Click(s); });
  // The button is hidden but still created, so the disabling loop and the glyph table below can
  // use its field like the others.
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
  // The table holds bare file names; "new" becomes "\glyphs\new.bmp" under the program's folder.
  for (const auto& [button, file] : glyphs) {
    const AnsiString path = dir + "\\glyphs\\" + file + ".bmp";
    if (!FileExists(path)) continue;
    // The catch sits inside the loop so that one unreadable file costs only its own button's
    // picture and the remaining glyphs are still loaded.
    try {
      button->Glyph->LoadFromFile(path);
    } catch (const std::exception&) {
      // A load that failed may have left something in the glyph; a size of 0 by 0 makes sure
      // nothing is drawn above the caption.
      button->Glyph->SetSize(0, 0);  // the caption alone
    }
  }
}

}  // namespace circsim

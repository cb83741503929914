// The window's menu bar, context menus and tool bar, built from their
// tables; the commands of the hidden 网络 menu.
#include <cstdlib>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"
#include "reactsim/mainwindow/main_form.h"

namespace reactsim {

namespace {

using Handler = void (TForm1::*)(TObject*);

// One row of a menu table. Row order matters: BuildMenus hangs a level 1 row under the nearest
// level 0 row above it, so Menu_copy lands in Menu_edit. The level is not read for kPopupMenu,
// whose rows all go straight into PopupMenu1. The name is the one menu_named is asked for, so
// renaming a row such as N24 means changing the lookups in BuildMenus too. A null shortcut gives
// none, and a null handler leaves the item without a click action unless BuildMenus binds one
// later.
struct MenuEntry {
  int level;  // 0: a menu of the bar, 1: its item
  const char* name;
  const char* caption;
  const char* shortcut;
  Handler handler;
};

// The main menu; a head without a handler does nothing when it opens.
const MenuEntry kMainMenu[] = {
    {0, "Menu_file", "文件(&F)", nullptr, &TForm1::Menu_fileClick},
    {1, "Menu_new", "新建", nullptr, &TForm1::SpeedButton_newClick},
    {1, "Menu_open", "打开", nullptr, &TForm1::SpeedButton_openClick},
    {1, "N33", "浏览打开", nullptr, &TForm1::N33Click},
    {1, "Menu_save", "保存", "Ctrl+S", &TForm1::SpeedButton_saveClick},
    {1, "Menu_save_as", "另存为...", nullptr, &TForm1::Menu_save_asClick},
    {1, "Menu_save_to_picture", "另存为图片", nullptr, &TForm1::Menu_save_to_pictureClick},
    {1, "Menu_record", "输出动画", nullptr, &TForm1::Menu_recordClick},
    {1, "N27", "编译成可执行文件", nullptr, &TForm1::N27Click},
    {1, "N29", "生成网络课件", nullptr, &TForm1::N29Click},
    {1, "Menu_print_set", "打印设置", nullptr, &TForm1::Menu_print_setClick},
    {1, "Menu_print", "打印", nullptr, &TForm1::Menu_printClick},
    {1, "Menu_quit", "退出", nullptr, &TForm1::Menu_quitClick},
    {0, "Menu_edit", "编辑(&E)", nullptr, &TForm1::Menu_editClick},
    {1, "Menu_lab_set", "实验室设置", nullptr, &TForm1::Menu_lab_setClick},
    {1, "Menu_undo", "撤销", "Ctrl+Z", &TForm1::SpeedButton34Click},
    {1, "Menu_redo", "重做", "Ctrl+Y", &TForm1::SpeedButton35Click},
    {1, "Menu_copy", "复制", "Ctrl+C", &TForm1::Menu_copyClick},
    {1, "Menu_cut", "剪切", "Ctrl+X", &TForm1::Menu_cutClick},
    {1, "Menu_paste", "粘贴", "Ctrl+V", &TForm1::Menu_pasteClick},
    {1, "Menu_delete", "删除", "Del", &TForm1::Menu_deleteClick},
    {1, "Menu_property", "属性", "Ctrl+A", &TForm1::Menu_propertyClick},
    {1, "N36", "复制图片到剪贴版", nullptr, &TForm1::N36Click},
    {1, "Menu_set_ground_color", "设置底色", nullptr, &TForm1::Menu_set_ground_colorClick},
    {1, "N47", "画板", nullptr, &TForm1::N47Click},
    {0, "N22", "实验控制", nullptr, nullptr},
    {1, "N23", "运行实验", nullptr, &TForm1::SpeedButton19Click},
    {1, "N24", "停止实验", nullptr, &TForm1::SpeedButton20Click},
    {1, "N25", "暂停/继续", nullptr, nullptr},
    {0, "N19", "程序", nullptr, nullptr},
    {1, "N20", "变量编辑器", nullptr, &TForm1::N20Click},
    {1, "N21", "程序编辑器", nullptr, &TForm1::N21Click},
    {0, "Menu_tool", "工具(&T)", nullptr, &TForm1::Menu_toolClick},
    {1, "N31", "药品编辑器", nullptr, &TForm1::N31Click},
    {1, "N32", "方程式编辑器", nullptr, &TForm1::N32Click},
    {1, "Menu_calculator", "计算器", nullptr, &TForm1::Menu_calculatorClick},
    {0, "Menu_window", "窗口(&E)", nullptr, &TForm1::Menu_windowClick},
    {1, "Menu_tools_bar", "工具栏", nullptr, &TForm1::Menu_tools_barClick},
    {1, "Menu_vessel_bar", "器件箱", nullptr, &TForm1::Menu_vessel_barClick},
    {0, "Menu_help", "帮助(&H)", nullptr, nullptr},
    {1, "Menu_show_help", "帮助", "F1", &TForm1::Menu_show_helpClick},
    {1, "Menu_about", "关于Melkaron", nullptr, &TForm1::Menu_aboutClick},
    {0, "Menu_network", "网络(&N)", nullptr, nullptr},
    {1, "Menu_home_page", "访问软件主页", nullptr, &TForm1::Menu_home_pageClick},
    {1, "Menu_update_page", "软件最近更新", nullptr, &TForm1::Menu_update_pageClick},
    {1, "Menu_mail_to_work_group", "写信给项目组", nullptr, &TForm1::Menu_mail_to_work_groupClick},
};

// The workbench context menu.
const MenuEntry kPopupMenu[] = {
    {1, "N18", "倾倒", nullptr, &TForm1::N18Click},
    {1, "N45", "倒置", nullptr, &TForm1::N45Click},
    {1, "N15", "-", nullptr, nullptr},
    {1, "N11", "铁夹", nullptr, &TForm1::N11Click},
    {1, "N12", "铁圈", nullptr, &TForm1::N12Click},
    {1, "N14", "石棉网", nullptr, &TForm1::N14Click},
    {1, "N40", "滤纸", nullptr, &TForm1::N40Click},
    {1, "N39", "-", nullptr, nullptr},
    {1, "N10", "-", nullptr, nullptr},
    {1, "N9", "点燃酒精灯", nullptr, &TForm1::N9Click},
    {1, "N7", "-", nullptr, nullptr},
    {1, "N2", "橡皮塞", nullptr, &TForm1::N2Click},
    {1, "N44", "玻璃塞", nullptr, &TForm1::N44Click},
    {1, "N5", "玻璃片", nullptr, nullptr},
    {1, "N1", "-", nullptr, nullptr},
    {1, "N16", "添加药品", nullptr, &TForm1::N16Click},
    {1, "PopupMenu_copy", "复制", "Ctrl+C", &TForm1::Menu_copyClick},
    {1, "PopupMenu_cut", "剪切", "Ctrl+X", &TForm1::Menu_cutClick},
    {1, "PopupMenu_paste", "粘贴", "Ctrl+V", &TForm1::Menu_pasteClick},
    {1, "PopupMenu_delete", "删除 ", "Del", &TForm1::Menu_deleteClick},
    {1, "N61", "-", nullptr, nullptr},
    {1, "PopupMenu_property", "属性", nullptr, &TForm1::Menu_propertyClick},
    {1, "N46", "设置温度", nullptr, &TForm1::N46Click},
    {1, "N48", "-", nullptr, nullptr},
    {1, "Pop_board", "画板", nullptr, &TForm1::N47Click},
};

// The tool bar, left to right.
struct ToolEntry {
  // The form's field that receives the finished button; it lets other code reach the button as
  // SpeedButton21, for example, without a search by name.
  TSpeedButton* TForm1::*member;
  // Serves twice, as the component name and as the base name of the glyph file, so a renamed
  // button needs its bitmap renamed as well.
  const char* name;
  const char* caption;
  const char* hint;
  Handler handler;
  bool separator_before;
};
// The buttons are created in this order. The 17 buttons of 38 pixels and the 5 separators of 6
// come to 646 + 30 = 676 pixels; dock_tool_bar adds up such widths when it sizes the floating
// window, so a new row widens that window by itself.
const ToolEntry kToolBar[] = {
    {&TForm1::SpeedButton_new, "SpeedButton_new", "新建", "新建实验", &TForm1::SpeedButton_newClick, false},
    {&TForm1::SpeedButton_open, "SpeedButton_open", "打开", "打开实验", &TForm1::SpeedButton_openClick, false},
    {&TForm1::SpeedButton_save, "SpeedButton_save", "保存", "保存实验", &TForm1::SpeedButton_saveClick, false},
    {&TForm1::SpeedButton_print, "SpeedButton_print", "打印", "打印", &TForm1::Menu_printClick, false},
    {&TForm1::SpeedButton34, "SpeedButton34", "撤销", "撤消", &TForm1::SpeedButton34Click, true},
    {&TForm1::SpeedButton35, "SpeedButton35", "重做", "重做", &TForm1::SpeedButton35Click, false},
    {&TForm1::SpeedButton37, "SpeedButton37", "复制", "复制", &TForm1::Menu_copyClick, true},
    {&TForm1::SpeedButton53, "SpeedButton53", "粘贴", "粘贴", &TForm1::Menu_pasteClick, false},
    {&TForm1::SpeedButton54, "SpeedButton54", "删除", "删除", &TForm1::Menu_deleteClick, false},
    {&TForm1::SpeedButton55, "SpeedButton55", "属性", "属性", &TForm1::Menu_propertyClick, false},
    {&TForm1::SpeedButton19, "SpeedButton19", "运行", "运行", &TForm1::SpeedButton19Click, true},
    {&TForm1::SpeedButton20, "SpeedButton20", "停止", "停止", &TForm1::SpeedButton20Click, false},
    {&TForm1::SpeedButton21, "SpeedButton21", "暂停", "暂停", &TForm1::SpeedButton21Click, false},
    {&TForm1::SpeedButton28, "SpeedButton28", "放大", "放大", &TForm1::SpeedButton28Click, true},
    {&TForm1::SpeedButton29, "SpeedButton29", "缩小", "缩小", &TForm1::SpeedButton29Click, false},
    {&TForm1::SpeedButton57, "SpeedButton57", "移动", "屏幕移动", &TForm1::SpeedButton57Click, false},
    {&TForm1::SpeedButton56, "SpeedButton56", "帮助", "帮助", &TForm1::Menu_show_helpClick, true},
};

// No separator is put between the parts, so ProgramFolder() has to end with one. SpeedButton_new
// gives res/tool/SpeedButton_new.bmp below that folder.
AnsiString tool_glyph_file(const char* name) { return ProgramFolder() + "res/tool/" + name + ".bmp"; }

}  // namespace

// Gives one path for each row of kToolBar, in bar order, without checking that the file exists;
// BuildToolBar makes that check itself.
std::vector<AnsiString> tool_glyph_files() {
  std::vector<AnsiString> files;
  for (const ToolEntry& t : kToolBar) files.push_back(tool_glyph_file(t.name));
  return files;
}

// Needs MainMenu1, PopupMenu1 and PopupMenu2 to exist already. The tool buttons need not:
// SpeedButton21 is touched only when the pause item is clicked.
void TForm1::BuildMenus() {
  TMenuItem* bar = MainMenu1->Items;
  TMenuItem* menu = nullptr;
  auto add = [this](TMenuItem* parent, const MenuEntry& m) {
    TMenuItem* item = NewItem(parent, m.caption, {}, m.shortcut ? TextToShortCut(m.shortcut) : 0, m.name);
    if (m.handler) {
      // The member pointer is copied into the closure, which stays with the item and calls it on
      // this form with the sender passed through.
      const Handler h = m.handler;
      item->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    }
    // Items made through this lambda are recorded in items_; the two entries of PopupMenu2 below
    // are made directly and are not added here.
    items_.push_back(item);
    return item;
  };
  for (const MenuEntry& m : kMainMenu) {
    // The variable menu keeps the latest head, so the table has to begin with a level 0 row;
    // otherwise the first item would get a null parent.
    if (m.level == 0) menu = add(bar, m);
    else add(menu, m);
  }
  for (const MenuEntry& m : kPopupMenu) add(PopupMenu1->Items, m);
  NewItem(PopupMenu2->Items, "复制图片到剪贴版", {}, 0, "N37")->OnClick = [this](TObject* s) { N36Click(s); };
  NewItem(PopupMenu2->Items, "保存为图片", {}, 0, "N38")->OnClick = [this](TObject* s) { N38Click(s); };
  PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
  // The pause item works the latching button.
  if (TMenuItem* pause = menu_named("N25"))
    pause->OnClick = [this](TObject* s) {
      SpeedButton21->Down = !SpeedButton21->Down;
      SpeedButton21Click(s);
    };
  // Stop and pause start disabled, in step with SpeedButton20 and SpeedButton21 at the end of
  // BuildToolBar.
  menu_named("N24")->Enabled = false;
  menu_named("N25")->Enabled = false;
  menu_named("N5")->Visible = false;            // 玻璃片: never shown
  menu_named("Menu_network")->Visible = false;  // 网络: kept hidden
}

// Needs the Tool panel to exist. Every button and bevel is given the corner 0,0, so SetBounds
// settles only their size here; their sequence comes from the order of creation.
void TForm1::BuildToolBar() {
  for (const ToolEntry& t : kToolBar) {
    if (t.separator_before) {
      auto* bevel = new TBevel(this);
      // Component names must be unique within their owner, so a running counter numbers the
      // bevels.
      bevel->Name = AnsiString("ToolSeparator") + IntToStr(++separators_);
      bevel->Parent = Tool;
      bevel->SetBounds(0, 0, 6, 38);
    }
    auto* b = new TSpeedButton(this);
    b->Name = t.name;
    b->Parent = Tool;
    b->Caption = t.caption;
    b->Hint = t.hint;
    b->ShowHint = true;
    b->Flat = true;
    b->Layout = blGlyphTop;
    b->SetBounds(0, 0, 38, 38);
    const AnsiString glyph = tool_glyph_file(t.name);
    // A missing bitmap is passed over quietly, and a failed load is caught below, so neither one
    // stops the remaining buttons from being built.
    if (FileExists(glyph)) {
      try {
        b->Glyph->LoadFromFile(glyph);
        b->GlyphChanged();
      } catch (const std::exception&) {
        // An unreadable glyph: the caption alone shows.
      }
    }
    if (t.handler) {
      const Handler h = t.handler;
      b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    }
    // From here on the field points to the button. The settings after the loop use these fields,
    // so they cannot move ahead of it.
    this->*t.member = b;
  }
  // A nonzero GroupIndex makes a speed button latch. Pause and screen move have separate groups,
  // so pressing one does not release the other, and AllowAllUp lets a second click release a
  // button that is alone in its group.
  SpeedButton21->GroupIndex = 1;
  SpeedButton21->AllowAllUp = true;
  SpeedButton57->GroupIndex = 2;
  SpeedButton57->AllowAllUp = true;
  // Undo, redo, stop and pause begin disabled; the other buttons keep their default state.
  for (TSpeedButton* b : {SpeedButton34, SpeedButton35, SpeedButton20, SpeedButton21}) b->Enabled = false;
}

namespace {

// The addresses are settings: REACTSIM_HOME_PAGE (the laboratory's page) and
// REACTSIM_MAIL_ADDRESS (the project group's mail address).
AnsiString setting(const char* name, const char* fallback) {
  // A variable that is unset or set to an empty string gives the fallback. The text is copied into
  // an AnsiString, because the storage behind getenv belongs to the environment.
  const char* v = std::getenv(name);
  return v && *v ? AnsiString(v) : AnsiString(fallback);
}

}  // namespace

void TForm1::Menu_home_pageClick(TObject*) {
  // The temporary string returned by setting() lives until the whole call has ended, so the
  // pointer from c_str() stays valid while ShellExecute uses it.
  ShellExecute(nullptr, "open", setting("REACTSIM_HOME_PAGE", "http://127.0.0.1/").c_str(), nullptr, nullptr,
               SW_SHOWNORMAL);
}

// Both commands open the same page, so REACTSIM_HOME_PAGE governs this one too.
void TForm1::Menu_update_pageClick(TObject* s) { Menu_home_pageClick(s); }

void TForm1::Menu_mail_to_work_groupClick(TObject*) {
  // The mailto: prefix makes the shell hand the address to the user's mail program; the setting
  // itself must hold the bare address.
  const AnsiString to = "mailto:" + setting("REACTSIM_MAIL_ADDRESS", "lab@127.0.0.1");
  ShellExecute(nullptr, "open", to.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace reactsim

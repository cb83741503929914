#include "mechsim/mainwindow/main_form.h"

#include <cstring>

namespace mechsim {

char command_line_buffer[kCommandLineSize] = {};
TForm1* Form1 = nullptr;

bool set_command_line(const char* text) {
  command_line_buffer[0] = '\0';
  if (!text) return true;
  const std::size_t n = std::strlen(text);
  if (n >= static_cast<std::size_t>(kCommandLineSize)) return false;
  std::memcpy(command_line_buffer, text, n + 1);
  return true;
}

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  Name = "Form1";
  Caption = "Kestavon";
  SetBounds(0, 0, 800, 600);

  MainMenu1 = new TMainMenu(this);
  MainMenu1->Name = "MainMenu1";
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  BuildMenus();

  ToolBar = new TToolBar(this);
  ToolBar->Name = "ToolBar";
  ToolBar->Parent = this;
  ToolBar->Height = 42;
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

  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  DoCreate();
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
  N6->OnClick = [this](TObject* s) { N6Click(s); };

  N7 = Item(bar, "N7", "编辑");
  N8 = Item(N7, "N8", "实验设置");
  N9 = Item(N7, "N9", "创建");
  Item(N9, "N12", "运动对象");
  Item(N9, "N42", "滑块");
  Item(N9, "N83", "平板");
  Item(N9, "N84", "斜面");
  TMenuItem* electric = Item(N9, "N20", "电场");
  Item(electric, "N21", "点电荷电场");
  Item(electric, "N22", "匀强电场");
  Item(N9, "N14", "匀强磁场");
  Item(N9, "N15", "万有引力场");
  Item(N9, "N16", "阻尼介质");
  TMenuItem* string = Item(N9, "N17", "轻质细绳");
  Item(string, "N18", "悬挂型");
  Item(string, "N36", "连接型");
  TMenuItem* rod = Item(N9, "N38", "刚体连杆");
  Item(rod, "N40", "悬挂型");
  Item(rod, "N41", "连接型");
  TMenuItem* spring = Item(N9, "N19", "弹簧");
  Item(spring, "N24", "悬挂型");
  Item(spring, "N25", "连接型");
  TMenuItem* track = Item(N9, "N11", "轨道");
  Item(track, "N26", "直线型");
  Item(track, "N27", "圆弧型");
  Item(N9, "N82", "辅助点");
  Item(N9, "N58", "行注释");
  Item(N9, "N75", "段落注解");
  N29 = Item(N7, "N29", "调整参数");
  N65 = Item(N7, "N65", "复制", TextToShortCut("Ctrl+C"));
  N66 = Item(N7, "N66", "剪切", TextToShortCut("Ctrl+X"));
  N67 = Item(N7, "N67", "粘贴", TextToShortCut("Ctrl+V"));
  N68 = Item(N7, "N68", "删除", TextToShortCut("Del"));
  N69 = Item(N7, "N69", "属性", TextToShortCut("Ctrl+A"));
  N80 = Item(N7, "N80", "设置底色");
  N31 = Item(N7, "N31", "放置底图");
  N32 = Item(N7, "N32", "清除底图");
  N98 = Item(N7, "N98", "等势面");
  N99 = Item(N7, "N99", "电力线");
  N97 = Item(N7, "N97", "画布");

  N70 = Item(bar, "N70", "度量");
  N71 = Item(N70, "N71", "运动对象的参数");
  N79 = Item(N70, "N79", "辅助点参数");
  N72 = Item(N70, "N72", "距离");
  N73 = Item(N70, "N73", "角度(°)");
  N71->Visible = false;
  N79->Visible = false;

  N76 = Item(bar, "N76", "程序");
  N77 = Item(N76, "N77", "变量编辑器");
  N78 = Item(N76, "N78", "程序编辑器");

  N34 = Item(bar, "N34", "运行");
  N45 = Item(N34, "N45", "运行实验");
  N43 = Item(N34, "N43", "停止实验");
  N44 = Item(N34, "N44", "暂停/继续");
  N37 = Item(N34, "N37", "实时数据输出设置");
  N39 = Item(N34, "N39", "实验数据曲线");
  N23 = Item(N34, "N23", "查看闪照时刻实验数据");
  N39->Visible = false;

  N92 = Item(bar, "N92", "视图");
  N93 = Item(N92, "N93", "工具栏");
  N94 = Item(N92, "N94", "器件箱");
  N49 = Item(N92, "N49", "状态栏");
  N96 = Item(N92, "N96", "在工具栏上显示提示信息");
  N93->Checked = true;
  N49->Checked = true;
  N96->Checked = true;
  N96->Visible = false;

  N52 = Item(bar, "N52", "帮助");
  N54 = Item(N52, "N54", "帮助");
  N_talk = Item(N52, "N_talk", "我要交流");
  N35 = Item(N52, "N35", "传感器与物理教学");
  N56 = Item(N52, "N56", "关于Kestavon");
  N_talk->Visible = false;
  N35->Visible = false;

  // At start no experiment is open: its commands wait for one.
  for (TMenuItem* i : {N4, N5, N86, N46, N28, N88, N89, N7, N70, N76, N34}) i->Enabled = false;

  TMenuItem* pop = PopupMenu1->Items;
  Item(pop, "N50", "复制");
  Item(pop, "N53", "剪切");
  Item(pop, "N51", "粘贴");
  Item(pop, "N62", "删除 ");
  Item(pop, "N60", "-");
  Item(pop, "N63", "属性");
  Item(pop, "N64", "-");
  Item(pop, "NPal", "画布");
}

void TForm1::N6Click(TObject*) { Close(); }

void TForm1::FormClose(TObject*, TCloseAction&) {
  // The platform ends the program when its main window closes.
}

}  // namespace mechsim

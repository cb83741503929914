// The menus as the user reads them: each menu of the main window, opened on
// a fresh window, lists its commands in the order, with the separators,
// captions and shortcuts the program gives them; hidden items stand in
// brackets. The canvas's context menu likewise, made and opened by the
// first right click, and the pop-ups of the two style buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/tests/main_window_fixture.h"
#include "platform/lang/translate.h"
#include "platform/testing/input.h"

namespace geomsim {
namespace {

// "caption" or "caption|shortcut"; "[caption]" when the item is hidden.
std::vector<std::string> entries(TMenuItem* menu) {
  std::vector<std::string> out;
  for (int i = 0; i < menu->GetCount(); ++i) {
    const TMenuItem* it = menu->Items(i);
    std::string e = it->GetCaption().str();
    // Only the item's own flag counts, and separators go through the same rule: a shown one reads
    // "-", a hidden one "[-]". Comparing the lists therefore checks order, captions and visibility
    // at once.
    if (!it->Visible) e = "[" + e + "]";
    out.push_back(e);
  }
  return out;
}

// One row of the table. The entries must match the whole menu, so an added, missing or moved item
// fails the test. Shortcuts are compared only for the captions listed with one; a shortcut on
// another item goes unnoticed.
struct Expected {
  const char* menu;  // "" for the menu bar
  std::vector<std::string> entries;
  // Pairs of a caption, spelled exactly as in entries, and the key text that TextToShortCut turns
  // into the item's value. The empty default lets rows without shortcuts leave the field out.
  std::vector<std::pair<const char*, const char*>> shortcuts = {};
};

class MainWindowMenuLayout : public MainWindowFixture {};

TEST_F(MainWindowMenuLayout, EveryMenuListsItsCommandsInOrder) {
  const Expected expected[] = {
      {"",
       {"文件(&F)", "编辑(&E)", "显示(&X)", "视图(&V)", "作图(&C)", "变换", "度量", "程序", "运行", "数学工具",
        "帮助"}},
      {"文件(&F)",
       {"新建项目(&N)...",
        "项目页设置",
        "打开(&O)...",
        "浏览打开...",
        "重新打开(&R)",
        "保存(&S)",
        "另存为(&A)...",
        "保存为图片...",
        "定义为作图插件的起始器件",
        "保存为作图插件",
        "-",
        "输出为网络课件...",
        "-",
        "开始录制",
        "结束录制",
        "打开录制文件...",
        "-",
        "打印设置",
        "打印",
        "退出(&X)"},
       {{"新建项目(&N)...", "Ctrl+N"}, {"打开(&O)...", "Ctrl+O"}, {"保存(&S)", "Ctrl+S"}}},
      {"编辑(&E)",
       {"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除(&D)", "属性(&T)...", "全部选择", "选择父母",
        "选择子女", "选择后代", "自动按钮", "背景设置", "界面风格", "画板"},
       {{"撤消(&U)", "Ctrl+Z"},
        {"重做(&R)", "Ctrl+Alt+Z"},
        {"剪切(&T)", "Ctrl+X"},
        {"复制(&C)", "Ctrl+C"},
        {"粘贴(&P)", "Ctrl+V"},
        {"删除(&D)", "Del"}}},
      {"自动按钮", {"显示/隐藏", "移动", "自由移动", "动画", "组合", "同时动", "链接", "[恢复原状]"}},
      {"显示(&X)",
       {"颜色",
        "线型",
        "字体",
        "对齐",
        "隐藏",
        "显示所有",
        "显示标签",
        "隐藏标签",
        "显示所有标签",
        "隐藏所有标签",
        "标签字体设置",
        "显示起始箭头",
        "隐藏起始箭头",
        "显示终止箭头",
        "隐藏终止箭头",
        "显示所有起始箭头",
        "隐藏所有终止箭头",
        "显示坐标系",
        "显示网格",
        "坐标系类型"},
       {{"隐藏", "Ctrl+H"}}},
      {"线型", {"细线", "粗线2", "粗线3", "粗线4", "虚线(点)", "虚线(划)", "点划线"}},
      {"对齐", {"左对齐", "右对齐", "上对齐", "下对齐"}},
      {"坐标系类型", {"方型坐标系", "矩形坐标系", "极坐标系"}},
      {"视图(&V)", {"工具栏(&T)", "器件箱", "状态栏(&S)", "[全屏显示(&F)]", "选中管理器", "隐藏管理器"}},
      {"作图(&C)",
       {"描点",   "束缚",     "脱离",     "中点",     "交点",         "跟踪点",       "跟踪线",       "点的轨迹",
        "线段",   "射线",     "直线",     "圆",       "垂线",         "角平分线",     "平行线",       "过三点的圆弧",
        "圆上弧", "填充区域", "填充扇形", "填充弓形", "填充曲线内部", "绘制标准函数", "绘制其他函数", "求导",
        "积分",   "迭代",     "捆绑到点", "作图过程", "扫描交点",     "[点旋转]",     "[点缩放]"},
       {{"中点", "Ctrl+M"}, {"交点", "Ctrl+I"}, {"垂线", "Ctrl+P"}}},
      {"变换",
       {"标记向量", "取消向量", "平移", "标记中心", "取消中心", "旋转", "缩放", "标记镜面", "取消镜面", "镜像"}},
      {"度量",
       {"长度", "斜率", "距离", "半径", "圆周长", "圆面积", "周长", "面积", "角度", "弧度", "弧度角", "弧长", "X坐标",
        "Y坐标", "ρ坐标", "θ坐标", "计算…"}},
      {"程序",
       {"变量编辑器", "将X添加为变量", "将Y添加为变量", "将是否可见添加为变量", "程序浏览器", "点移动事件程序",
        "辅助器件移动事件程序", "辅助器件点击事件程序", "时钟事件程序"}},
      {"运行",
       {"开始", "停止", "启动时钟", "暂停时钟", "停止时钟", "时钟速度控制", "时钟单步模式", "时钟单步进行"},
       {{"开始", "F9"},
        {"停止", "F12"},
        {"启动时钟", "F10"},
        {"暂停时钟", "F11"},
        {"停止时钟", "F8"},
        {"时钟单步进行", "F7"}}},
      {"数学工具",
       {"常数表", "常用中学定理定律", "排列组合阶乘的计算", "等比等差数列的计算", "矩阵的计算", "线性方程组求解"}},
      {"帮助", {"使用帮助", "[交流与反馈]", "升级记录", "关于"}, {{"使用帮助", "F1"}}},
  };
  TMenuItem* bar = f->MainMenu1->Items;
  // Looks for a submenu by its exact caption, accelerator mark included, so "文件(&F)" is found and
  // "文件" is not. The children of a menu are compared before any of them is searched deeper. Asking
  // for at least one child passes over a plain command with the same caption; nullptr means no
  // such submenu.
  auto find = [](TMenuItem* root, const std::string& caption) -> TMenuItem* {
    std::vector<TMenuItem*> todo{root};
    while (!todo.empty()) {
      TMenuItem* m = todo.back();
      todo.pop_back();
      for (int i = 0; i < m->GetCount(); ++i) {
        if (m->Items(i)->GetCaption().str() == caption && m->Items(i)->GetCount() > 0) return m->Items(i);
        todo.push_back(m->Items(i));
      }
    }
    return nullptr;
  };
  for (const Expected& e : expected) {
    // An empty name stands for the bar itself, which is no item that find could return.
    TMenuItem* menu = *e.menu ? find(bar, e.menu) : bar;
    ASSERT_NE(menu, nullptr) << e.menu;
    // The click runs the menu's opening handler, which may change what is shown, so the entries
    // are read only afterwards. The bar is not opened and is read as it stands.
    if (menu != bar) menu->Click();  // opened as the user opens it
    EXPECT_EQ(entries(menu), e.entries) << e.menu;
    for (const auto& [caption, keys] : e.shortcuts) {
      // The item is looked up by caption rather than by place, so a wrong order is reported by the
      // comparison above and does not also upset the shortcuts. If a caption stood twice in a
      // menu, the last one would be taken.
      const TMenuItem* it = nullptr;
      for (int i = 0; i < menu->GetCount(); ++i)
        if (menu->Items(i)->GetCaption().str() == caption) it = menu->Items(i);
      ASSERT_NE(it, nullptr) << caption;
      EXPECT_EQ(it->ShortCut, TextToShortCut(keys)) << caption;
    }
  }
}

TEST_F(MainWindowMenuLayout, TheCanvasMenuListsItsCommandsInOrder) {
  // Made by the first right click, not with the window.
  EXPECT_EQ(f->PopupMenu1.if_made(), nullptr);
  seam::MousePress(f->Image1, 300, 200, mbRight);
  seam::MouseRelease(f->Image1, 300, 200, mbRight);
  // if_made is asked before the menu is used through the arrow, so a right click that made no menu
  // stops the test here.
  ASSERT_NE(f->PopupMenu1.if_made(), nullptr);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), 1);
  TMenuItem* root = f->PopupMenu1->Items;
  EXPECT_EQ(entries(root),
            (std::vector<std::string>{"属性", "复制", "粘贴", "删除", "作图", "变换", "度量", "自动按钮", "颜色",
                                      "线型", "隐藏选中对象", "显示所有对象", "显示标签", "隐藏标签", "画板"}));
  // With nothing selected its 作图 shows only the commands that need no
  // selection; the group separators never show.
  TMenuItem* build = menu_item(root, "N60");
  // The entries are compared after the click because it is the opening handler that hides what the
  // empty selection cannot serve.
  ASSERT_NE(build, nullptr);
  build->Click();
  EXPECT_EQ(entries(build),
            (std::vector<std::string>{
                "描点",         "[束缚]",       "[脱离]",     "[中点]",         "[交点]",     "[跟踪点]",   "[跟踪线]",
                "[点的轨迹]",   "[-]",          "[线段]",     "[射线]",         "[直线]",     "[圆]",       "[-]",
                "[垂线]",       "[平行线]",     "[角平分线]", "[过三点的弧]",   "[圆上弧]",   "[填充区域]", "[-]",
                "[填充扇形]",   "[填充弓形]",   "[-]",        "[填充曲线内部]", "[曲线求导]", "[曲线积分]", "[迭代]",
                "绘制标准函数", "绘制其他曲线", "作图过程"}));
  TMenuItem* measure = menu_item(root, "N70");
  ASSERT_NE(measure, nullptr);
  measure->Click();
  // The expected list starts as 23 hidden separators, and the names then overwrite their own
  // places. The 16 names leave the separators at 2, 4, 8, 11, 14, 17 and 19. For i = 2, for
  // example, "距离" goes to place 3 as "[距离]".
  std::vector<std::string> measures(23, "[-]");
  const char* const names[] = {"长度", "斜率", "距离",   "半径", "圆周长", "圆面积", "周长",  "面积",
                               "角度", "弧度", "弧度角", "弧长", "X坐标",  "Y坐标",  "ρ坐标", "θ坐标"};
  const int at[] = {0, 1, 3, 5, 6, 7, 9, 10, 12, 13, 15, 16, 18, 20, 21, 22};
  for (int i = 0; i < 16; ++i) measures[at[i]] = std::string("[") + names[i] + "]";
  // The calculation needs no selection, so it follows as entry 24, without brackets.
  measures.push_back("计算…");
  EXPECT_EQ(entries(measure), measures);
  // Its 线型 writes the dotted style with full-width brackets, unlike the
  // 显示 menu and the style button, and chooses that style.
  TMenuItem* styles = menu_item(root, "N246");
  ASSERT_NE(styles, nullptr);
  EXPECT_EQ(entries(styles),
            (std::vector<std::string>{"细线", "粗线2", "粗线3", "粗线4", "虚线（点）", "虚线(划)", "点划线"}));
  // Places count from 0 and styles from 1 here: place 4 is the fifth entry, "虚线（点）", and choosing
  // it must give style 5. The differing brackets in the caption must not matter to the choice.
  open_and_choose(styles->Items(4));
  EXPECT_EQ(f->world->current_line_style, 5);
}

// Under a language file the context menu comes up translated like the rest
// of the window, its clipboard items too.
class MainWindowMenuLayoutTranslated : public MainWindowFixture {
protected:
  // The dictionary is made active before the fixture sets up and dropped only after it has torn
  // down, so it covers the whole life of the window. It names the form in brackets and then gives
  // item.Caption=text lines, for two items only.
  void SetUp() override {
    lang::SetActive(lang::Dictionary::FromBytes("[TForm1]\nN58.Caption=Properties\nN56.Caption=Copy\n"));
    MainWindowFixture::SetUp();
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    // The active dictionary outlasts a single test, so it is reset here; otherwise later tests
    // would read their captions in this language.
    lang::ResetActive();
  }
};

TEST_F(MainWindowMenuLayoutTranslated, TheCanvasMenuComesUpInTheLanguage) {
  seam::MousePress(f->Image1, 300, 200, mbRight);
  seam::MouseRelease(f->Image1, 300, 200, mbRight);
  const std::vector<std::string> all = entries(f->PopupMenu1->Items);
  // Stops the test before begin() + 3 could run past the end of a shorter list.
  ASSERT_GE(all.size(), 3u);
  // The first two captions come from the dictionary. The third item has no line in it and keeps
  // its own caption, so a partial language file leaves no blank entries.
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 3),
            (std::vector<std::string>{"Properties", "Copy", "粘贴"}));
}

TEST_F(MainWindowMenuLayout, TheStyleButtonsPopUpTheirStyles) {
  // An ordinary left click on the button opens the menu, unlike the canvas, which needs the right
  // button. The count of 1 shows that the click opened it exactly once.
  seam::MouseClick(f->SpeedButton26, 5, 5);
  EXPECT_EQ(f->LineStylePopupMenu1->PopupCount(), 1);
  EXPECT_EQ(entries(f->LineStylePopupMenu1->Items),
            (std::vector<std::string>{"细线", "粗线2", "粗线3", "粗线4", "虚线(点)", "虚线(划)", "点划线"}));
  seam::MouseClick(f->SpeedButton30, 5, 5);
  EXPECT_EQ(f->DotStylePopupMenu->PopupCount(), 1);
  EXPECT_EQ(entries(f->DotStylePopupMenu->Items), (std::vector<std::string>{"空心点", "实心点"}));
}

}  // namespace
}  // namespace geomsim

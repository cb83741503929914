// What keeps a teacher's work when something goes wrong on the way, and
// the keyboard in the dialogs used most: a library file that cannot be
// shown leaves the document on show as it was, under its own name; Tab goes
// through the settings dialog as it is laid out.
#include <fstream>
#include <functional>
#include <limits>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/settings_form.h"
#include "molecule/tests/window_fixture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace molecule::test {
namespace {

std::string document_of(const TForm1& w) { return document_text(*w.world, w.settings, w.scene, w.structures); }

// A library file refused (by the dialog, which stays open until 取消, or
// when it is read) shows nothing of it: the molecule on show keeps its
// name in the title, and 保存 writes it there without asking for a name.
TEST(MainWindowWorkKept, ALibraryFileRefusedKeepsTheDocumentAndItsName) {
  struct Case {
    const char* what;
    const char* file;
  };
  const Case cases[] = {
      {"no library file", "这不是结构文件\n"},
      {"cut after its first lines", "2107\ndiamond\n8\n4\n0.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramCopy folder("library-refused");
    put(folder.on_disk("res/3d model/坏的.txt"), c.file);
    auto w = main_window();
    build_ethane(*w);
    save_as(*w, folder.at("乙烷.mzd"));
    const std::string saved = bytes_of(folder.on_disk("乙烷.mzd"));
    const std::string caption = AnsiString(w->Caption).c_str();
    ASSERT_NE(caption.find("乙烷.mzd"), std::string::npos);

    seam::MessageBoxResponder boxes;
    seam::ModalDriver driver([](TForm& form) {
      if (auto* d = dynamic_cast<TForm8*>(&form)) {
        d->FileListBox1->SetSelected(0, true);
        seam::MouseClick(d->Button1, 5, 5);                     // 确定
        if (!d->Confirmed) seam::MouseClick(d->Button2, 5, 5);  // 取消, once the file is refused
      }
    });
    seam::ChooseMenuItem(menu(*w, "N20"));  // 显示已有结构
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_STREQ(boxes.Last().text.c_str(), "文件的格式不正确，无法打开");
    EXPECT_TRUE(document_of(*w) == saved);
    EXPECT_EQ(w->DocumentPath.str(), folder.at("乙烷.mzd").str());
    EXPECT_STREQ(AnsiString(w->Caption).c_str(), caption.c_str());

    // The next edit is saved over the document's own file.
    ASSERT_TRUE(pick_hydrogen(*w, 0, 1));
    seam::MouseClick(w->SpeedButton3, 5, 5);  // -CH3: propane
    ASSERT_EQ(w->world->Molecules[0].RowCount, 3);
    seam::DialogResponder dialogs;
    seam::PressKey(w.get(), 'S', ssCtrl);  // 保存
    EXPECT_EQ(dialogs.Requests().size(), 0u);
    EXPECT_TRUE(bytes_of(folder.on_disk("乙烷.mzd")) == document_of(*w));
    EXPECT_EQ(w->ChangeCount, 0);
  }
}

// A file far larger than any document (a copy gone wrong, a disk image
// renamed) is refused before it is read, by 打开 and on the command line:
// the message says why, and the molecule on show stays under its name.
TEST(MainWindowWorkKept, AFileLargerThanAnyDocumentIsRefusedUnread) {
  ProgramCopy folder("too-large");
  {
    // 100 MB of nothing, made without writing it (a sparse file).
    std::ofstream(folder.on_disk("大.mzd"), std::ios::binary) << "2107\r\n";
    fs::resize_file(folder.on_disk("大.mzd"), std::uintmax_t(100) << 20);
  }
  auto w = main_window();
  build_ethane(*w);
  save_as(*w, folder.at("乙烷.mzd"));
  const std::string saved = document_of(*w);
  {
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("大.mzd"));
    seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().text.str().find("文件太大"), std::string::npos) << boxes.Last().text.c_str();
    EXPECT_NE(boxes.Last().text.str().find("大.mzd"), std::string::npos);
    EXPECT_TRUE(document_of(*w) == saved);
    EXPECT_EQ(w->DocumentPath.str(), folder.at("乙烷.mzd").str());
  }
  w.reset();
  ASSERT_TRUE(set_command_line(folder.at("大.mzd").c_str()));
  seam::MessageBoxResponder boxes;
  auto again = main_window();
  again->Show();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("文件太大"), std::string::npos) << boxes.Last().text.c_str();
  EXPECT_TRUE(again->DocumentPath.IsEmpty());
  EXPECT_EQ(molecules(*again), 0);
}

// A document holding the largest float (here the view's turn about x) is
// saved with 15 digits, which round it up past the float's range: it opens
// again as the float it was, so what was saved is never a file the program
// refuses.
TEST(MainWindowWorkKept, ADocumentHoldingTheLargestFloatOpensAgainOnceSaved) {
  ProgramCopy folder("largest-float");
  std::string text;
  {
    auto w = main_window();
    build_ethane(*w);
    text = document_of(*w);
  }
  const std::size_t line5 = [&] {
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) at = text.find("\r\n", at) + 2;
    return at;
  }();
  text.replace(line5, text.find("\r\n", line5) - line5, "3.4028234663852886e38");
  put(folder.on_disk("最大.mzd"), text);
  seam::MessageBoxResponder boxes;
  auto w = main_window();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("最大.mzd"));
    seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
    ASSERT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
    EXPECT_EQ(w->scene.rotX, std::numeric_limits<float>::max());
    ASSERT_EQ(w->world->Molecules[0].RowCount, 2);
    seam::PressKey(w.get(), 'S', ssCtrl);  // 保存, under its name
    seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
    ASSERT_EQ(molecules(*w), 0);
  }
}

// 环境设置 from the keyboard: the first bar (the background's red) takes the
// keys as the dialog opens, and Tab goes through the groups as they stand:
// background, ambient light, the light's direction, its colour, then the
// eight colour swatches of the atoms and bonds, one of which Space opens.
TEST(MainWindowWorkKept, TabGoesThroughTheSettingsBarsGroupByGroupThenTheSwatches) {
  auto w = main_window();
  std::vector<std::string> order;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm2*>(&form);
    if (!d) return;
    seam::ActivateWindow(&form);
    std::vector<std::pair<TWinControl*, std::string>> controls = {{d->ScrollBar[0], "back red"},
                                                                  {d->ScrollBar[1], "back green"},
                                                                  {d->ScrollBar[2], "back blue"},
                                                                  {d->ScrollBar[3], "ambient red"},
                                                                  {d->ScrollBar[4], "ambient green"},
                                                                  {d->ScrollBar[5], "ambient blue"},
                                                                  {d->TrackBar[0], "X"},
                                                                  {d->TrackBar[1], "Y"},
                                                                  {d->TrackBar[2], "Z"},
                                                                  {d->ScrollBar[6], "light red"},
                                                                  {d->ScrollBar[7], "light green"},
                                                                  {d->ScrollBar[8], "light blue"}};
    for (int i = 0; i < 8; ++i) controls.push_back({d->Swatch[i], "swatch " + std::to_string(i)});
    auto focused = [&] {
      for (const auto& [control, name] : controls)
        if (control->Focused()) return name;
      return std::string("?");
    };
    for (int step = 0; step < 21; ++step) {
      order.push_back(focused());
      seam::PressKeyWhereFocused(&form, VK_TAB);
    }
    // Back to the carbon's swatch (Shift+Tab), and Space: its colour dialog.
    for (int i = 0; i < 2; ++i) seam::PressKeyWhereFocused(&form, VK_TAB, ssShift);
    ASSERT_EQ(focused(), "swatch 7");
    for (int i = 0; i < 7; ++i) seam::PressKeyWhereFocused(&form, VK_TAB, ssShift);
    ASSERT_EQ(focused(), "swatch 0");
    seam::DialogResponder colours;
    colours.Color(RGB(255, 255, 0));
    seam::PressKeyWhereFocused(&form, VK_SPACE);
    seam::ProcessEvents();
    EXPECT_EQ(colours.Requests().size(), 1u);
    EXPECT_EQ(d->Swatch[0]->Colour(), RGB(255, 255, 0));
    seam::PressKeyWhereFocused(&form, VK_ESCAPE);
  });
  seam::PressKey(w.get(), 'E', ssCtrl);  // 环境设置
  ASSERT_EQ(driver.Count(), 1);
  std::vector<std::string> expected = {"back red",     "back green", "back blue", "ambient red", "ambient green",
                                       "ambient blue", "X",          "Y",         "Z",           "light red",
                                       "light green",  "light blue"};
  for (int i = 0; i < 8; ++i) expected.push_back("swatch " + std::to_string(i));
  expected.push_back("back red");
  EXPECT_EQ(order, expected);
}

// A molecule carried with 分子拖动, a branch turned with 旋转 and new
// colours from 环境设置 are each a step of their own: 撤消 takes back just
// that step and 重做 brings it back, instead of undoing the step before it
// too and redoing that one without them.
TEST(MainWindowWorkKept, UndoTakesBackAndRedoBringsBackAMoveOrNewColours) {
  const struct {
    const char* what;
    std::function<void(TForm1&)> act;
  } cases[] = {
      {"分子拖动",
       [](TForm1& w) {
         if (!w.SelectMode) seam::MouseClick(w.SpeedButton1, 5, 5);  // 选取
         idle(w);                                                    // 分子拖动 opens with the frame
         seam::MouseClick(w.SpeedButton14, 5, 5);
         const Atom& c = w.world->Molecules[0].Rows[0];
         const float p[3] = {c.X, c.Y, c.Z};
         float eye[3], px, py;
         ViewTransform(w.scene, p, eye);
         EyeToPixel(w.scene, eye, px, py);
         seam::MousePress(w.View, int(px), int(py));
         ASSERT_TRUE(w.BranchDragActive);
         for (int d = 10; d <= 60; d += 10) seam::MouseMove(w.View, int(px) + d, int(py) + d / 2, ssLeft);
         seam::MouseRelease(w.View, int(px) + 60, int(py) + 30);
       }},
      {"旋转",
       [](TForm1& w) {
         if (!w.SelectMode) seam::MouseClick(w.SpeedButton1, 5, 5);  // 选取
         seam::MouseClick(w.SpeedButtonTurn, 5, 5);                  // 旋转
         const Atom &a = w.world->Molecules[0].Rows[0], &b = w.world->Molecules[0].Rows[1];
         click_on(w, (a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2);
         ASSERT_TRUE(w.ScrollBar1->Visible);
         for (int i = 0; i < 30; ++i) seam::PressKey(w.ScrollBar1, VK_DOWN);
         ASSERT_GT(w.ScrollBar1->Position, 0);
         seam::MouseClick(w.SpeedButtonTurn, 5, 5);  // the turn ends
       }},
      {"环境设置",
       [](TForm1& w) {
         seam::ModalDriver driver([](TForm& form) {
           auto* d = dynamic_cast<TForm2*>(&form);
           ASSERT_NE(d, nullptr);
           seam::PressKey(d->ScrollBar[0], VK_END);  // 背景色的红色分量: 255
           seam::MouseClick(d->SpeedButton1, 5, 5);  // 确定
         });
         seam::ChooseMenuItem(menu(w, "N15"));
         ASSERT_EQ(driver.Count(), 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = main_window();
    build_ethane(*w);
    idle(*w);
    const std::string before = document_of(*w);
    c.act(*w);
    idle(*w);
    const std::string after = document_of(*w);
    ASSERT_NE(after, before);
    seam::PressKey(w.get(), VK_F3);  // 撤消
    idle(*w);
    EXPECT_EQ(document_of(*w), before);
    seam::PressKey(w.get(), VK_F4);  // 重做
    idle(*w);
    EXPECT_EQ(document_of(*w), after);
  }
}

}  // namespace
}  // namespace molecule::test

// What the main window does when the user breaks off what is under way: a
// drag that another mouse button interrupts, a spin that a command stops or
// a new document takes over.
#include <array>
#include <functional>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/settings_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

std::array<float, 3> turn_of(const TForm1& w) { return {w.scene.rotX, w.scene.rotY, w.scene.rotZ}; }

// The right button pressed in the middle of a drag opens the pop-up menu,
// which takes the left button's release: the drag ends at the press, so
// the pointer moved afterwards, no button held, neither turns the view nor
// carries the molecule along.
TEST(MainWindowInterruptions, AnotherButtonPressedInADragEndsIt) {
  for (bool molecule_drag : {false, true}) {
    SCOPED_TRACE(molecule_drag ? "分子拖动" : "a turn of the view");
    auto w = main_window();
    place_methane(*w);
    if (molecule_drag) {
      seam::MouseClick(w->SpeedButton1, 5, 5);   // 选取
      idle(*w);                                  // 分子拖动 opens with the frame
      seam::MouseClick(w->SpeedButton14, 5, 5);  // 分子拖动
      ASSERT_TRUE(w->SpeedButton14->Down);
    }
    seam::MousePress(w->View, 200, 150);
    ASSERT_TRUE(molecule_drag ? w->BranchDragActive : w->RotateDragActive);
    seam::MouseMove(w->View, 220, 160, ssLeft);
    seam::MousePress(w->View, 220, 160, mbRight, ssLeft);
    const std::array<float, 3> turn = turn_of(*w);
    const Atom carbon = w->world->Molecules[0].Rows[0];
    for (int x = 230; x <= 330; x += 20) seam::MouseMove(w->View, x, 200);
    EXPECT_EQ(turn_of(*w), turn);
    EXPECT_EQ(w->world->Molecules[0].Rows[0].X, carbon.X);
    EXPECT_EQ(w->world->Molecules[0].Rows[0].Y, carbon.Y);
    EXPECT_FALSE(w->RotateDragActive);
    EXPECT_FALSE(w->BranchDragActive);
    seam::ProcessEvents();
  }
}

// A spin goes on over the document 新建, 打开 or the model library brings,
// and over the view 恢复初始状态 gives; 停止 comes back to that view as it
// came, not to the view the spin began at before (nor to a spin's start
// the file kept from its own last spin).
TEST(MainWindowInterruptions, StopComesBackToTheViewANewDocumentOrTheInitialViewGave) {
  ProgramCopy folder("spin-new");
  put(folder.on_disk("res/3d model/water.txt"), "2107\nwater\n1\n0\n1\n1\n1\nO(1)\n1\n0.5\n1\n0\n0\n1.5\n0\n0\n");
  // Saved tilted by the arrows after a spin was stopped: its view is not
  // where its last spin began.
  std::array<float, 3> saved_turn{};
  {
    auto w = main_window();
    place_methane(*w);
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton18")), 5, 5);  // 绕Y
    seam::ChooseMenuItem(menu(*w, "N65"));                                               // 停止
    seam::PressKey(w.get(), VK_DOWN);
    seam::PressKey(w.get(), VK_DOWN);
    save_as(*w, folder.at("倾斜.mzd"));
    saved_turn = turn_of(*w);
    ASSERT_NE(saved_turn, (std::array<float, 3>{0, 0, 0}));
  }
  const struct {
    const char* what;
    const char* file;  // 打开's document
    bool library;
    bool initial_view = false;
  } cases[] = {{"新建", nullptr, false},
               {"打开", "倾斜.mzd", false},
               {"模型库", nullptr, true},
               {"恢复初始状态", nullptr, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = main_window();
    place_methane(*w);
    seam::PressKey(w.get(), VK_LEFT);
    save_as(*w, folder.at((AnsiString(c.what) + ".mzd").c_str()));
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton16")), 5, 5);  // 绕X
    for (int i = 0; i < 5; ++i) w->Timer1->OnTimer(w->Timer1);
    if (c.file) {
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at(c.file));
      seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
      ASSERT_EQ(molecules(*w), 1);
    } else if (c.library) {
      seam::ModalDriver driver([](TForm& form) {
        if (auto* d = dynamic_cast<TForm8*>(&form)) seam::MouseDoubleClick(d->FileListBox1, 10, 6);
      });
      seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
      ASSERT_EQ(w->structures.structures.size(), 1u);
    } else if (c.initial_view) {
      seam::ChooseMenuItem(menu(*w, "N62"));  // 恢复初始状态
    } else {
      seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
      ASSERT_EQ(molecules(*w), 0);
    }
    const std::array<float, 3> came = turn_of(*w);
    EXPECT_EQ(came, c.file ? saved_turn : (std::array<float, 3>{0, 0, 0}));
    ASSERT_TRUE(w->Timer1->Enabled) << "the spin goes on";
    for (int i = 0; i < 5; ++i) w->Timer1->OnTimer(w->Timer1);
    seam::ChooseMenuItem(menu(*w, "N65"));  // 停止
    EXPECT_EQ(turn_of(*w), came);
  }
}

// A command that stops a spin where it stands (另存为图片, CH4 armed and
// given up, a group with nothing picked) leaves the view turned: the turn is kept, a change that 新建
// asks about before the view is dropped.
TEST(MainWindowInterruptions, ASpinStoppedWhereItStandsIsAChangeNewAsksAbout) {
  ProgramCopy folder("spin-stopped");
  const struct {
    const char* what;
    const char* file;
    std::function<void(TForm1&)> stop;
  } cases[] = {
      {"另存为图片, 取消", "图片.mzd",
       [](TForm1& w) {
         seam::DialogResponder dialogs;
         dialogs.Cancel();
         seam::PressKey(&w, 'B', ssCtrl);
       }},
      {"CH4, then 选取", "甲烷.mzd",
       [](TForm1& w) {
         seam::MouseClick(w.SpeedButton2, 5, 5);  // CH4
         seam::MouseClick(w.SpeedButton1, 5, 5);  // 选取 gives it up
       }},
      {"-CH3, nothing picked", "甲基.mzd", [](TForm1& w) { seam::MouseClick(w.SpeedButton3, 5, 5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seam::MessageBoxResponder boxes;
    auto w = main_window();
    place_methane(*w);
    save_as(*w, folder.at(c.file));
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton18")), 5, 5);  // 绕Y
    for (int i = 0; i < 5; ++i) w->Timer1->OnTimer(w->Timer1);
    c.stop(*w);
    ASSERT_FALSE(w->Timer1->Enabled);
    ASSERT_NE(w->scene.rotY, 0) << "the view stays turned";
    const int told = boxes.Count();
    boxes.Answer(IDCANCEL);
    seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
    EXPECT_EQ(boxes.Count(), told + 1);
    EXPECT_EQ(molecules(*w), 1) << "取消 keeps the turned document";
  }
}

// 恢复初始状态 over a spin gives up the view the document held, not the
// spin's turn: after 停止 a view saved unturned asks nothing at 新建, one
// saved zoomed asks.
TEST(MainWindowInterruptions, TheInitialViewOverASpinIsAChangeOnlyWhereTheDocumentsViewWas) {
  ProgramCopy folder("spin-initial");
  const struct {
    const char* file;
    bool zoomed, asks;
  } cases[] = {{"正视.mzd", false, false}, {"放大.mzd", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    seam::MessageBoxResponder boxes;
    auto w = main_window();
    place_methane(*w);
    if (c.zoomed) seam::MouseClick(w->SpeedButton10, 5, 5);  // 放大
    save_as(*w, folder.at(c.file));
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton18")), 5, 5);  // 绕Y
    for (int i = 0; i < 5; ++i) w->Timer1->OnTimer(w->Timer1);
    seam::ChooseMenuItem(menu(*w, "N62"));  // 恢复初始状态
    seam::ChooseMenuItem(menu(*w, "N65"));  // 停止
    ASSERT_EQ(w->scene.rotY, 0);
    const int told = boxes.Count();
    boxes.Answer(IDCANCEL);
    seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
    EXPECT_EQ(boxes.Count() - told, c.asks ? 1 : 0);
    EXPECT_EQ(molecules(*w), c.asks ? 1 : 0);
  }
}

// 环境设置 opened over a spin and left without a change, by 取消 or by
// 确定: the spin goes on beneath it, and its turn meanwhile is no undo step
// of the dialog's, so 撤消 takes back the methane placed last.
TEST(MainWindowInterruptions, SettingsLeftUnchangedOverASpinAddNoUndoStep) {
  const struct {
    const char* what;
    bool confirm;
  } cases[] = {{"取消", false}, {"确定", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = main_window();
    place_methane(*w);
    seam::MouseClick(w->SpeedButton2, 5, 5);
    seam::MouseClick(w->View, 100, 100);
    ASSERT_EQ(molecules(*w), 2);
    idle(*w);
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton18")), 5, 5);  // 绕Y
    seam::ModalDriver driver([&](TForm& form) {
      auto* d = dynamic_cast<TForm2*>(&form);
      ASSERT_NE(d, nullptr);
      for (int i = 0; i < 5; ++i) w->Timer1->OnTimer(w->Timer1);  // the spin's ticks under the dialog
      seam::MouseClick(c.confirm ? d->SpeedButton1 : d->SpeedButton2, 5, 5);
    });
    seam::ChooseMenuItem(menu(*w, "N15"));  // 环境设置
    ASSERT_EQ(driver.Count(), 1);
    EXPECT_TRUE(w->Timer1->Enabled) << "the spin goes on";
    EXPECT_NE(w->scene.rotY, 0);
    idle(*w);
    ASSERT_TRUE(w->N109->Enabled);
    seam::ChooseMenuItem(menu(*w, "N109"));  // 撤消
    EXPECT_EQ(molecules(*w), 1) << "the undo step is the second methane's";
  }
}

// Esc gives up the halogen palette as a click beside it does: it closes
// and no halogen is chosen.
TEST(MainWindowInterruptions, EscClosesTheHalogenPaletteChoosingNothing) {
  auto w = main_window();
  seam::MouseClick(w->SpeedButton24, 5, 5);  // X
  ASSERT_NE(w->Form6, nullptr);
  ASSERT_TRUE(w->Form6->Visible);
  const int mode = w->world->ConnectMode;
  seam::PressKey(w->Form6, VK_ESCAPE);
  EXPECT_FALSE(w->Form6->Visible);
  EXPECT_EQ(w->world->ConnectMode, mode);
  EXPECT_FALSE(w->SpeedButton24->Down);
}

}  // namespace
}  // namespace molecule::test

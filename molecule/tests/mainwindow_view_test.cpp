// The view's own commands as the user reaches them: the zoom keys and the
// wheel, spinning and its stop, the initial view, a template click when the
// tables are full, and the drawing precision.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "molecule/dialogs/settings_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

TEST(MainWindowView, ZoomKeysAndTheWheelScaleTheViewAndCountAsChanges) {
  auto w = main_window();
  place_methane(*w);
  const int changes = w->ChangeCount;
  seam::PressKey(w.get(), 'A');  // zoom in
  EXPECT_FLOAT_EQ(w->scene.scaleX, 1.05f);
  EXPECT_FLOAT_EQ(w->scene.scaleZ, 1.05f);
  seam::PressKey(w.get(), 'S');  // zoom out
  seam::PressKey(w.get(), 'S');
  EXPECT_FLOAT_EQ(w->scene.scaleX, 0.95f);
  EXPECT_EQ(w->ChangeCount, changes + 3);
  seam::MouseWheel(w->View, 200, 150, 120);  // up: zoom in
  EXPECT_FLOAT_EQ(w->scene.scaleX, 1.0f);
  seam::MouseWheel(w->View, 200, 150, -120);  // down: zoom out
  EXPECT_FLOAT_EQ(w->scene.scaleX, 0.95f);
  // The zoom buttons stop at their ends: 5 and 0.1.
  for (int i = 0; i < 100; ++i) seam::MouseClick(w->SpeedButton10, 5, 5);  // 放大
  EXPECT_FALSE(w->SpeedButton10->Enabled);
  EXPECT_LE(w->scene.scaleX, 5.05f);
  for (int i = 0; i < 200 && w->SpeedButton15->Enabled; ++i) seam::MouseClick(w->SpeedButton15, 5, 5);  // 缩小
  EXPECT_FALSE(w->SpeedButton15->Enabled);
  EXPECT_GE(w->scene.scaleX, 0.05f);
  EXPECT_TRUE(w->SpeedButton10->Enabled);
  // From either end, 恢复初始状态 opens both ways again.
  for (auto [button, after] : {std::pair{w->SpeedButton15, 0.95f}, std::pair{w->SpeedButton10, 1.05f}}) {
    for (int i = 0; i < 200 && button->Enabled; ++i) seam::MouseClick(button, 5, 5);
    ASSERT_FALSE(button->Enabled);
    seam::ChooseMenuItem(menu(*w, "N62"));
    EXPECT_TRUE(w->SpeedButton10->Enabled);
    EXPECT_TRUE(w->SpeedButton15->Enabled);
    seam::MouseClick(button, 5, 5);
    EXPECT_FLOAT_EQ(w->scene.scaleX, after);
  }
}

TEST(MainWindowView, SpinningStopsBackWhereItStartedAndTheInitialViewResets) {
  auto w = main_window();
  place_methane(*w);
  seam::PressKey(w.get(), VK_DOWN);  // a tilt of rotStep
  const float start_x = w->scene.rotX, start_y = w->scene.rotY;
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取 on
  ASSERT_TRUE(w->SelectMode);
  seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton18")), 5, 5);  // 绕Y
  EXPECT_TRUE(w->Timer1->Enabled);
  EXPECT_FALSE(w->SelectMode);  // spinning leaves picking mode
  EXPECT_FALSE(w->SpeedButton1->Down);
  // The spin timer's ticks, fired here rather than waited for, as a slow
  // machine may not have reached one yet.
  for (int i = 0; i < 3; ++i) w->Timer1->Fire();
  EXPECT_NE(w->scene.rotY, start_y);
  EXPECT_EQ(w->scene.rotX, start_x);
  seam::ChooseMenuItem(menu(*w, "N65"));  // the pop-up's 旋转 → 停止
  EXPECT_FALSE(w->Timer1->Enabled);
  EXPECT_EQ(w->scene.rotX, start_x);
  EXPECT_EQ(w->scene.rotY, start_y);

  seam::PressKey(w.get(), 'A');
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取 on
  seam::ChooseMenuItem(menu(*w, "N62"));    // 恢复初始状态
  EXPECT_EQ(w->scene.rotX, 0);
  EXPECT_EQ(w->scene.rotY, 0);
  EXPECT_EQ(w->scene.rotZ, 0);
  EXPECT_EQ(w->scene.scaleX, 1);
  EXPECT_FALSE(w->SelectMode);
  EXPECT_FALSE(w->SpeedButton1->Down);
}

// Each spin command turns the view about the axis it names: the bar's 绕X,
// 绕Y and 绕Z, the Edit menu's 竖直旋转 and 水平旋转 and the pop-up's 旋转
// items; 停止 gives back the view the spin began at. A spin chosen while
// another runs begins where that one had turned, so 停止 then keeps the
// first spin's turn.
TEST(MainWindowView, EachSpinTurnsAboutItsAxisAndAnotherBeginsWhereTheFirstTurned) {
  auto w = main_window();
  place_methane(*w);
  auto turns = [&] { return std::array<float, 3>{w->scene.rotX, w->scene.rotY, w->scene.rotZ}; };
  auto ticks = [&](int n) {  // the spin timer's ticks
    for (int i = 0; i < n; ++i) w->Timer1->OnTimer(w->Timer1);
  };
  auto bar_button = [&](const char* name) { seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent(name)), 5, 5); };
  const struct {
    bool button;
    const char* name;
    int axis;  // 0 x, 1 y, 2 z
  } cases[] = {{true, "SpeedButton16", 0}, {true, "SpeedButton18", 1}, {true, "SpeedButton19", 2}, {false, "N19", 0},
               {false, "N18", 1},          {false, "X1", 0},           {false, "Y1", 1},           {false, "Z2", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = turns();
    if (c.button) bar_button(c.name);
    else seam::ChooseMenuItem(menu(*w, c.name));
    ASSERT_TRUE(w->Timer1->Enabled);
    ticks(3);
    const auto now = turns();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(now[k] != start[k], k == c.axis) << "axis " << k;
    seam::ChooseMenuItem(menu(*w, "N65"));  // 停止
    EXPECT_EQ(turns(), start);
  }
  bar_button("SpeedButton18");  // 绕Y
  ticks(5);
  const auto turned = turns();
  bar_button("SpeedButton16");  // 绕X, while 绕Y runs
  ticks(5);
  EXPECT_NE(w->scene.rotX, turned[0]);
  seam::ChooseMenuItem(menu(*w, "N65"));  // 停止
  EXPECT_EQ(turns(), turned) << "the turn about y stays";
}

// The Edit menu's and the pop-up's 放大 and 缩小 zoom as the bar's buttons
// do, the pop-up's 恢复初始状态 gives the first view back and its 环境设置
// opens the settings, whose background is then the view's; 打印设置 asks
// the printer set-up and leaves the document as it was.
TEST(MainWindowView, TheMenusZoomResetAndOpenTheSettingsAsTheBarDoes) {
  auto w = main_window();
  place_methane(*w);
  const struct {
    const char* item;
    float scale;
  } zooms[] = {{"N17", 1.05f}, {"N16", 1.0f}, {"N43", 1.05f}, {"N44", 1.0f}, {"N43", 1.05f}};
  for (const auto& z : zooms) {
    SCOPED_TRACE(z.item);
    seam::ChooseMenuItem(menu(*w, z.item));
    EXPECT_FLOAT_EQ(w->scene.scaleX, z.scale);
    EXPECT_FLOAT_EQ(w->scene.scaleZ, z.scale);
  }
  seam::PressKey(w.get(), VK_DOWN);
  seam::PressKey(w.get(), VK_LEFT);
  ASSERT_NE(w->scene.rotX, 0);
  seam::ChooseMenuItem(menu(*w, "N64"));  // the pop-up's 恢复初始状态
  EXPECT_EQ(w->scene.rotX, 0);
  EXPECT_EQ(w->scene.rotY, 0);
  EXPECT_EQ(w->scene.scaleX, 1);

  {
    seam::ModalDriver driver([](TForm& form) {
      auto* d = dynamic_cast<TForm2*>(&form);
      ASSERT_NE(d, nullptr);
      seam::PressKey(d->ScrollBar[2], VK_END);  // 蓝色分量: 255
      seam::MouseClick(d->SpeedButton1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(menu(*w, "N61"));  // the pop-up's 环境设置
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_FLOAT_EQ(w->settings.BackgroundColor.b, 1);
  idle(*w);
  EXPECT_FLOAT_EQ(w->scene.background[2], 1);

  const std::string before = document_text(*w->world, w->settings, w->scene, w->structures);
  std::string asked;
  seam::ModalDriver driver([&](TForm& form) {
    asked = AnsiString(form.Caption).str();
    form.Close();
  });
  seam::ChooseMenuItem(menu(*w, "N7"));  // 打印设置
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(asked, "打印设置");
  EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), before);
}

// The pointer resting on a button of the bars or of the halogen palette
// shows the name of its command.
TEST(MainWindowView, EveryButtonOfTheBarsAndThePaletteNamesItsCommand) {
  auto w = main_window();
  const struct {
    const char* button;
    const char* hint;
  } buttons[] = {{"SpeedButton11", "新建"},
                 {"SpeedButton12", "打开"},
                 {"SpeedButton13", "保存"},
                 {"SpeedButton9", "打印"},
                 {"SpeedButton1", "选取"},
                 {"SpeedButton14", "分子拖动"},
                 {"SpeedButtonTurn", "进入特殊旋转模式"},
                 {"SpeedButton20", "删除"},
                 {"SpeedButton10", "放大"},
                 {"SpeedButton15", "缩小"},
                 {"SpeedButton18", "绕Y旋转"},
                 {"SpeedButton16", "绕X旋转"},
                 {"SpeedButton19", "绕Z旋转"},
                 {"SpeedButton25", "分子模型库"},
                 {"SpeedButton31", "帮助"},
                 {"SpeedButton2", "新建甲烷分子"},
                 {"SpeedButton6", "苯环"},
                 {"SpeedButton3", "连接甲基"},
                 {"SpeedButton4", "连接烯基"},
                 {"SpeedButton5", "连接炔基"},
                 {"SpeedButton7", "连接羟基"},
                 {"SpeedButton8", "连接醛基"},
                 {"SpeedButton21", "连接氨基"},
                 {"SpeedButton22", "连接硝基"},
                 {"SpeedButton23", "连接磺酸基"},
                 {"SpeedButton26", "连接氰基"},
                 {"SpeedButton24", "连接卤素原子"}};
  for (const auto& b : buttons) {
    auto* c = dynamic_cast<TSpeedButton*>(w->FindComponent(b.button));
    ASSERT_NE(c, nullptr) << b.button;
    EXPECT_EQ(AnsiString(c->Hint).str(), b.hint) << b.button;
    EXPECT_TRUE(c->ShowHint) << b.button;
  }
  seam::MouseClick(w->SpeedButton24, 5, 5);  // X: the palette
  ASSERT_NE(w->Form6, nullptr);
  const char* halogens[] = {"连接氟原子", "连接氯原子", "连接溴原子", "连接碘原子"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(AnsiString(w->Form6->Buttons[i]->Hint).str(), halogens[i]) << i;
}

TEST(MainWindowView, KeysReachTheViewWhereverTheFocusWasLeft) {
  auto w = main_window();
  place_methane(*w);
  w->Show();
  seam::ActivateWindow(w.get());
  const float step = w->scene.rotStep, start_y = w->scene.rotY, tilt = w->scene.rotX;
  // From the start the keys reach the view, not the model box.
  seam::PressKeyWhereFocused(w.get(), VK_DOWN);
  EXPECT_FLOAT_EQ(w->scene.rotX, tilt + step);
  EXPECT_EQ(w->ComboBox1->ItemIndex, 0);
  // The bars' buttons take no focus: the arrows turn the molecule, and
  // Space is 选取, not a press of whichever button the arrows reached.
  for (int i = 0; i < 10; ++i) seam::PressKeyWhereFocused(w.get(), VK_RIGHT);
  EXPECT_FLOAT_EQ(w->scene.rotY, start_y + 10 * step);
  seam::PressKeyWhereFocused(w.get(), VK_SPACE);
  EXPECT_TRUE(w->SelectMode);
  EXPECT_TRUE(w->SpeedButton1->Down);
  EXPECT_FALSE(w->Timer1->Enabled) << "no spin started";
  // A style chosen with the keys in the model box (the box clicked first):
  // the next keys reach the view again.
  w->ComboBox1->SetFocus();
  seam::PressKeyWhereFocused(w.get(), VK_DOWN);
  EXPECT_EQ(w->ComboBox1->ItemIndex, 1);
  EXPECT_EQ(w->settings.BallStickType, 0);
  const float start_x = w->scene.rotX;
  seam::PressKeyWhereFocused(w.get(), VK_DOWN);
  EXPECT_EQ(w->ComboBox1->ItemIndex, 1) << "the style stays";
  EXPECT_FLOAT_EQ(w->scene.rotX, start_x + step);
}

TEST(MainWindowView, ATemplateClickOnFullTablesChangesNothingAndStaysArmed) {
  auto w = main_window();
  for (int i = 0; i < 10; ++i) place_methane(*w);
  ASSERT_EQ(molecules(*w), 10);
  idle(*w);
  const std::string before = document_text(*w->world, w->settings, w->scene, w->structures);
  const int changes = w->ChangeCount;
  for (TSpeedButton* b : {w->SpeedButton2, w->SpeedButton6}) {  // CH4, 苯环
    seam::MouseClick(b, 5, 5);
    seam::MouseClick(w->View, 120, 100);
    idle(*w);
    EXPECT_EQ(molecules(*w), 10);
    EXPECT_TRUE(b->Down) << "the template stays armed";
  }
  EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), before);
  EXPECT_EQ(w->ChangeCount, changes);
}

// 精度设置: the dialog starts at the precision in force; 确定 takes the bar's
// value (the structures' precision 5 below it) and the spheres are cut
// again, 取消 keeps it.
TEST(MainWindowView, ThePrecisionDialogSetsHowFinelyTheSpheresAreCut) {
  auto w = main_window();
  place_methane(*w);
  const float slices_before = w->scene.objects[0].slices;
  int shown_at = -1;
  bool confirm = true;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm9*>(&form);
    if (!d) return;
    shown_at = d->ScrollBar1->Position;
    d->ScrollBar1->Position = confirm ? 40 : 10;  // the bar moved to 高精度 / 低精度
    seam::MouseClick(confirm ? d->SpeedButton1 : d->SpeedButton2, 5, 5);
  });
  const int first = int(w->settings.Precision);
  seam::ChooseMenuItem(menu(*w, "N94"));  // 查看 → 精度设置
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(shown_at, first);
  EXPECT_EQ(w->settings.Precision, 40);
  EXPECT_EQ(w->settings.StructurePrecision, 35);
  EXPECT_GT(w->scene.objects[0].slices, slices_before);
  confirm = false;
  seam::ChooseMenuItem(menu(*w, "N94"));
  ASSERT_EQ(driver.Count(), 2);
  EXPECT_EQ(shown_at, 40);
  EXPECT_EQ(w->settings.Precision, 40);
}

// 精度设置 shows Ctrl+E beside it, as 环境设置 does; the key opens 环境设置,
// which comes first in the menus.
TEST(MainWindowView, CtrlEShownBesidePrecisionOpensTheSettings) {
  auto w = main_window();
  EXPECT_EQ(menu(*w, "N94")->ShortCut, menu(*w, "N15")->ShortCut);
  EXPECT_EQ(menu(*w, "N94")->ShortCut, ShortCut('E', ssCtrl));
  std::vector<std::string> shown;
  seam::ModalDriver driver([&](TForm& form) {
    shown.push_back(dynamic_cast<TForm9*>(&form) ? std::string("precision")
                                                 : std::string(AnsiString(form.Caption).c_str()));
    form.ModalResult = mrCancel;
  });
  seam::PressKey(w.get(), 'E', ssCtrl);
  EXPECT_EQ(shown, std::vector<std::string>{"环境设置"});
}

// Each attach button on a methane's hydrogen, then F9: the formula the
// caption promises (=CH2 and ≡CH make the parent carbon part of the bond;
// carbon, hydrogen, then the other elements alphabetically).
TEST(MainWindowView, EachAttachButtonGivesTheFormulaItsCaptionSays) {
  const struct {
    const char* button;
    const char* formula;
  } cases[] = {{"SpeedButton3", "C2H6"}, {"SpeedButton4", "C2H4"},  {"SpeedButton5", "C2H2"},
               {"SpeedButton7", "CH4O"}, {"SpeedButton8", "C2H4O"}, {"SpeedButton26", "C2H3N"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    auto w = main_window();
    place_methane(*w);
    ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent(c.button)), 5, 5);
    seam::PressKey(w.get(), VK_F9);  // 计算分子式
    const std::string text = AnsiString(w->StatusBar1->Panels->Items[0]->Text).str();
    EXPECT_NE(text.find(c.formula), std::string::npos) << text;
  }
}

// Each item of 编辑 → 连接 and of the pop-up's 连接, on a methane's hydrogen,
// attaches what its bar button attaches (the halogens: what the palette's
// button does): F9 reads the same formula.
TEST(MainWindowView, TheConnectItemsAttachWhatTheirButtonsDo) {
  auto formula_after = [](const std::function<void(TForm1&)>& attach) {
    auto w = main_window();
    place_methane(*w);
    EXPECT_TRUE(pick_hydrogen(*w, 0, 0));
    attach(*w);
    seam::PressKey(w.get(), VK_F9);  // 计算分子式
    return AnsiString(w->StatusBar1->Panels->Items[0]->Text).str();
  };
  const struct {
    const char* button;
    int palette;  // the halogen palette's button, for "X"
    const char* menu_item;
    const char* popup_item;
  } cases[] = {
      {"SpeedButton3", -1, "N96", "CC3"},   {"SpeedButton4", -1, "N97", "CC4"},   {"SpeedButton5", -1, "N98", "CC5"},
      {"SpeedButton7", -1, "N99", "N70"},   {"SpeedButton8", -1, "N100", "N71"},  {"SpeedButton26", -1, "N102", "N90"},
      {"SpeedButton21", -1, "N103", "N72"}, {"SpeedButton22", -1, "N104", "N73"}, {"SpeedButton23", -1, "N105", "N21"},
      {"SpeedButton24", 0, "N84", "N78"},   {"SpeedButton24", 1, "N85", "N79"},   {"SpeedButton24", 2, "N86", "N80"},
      {"SpeedButton24", 3, "N87", "N88"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu_item);
    const std::string by_button = formula_after([&c](TForm1& w) {
      seam::MouseClick(dynamic_cast<TControl*>(w.FindComponent(c.button)), 5, 5);
      if (c.palette >= 0) seam::MouseClick(w.Form6->Buttons[c.palette], 5, 5);
    });
    ASSERT_NE(by_button.find("：C"), std::string::npos) << by_button;
    ASSERT_NE(by_button, std::string("当前分子的分子式：CH4")) << "the button attached something";
    EXPECT_EQ(formula_after([&c](TForm1& w) { seam::ChooseMenuItem(menu(w, c.menu_item)); }), by_button);
    EXPECT_EQ(formula_after([&c](TForm1& w) { seam::ChooseMenuItem(menu(w, c.popup_item)); }), by_button);
  }
}

// A group chosen with nothing picked only records the choice: the hydrogen
// picked after it stays a hydrogen until a group button is clicked.
TEST(MainWindowView, AGroupChosenWithoutAPickWaitsForItsButton) {
  auto w = main_window();
  place_methane(*w);
  seam::MouseClick(w->SpeedButton3, 5, 5);  // -CH3, nothing picked
  EXPECT_EQ(w->world->ConnectMode, 1);
  ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
  EXPECT_EQ(w->world->Molecules[0].RowCount, 1);
  seam::MouseClick(w->SpeedButton7, 5, 5);  // -OH
  EXPECT_EQ(w->world->Molecules[0].RowCount, 2);
  EXPECT_EQ(w->world->Molecules[0].Rows[1].Name[0], 'O');
}

// A group's button with a skeleton carbon picked, not an end, attaches
// nothing and says nothing: the ethane keeps its formula.
TEST(MainWindowView, AGroupButtonWithACarbonPickedAttachesNothing) {
  for (const char* button : {"SpeedButton3", "SpeedButton7", "SpeedButton6"}) {  // -CH3, -OH, 苯环
    SCOPED_TRACE(button);
    auto w = main_window();
    build_ethane(*w);
    const Atom& c = w->world->Molecules[0].Rows[1];
    click_on(*w, c.X, c.Y, c.Z);
    ASSERT_EQ(w->world->SelectedAtom, 1);
    ASSERT_FALSE(w->AttachArmed);
    seam::MessageBoxResponder boxes;
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent(button)), 5, 5);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(molecules(*w), 1);
    EXPECT_EQ(w->world->Molecules[0].RowCount, 2);
    seam::PressKey(w.get(), VK_F9);  // 计算分子式
    EXPECT_EQ(AnsiString(w->StatusBar1->Panels->Items[0]->Text).str(), "当前分子的分子式：C2H6");
  }
}

// F9 gives the same formula in every model style, the frame and letter
// models (which draw no atom objects) included: ethanol and a second
// methane, chosen from the 模型 menu after they were built.
TEST(MainWindowView, TheFormulaIsTheSameInEveryModelStyle) {
  auto w = main_window();
  build_ethane(*w);
  ASSERT_TRUE(pick_hydrogen(*w, 0, 1));
  seam::MouseClick(w->SpeedButton7, 5, 5);  // -OH
  seam::MouseClick(w->SpeedButton2, 5, 5);  // CH4
  seam::MouseClick(w->View, 60, 60);
  ASSERT_EQ(molecules(*w), 2);
  const char* const styles[] = {"N89", "N106", "N37", "N34", "N39", "N75", "N89"};
  for (const char* style : styles) {
    SCOPED_TRACE(style);
    seam::ChooseMenuItem(menu(*w, style));
    seam::PressKey(w.get(), VK_F9);  // 计算分子式
    const std::string text = AnsiString(w->StatusBar1->Panels->Items[0]->Text).str();
    EXPECT_EQ(text, "当前分子的分子式：C2H6O   CH4");
  }
}

// A double or triple bond cannot be attached to a halogen: the message
// says so and the molecule stays as it was.
TEST(MainWindowView, ADoubleBondOnAHalogenIsRefused) {
  auto w = main_window();
  place_methane(*w);
  ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
  seam::MouseClick(w->SpeedButton24, 5, 5);  // X: the palette
  ASSERT_NE(w->Form6, nullptr);
  seam::MouseClick(w->Form6->Buttons[1], 5, 5);  // chlorine
  const Atom& c = w->world->Molecules[0].Rows[0];
  const BondSlot* cl = nullptr;
  for (const BondSlot& s : c.Slots)
    if (s.Kind == KIND_CL) cl = &s;
  ASSERT_NE(cl, nullptr);
  const std::string before = document_text(*w->world, w->settings, w->scene, w->structures);
  for (TSpeedButton* b : {w->SpeedButton4, w->SpeedButton5}) {  // =CH2, ≡CH
    click_on(*w, cl->NeighbourX, cl->NeighbourY, cl->NeighbourZ);
    ASSERT_TRUE(w->AttachArmed);
    seam::MessageBoxResponder boxes;
    seam::MouseClick(b, 5, 5);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_STREQ(boxes.Last().text.c_str(), "这是一个无效的连接");
    EXPECT_FALSE(b->Down);
    EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), before);
  }
}

// Neither may a double or triple bond take the hydrogen of a hydroxyl
// group: one message each, and the methanol stays as it was.
TEST(MainWindowView, ADoubleBondOnAHydroxylsHydrogenIsRefused) {
  auto w = main_window();
  place_methane(*w);
  ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
  seam::MouseClick(w->SpeedButton7, 5, 5);  // -OH
  ASSERT_EQ(w->world->Molecules[0].Rows[1].Name[0], 'O');
  const std::string before = document_text(*w->world, w->settings, w->scene, w->structures);
  for (TSpeedButton* b : {w->SpeedButton4, w->SpeedButton5}) {  // =CH2, ≡CH
    ASSERT_TRUE(pick_hydrogen(*w, 0, 1));
    seam::MessageBoxResponder boxes;
    seam::MouseClick(b, 5, 5);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_STREQ(boxes.Last().text.c_str(), "这是一个无效的连接");
    EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), before);
    seam::PressKey(w.get(), VK_F9);                                                                // 计算分子式
    EXPECT_EQ(AnsiString(w->StatusBar1->Panels->Items[0]->Text).str(), "当前分子的分子式：CH4O");  // methanol
  }
}

// A halogen from the palette on the hydrogen of a hydroxyl group: it takes
// that hydrogen's place at the O-halogen length (O-Cl 16.3, O-Br 17.8),
// and F9 counts it as X: carbon, hydrogen, then the others alphabetically.
TEST(MainWindowView, AHalogenTakesTheHydrogenOfAHydroxylGroup) {
  for (const auto& [button, kind, length] : {std::tuple{1, KIND_CL, 16.3f}, std::tuple{2, KIND_BR, 17.8f}}) {
    SCOPED_TRACE(length);
    auto w = main_window();
    place_methane(*w);
    ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
    seam::MouseClick(w->SpeedButton7, 5, 5);  // -OH
    ASSERT_EQ(w->world->Molecules[0].RowCount, 2);
    ASSERT_TRUE(pick_hydrogen(*w, 0, 1));      // the hydroxyl's hydrogen
    seam::MouseClick(w->SpeedButton24, 5, 5);  // X
    ASSERT_NE(w->Form6, nullptr);
    seam::MouseClick(w->Form6->Buttons[button], 5, 5);
    const Atom& o = w->world->Molecules[0].Rows[1];
    const BondSlot* x = nullptr;
    int hydrogens = 0;
    for (const BondSlot& s : o.Slots) {
      if (s.Kind == kind) x = &s;
      hydrogens += s.Kind == KIND_H;
    }
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(hydrogens, 0);
    EXPECT_NEAR(std::hypot(x->NeighbourX - o.X, x->NeighbourY - o.Y, x->NeighbourZ - o.Z), length, 1e-3);
    seam::PressKey(w.get(), VK_F9);  // 计算分子式
    EXPECT_EQ(AnsiString(w->StatusBar1->Panels->Items[0]->Text).str(), "当前分子的分子式：CH3OX");
  }
}

// The user picks one hydrogen, then thinks better of it and picks another
// of the same carbon: the group goes where the last pick is shown.
TEST(MainWindowView, AGroupReplacesTheHydrogenPickedLast) {
  auto w = main_window();
  place_methane(*w);
  ASSERT_TRUE(pick_hydrogen(*w, 0, 0));  // the first hydrogen end
  const Atom& c = w->world->Molecules[0].Rows[0];
  // Another hydrogen that no other end hides in the view (the view looks
  // down z, so two ends at the same x and y are one spot).
  auto alone = [&c](int k) {
    for (int j = 0; j < 4; ++j)
      if (j != k && std::fabs(c.Slots[j].NeighbourX - c.Slots[k].NeighbourX) +
                            std::fabs(c.Slots[j].NeighbourY - c.Slots[k].NeighbourY) <
                        3)
        return false;
    return true;
  };
  int last = -1;
  for (int k = 3; k >= 0 && last < 0; --k)
    if (c.Slots[k].Kind == KIND_H && !c.Slots[k].Picked && alone(k)) last = k;
  ASSERT_GE(last, 0);
  const BondSlot chosen = c.Slots[last];
  click_on(*w, chosen.NeighbourX, chosen.NeighbourY, chosen.NeighbourZ);
  ASSERT_TRUE(w->AttachArmed);
  seam::MouseClick(w->SpeedButton3, 5, 5);  // -CH3
  const Molecule& m = w->world->Molecules[0];
  ASSERT_EQ(m.RowCount, 2);
  // The new carbon took the place of the end picked last; centring moved
  // both by the same shift, so the bond to it points the same way.
  const Atom& c0 = m.Rows[0];
  int to_c = -1;
  for (int k = 0; k < 4; ++k)
    if (c0.Slots[k].Kind == KIND_C) to_c = k;
  ASSERT_GE(to_c, 0);
  EXPECT_NEAR(c0.Slots[to_c].DirX, chosen.DirX, 1e-4);
  EXPECT_NEAR(c0.Slots[to_c].DirY, chosen.DirY, 1e-4);
  EXPECT_NEAR(c0.Slots[to_c].DirZ, chosen.DirZ, 1e-4);
}

// A formula shown by F9 goes when a group is attached: the status bar does
// not go on naming the molecule as it was (CH4 under a methanol).
TEST(MainWindowView, AttachingAGroupTakesTheOldFormulaAway) {
  const struct {
    const char* how;
    bool popup;
  } cases[] = {{"-OH", false}, {"popup 接羟基", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto w = main_window();
    place_methane(*w);
    seam::PressKey(w.get(), VK_F9);  // 计算分子式
    auto panel = [&w] { return AnsiString(w->StatusBar1->Panels->Items[0]->Text).str(); };
    ASSERT_NE(panel().find("CH4"), std::string::npos) << panel();
    ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
    if (c.popup) seam::ChooseMenuItem(menu(*w, "N70"));
    else seam::MouseClick(w->SpeedButton7, 5, 5);
    ASSERT_EQ(w->world->Molecules[0].RowCount, 2);
    EXPECT_EQ(panel().find("CH4"), std::string::npos) << panel();
    seam::PressKey(w.get(), VK_F9);
    EXPECT_NE(panel().find("CH4O"), std::string::npos) << panel();
  }
}

// Each model style chosen from the 模型 menu and from the pop-up, and each
// line width from 线宽: the model box shows the style, one item of each menu
// is ticked, and the view is built in that style.
TEST(MainWindowView, StylesAndLineWidthsChosenFromTheMenusTickTheirItem) {
  auto w = main_window();
  place_methane(*w);
  const struct {
    const char* menu_item;
    const char* popup_item;
    int style, type, labels3d;
  } styles[] = {{"N106", "N108", STYLE_BALL_STICK, 0, 0}, {"N37", "N51", STYLE_SPACE_FILL, 0, 0},
                {"N34", "N48", STYLE_CHARACTERS, 0, 1},   {"N39", "N58", STYLE_CHARACTERS, 0, 0},
                {"N75", "N76", STYLE_FRAME, 0, 0},        {"N89", "N107", STYLE_BALL_STICK, 1, 0}};
  const int index[] = {1, 2, 3, 4, 5, 0};
  for (int popup = 0; popup < 2; ++popup)
    for (int i = 0; i < 6; ++i) {
      const auto& c = styles[i];
      SCOPED_TRACE(popup ? c.popup_item : c.menu_item);
      seam::ChooseMenuItem(menu(*w, popup ? c.popup_item : c.menu_item));
      EXPECT_EQ(w->settings.ModelStyle, c.style);
      if (c.style == STYLE_BALL_STICK) EXPECT_EQ(w->settings.BallStickType, c.type);
      if (c.style == STYLE_CHARACTERS) EXPECT_EQ(w->settings.Labels3D, c.labels3d);
      EXPECT_EQ(w->ComboBox1->ItemIndex, index[i]);
      for (int k = 0; k < 6; ++k) EXPECT_EQ(w->StyleItems[k]->Checked, k == index[i]) << k;
      // The scene follows: letters in the character models, spheres else.
      int spheres = 0;
      for (const TOGLObject& o : w->scene.objects) spheres += o.kind == OBJ_SPHERE;
      const bool letters = !w->scene.outlineTexts.empty() || !w->scene.bitmapTexts.empty();
      EXPECT_EQ(letters, c.style == STYLE_CHARACTERS);
      EXPECT_EQ(spheres > 0, c.style == STYLE_BALL_STICK || c.style == STYLE_SPACE_FILL);
    }
  const struct {
    const char* item;
    float width;
  } widths[] = {{"N210", 2}, {"N310", 3}, {"N410", 4}, {"N510", 5}, {"N81", 8}, {"N101", 10}, {"N110", 1}};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(widths[i].item);
    seam::ChooseMenuItem(menu(*w, widths[i].item));
    EXPECT_EQ(w->settings.LineWidth, widths[i].width);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(w->WidthItems[k]->Checked, k == (i + 1) % 7) << k;
  }
}

// A spin chosen while another runs keeps the first one's turn of the view,
// as the keys and the mouse keep theirs: a change that 新建 asks about. A
// spin stopped where it began leaves the opened document unchanged.
TEST(MainWindowView, TheTurnKeptFromASpinIsAChangeNewAsksAbout) {
  ProgramCopy folder("spin-kept");
  const struct {
    bool second_spin;
    bool asked;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second_spin ? "绕Y, then 绕X" : "绕Y only");
    seam::MessageBoxResponder boxes;
    auto w = main_window();
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at("res/3d example/methane.mzd"));
      seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
    }
    ASSERT_EQ(molecules(*w), 1);
    auto bar_button = [&](const char* name) {
      seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent(name)), 5, 5);
    };
    bar_button("SpeedButton18");  // 绕Y
    for (int i = 0; i < 5; ++i) w->Timer1->OnTimer(w->Timer1);
    if (c.second_spin) {
      bar_button("SpeedButton16");  // 绕X, while 绕Y runs
      for (int i = 0; i < 5; ++i) w->Timer1->OnTimer(w->Timer1);
    }
    seam::ChooseMenuItem(menu(*w, "N65"));  // 停止
    const int told = boxes.Count();
    boxes.Answer(IDCANCEL);
    seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
    EXPECT_EQ(boxes.Count(), told + (c.asked ? 1 : 0));
    if (c.asked) {
      EXPECT_NE(boxes.Last().text.str().find("是否保存"), std::string::npos);
      EXPECT_EQ(molecules(*w), 1) << "取消 keeps the document";
    } else {
      EXPECT_EQ(molecules(*w), 0);
    }
  }
}

// 保存 while a spin runs keeps the view it saves: 停止 comes back to it, so
// what the window shows is what the file holds and 新建 has nothing to ask.
// A save that cannot be written leaves the spin's start, and the document
// saved before, as they were.
TEST(MainWindowView, StopAfterASaveDuringASpinKeepsTheSavedView) {
  ProgramCopy folder("spin-saved");
  put(folder.on_disk("不是文件夹"), "a file");
  for (bool written : {true, false}) {
    SCOPED_TRACE(written ? "保存 during the spin" : "另存为 that cannot be written");
    seam::MessageBoxResponder boxes;
    auto w = main_window();
    place_methane(*w);
    const char* document = written ? "转着保存.mzd" : "转着另存.mzd";
    save_as(*w, folder.at(document));
    ASSERT_EQ(w->ChangeCount, 0);
    auto ticks = [&](int n) {
      for (int i = 0; i < n; ++i) w->Timer1->OnTimer(w->Timer1);
    };
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton18")), 5, 5);  // 绕Y
    ticks(5);
    if (written) {
      seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton13")), 5, 5);  // 保存
    } else {
      save_as(*w, folder.at("不是文件夹/甲烷.mzd"));
      ASSERT_NE(boxes.Last().text.str().find("不能保存文件"), std::string::npos);
    }
    ASSERT_TRUE(w->Timer1->Enabled) << "the spin goes on";
    ticks(5);
    seam::ChooseMenuItem(menu(*w, "N65"));  // 停止
    const std::array<float, 3> shown{w->scene.rotX, w->scene.rotY, w->scene.rotZ};
    auto saved = main_window();
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at(document));
      seam::ChooseMenuItem(menu(*saved, "N3"));  // 打开
    }
    EXPECT_EQ((std::array<float, 3>{saved->scene.rotX, saved->scene.rotY, saved->scene.rotZ}), shown);
    EXPECT_EQ(shown[1] != 0, written) << "the view saved during the spin is one it turned";
    const int told = boxes.Count();
    boxes.Answer(IDCANCEL);
    seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
    EXPECT_EQ(boxes.Count(), told) << "the window shows what the file holds";
  }
}

// 恢复初始状态 gives up the turn and the zoom the saved document holds: a
// change that 新建 asks about; on a view already at its start it changes
// nothing.
TEST(MainWindowView, TheInitialViewOfATurnedDocumentIsAChangeNewAsksAbout) {
  ProgramCopy folder("initial-view");
  for (bool turned : {true, false}) {
    SCOPED_TRACE(turned ? "turned and zoomed" : "at its start");
    seam::MessageBoxResponder boxes;
    auto w = main_window();
    place_methane(*w);
    if (turned) {
      seam::PressKey(w->View, VK_LEFT);
      seam::MouseClick(w->SpeedButton10, 5, 5);  // 放大
    }
    save_as(*w, folder.at(turned ? "转过.mzd" : "初始.mzd"));
    seam::ChooseMenuItem(menu(*w, "N62"));  // 恢复初始状态
    const int told = boxes.Count();
    boxes.Answer(IDCANCEL);
    seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
    EXPECT_EQ(boxes.Count(), told + (turned ? 1 : 0));
    EXPECT_EQ(molecules(*w), turned ? 1 : 0);
  }
}

}  // namespace
}  // namespace molecule::test

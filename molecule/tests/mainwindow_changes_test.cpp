// What the main window counts as a change and keeps across undo and redo:
// the question before work is dropped, redo after an elimination, the
// document's light in the settings dialog, the buttons that show a mode.
#include <cmath>
#include <functional>

#include "molecule/dialogs/settings_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/tests/molecule_fixture.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// The document's text: tables, view, colours and light.
std::string document_of(const TForm1& w) { return document_text(*w.world, w.settings, w.scene, w.structures); }

TEST(MainWindowChanges, UndoAndRedoKeepTheQuestionBeforeWorkIsDropped) {
  auto w = main_window();
  build_ethane(*w);
  ASSERT_TRUE(pick_hydrogen(*w, 0, 1));
  seam::MouseClick(w->SpeedButton3, 5, 5);
  ASSERT_EQ(w->world->Molecules[0].RowCount, 3);
  idle(*w);
  seam::PressKey(w.get(), VK_F3);  // 撤消
  ASSERT_EQ(w->world->Molecules[0].RowCount, 2);
  {
    // 退出 asks; 取消 keeps the window and the ethane.
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDCANCEL);
    seam::PressKey(w.get(), 'Q', ssCtrl);  // 退出
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(w->Closed);
    EXPECT_EQ(w->world->Molecules[0].RowCount, 2);
  }
  idle(*w);
  seam::PressKey(w.get(), VK_F4);  // 重做
  ASSERT_EQ(w->world->Molecules[0].RowCount, 3);
  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDCANCEL);
    seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(w->world->Molecules[0].RowCount, 3);
  }
  // A saved document that is then undone is changed again.
  ProgramCopy folder("undo");
  save_as(*w, folder.at("propane.mzd"));
  ASSERT_EQ(w->ChangeCount, 0);
  idle(*w);
  seam::PressKey(w.get(), VK_F3);  // 撤消
  EXPECT_GT(w->ChangeCount, 0);
  EXPECT_EQ(w->DocumentPath.str(), folder.at("propane.mzd").str());
}

// The same drag to the right turns the molecule with the pointer while its
// top faces up, and against it once the arrow keys have tilted it past 90
// degrees; in picking mode the press picks and the drag still turns.
TEST(MainWindowChanges, ADragTurnsWithThePointerUntilTheMoleculeIsUpsideDown) {
  auto w = main_window();
  place_methane(*w);
  auto drag_right = [&w] {
    const float before = w->scene.rotY;
    seam::MousePress(w->View, 5, 5);
    seam::MouseMove(w->View, 55, 5, ssLeft);
    seam::MouseRelease(w->View, 55, 5);
    float turned = w->scene.rotY - before;
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    return turned;
  };
  EXPECT_NEAR(drag_right(), 10, 1e-3);                            // 0.2 degrees a pixel
  for (int i = 0; i < 50; ++i) seam::PressKey(w.get(), VK_DOWN);  // 100 degrees
  ASSERT_NEAR(w->scene.rotX, 100, 1e-3);
  EXPECT_NEAR(drag_right(), -10, 1e-3);
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
  EXPECT_NEAR(drag_right(), -10, 1e-3);
}

TEST(MainWindowChanges, EveryStepOfAMouseTurnIsAChange) {
  auto w = main_window();
  place_methane(*w);
  const int before = w->ChangeCount;
  seam::MousePress(w->View, 100, 100);
  for (int i = 1; i <= 10; ++i) seam::MouseMove(w->View, 100 + 3 * i, 100);
  seam::MouseRelease(w->View, 130, 100);
  EXPECT_EQ(w->ChangeCount, before + 10);
  EXPECT_NEAR(w->scene.rotY, 6, 1e-3);  // 0.2 degrees a pixel
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDCANCEL);
  seam::PressKey(w.get(), 'Q', ssCtrl);  // 退出
  EXPECT_EQ(boxes.Count(), 1);
}

TEST(MainWindowChanges, RedoAfterAnEliminationGivesBackWhatWasShown) {
  auto w = main_window();
  build_ethane(*w);
  // 选取 is on; the C-C bond is picked in the middle.
  const Molecule& m = w->world->Molecules[0];
  const Atom &c1 = m.Rows[0], &c2 = m.Rows[1];
  click_on(*w, (c1.X + c2.X) / 2, (c1.Y + c2.Y) / 2, (c1.Z + c2.Z) / 2);
  seam::ChooseMenuItem(menu(*w, "HH3"));  // 消去 H-H
  ASSERT_EQ(m.Rows[0].Slots[0].Order + m.Rows[0].Slots[1].Order + m.Rows[0].Slots[2].Order + m.Rows[0].Slots[3].Order,
            4);
  const std::string shown = document_of(*w);
  idle(*w);
  seam::PressKey(w.get(), VK_F3);  // 撤消
  idle(*w);
  seam::PressKey(w.get(), VK_F4);  // 重做
  EXPECT_EQ(document_of(*w), shown);
  // Two carbons, four hydrogens, the double bond 1.33 A long.
  int carbons = 0, hydrogens = 0;
  for (int r = 0; r < m.RowCount; ++r) {
    if (m.Rows[r].Id < 0) continue;
    ++carbons;
    for (const BondSlot& s : m.Rows[r].Slots) hydrogens += s.Kind == KIND_H ? 1 : 0;
  }
  EXPECT_EQ(carbons, 2);
  EXPECT_EQ(hydrogens, 4);
  const float dx = m.Rows[0].X - m.Rows[1].X, dy = m.Rows[0].Y - m.Rows[1].Y, dz = m.Rows[0].Z - m.Rows[1].Z;
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 13.3, 0.01);
  for (const BondSlot& s : m.Rows[0].Slots)
    if (s.Kind == KIND_C) {
      const float ex = s.NeighbourX - m.Rows[1].X, ey = s.NeighbourY - m.Rows[1].Y, ez = s.NeighbourZ - m.Rows[1].Z;
      EXPECT_NEAR(std::sqrt(ex * ex + ey * ey + ez * ez), 0, 0.01) << "the slot ends on the other carbon";
    }
}

// What is built after an undo is built as on a document begun afresh: a
// group attached to ethane after -SO3H was undone, a ring placed where an
// undone molecule stood, the hydroxyl of H-OH added to ethene after -SO3H
// was undone. Nothing of the undone atoms moves the centring or stays in
// the document.
TEST(MainWindowChanges, WhatIsBuiltAfterUndoIsAsWhatIsBuiltAfresh) {
  using Steps = std::function<void(TForm1&)>;
  auto click = [](const char* name) {
    return [name](TForm1& w) { seam::MouseClick(dynamic_cast<TControl*>(w.FindComponent(name)), 5, 5); };
  };
  auto on_hydrogen = [](int row, Steps then) {
    return [row, then](TForm1& w) {
      ASSERT_TRUE(pick_hydrogen(w, 0, row));
      then(w);
    };
  };
  const Steps ethane = [](TForm1& w) { build_ethane(w); };
  const Steps ethene = [](TForm1& w) {
    place_methane(w);
    ASSERT_TRUE(pick_hydrogen(w, 0, 0));
    seam::MouseClick(w.SpeedButton4, 5, 5);  // =CH2
  };
  const Steps second_molecule = [](TForm1& w) {
    seam::MouseClick(w.SpeedButton2, 5, 5);
    seam::MouseClick(w.View, 100, 100);
    ASSERT_TRUE(pick_hydrogen(w, 1, 0));
    seam::MouseClick(w.SpeedButton23, 5, 5);  // -SO3H
  };
  const Steps ring_placed = [](TForm1& w) {
    seam::MouseClick(w.SpeedButton6, 5, 5);
    seam::MouseClick(w.View, 100, 100);
  };
  const Steps hydrated = [](TForm1& w) {
    if (!w.SelectMode) seam::MouseClick(w.SpeedButton1, 5, 5);  // 选取
    const Atom &c1 = w.world->Molecules[0].Rows[0], &c2 = w.world->Molecules[0].Rows[1];
    click_on(w, (c1.X + c2.X) / 2, (c1.Y + c2.Y) / 2, (c1.Z + c2.Z) / 2);
    seam::ChooseMenuItem(menu(w, "HOH1"));
    ASSERT_EQ(w.world->Molecules[0].RowCount, 3);
  };
  const struct {
    const char* what;
    Steps begun, undone;
    int undos;
    Steps then;
  } cases[] = {
      {"-OH", ethane, on_hydrogen(1, click("SpeedButton23")), 1, on_hydrogen(1, click("SpeedButton7"))},
      {"-CN", ethane, on_hydrogen(1, click("SpeedButton23")), 1, on_hydrogen(1, click("SpeedButton26"))},
      {"a ring placed", [](TForm1& w) { place_methane(w); }, second_molecule, 2, ring_placed},
      {"H-OH", ethene, on_hydrogen(0, click("SpeedButton23")), 1, hydrated},
  };
  // One window at a time: each keeps its undo steps in the program's folder.
  auto document_after = [](const Steps& begun, const Steps& undone, int undos, const Steps& then) {
    auto w = main_window();
    begun(*w);
    const int rows = w->world->Molecules[0].RowCount, count = molecules(*w);
    if (undone) undone(*w);
    for (int i = 0; i < undos; ++i) {
      idle(*w);
      seam::PressKey(w.get(), VK_F3);  // 撤消
    }
    EXPECT_EQ(w->world->Molecules[0].RowCount, rows);
    EXPECT_EQ(molecules(*w), count);
    then(*w);
    return document_of(*w);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string fresh = document_after(c.begun, nullptr, 0, c.then);
    EXPECT_EQ(document_after(c.begun, c.undone, c.undos, c.then), fresh);
  }
}

TEST(MainWindowChanges, TheSettingsDialogStartsFromTheOpenedDocumentsLight) {
  ProgramCopy folder("light");
  {
    // A document whose light, set in 环境设置, differs from a new window's.
    auto maker = main_window();
    place_methane(*maker);
    seam::ModalDriver settings([](TForm& form) {
      auto* d = dynamic_cast<TForm2*>(&form);
      ASSERT_NE(d, nullptr);
      for (int bar : {6, 7, 8}) d->ScrollBar[bar]->Position = 20;  // the light's colour
      for (int bar : {3, 4, 5}) d->ScrollBar[bar]->Position = 70;  // the ambient light
      d->TrackBar[0]->Position = 2;                                // the light from the left
      seam::MouseClick(d->SpeedButton1, 5, 5);                     // 确定
    });
    seam::PressKey(maker.get(), 'E', ssCtrl);  // 环境设置
    ASSERT_EQ(settings.Count(), 1);
    save_as(*maker, folder.at("light.mzd"));
  }
  auto w = main_window();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("light.mzd"));
    seam::ChooseMenuItem(menu(*w, "N3"));
  }
  ASSERT_EQ(molecules(*w), 1);
  int diffuse = -1, x = -1, ambient = -1;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm2*>(&form);
    if (!d) return;
    diffuse = d->ScrollBar[6]->Position;
    x = d->TrackBar[0]->Position;
    ambient = d->ScrollBar[3]->Position;
    seam::MouseClick(d->SpeedButton2, 5, 5);  // 取消
  });
  seam::ChooseMenuItem(menu(*w, "N15"));
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(diffuse, 20);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(ambient, 70);
  EXPECT_FLOAT_EQ(w->scene.light.diffuse[0], 0.2f);
  EXPECT_FLOAT_EQ(w->scene.light.position[0], -3);
  EXPECT_FLOAT_EQ(w->scene.ambient[0], 0.7f);
  // 新建 gives the full light.
  seam::MessageBoxResponder boxes;
  seam::ChooseMenuItem(menu(*w, "N2"));
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(w->scene.light.diffuse[i], 1);
    EXPECT_FLOAT_EQ(w->scene.light.specular[i], 1);
  }
}

// 环境设置 as the user sets it: a swatch clicked and a colour chosen, the
// light's direction and colour, the ambient light and the background moved
// with the keys, the preview showing the background; after 确定 the view's
// carbon takes the colour and the light is as set.
TEST(MainWindowChanges, TheSettingsSwatchesAndBarsGiveTheViewItsColoursAndLight) {
  auto w = main_window();
  place_methane(*w);
  seam::ModalDriver driver([](TForm& form) {
    auto* d = dynamic_cast<TForm2*>(&form);
    ASSERT_NE(d, nullptr);
    seam::DialogResponder colours;
    colours.Color(RGB(255, 255, 0));
    seam::MouseClick(d->Swatch[0], 5, 5);      // 碳原子颜色
    seam::PressKey(d->TrackBar[0], VK_HOME);   // X--坐标方向: -5
    seam::PressKey(d->ScrollBar[6], VK_HOME);  // 照射光的红光量: 0
    seam::PressKey(d->ScrollBar[4], VK_END);   // 环境光的绿光量: 100
    seam::PressKey(d->ScrollBar[0], VK_END);   // 背景色的红色分量: 255
    seam::ProcessEvents();
    const std::vector<std::uint32_t> preview = shown_pixels(form, d->Image1);
    ASSERT_FALSE(preview.empty());
    EXPECT_EQ(preview[0], 0xFF0000u) << "the preview shows the background chosen";
    seam::MouseClick(d->SpeedButton1, 5, 5);  // 确定
  });
  seam::PressKey(w.get(), 'E', ssCtrl);  // 环境设置
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(w->settings.CarbonColor, (Rgb{1, 1, 0}));
  const std::string carbon = str(w->world->Molecules[0].Rows[0].Name);
  int carbons = 0;
  for (const TOGLObject& o : w->scene.objects)
    if (o.kind == OBJ_SPHERE && o.Name() == carbon) {
      ++carbons;
      EXPECT_FLOAT_EQ(o.color[0], 1);
      EXPECT_FLOAT_EQ(o.color[1], 1);
      EXPECT_FLOAT_EQ(o.color[2], 0);
    }
  EXPECT_EQ(carbons, 1);
  EXPECT_FLOAT_EQ(w->scene.light.position[0], -5);
  EXPECT_FLOAT_EQ(w->scene.light.diffuse[0], 0);
  EXPECT_FLOAT_EQ(w->scene.light.specular[0], 0);
  EXPECT_FLOAT_EQ(w->scene.ambient[1], 1);
  EXPECT_FLOAT_EQ(w->settings.BackgroundColor.r, 1);
}

// 取消, Esc and the close box all leave the settings and precision dialogs
// with nothing changed; only 确定 and Enter keep what was set.
TEST(MainWindowChanges, SettingsAndPrecisionDialogsLeftWithoutConfirmingChangeNothing) {
  enum class Leave { Cancel, Escape, CloseBox, Confirm, Enter };
  for (Leave how : {Leave::Cancel, Leave::Escape, Leave::CloseBox, Leave::Confirm, Leave::Enter}) {
    SCOPED_TRACE(int(how));
    auto w = main_window();
    place_methane(*w);
    const Rgb background = w->settings.BackgroundColor;
    const float ambient = w->scene.ambient[0], precision = w->settings.Precision;
    const int changes = w->ChangeCount;
    TModalResult settings_left = mrNone, precision_left = mrNone;
    seam::ModalDriver driver([&](TForm& form) {
      auto leave = [&](TSpeedButton* confirm, TSpeedButton* cancel) {
        switch (how) {
          case Leave::Cancel: seam::MouseClick(cancel, 5, 5); break;
          case Leave::Escape: seam::PressKey(&form, VK_ESCAPE); break;
          case Leave::CloseBox: form.Close(); break;
          case Leave::Confirm: seam::MouseClick(confirm, 5, 5); break;
          case Leave::Enter: seam::PressKeyWhereFocused(&form, VK_RETURN); break;
        }
        return TModalResult(form.ModalResult);
      };
      if (auto* d = dynamic_cast<TForm2*>(&form)) {
        d->ScrollBar[0]->Position = 200;  // background red
        d->ScrollBar[3]->Position = 90;   // ambient red
        settings_left = leave(d->SpeedButton1, d->SpeedButton2);
      } else if (auto* p = dynamic_cast<TForm9*>(&form)) {
        p->ScrollBar1->Position = 40;
        precision_left = leave(p->SpeedButton1, p->SpeedButton2);
      }
    });
    seam::ChooseMenuItem(menu(*w, "N15"));  // 环境设置
    seam::ChooseMenuItem(menu(*w, "N94"));  // 精度设置
    ASSERT_EQ(driver.Count(), 2);
    EXPECT_NE(settings_left, mrNone) << "the settings dialog closes";
    EXPECT_NE(precision_left, mrNone) << "the precision dialog closes";
    if (how == Leave::Confirm || how == Leave::Enter) {
      EXPECT_NEAR(w->settings.BackgroundColor.r, 200 / 255.0f, 1e-3);
      EXPECT_FLOAT_EQ(w->scene.ambient[0], 0.9f);
      EXPECT_FLOAT_EQ(w->settings.Precision, 40);
      EXPECT_EQ(w->ChangeCount, changes + 1);
    } else {
      EXPECT_EQ(w->settings.BackgroundColor.r, background.r);
      EXPECT_FLOAT_EQ(w->scene.ambient[0], ambient);
      EXPECT_FLOAT_EQ(w->settings.Precision, precision);
      EXPECT_EQ(w->ChangeCount, changes);
    }
  }
}

// 精度设置 from the keyboard alone: the bar takes the keys as the dialog
// opens, Home is the lowest precision and Enter keeps it.
TEST(MainWindowChanges, ThePrecisionBarTakesTheKeysAsTheDialogOpens) {
  auto w = main_window();
  place_methane(*w);
  ASSERT_FLOAT_EQ(w->settings.Precision, 25);
  seam::ModalDriver driver([](TForm& form) {
    if (!dynamic_cast<TForm9*>(&form)) return;
    seam::ActivateWindow(&form);
    seam::PressKeyWhereFocused(&form, VK_HOME);
    seam::PressKeyWhereFocused(&form, VK_RETURN);
  });
  seam::ChooseMenuItem(menu(*w, "N94"));  // 精度设置
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_FLOAT_EQ(w->settings.Precision, 10);
  EXPECT_FLOAT_EQ(w->settings.StructurePrecision, 5);
}

TEST(MainWindowChanges, ButtonsShowTheModeTheyArm) {
  auto w = main_window();
  seam::MouseClick(w->SpeedButton2, 5, 5);  // CH4
  idle(*w);
  EXPECT_TRUE(w->SpeedButton2->Down);
  seam::MouseClick(w->View, 200, 150);
  idle(*w);
  EXPECT_FALSE(w->SpeedButton2->Down);
  seam::MouseClick(w->SpeedButton6, 5, 5);  // 苯环
  idle(*w);
  EXPECT_TRUE(w->SpeedButton6->Down);
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
  idle(*w);
  EXPECT_TRUE(w->SelectMode);
  EXPECT_TRUE(w->SpeedButton1->Down);
  EXPECT_FALSE(w->SpeedButton6->Down);
  seam::PressKey(w.get(), VK_SPACE);
  EXPECT_FALSE(w->SelectMode);
  EXPECT_FALSE(w->SpeedButton1->Down);
  seam::ChooseMenuItem(dynamic_cast<TMenuItem*>(w->FindComponent("N54")));  // the pop-up's 选取
  EXPECT_TRUE(w->SelectMode);
  EXPECT_TRUE(w->SpeedButton1->Down);
  // The vinyl and ethynyl captions say what the parent carbon becomes.
  EXPECT_STREQ(AnsiString(w->SpeedButton4->Caption).c_str(), "=CH2");
  EXPECT_STREQ(AnsiString(w->SpeedButton5->Caption).c_str(), "≡CH");
}

// A ring carbon cannot be deleted: the molecule stays drawn while the
// message is on screen, and afterwards nothing has changed and nothing is
// picked.
TEST(MainWindowChanges, ARingCarbonRefusedKeepsTheRingDrawnUnderTheMessage) {
  auto w = main_window();
  seam::MouseClick(w->SpeedButton6, 5, 5);  // 苯环
  seam::MouseClick(w->View, 200, 150);
  ASSERT_EQ(molecules(*w), 1);
  const std::string before = document_of(*w);
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
  const Atom& c = w->world->Molecules[0].Rows[0];
  click_on(*w, c.X, c.Y, c.Z);
  ASSERT_EQ(w->world->SelectedAtom, 0);
  auto spheres = [&w] {
    int n = 0;
    for (const TOGLObject& o : w->scene.objects) n += o.kind == OBJ_SPHERE;
    return n;
  };
  const int shown = spheres();
  ASSERT_GE(shown, 12);  // six carbons and six hydrogens at least
  int spheres_under_box = -1;
  seam::MessageBoxResponder boxes;
  boxes.WhileShown([&](const seam::ShownMessage&) { spheres_under_box = spheres(); });
  seam::MouseClick(w->SpeedButton20, 5, 5);  // 删除
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_STREQ(boxes.Last().text.c_str(), "不能删除该原子");
  EXPECT_EQ(spheres_under_box, shown);
  EXPECT_EQ(document_of(*w), before);
  // The refusal takes the pick away: 删除 again finds nothing to delete.
  seam::MouseClick(w->SpeedButton20, 5, 5);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(document_of(*w), before);
}

// The end carbon of an ethane picked and deleted from the bar, the Edit
// menu or the pop-up: a methane is left, the formula shown before goes, and
// 撤消 gives the ethane back. A hydrogen end picked instead cannot be
// deleted: the message says so and nothing changes.
TEST(MainWindowChanges, DeleteTakesThePickedCarbonAndRefusesAHydrogen) {
  for (const char* how : {"删除", "N33", "N55"}) {
    SCOPED_TRACE(how);
    auto w = main_window();
    build_ethane(*w);
    idle(*w);
    const std::string ethane = document_of(*w);
    auto panel = [&w] { return AnsiString(w->StatusBar1->Panels->Items[0]->Text).str(); };
    seam::PressKey(w.get(), VK_F9);  // 计算分子式
    ASSERT_NE(panel().find("C2H6"), std::string::npos) << panel();
    const Atom& c = w->world->Molecules[0].Rows[1];
    click_on(*w, c.X, c.Y, c.Z);
    ASSERT_EQ(w->world->SelectedAtom, 1);
    seam::MessageBoxResponder boxes;
    if (std::string(how) == "删除") seam::MouseClick(w->SpeedButton20, 5, 5);
    else seam::ChooseMenuItem(menu(*w, how));
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(panel(), "");
    seam::PressKey(w.get(), VK_F9);
    EXPECT_EQ(panel(), "当前分子的分子式：CH4");
    idle(*w);
    seam::PressKey(w.get(), VK_F3);  // 撤消
    EXPECT_EQ(document_of(*w), ethane);
    ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
    const std::string picked = document_of(*w);
    if (std::string(how) == "删除") seam::MouseClick(w->SpeedButton20, 5, 5);
    else seam::ChooseMenuItem(menu(*w, how));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_STREQ(boxes.Last().text.c_str(), "不能删除该原子");
    EXPECT_STREQ(boxes.Last().caption.c_str(), "三维分子模型") << "the program's title";
    EXPECT_EQ(document_of(*w), picked);
  }
}

// A carbon deleted from a saved ethane is a change: 新建 asks before the
// methane left goes, and 取消 keeps it.
TEST(MainWindowChanges, ADeletionFromASavedDocumentIsAChangeNewAsksAbout) {
  ProgramCopy folder("delete");
  auto w = main_window();
  build_ethane(*w);
  save_as(*w, folder.at("ethane.mzd"));
  seam::MessageBoxResponder boxes;
  const Atom& c = w->world->Molecules[0].Rows[1];
  click_on(*w, c.X, c.Y, c.Z);
  seam::MouseClick(w->SpeedButton20, 5, 5);  // 删除
  ASSERT_EQ(w->world->Molecules[0].Rows[1].Id, -1);
  ASSERT_EQ(boxes.Count(), 0);
  boxes.Answer(IDCANCEL);
  seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_STREQ(boxes.Last().text.c_str(), "当前文档已经改变，是否保存？");
  EXPECT_EQ(molecules(*w), 1);
}

// A pick made before 撤消 or 重做 went with the document it was made in:
// with 选取 on again and nothing shown picked, 删除 and -CH3 change nothing.
TEST(MainWindowChanges, NoCommandTakesAPickMadeBeforeUndoOrRedo) {
  for (const char* step : {"撤消", "重做"}) {
    for (const char* command : {"删除", "-CH3"}) {
      SCOPED_TRACE(std::string(step) + " " + command);
      auto w = main_window();
      build_ethane(*w);
      ASSERT_TRUE(pick_hydrogen(*w, 0, 1));
      seam::MouseClick(w->SpeedButton3, 5, 5);  // propane
      ASSERT_EQ(w->world->Molecules[0].RowCount, 3);
      idle(*w);
      if (std::string(step) == "重做") {
        seam::PressKey(w.get(), VK_F3);
        idle(*w);
      }
      // A carbon, or a hydrogen of the first one, picked as shown.
      if (std::string(command) == "删除") {
        if (!w->SelectMode) seam::MouseClick(w->SpeedButton1, 5, 5);
        const Atom& c = w->world->Molecules[0].Rows[1];
        click_on(*w, c.X, c.Y, c.Z);
        ASSERT_EQ(w->world->SelectedAtom, 1);
      } else {
        ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
      }
      seam::PressKey(w.get(), std::string(step) == "撤消" ? VK_F3 : VK_F4);
      idle(*w);
      const std::string shown = document_of(*w);
      seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
      ASSERT_TRUE(w->SelectMode);
      seam::MessageBoxResponder boxes;
      seam::MouseClick(std::string(command) == "删除" ? w->SpeedButton20 : w->SpeedButton3, 5, 5);
      EXPECT_EQ(document_of(*w), shown);
    }
  }
}

// The short cuts the menus show, pressed in the main window: Ctrl+O, Ctrl+B
// and Ctrl+F ask their file, picture and font dialogs, Ctrl+D the library's
// choice, Ctrl+H gives the first view back and Del takes the picked carbon.
TEST(MainWindowChanges, TheMenusShortCutsRunTheirCommands) {
  auto w = main_window();
  build_ethane(*w);
  idle(*w);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO).Answer(IDNO);  // not saved, before 打开 and the library
  {
    seam::DialogResponder dialogs;
    dialogs.Cancel().Cancel().Cancel();
    seam::PressKey(w.get(), 'O', ssCtrl);  // 打开
    seam::PressKey(w.get(), 'B', ssCtrl);  // 另存为图片
    seam::PressKey(w.get(), 'F', ssCtrl);  // 字体
    ASSERT_EQ(dialogs.Requests().size(), 3u);
    EXPECT_EQ(dialogs.Requests()[0].kind, TDialogKind::Open);
    EXPECT_EQ(dialogs.Requests()[1].kind, TDialogKind::SavePicture);
    EXPECT_EQ(dialogs.Requests()[2].kind, TDialogKind::Font);
  }
  EXPECT_EQ(w->world->Molecules[0].RowCount, 2) << "the ethane stays";
  {
    std::string shown;
    seam::ModalDriver driver([&](TForm& form) {
      shown = AnsiString(form.Caption).str();
      seam::PressKey(&form, VK_ESCAPE);
    });
    seam::PressKey(w.get(), 'D', ssCtrl);  // 显示已有结构
    ASSERT_EQ(driver.Count(), 1);
    EXPECT_EQ(shown, "模型");
  }
  EXPECT_EQ(boxes.Count(), 2);
  seam::PressKey(w.get(), VK_DOWN);
  seam::PressKey(w.get(), 'A');
  seam::PressKey(w.get(), 'H', ssCtrl);  // 恢复初始状态
  EXPECT_EQ(w->scene.rotX, 0);
  EXPECT_EQ(w->scene.scaleX, 1);
  const Atom& c = w->world->Molecules[0].Rows[1];
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
  click_on(*w, c.X, c.Y, c.Z);
  ASSERT_EQ(w->world->SelectedAtom, 1);
  seam::PressKey(w.get(), VK_DELETE);  // 删除碳原子
  EXPECT_EQ(c.Id, -1);
}

// A click on the oxygen of ethanol in picking mode shows it picked but
// picks no row: 删除 says it cannot delete that atom and a group's button
// attaches nothing.
TEST(MainWindowChanges, AnOxygenClickedIsShownPickedButNoCommandTakesIt) {
  auto w = main_window();
  build_ethane(*w);
  ASSERT_TRUE(pick_hydrogen(*w, 0, 1));
  seam::MouseClick(w->SpeedButton7, 5, 5);  // -OH
  ASSERT_EQ(w->world->Molecules[0].RowCount, 3);
  idle(*w);
  const Atom& o = w->world->Molecules[0].Rows[2];
  ASSERT_EQ(o.Name[0], 'O');
  click_on(*w, o.X, o.Y, o.Z);
  EXPECT_EQ(w->world->SelectedAtom, -1);
  int shown = 0;
  for (const TOGLObject& s : w->scene.objects) shown += s.selected && s.Name() == str(o.Name);
  EXPECT_EQ(shown, 1) << "the oxygen is shown picked";
  const std::string before = document_of(*w);
  seam::MessageBoxResponder boxes;
  seam::MouseClick(w->SpeedButton20, 5, 5);  // 删除
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_STREQ(boxes.Last().text.c_str(), "不能删除该原子");
  click_on(*w, o.X, o.Y, o.Z);
  seam::MouseClick(w->SpeedButton3, 5, 5);  // -CH3
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(w->world->Molecules[0].RowCount, 3);
  EXPECT_EQ(document_of(*w), before);
}

// F9 over ten benzenes: the status bar's first panel holds the whole formula.
TEST(MainWindowChanges, TheFormulaOfTenMoleculesFitsTheStatusBar) {
  auto w = main_window();
  for (int i = 0; i < 10; ++i) {
    seam::MouseClick(w->SpeedButton6, 5, 5);  // 苯环
    seam::MouseClick(w->View, 40 + 35 * i, 60 + 18 * i);
  }
  ASSERT_EQ(molecules(*w), 10);
  seam::PressKey(w.get(), VK_F9);
  const std::string text = AnsiString(w->StatusBar1->Panels->Items[0]->Text).str();
  int found = 0;
  for (std::size_t at = text.find("C6H6"); at != std::string::npos; at = text.find("C6H6", at + 1)) ++found;
  EXPECT_EQ(found, 10) << text;
  TBitmap measure;
  measure.SetSize(10, 10);
  measure.Canvas->Font->Assign(*w->StatusBar1->Font);
  const int panel = w->StatusBar1->Panels->Items[0]->Width;
  EXPECT_LT(measure.Canvas->TextWidth(text.c_str()), panel);
  EXPECT_LE(panel, w->ClientWidth);
}

TEST(MainWindowChanges, AClickOnTheAboutPictureClosesTheBox) {
  auto w = main_window();
  TModalResult after_click = mrNone;
  seam::ModalDriver driver([&](TForm& form) {
    auto* about = dynamic_cast<TAbout*>(&form);
    if (!about) return;
    seam::MouseClick(about->Image1, 10, 10);
    after_click = about->ModalResult;
  });
  seam::ChooseMenuItem(menu(*w, "N41"));  // 关于
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_NE(after_click, mrNone);
}

// The about box from the help menu does not close by itself, as the splash
// does: its timer is off, and a key closes it as a click does.
TEST(MainWindowChanges, TheAboutBoxFromTheMenuStaysUntilAKey) {
  auto w = main_window();
  bool timer_on = true;
  TModalResult after_key = mrNone;
  seam::ModalDriver driver([&](TForm& form) {
    auto* about = dynamic_cast<TAbout*>(&form);
    if (!about) return;
    timer_on = about->Timer1->Enabled;
    seam::PressKey(about, 'X');
    after_key = about->ModalResult;
  });
  seam::ChooseMenuItem(menu(*w, "N41"));  // 关于
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_FALSE(timer_on);
  EXPECT_NE(after_key, mrNone);
}

}  // namespace
}  // namespace molecule::test

// The Edit menu's reactions run on the main window's own scene: the bond
// picked by a click is the window's cylinder, the change is counted once,
// one undo step is written, and undo and redo give the tables back.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "molecule/mainwindow/main_form.h"
#include "molecule/tests/reaction_fixture.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// Ethene built as the user builds it: CH4, a click, 选取, a hydrogen, "=CH2".
void build_ethene(TForm1& w) {
  place_methane(w);
  ASSERT_TRUE(pick_hydrogen(w, 0, 0));
  seam::MouseClick(w.SpeedButton4, 5, 5);
  ASSERT_EQ(w.world->Molecules[0].RowCount, 2);
}

// A click in picking mode on the middle of the bond between rows 0 and 1.
void click_bond(TForm1& w) {
  const Molecule& m = w.world->Molecules[0];
  const Atom &a = m.Rows[0], &b = m.Rows[1];
  click_on(w, (a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2);
}

std::string tables(const TForm1& w) { return document_text(*w.world, w.settings, w.scene, w.structures); }

// 选取, 旋转 and a click on the bond between rows 0 and 1, then the angle bar
// taken to `position`: a special rotation under way.
void turn_bond(TForm1& w, int position) {
  if (!w.SelectMode) seam::MouseClick(w.SpeedButton1, 5, 5);  // 选取
  seam::MouseClick(w.SpeedButtonTurn, 5, 5);                  // 旋转
  click_bond(w);
  ASSERT_TRUE(w.ScrollBar1->Visible);
  w.ScrollBar1->Position = position;
  idle(w);
}

TEST(MainWindowReactions, HydrogenAddsAcrossThePickedDoubleBondOfTheWindowsScene) {
  auto f = main_window();
  build_ethene(*f);
  Molecule& m = f->world->Molecules[0];
  ASSERT_EQ(m.Rows[0].Slots[0].Order, 2);
  ASSERT_TRUE(f->SelectMode);
  click_bond(*f);
  const std::string bond = str(m.Rows[0].Slots[0].BondName);
  int picked = 0;
  for (const TOGLObject& o : f->scene.objects) picked += o.selected && o.kind == OBJ_CYLINDER && o.Name() == bond;
  ASSERT_GE(picked, 1) << "the click picks the window's cylinder of " << bond;
  const std::size_t steps = f->snapshots->Listing().size();
  const int changes = f->ChangeCount;
  seam::ChooseMenuItem(menu(*f, "HH1"));  // 编辑 → 加成 → "H-H    加成"
  EXPECT_EQ(m.Rows[0].Slots[0].Order, 1);
  EXPECT_EQ(f->ChangeCount, changes + 1);
  EXPECT_EQ(f->snapshots->Listing().size(), steps + 1);
  EXPECT_SOUND(m);
}

TEST(MainWindowReactions, EliminationOfHydrogenIsUndoneAndRedoneToTheSameTables) {
  auto f = main_window();
  build_ethane(*f);
  Molecule& m = f->world->Molecules[0];
  click_bond(*f);
  const std::string before = tables(*f);
  seam::ChooseMenuItem(menu(*f, "HH3"));  // 编辑 → 消去 → H-H
  ASSERT_EQ(m.Rows[0].Slots[0].Order, 2);
  EXPECT_SOUND(m);
  const std::string after = tables(*f);
  ASSERT_NE(after, before);
  idle(*f);
  seam::PressKey(f.get(), VK_F3);  // 撤消: the ethane again
  EXPECT_EQ(m.Rows[0].Slots[0].Order, 1);
  idle(*f);
  seam::PressKey(f.get(), VK_F4);  // 重做: the ethene as it was shown
  EXPECT_EQ(tables(*f), after);
  EXPECT_SOUND(m);
}

// What the scene draws, object by object, in list order.
std::string drawn(const TSence& s) {
  std::string out;
  char line[512];
  for (const TOGLObject& o : s.objects) {
    std::snprintf(line, sizeof line, "%s %d %d %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %d\n",
                  o.Name().c_str(), int(o.kind), int(o.selected), o.points[0][0], o.points[0][1], o.points[0][2],
                  o.points[1][0], o.points[1][1], o.points[1][2], o.radius, o.height, o.baseRadius, o.angleX, o.angleY,
                  o.color[0], o.color[1], int(o.inBranch));
    out += line;
  }
  for (const TBTexts& t : s.bitmapTexts) out += t.text + "\n";
  return out;
}

// Each reaction from the menu (加成 of H-H, H-Cl and H-OH, 消去 H-H, 断裂):
// the scene it leaves is the one a build of its tables draws, and 撤消 gives
// the tables back exactly as they were.
TEST(MainWindowReactions, TheSceneLeftIsABuildOfTheTablesAndUndoGivesThemBack) {
  const struct {
    const char* item;
    bool ethene;
  } cases[] = {{"HH1", true}, {"HH2", true}, {"HOH1", true}, {"HH3", false}, {"N32", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    auto f = main_window();
    if (c.ethene) build_ethene(*f);
    else build_ethane(*f);
    click_bond(*f);
    const std::string before = tables(*f);
    seam::ChooseMenuItem(menu(*f, c.item));
    const std::string after = tables(*f);
    ASSERT_NE(after, before);
    const std::string shown = drawn(f->scene);
    f->RebuildScene();
    EXPECT_EQ(shown, drawn(f->scene));
    EXPECT_EQ(tables(*f), after);
    idle(*f);
    seam::PressKey(f.get(), VK_F3);  // 撤消
    EXPECT_EQ(tables(*f), before);
  }
}

// The undo step of a reaction is written once its frame is shown, and holds
// the document as the reaction left it; undo and redo before that frame
// give the same documents back.
TEST(MainWindowReactions, TheUndoStepIsWrittenAfterItsFrame) {
  for (const bool frame_first : {true, false}) {
    SCOPED_TRACE(frame_first ? "a frame, then 撤消" : "撤消 at once");
    auto f = main_window();
    build_ethane(*f);
    click_bond(*f);
    idle(*f);
    const std::string before = tables(*f);
    seam::ChooseMenuItem(menu(*f, "HH3"));  // 编辑 → 消去 → H-H
    const std::string after = tables(*f);
    ASSERT_NE(after, before);
    const fs::path step = fs::path(NativePath(f->snapshots->PathOf(f->snapshots->SnapshotNumber)));
    EXPECT_FALSE(fs::exists(step));
    if (frame_first) {
      idle(*f);
      EXPECT_EQ(bytes_of(step), after);
      EXPECT_TRUE(f->N109->Enabled);
    }
    seam::PressKey(f.get(), VK_F3);  // 撤消
    EXPECT_EQ(tables(*f), before);
    idle(*f);
    seam::PressKey(f.get(), VK_F4);  // 重做
    EXPECT_EQ(tables(*f), after);
    EXPECT_EQ(bytes_of(step), after);
  }
}

// An addition to a carbonyl group is one undo step like every other change:
// formaldehyde made by 羟基脱氢, then H-H added back across its C=O; 撤消
// gives the formaldehyde and 重做 the addition.
TEST(MainWindowReactions, AnAdditionToACarbonylGroupIsUndoneAndRedoneAsOneStep) {
  auto f = main_window();
  place_methane(*f);
  ASSERT_TRUE(pick_hydrogen(*f, 0, 0));
  seam::MouseClick(f->SpeedButton7, 5, 5);  // -OH
  click_bond(*f);
  seam::ChooseMenuItem(menu(*f, "N67"));  // 羟基脱氢
  const Atom& c = f->world->Molecules[0].Rows[0];
  const BondSlot* oxygen = nullptr;
  for (const BondSlot& s : c.Slots)
    if (s.Kind == KIND_O && s.Order == 2) oxygen = &s;
  ASSERT_NE(oxygen, nullptr) << "formaldehyde's C=O";
  const std::string formaldehyde = tables(*f);
  idle(*f);
  click_on(*f, (c.X + oxygen->NeighbourX) / 2, (c.Y + oxygen->NeighbourY) / 2, (c.Z + oxygen->NeighbourZ) / 2);
  seam::ChooseMenuItem(menu(*f, "HH1"));  // 加成 → H-H
  const std::string methanol = tables(*f);
  ASSERT_NE(methanol, formaldehyde);
  idle(*f);
  seam::PressKey(f.get(), VK_F3);  // 撤消
  EXPECT_EQ(tables(*f), formaldehyde);
  idle(*f);
  seam::PressKey(f.get(), VK_F4);  // 重做
  EXPECT_EQ(tables(*f), methanol);
}

// When the undo step cannot be written the user is told once, after the
// frame, and 撤消 offers only the steps that were written.
TEST(MainWindowReactions, AnUndoStepThatCannotBeWrittenIsToldOnce) {
  seam::MessageBoxResponder boxes;
  auto f = main_window();
  build_ethane(*f);
  idle(*f);
  ASSERT_EQ(boxes.Count(), 0);
  const int written = f->snapshots->SnapshotNumber;
  // The folder of the undo steps is taken away, a file in its place.
  const fs::path folder = fs::path(NativePath(f->snapshots->folder())).parent_path();
  fs::remove_all(folder);
  put(folder, "not a folder");
  click_bond(*f);
  seam::ChooseMenuItem(menu(*f, "HH3"));  // 编辑 → 消去 → H-H
  ASSERT_EQ(f->world->Molecules[0].Rows[0].Slots[0].Order, 2);
  EXPECT_EQ(boxes.Count(), 0);  // nothing is said before the frame
  idle(*f);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("temp"), std::string::npos);
  EXPECT_EQ(f->snapshots->SnapshotNumber, written);
  place_methane(*f);  // another change: told no more
  ASSERT_EQ(molecules(*f), 2);
  idle(*f);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(f->snapshots->SnapshotNumber, written);
  fs::remove(folder);
}

// A special rotation turns its branch whatever was done before: after a
// bond broken and undone, or picked ends left behind, picking the C-C bond
// with 旋转 down marks the branch and the bar turns it.
TEST(MainWindowReactions, ASpecialRotationTurnsItsBranchAfterABondBrokenAndUndone) {
  for (const bool broken : {true, false}) {
    SCOPED_TRACE(broken ? "断裂, then 撤消" : "every hydrogen of a carbon picked first");
    auto f = main_window();
    build_ethane(*f);
    const Molecule& m = f->world->Molecules[0];
    if (broken) {
      click_bond(*f);
      seam::ChooseMenuItem(menu(*f, "N32"));  // 断裂
      idle(*f);
      seam::PressKey(f.get(), VK_F3);  // 撤消: the ethane again
      ASSERT_EQ(m.Rows[0].Slots[0].Kind, KIND_C);
    } else {
      for (const BondSlot& s : m.Rows[0].Slots)
        if (s.Kind == KIND_H) click_on(*f, s.NeighbourX, s.NeighbourY, s.NeighbourZ);
    }
    if (!f->SelectMode) seam::MouseClick(f->SpeedButton1, 5, 5);  // 选取
    const std::string before = tables(*f);
    seam::MouseClick(f->SpeedButtonTurn, 5, 5);  // 旋转
    click_bond(*f);
    ASSERT_TRUE(f->ScrollBar1->Visible);
    int branch = 0;
    for (const TOGLObject& o : f->scene.objects) branch += o.inBranch;
    EXPECT_GE(branch, 4) << "a carbon and its three ends are the branch";
    f->ScrollBar1->Position = 60;
    seam::MouseClick(f->SpeedButtonTurn, 5, 5);  // the end: the turn is stored
    EXPECT_NE(tables(*f), before);
    EXPECT_SOUND(m);
  }
}

// A special rotation under way ends when its document is replaced: after
// 撤消 or 新建 the angle bar is gone and 旋转 is up, instead of a bar that
// goes on counting degrees and turns nothing.
TEST(MainWindowReactions, ASpecialRotationEndsWhenItsDocumentIsReplaced) {
  for (const char* item : {"N109", "N2"}) {  // 撤消, 新建
    SCOPED_TRACE(item);
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);  // 新建 asks about the unsaved ethane: drop it
    auto f = main_window();
    build_ethane(*f);
    turn_bond(*f, 60);
    seam::ChooseMenuItem(menu(*f, item));
    idle(*f);
    EXPECT_FALSE(f->ScrollBar1->Visible);
    EXPECT_FALSE(f->SpeedButtonTurn->Down);
  }
}

// A reaction chosen while a special rotation is under way works on the
// molecule as the user turned it, and the rotation ends: the bar is gone and
// 旋转 is up, as when the rotation is ended first and the bond picked again.
TEST(MainWindowReactions, AReactionDuringASpecialRotationTakesTheTurnAndEndsIt) {
  for (const char* item : {"N32", "N82"}) {  // 断裂, 消去 → H-OH
    SCOPED_TRACE(item);
    std::string expected;
    for (const bool ended_first : {true, false}) {
      auto f = main_window();
      build_ethane(*f);
      ASSERT_TRUE(pick_hydrogen(*f, 0, 1));
      seam::MouseClick(f->SpeedButton7, 5, 5);  // -OH: ethanol
      idle(*f);
      turn_bond(*f, 60);
      if (ended_first) {
        seam::MouseClick(f->SpeedButtonTurn, 5, 5);  // the end: the turn is stored
        click_bond(*f);
      }
      seam::ChooseMenuItem(menu(*f, item));
      idle(*f);
      EXPECT_FALSE(f->ScrollBar1->Visible);
      EXPECT_FALSE(f->SpeedButtonTurn->Down);
      EXPECT_SOUND(f->world->Molecules[0]);
      if (ended_first) expected = tables(*f);
      else EXPECT_EQ(tables(*f), expected);
    }
  }
}

// A model style or a label font chosen while a branch is being turned
// keeps the turn the view shows and ends the rotation, as when it is ended
// first, instead of the molecule jumping back under a bar that turns nothing.
TEST(MainWindowReactions, AStyleOrFontChosenDuringASpecialRotationKeepsTheTurnAndEndsIt) {
  for (const char* item : {"N75", "N106", "N25"}) {  // 框架模型, 球棍Ⅱ型, 字体
    SCOPED_TRACE(item);
    std::string expected;
    for (const bool ended_first : {true, false}) {
      auto f = main_window();
      build_ethane(*f);
      idle(*f);
      turn_bond(*f, 90);
      if (ended_first) seam::MouseClick(f->SpeedButtonTurn, 5, 5);
      seam::DialogResponder dialogs;
      TFont font;
      font.SetSize(20);
      dialogs.Font(font);
      seam::ChooseMenuItem(menu(*f, item));
      idle(*f);
      EXPECT_FALSE(f->ScrollBar1->Visible);
      EXPECT_FALSE(f->SpeedButtonTurn->Down);
      EXPECT_SOUND(f->world->Molecules[0]);
      if (ended_first) expected = tables(*f);
      else EXPECT_EQ(tables(*f), expected);
    }
  }
}

}  // namespace
}  // namespace molecule::test

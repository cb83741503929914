// What hangs on what the user picks and moves: the pick made while a
// special rotation runs stays the pick on show, and the commands that
// read it act on it; a molecule still carried by the mouse is no target
// of 删除, 撤消 takes back its move, 保存 keeps it as shown, and a document
// that replaces it (新建, 打开, 模型库) carries none of it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/tests/window_fixture.h"
#include "platform/win/keys.h"

namespace molecule::test {
namespace {

std::string tables(const TForm1& w) { return document_text(*w.world, w.settings, w.scene, w.structures); }

// Ethane with a chlorine on row 1, built as the user builds it.
void build_chloroethane(TForm1& w) {
  build_ethane(w);
  ASSERT_TRUE(pick_hydrogen(w, 0, 1));
  seam::MouseClick(w.SpeedButton24, 5, 5);  // X: the palette
  ASSERT_NE(w.Form6, nullptr);
  seam::MouseClick(w.Form6->Buttons[1], 5, 5);  // chlorine
  idle(w);
}

// 选取, 旋转, a click on the bond between rows 0 and 1 and the bar at 60
// degrees: a turn under way.
void turn_the_carbon_bond(TForm1& w) {
  if (!w.SelectMode) seam::MouseClick(w.SpeedButton1, 5, 5);  // 选取
  seam::MouseClick(w.SpeedButtonTurn, 5, 5);                  // 旋转
  const Atom &a = w.world->Molecules[0].Rows[0], &b = w.world->Molecules[0].Rows[1];
  click_on(w, (a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2);
  ASSERT_TRUE(w.ScrollBar1->Visible);
  w.ScrollBar1->Position = 60;
  idle(w);
}

const TOGLObject* object_named(const TForm1& w, const char* name) {
  for (const TOGLObject& o : w.scene.objects)
    if (o.Name() == name) return &o;
  return nullptr;
}

// A click on an atom or an end while a branch is being turned ends the
// turn (its bar goes, the turn is kept) and picks what was clicked: once
// the window has drawn, the clicked object is still shown picked, not the
// molecule shown with nothing picked while 删除 and the group buttons act
// on a pick the user cannot see.
TEST(MainWindowFollowers, APickDuringASpecialRotationStaysShownOnceTheTurnEnds) {
  struct Case {
    const char* what;
    bool carbon;  // row 1 itself, else its chlorine end
  };
  for (const Case& c : {Case{"the carbon", true}, Case{"the chlorine", false}}) {
    SCOPED_TRACE(c.what);
    auto w = main_window();
    build_chloroethane(*w);
    turn_the_carbon_bond(*w);
    const Atom& row = w->world->Molecules[0].Rows[1];
    const BondSlot* cl = nullptr;
    for (const BondSlot& s : row.Slots)
      if (s.Kind == KIND_CL) cl = &s;
    ASSERT_NE(cl, nullptr);
    const std::string name = c.carbon ? std::string(row.Name, strnlen(row.Name, sizeof row.Name))
                                      : std::string(cl->NeighbourName, strnlen(cl->NeighbourName, 10));
    if (c.carbon) click_on(*w, row.X, row.Y, row.Z);
    else click_on(*w, cl->NeighbourX, cl->NeighbourY, cl->NeighbourZ);
    idle(*w);
    EXPECT_FALSE(w->ScrollBar1->Visible);
    const TOGLObject* shown = object_named(*w, name.c_str());
    ASSERT_NE(shown, nullptr) << name;
    EXPECT_TRUE(shown->selected) << name << " is picked but not shown so";
    int marked = 0;
    for (const TOGLObject& o : w->scene.objects) marked += o.selected && o.Name() != name;
    EXPECT_EQ(marked, 0) << "only the pick is shown picked";
  }
}

// The chlorine picked during a turn is the chlorine the group buttons see:
// =CH2 on it is refused with its message, as on a chlorine picked outside
// a rotation, and the molecule stays as the turn left it.
TEST(MainWindowFollowers, ADoubleBondOnAHalogenPickedDuringATurnIsRefused) {
  auto w = main_window();
  build_chloroethane(*w);
  turn_the_carbon_bond(*w);
  const Atom& row = w->world->Molecules[0].Rows[1];
  for (const BondSlot& s : row.Slots)
    if (s.Kind == KIND_CL) click_on(*w, s.NeighbourX, s.NeighbourY, s.NeighbourZ);
  ASSERT_TRUE(w->AttachArmed);
  idle(*w);
  const std::string before = tables(*w);
  seam::MessageBoxResponder boxes;
  seam::MouseClick(w->SpeedButton4, 5, 5);  // =CH2
  EXPECT_EQ(tables(*w), before);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_STREQ(boxes.Last().text.c_str(), "这是一个无效的连接");
}

// 分子拖动 down (after 选取 from the ethane's build) and the left button
// pressed on carbon row 1: a molecule drag begins at (x, y).
void press_on_carried_carbon(TForm1& w, int& x, int& y) {
  idle(w);                                  // 分子拖动 opens with the frame
  seam::MouseClick(w.SpeedButton14, 5, 5);  // 分子拖动
  idle(w);
  const Atom& c1 = w.world->Molecules[0].Rows[1];
  float eye[3], px, py;
  const float at[3] = {c1.X, c1.Y, c1.Z};
  ViewTransform(w.scene, at, eye);
  EyeToPixel(w.scene, eye, px, py);
  x = int(px), y = int(py);
  seam::MousePress(w.View, x, y);
  ASSERT_TRUE(w.BranchDragActive);
}

// 删除 is greyed while 分子拖动 is down; the Del key and 编辑 → 删除碳原子
// pressed while the mouse still carries a molecule delete nothing either:
// the drag goes on to its release as one undo step, and 撤消 brings the
// molecule back whole to where it stood before it.
TEST(MainWindowFollowers, DeletingDuringAMoleculeDragDoesNothing) {
  struct Case {
    const char* what;
    bool key;  // Del, else the menu item
  };
  for (const Case& c : {Case{"Del", true}, Case{"删除碳原子", false}}) {
    SCOPED_TRACE(c.what);
    auto w = main_window();
    build_ethane(*w);
    ASSERT_TRUE(w->SelectMode);  // 选取, from the ethane's build
    const std::string before = tables(*w);
    int px = 0, py = 0;
    press_on_carried_carbon(*w, px, py);
    ASSERT_FALSE(w->SpeedButton20->Enabled);
    seam::MouseMove(w->View, px + 30, py, ssLeft);
    seam::MessageBoxResponder boxes;
    if (c.key) seam::PressKey(w.get(), VK_DELETE);
    else seam::ChooseMenuItem(menu(*w, "N33"));
    EXPECT_EQ(w->world->Molecules[0].RowCount, 2);
    seam::MouseMove(w->View, px + 60, py, ssLeft);
    seam::MouseRelease(w->View, px + 60, py);
    idle(*w);
    const Molecule& m = w->world->Molecules[0];
    EXPECT_EQ(m.RowCount, 2);
    EXPECT_EQ(m.Rows[0].Id, 0);
    EXPECT_EQ(m.Rows[1].Id, 1) << "the carbon carried stays";
    EXPECT_NE(tables(*w), before) << "the whole drag is kept";
    seam::ChooseMenuItem(menu(*w, "N109"));  // 撤消
    EXPECT_EQ(tables(*w), before) << "one undo step takes the drag back";
  }
}

// 新建, 打开 and 模型库 chosen by their keys while the mouse still carries a
// molecule (the save question answered 否): the document that comes is as
// it came, whatever the pointer does before the release. Nothing is
// carried into it, 撤消 stays greyed, and 新建 then has nothing to ask.
TEST(MainWindowFollowers, ReplacingTheDocumentDuringAMoleculeDragCarriesNothingIntoIt) {
  ProgramCopy folder("drag-replaced");
  const struct {
    const char* what;
    char key;
  } cases[] = {{"新建", 'N'}, {"打开", 'O'}, {"模型库", 'D'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = main_window();
    build_ethane(*w);
    int x = 0, y = 0;
    press_on_carried_carbon(*w, x, y);
    seam::MouseMove(w->View, x + 30, y, ssLeft);
    {
      seam::MessageBoxResponder boxes;
      boxes.Answer(IDNO);  // 否: the ethane is not kept
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at("res/3d example/benzene.mzd"));
      seam::ModalDriver driver([](TForm& form) {
        if (auto* d = dynamic_cast<TForm8*>(&form)) seam::MouseDoubleClick(d->FileListBox1, 10, 6);
      });
      seam::PressKey(w.get(), c.key, ssCtrl);
      ASSERT_EQ(boxes.Count(), 1) << "the moved ethane was asked about";
    }
    idle(*w);
    const std::string came = tables(*w);
    seam::MouseMove(w->View, x + 60, y + 20, ssLeft);
    seam::MouseRelease(w->View, x + 60, y + 20);
    idle(*w);
    EXPECT_EQ(tables(*w), came) << "nothing is carried into the new document";
    EXPECT_FALSE(w->N109->Enabled) << "no step to undo";
    seam::MessageBoxResponder boxes;
    seam::PressKey(w.get(), 'N', ssCtrl);  // 新建
    EXPECT_EQ(boxes.Count(), 0) << "a document as it came is no change";
  }
}

// 保存 (Ctrl+S) pressed while the mouse still carries a molecule saves it
// where the view shows it, and put down there: the window and the file
// agree after the release, and 新建 has nothing to ask.
TEST(MainWindowFollowers, SavingDuringAMoleculeDragSavesWhatTheViewShows) {
  ProgramCopy folder("drag-saved");
  auto w = main_window();
  build_ethane(*w);
  int x = 0, y = 0;
  press_on_carried_carbon(*w, x, y);
  const std::string before = tables(*w);
  seam::MouseMove(w->View, x + 30, y, ssLeft);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("moved.mzd"));
    seam::PressKey(w.get(), 'S', ssCtrl);  // 保存: a new document asks its name
  }
  seam::MouseMove(w->View, x + 60, y + 20, ssLeft);
  seam::MouseRelease(w->View, x + 60, y + 20);
  idle(*w);
  const std::string saved = bytes_of(folder.on_disk("moved.mzd"));
  EXPECT_NE(saved, before) << "the move so far is saved";
  EXPECT_EQ(saved, tables(*w)) << "the file holds what the window shows";
  seam::MessageBoxResponder boxes;
  seam::PressKey(w.get(), 'N', ssCtrl);  // 新建
  EXPECT_EQ(boxes.Count(), 0);
}

// 撤消 (F3) pressed while the mouse still carries a molecule takes that
// drag back: the molecule stands where it stood before the press, the
// pointer moved afterwards carries nothing, and 重做 (F4) brings the drag
// as far as it had gone.
TEST(MainWindowFollowers, UndoDuringAMoleculeDragTakesTheDragBack) {
  auto w = main_window();
  build_ethane(*w);
  ASSERT_TRUE(w->SelectMode);
  const std::string before = tables(*w);
  int px = 0, py = 0;
  press_on_carried_carbon(*w, px, py);
  seam::MouseMove(w->View, px + 30, py, ssLeft);
  seam::PressKey(w.get(), VK_F3);  // 撤消
  idle(*w);
  EXPECT_EQ(tables(*w), before) << "the molecule is back where the drag began";
  EXPECT_EQ(w->world->Molecules[0].RowCount, 2) << "the ethane stays";
  seam::MouseMove(w->View, px + 60, py, ssLeft);
  seam::MouseRelease(w->View, px + 60, py);
  idle(*w);
  EXPECT_EQ(tables(*w), before) << "nothing is carried after 撤消";
  seam::PressKey(w.get(), VK_F4);  // 重做
  idle(*w);
  EXPECT_NE(tables(*w), before) << "重做 brings the drag back";
  EXPECT_EQ(w->world->Molecules[0].RowCount, 2);
}

}  // namespace
}  // namespace molecule::test

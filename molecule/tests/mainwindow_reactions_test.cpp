// The Edit menu's reactions run on the main window's own scene: the picked
// bond is the window's cylinder, the change is counted once and one undo step
// is written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "molecule/mainwindow/main_form.h"
#include "molecule/tests/reaction_fixture.h"

namespace molecule::test {
namespace {

TEST(MainWindowReactions, HydrogenAddsAcrossThePickedDoubleBondOfTheWindowsScene) {
  std::unique_ptr<TForm1> f(new TForm1(nullptr));
  ethene(*f->world);
  f->RebuildScene();
  Molecule& m = f->world->Molecules[0];
  ASSERT_EQ(m.Rows[0].Slots[0].Order, 2);
  const std::string bond = str(m.Rows[0].Slots[0].BondName);
  int picked = 0;
  for (TOGLObject& o : f->scene.objects)
    if (o.kind == OBJ_CYLINDER && o.Name() == bond) {
      o.selected = 1;
      ++picked;
    }
  ASSERT_GE(picked, 1) << "the window's scene draws the bond " << bond;
  const std::size_t steps = f->snapshots->Listing().size();
  const int changes = f->ChangeCount;
  f->reaction(1);  // "H-H    加成"
  EXPECT_EQ(m.Rows[0].Slots[0].Order, 1);
  EXPECT_EQ(f->ChangeCount, changes + 1);
  EXPECT_EQ(f->snapshots->Listing().size(), steps + 1);
  EXPECT_SOUND(m);
}

}  // namespace
}  // namespace molecule::test

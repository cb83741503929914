// The property dialog of points, lines, circles and arcs: the sentence of
// how each was built, and the label it writes back.
#include <gtest/gtest.h>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/objects/object_properties.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

using testing::Page;

// Checks the property dialog in two halves: the sentence telling how an object was built, and the
// label, visibility and font it writes back. The first test calls object_description directly on a
// table of objects, while the second opens the dialog for the selected object and answers it
// through a modal driver, first with Cancel and then with OK.
TEST(ObjectProperties, SentencesNameTheLabelTexts) {
  Page p;
  World& w = *p.w;
  Dot* a = p.point("A", 0, 0);
  Dot* b = p.point("B", 4, 0);
  Dot* o = p.point("O", 1, 1);
  auto* r = p.add(new Var(w, "r", VAR_CALCULATED), "r");
  // For a rotated point scale holds the angle in radians, for a ratio point the factor itself:
  // 3.1415926 / 2 reads as 90°, 0.5 stays 0.5.
  auto dot = [&](const char* name, int kind, std::vector<Base_Transfer*> parents, double scale = 0) {
    Dot* d = p.add(new Dot(w, {0, 0}), name, std::move(parents));
    d->type = kind;
    d->scale = scale;
    return d;
  };
  Line* ab = p.add(new Line(w, {}, TYPE_SEGMENT), "AB", {a, b});
  // The kind goes with the second parent: a point for 1, a line for 2, a variable for 3.
  auto circle = [&](const char* name, int kind, std::vector<Base_Transfer*> parents) {
    Cir* c = p.add(new Cir(w, {0, 0}, 1, TYPE_CIRCLE), name, std::move(parents));
    c->type = kind;
    return c;
  };
  Cir* c1 = circle("c1", 1, {a, b});
  Dot* rotated = dot("A'", DOT_ROTATED, {a, o}, 3.1415926 * 30 / 180);
  Cir* c2 = circle("c2", 1, {rotated, b});
  // The parents of c2 are A' and B, yet its sentence speaks of c1, O and 30°: the source circle
  // comes from this name, the centre and angle from the rotated point A'.
  c2->bound_to = "c1";
  Dot* moved = dot("M", DOT_TRANSLATED, {a});
  // With one parent the move is given by these two numbers; point V below has three parents and is
  // described by the vector O->B instead.
  moved->parallel_move_x = 1;
  moved->parallel_move_y = -2;
  const struct {
    Base_Transfer* o;
    const char* sentence;
  } cases[] = {
      {a, "A是一个自由点。"},
      {dot("P", DOT_ON_OBJECT, {ab}), "P是AB上一点"},
      {dot("Q", DOT_FIRST_INTERSECTION, {ab, c1}), "Q是AB与c1的交点。"},
      {dot("R", DOT_ROTATED, {a, o}, 3.1415926 / 2), "R是A关于中心点O旋转90°后的点。"},
      {dot("S", DOT_RATIO, {a, o}, 0.5), "S是A关于中心点O缩放比例为0.5缩放点。"},
      {moved, "M是A移动(1,-2)后的点。"},
      {dot("V", DOT_TRANSLATED, {a, o, b}), "V是A通过向量O->B平移后的点。"},
      {ab, "AB是由A和B确定的线。"},
      {c1, "c1是以A为圆心，以A到B长度为半径的圆。"},
      {circle("c3", 2, {a, ab}), "c3是以A为圆心，以AB的长度为半径的圆。"},
      {circle("c4", 3, {a, r}), "c4是以A为圆心，以r的值为半径的圆。"},
      {c2, "c2是c1关于中心点O旋转30°后的圆。"},
      {r, ""},
  };
  // Sentences name the objects by their label texts.
  for (Base_Transfer* x : w.object_list) x->text = x->name;
  // The label texts are filled only now because the table itself adds objects to the page, and
  // those need a text too.
  for (const auto& c : cases) EXPECT_EQ(object_description(w, *c.o), AnsiString(c.sentence)) << c.o->name.str();
}

TEST(ObjectProperties, TheLabelIsWrittenBackOnlyOnOk) {
  Page p;
  World& w = *p.w;
  Dot* a = p.point("A", 0, 0);
  a->label_visible = false;
  w.selected_list = {a};
  DialogForms forms;
  FormPropertyDialogs dialogs(forms, w);
  // The fields are changed before Cancel is pressed, so the checks afterwards prove that the edits
  // are dropped.
  seam::ModalDriver cancel([](TForm& f) {
    auto& d = dynamic_cast<TForm15&>(f);
    EXPECT_EQ(d.Caption(), AnsiString("A属性"));
    EXPECT_EQ(d.Edit1->Text(), AnsiString("A"));
    ASSERT_EQ(d.Memo1->Lines->Count(), 1);
    EXPECT_EQ(d.Memo1->Lines->Strings(0), AnsiString("A是一个自由点。"));
    d.Edit1->Text = "甲";
    d.CheckBox1->Checked = true;
    d.BitBtn2Click(nullptr);
  });
  dialogs.object_properties();
  EXPECT_EQ(cancel.Count(), 1);
  EXPECT_EQ(a->text, AnsiString("A"));  // an empty label takes the name at the show
  EXPECT_FALSE(a->label_visible);
  seam::ModalDriver ok([](TForm& f) {
    auto& d = dynamic_cast<TForm15&>(f);
    d.Edit1->Text = "甲";
    d.CheckBox1->Checked = true;
    // The font is set on the dialog component directly, without showing it; OK carries the height
    // over to the object.
    d.FontDialog1->Font->Height = 30;
    d.BitBtn1Click(nullptr);
  });
  dialogs.object_properties();
  EXPECT_EQ(a->text, AnsiString("甲"));
  EXPECT_TRUE(a->label_visible);
  EXPECT_EQ(a->font->Height, 30);
  // Anything but a point, line, circle or arc is not opened.
  auto* v = p.add(new Var(w, "v", VAR_CALCULATED), "v");
  w.selected_list = {v};
  dialogs.object_properties();
  // The count is still one from the OK run, so no form was shown for the variable.
  EXPECT_EQ(ok.Count(), 1);
}

}  // namespace
}  // namespace geomsim

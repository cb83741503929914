// The hidden-object manager and the construction viewer: which objects each
// lists, in which words, and the manager's double click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/managers/construction_steps.h"
#include "geomsim/dialogs/managers/hidden_objects.h"
#include "geomsim/dialogs/managers/selection_manager.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"
#include "platform/testing/modal.h"

namespace geomsim {
namespace {

using testing::Page;

// Flattening a grid to one string per row lets these tests compare whole tables at once. Row 0 is
// left out because it holds the column titles, and cells are joined with "|", so a blank
// four-column row reads "|||". The tests put objects on a page, hand the page to a form, fire the
// form's show or double-click handler directly, and then compare the rows with the expected words.
// A recorder attached to the page counts the redraws and snapshots those handlers cause.
std::vector<std::string> rows_of(TStringGrid* g) {
  std::vector<std::string> out;
  for (int r = 1; r < g->RowCount; ++r) {
    std::string row;
    for (int c = 0; c < g->ColCount; ++c) row += (c ? "|" : "") + g->Cells(c, r).get().str();
    out.push_back(row);
  }
  return out;
}

// A blank page with A, B (free), their midpoint M, segment AB, a
// perpendicular-kind line, circle k, a calculated variable, a measurement,
// a text label and a formula label.
struct Construction : ::testing::Test {
  Page p;
  // Built from *p.w, so it has to stay declared after p: members are initialised in declaration
  // order.
  testing::WindowRecorder window{*p.w};
  Dot *a, *b, *m;
  Line* ab;
  Cir* k;
  Var* v1;
  // The order of these additions matters: the steps test expects its rows in exactly this order,
  // so an object inserted in the middle renumbers all that follow.
  Construction() {
    reset_to_blank_page(*p.w, 800, 600);
    a = p.point("A", 0, 0);
    b = p.point("B", 4, 0);
    m = p.constructed("M", DOT_MIDPOINT, {a, b});
    ab = p.line("AB", TYPE_SEGMENT, a, b);
    k = p.circle("k", a, b);
    v1 = p.add(new Var(*p.w, "v1", VAR_CALCULATED), "v1");
    p.add(new Var(*p.w, "v2", VAR_SEGMENT_LENGTH), "v2", {ab});
    p.add(new Labels(*p.w, {10, 10}, "text", LABEL_TEXT), "标签1");
    p.add(new Labels(*p.w, {10, 40}, "x^2", LABEL_FORMULA), "标签2");
    p.add(new Labels(*p.w, {10, 70}, "AB=4", LABEL_MEASUREMENT), "标签3");
  }
};

TEST(ConstructionSteps, ANewPageShowsOneStep) {
  World w;
  reset_to_blank_page(w, 800, 600);
  TForm7 f(nullptr);
  // The page is handed over here because FormShow receives only a sender; FormShow is what fills
  // the grid.
  f.prepare_open(w);
  f.FormShow(nullptr);
  EXPECT_EQ(rows_of(f.StringGrid1), (std::vector<std::string>{"0|定义系统变量|Φ"}));
  EXPECT_EQ(f.StringGrid1->Cells(1, 0).get(), AnsiString("类型"));
}

// Ten objects are on the page but only nine get a numbered row; with row 0 for the system
// variables that makes ten rows.
TEST_F(Construction, StepsInCreationOrderNumberedOverListedOnes) {
  TForm7 f(nullptr);
  f.prepare_open(*p.w);
  f.FormShow(nullptr);
  const std::vector<std::string> expected = {
      "0|定义系统变量|Φ",     "1|画点|A",          "2|画点|B",
      "3|作中点|M",           "4|画线|AB",         "5|画圆|k",
      "6|定义表达式变量|v1",  "7|定义度量变量|v2", "8|创建文本标签|标签1",
      "9|创建公式标签|标签2",
  };
  EXPECT_EQ(rows_of(f.StringGrid1), expected);  // the measurement label has no step
  // A second opening gives the same list.
  f.FormShow(nullptr);
  // FormShow runs again without a new prepare_open, so it must rebuild the rows; appending them
  // would give twenty instead of ten.
  EXPECT_EQ(rows_of(f.StringGrid1), expected);
}

TEST_F(Construction, HiddenObjectsAreListedAndToggled) {
  THideManForm f(nullptr);
  f.prepare_open(*p.w);
  f.FormShow(nullptr);
  EXPECT_EQ(rows_of(f.StringGrid1), (std::vector<std::string>{"|||"}));  // the empty row
  // The handler is called without a mouse, so the row it acts on has to be chosen through Row
  // first.
  f.StringGrid1->Row = 1;
  f.StringGrid1DblClick(nullptr);
  EXPECT_EQ(window.redraws, 0);  // nothing happens on it
  // The casts give the braced list a single element type; pointers of different classes would not
  // let the loop deduce one.
  for (Base_Transfer* o : {static_cast<Base_Transfer*>(b), static_cast<Base_Transfer*>(m),
                           static_cast<Base_Transfer*>(ab), static_cast<Base_Transfer*>(k)})
    o->visible = false;
  v1->visible = false;
  // M is hidden as well, yet the numbers below run from 1 to 4 without a gap: unlisted objects use
  // up no number.
  m->defined = false;  // a point that does not exist is not listed
  f.FormShow(nullptr);
  EXPECT_EQ(rows_of(f.StringGrid1),
            (std::vector<std::string>{"1|B|自由点|隐藏", "2|AB|自由线|隐藏", "3|k|画圆|隐藏", "4|v1||隐藏"}));
  // Two double clicks show the object, then hide it again; the row stays.
  f.StringGrid1->Row = 2;
  // Row 2 is AB, since row 0 holds the titles. The handler flips the flag and rewrites column 3 in
  // place.
  f.StringGrid1DblClick(nullptr);
  EXPECT_TRUE(ab->visible);
  EXPECT_EQ(f.StringGrid1->Cells(3, 2).get(), AnsiString("显示"));
  f.StringGrid1DblClick(nullptr);
  EXPECT_FALSE(ab->visible);
  EXPECT_EQ(f.StringGrid1->Cells(3, 2).get(), AnsiString("隐藏"));
  // The titles plus four objects: AB keeps its row even while it is visible, so a second double
  // click can still reach it.
  EXPECT_EQ(f.StringGrid1->RowCount, 5);
  // One redraw for each double click, and no snapshot for either.
  EXPECT_EQ(window.redraws, 2);
  EXPECT_EQ(window.snapshots, 0);
}

TEST_F(Construction, ThePortShowsBothForms) {
  DialogForms forms;
  std::vector<std::string> shown;
  // The driver's callback runs for each form shown modally, so the captions are recorded in the
  // order of the two port calls.
  seam::ModalDriver driver([&](TForm& f) { shown.push_back(f.Caption().str()); });
  DialogsPort& port = forms;
  port.hidden_objects(*p.w);
  port.construction_steps(*p.w);
  EXPECT_EQ(shown, (std::vector<std::string>{"隐藏器件管理器", "作图过程"}));
  EXPECT_EQ(forms.steps().StringGrid1->RowCount, 11);  // the header and ten steps
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST(SelectionManager, SentencesByKindAndParents) {
  Page p;
  World& w = *p.w;
  Dot* a = p.point("点A", 0, 0);
  Dot* b = p.point("点B", 4, 0);
  Dot* c = p.point("点C", 0, 3);
  Line* la = p.line("线a", TYPE_SEGMENT, a, b);
  Cir* kb = p.circle("圆b", a, b);
  auto* r = p.add(new Var(w, "r", VAR_CALCULATED), "r");
  // The type is written after construction because the sentence is chosen by how a point was made
  // and by its parents; the coordinates play no part in the expected words.
  auto point = [&](const char* name, int kind, std::vector<Base_Transfer*> parents) {
    Dot* d = p.add(new Dot(w, {1, 1}), name, std::move(parents));
    d->type = kind;
    return d;
  };
  // The code says what the line is (segment, ray, line), while kind says how it was built. A ray
  // of kind 3 with parents B, A, C reads ∠ABC: the vertex is the first parent but stands in the
  // middle.
  auto line = [&](const char* name, int code, int kind, std::vector<Base_Transfer*> parents) {
    Line* l = p.add(new Line(w, {}, code), name, std::move(parents));
    l->type = kind;
    return l;
  };
  // All three circles below are made alike; the class of the second parent, a point, a line or a
  // variable, decides how the radius is worded.
  auto circle = [&](const char* name, std::vector<Base_Transfer*> parents) {
    return p.add(new Cir(w, {0, 0}, 1, TYPE_CIRCLE), name, std::move(parents));
  };
  Labels* hello = p.add(new Labels(w, {10, 10}, "Hello", LABEL_TEXT), "标签1");
  Labels* measured = p.add(new Labels(w, {10, 30}, "AB=4", LABEL_MEASUREMENT), "标签2");
  // The objects are created while this table is initialised. An empty sentence is the expected
  // answer for point kind 6 and for a variable.
  const struct {
    Base_Transfer* o;
    const char* sentence;
  } cases[] = {
      {a, "自由点"},
      {point("点D", DOT_ON_OBJECT, {la}), "在线a对象上的点"},
      {point("点E", DOT_MIDPOINT, {la}), "线a的中点"},
      {point("点F", DOT_FIRST_INTERSECTION, {la, kb}), "线a和圆b交点"},
      {point("点G", DOT_ROTATED, {a, b}), "点A关于中心点点B旋转后的点"},
      {point("点H", DOT_MIRRORED, {a, la}), "点A关于镜面线a的镜像点"},
      {point("点I", 6, {a}), ""},
      {la, "点A到点B的自由线"},
      {line("线c", TYPE_LINE, 2, {c, la}), "过点C作线a的垂线"},
      {line("线d", TYPE_RAY, 3, {b, a, c}), "∠ABC的角平分线"},
      {line("线e", TYPE_RAY, 3, {b, r, c}), "∠rBC的角平分线"},  // a name without the prefix stays whole
      {line("线f", TYPE_LINE, 5, {la, kb}), "交线"},
      {circle("圆c", {a, b}), "以点A为圆心，以点B为圆上的点的圆"},
      {circle("圆d", {a, la}), "以点A为圆心，以线a长度为半径的圆"},
      {circle("圆e", {a, r}), "以点A为圆心，以r变量的值为半径的圆"},
      {hello, "文本标签Hello"},
      {measured, "AB=4"},
      {r, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(construction_sentence(*c.o), AnsiString(c.sentence)) << c.o->name.str();
}

TEST(SelectionManager, RowsFollowTheSelectionWhileOpen) {
  Page p;
  testing::WindowRecorder window{*p.w};
  World& w = *p.w;
  Dot* a = p.point("点A", 0, 0);
  Dot* b = p.point("点B", 4, 0);
  Line* la = p.line("线a", TYPE_SEGMENT, a, b);
  DialogForms forms;
  TForm17& m = forms.selection_manager();
  EXPECT_TRUE(m.manager_closed);
  forms.open_selection_manager(w);
  EXPECT_FALSE(m.manager_closed);
  EXPECT_TRUE(m.Visible);
  // With nothing selected the grid still keeps one blank row, here of two columns.
  EXPECT_EQ(rows_of(m.StringGrid1), (std::vector<std::string>{"|"}));
  m.StringGrid1->Row = 1;
  m.StringGrid1DblClick(nullptr);  // the empty row: nothing
  EXPECT_EQ(window.redraws, 0);
  // Rows follow the order of this list, not of creation: 线a comes first although 点A is older. The
  // list and the selected flags are separate, so both are set by hand.
  w.selected_list = {la, a};
  la->selected = a->selected = true;
  forms.refresh_selection_manager();
  EXPECT_EQ(rows_of(m.StringGrid1), (std::vector<std::string>{"线a|点A到点B的自由线", "点A|自由点"}));
  // A double click deselects exactly its row's object.
  m.StringGrid1->Row = 1;
  m.StringGrid1DblClick(nullptr);
  // The double click takes the object out of the list, clears its flag and refills the grid
  // without a separate refresh call.
  EXPECT_EQ(w.selected_list, BASE_Transfer_LIST{a});
  EXPECT_FALSE(la->selected);
  EXPECT_EQ(rows_of(m.StringGrid1), (std::vector<std::string>{"点A|自由点"}));
  EXPECT_EQ(window.redraws, 1);
  EXPECT_EQ(window.snapshots, 0);
  // Closed, it is left alone; reopened, it shows the selection of then.
  m.Close();
  EXPECT_TRUE(m.manager_closed);
  // The flag of 点B is left unset, and its row still appears after reopening, so rows are drawn
  // from the list alone.
  w.selected_list = {b};
  forms.refresh_selection_manager();
  EXPECT_EQ(rows_of(m.StringGrid1), (std::vector<std::string>{"点A|自由点"}));
  forms.open_selection_manager(w);
  EXPECT_EQ(rows_of(m.StringGrid1), (std::vector<std::string>{"点B|自由点"}));
  m.Hide();
}

}  // namespace
}  // namespace geomsim

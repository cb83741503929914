// The iteration dialog: its mapping table, the picked points, what the
// confirmation makes and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/commands/iteration.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/iteration/iteration_dialog.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

using testing::Page;

// Free A and B, their midpoint M and the segment AB: the iteration's starts
// A, B, its templates M and AB.
struct IterationDialog : ::testing::Test {
  Page p;
  testing::WindowRecorder window{*p.w};
  seam::MessageBoxResponder boxes;
  Dot *a, *b, *m;
  DialogForms forms;
  TForm4& f = forms.iteration();
  IterationDialog() {
    reset_to_blank_page(*p.w, 800, 600);
    a = p.point("A", 0, 0);
    b = p.point("B", 4, 0);
    m = p.constructed("M", DOT_MIDPOINT, {a, b});
    p.line("AB", TYPE_SEGMENT, a, b);
    World& w = *p.w;
    w.iteration_starts = {a, b};
    collect_derived_objects(w, w.iteration_starts);
    w.iteration_pick_mode = 1;
    EXPECT_TRUE(forms.open_iteration(w));
  }
  ~IterationDialog() override { f.Hide(); }
  std::vector<std::string> column(int c) const {
    std::vector<std::string> out;
    for (int r = 0; r < f.StringGrid1->RowCount; ++r) out.push_back(f.StringGrid1->Cells(c, r).get().str());
    return out;
  }
};

TEST_F(IterationDialog, PickedPointsFillTheCurrentColumnAndWrapAround) {
  EXPECT_TRUE(f.Visible);  // shown without waiting
  EXPECT_EQ(column(0), (std::vector<std::string>{"初像", "A", "B"}));
  EXPECT_EQ(column(1), (std::vector<std::string>{"映象1", "", ""}));
  EXPECT_EQ(f.ComboBox1->Items->Count(), 3);  // A, B, M: the points among the sources
  forms.iteration_point_picked("A");
  forms.iteration_point_picked("M");
  EXPECT_EQ(f.current_row, 1);  // back to the first row
  EXPECT_EQ(column(1), (std::vector<std::string>{"映象1", "A", "M"}));
  // A new mapping goes in front and is numbered highest.
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(column(1), (std::vector<std::string>{"映象2", "", ""}));
  EXPECT_EQ(column(2), (std::vector<std::string>{"映象1", "A", "M"}));
  // Not another while one is incomplete.
  f.BitBtn1Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("您上次创建的映像还没有添完初像点还没有添完，不能再添加新的映像！"));
  EXPECT_EQ(f.StringGrid1->ColCount, 3);
  // Deleting the last column moves the current column back.
  f.current_column = 2;
  f.BitBtn2Click(nullptr);
  EXPECT_EQ(f.StringGrid1->ColCount, 2);
  EXPECT_EQ(f.current_column, 1);
  EXPECT_EQ(column(1), (std::vector<std::string>{"映象1", "", ""}));
  f.BitBtn2Click(nullptr);
  EXPECT_EQ(boxes.Last().text, AnsiString("只有一个映象了，不能再删除了！"));
  EXPECT_EQ(f.StringGrid1->ColCount, 2);
}

TEST_F(IterationDialog, ConfirmationMakesTheProcessAndCloses) {
  forms.iteration_point_picked("A");
  forms.iteration_point_picked("M");
  const std::size_t before = p.w->object_list.size();
  f.Edit1->Text = "3";
  f.BitBtn3Click(nullptr);
  ASSERT_NE(f.made(), nullptr);
  EXPECT_EQ(f.made()->type_code, TYPE_PROCESS_OBJ);
  EXPECT_EQ(f.made()->name, AnsiString("迭代1"));
  EXPECT_EQ(p.w->object_list.size(), before + 1);
  EXPECT_EQ(p.w->object_list.back(), f.made());
  EXPECT_EQ(p.w->iteration_work_list.size(), 6u);  // two templates, three levels
  EXPECT_EQ(window.snapshots, 1);
  EXPECT_FALSE(f.Visible);
  EXPECT_EQ(p.w->iteration_pick_mode, 0);
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(IterationDialog, RefusalsMakeNothing) {
  const std::size_t before = p.w->object_list.size();
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(boxes.Last().text, AnsiString("您创建的映像还没有添完初像点还没有添完，不能进行迭代！"));
  forms.iteration_point_picked("A");
  forms.iteration_point_picked("AB");  // a name that is no point
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(boxes.Last().text, AnsiString("在迭代初像中有非点对象，不能进行迭代！"));
  f.StringGrid1->Cells(1, 2) = "Q";  // no such object
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(boxes.Last().text, AnsiString("Error!"));
  f.StringGrid1->Cells(1, 2) = "M";
  f.Edit1->Text = "2.5";
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(boxes.Last().text, AnsiString("您输入的迭代次数不是数字，请重新输入！"));
  // Two mappings, sixteen levels: 2 + 4 + ... + 65536 copies of each template.
  f.BitBtn1Click(nullptr);
  forms.iteration_point_picked("M");
  forms.iteration_point_picked("B");
  f.Edit1->Text = "16";
  boxes.Clear();
  f.BitBtn3Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("100000"), std::string::npos);
  EXPECT_EQ(f.made(), nullptr);
  EXPECT_EQ(p.w->object_list.size(), before);
  EXPECT_TRUE(f.Visible);  // the dialog stays open
  EXPECT_EQ(window.snapshots, 0);
}

}  // namespace
}  // namespace geomsim

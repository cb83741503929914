// The iteration dialog's edit mode, opened by the properties command on an
// iteration of the page: the table shows the iteration, and the
// confirmation recopies that iteration instead of making another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geomsim/commands/iteration.h"
#include "geomsim/commands/properties.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/iteration/iteration_dialog.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

using testing::Page;

// Free A and B, their midpoint M and the segment AB, iterated A→B, B→M
// three times with full levels.
struct IterationEdit : ::testing::Test {
  Page p;
  testing::WindowRecorder window{*p.w};
  seam::MessageBoxResponder boxes;
  Dot *a, *b, *m;
  DialogForms forms;
  TForm4& f = forms.iteration();
  Process_Obj* process = nullptr;
  IterationEdit() {
    reset_to_blank_page(*p.w, 800, 600);
    a = p.point("A", 0, 0);
    b = p.point("B", 4, 0);
    m = p.constructed("M", DOT_MIDPOINT, {a, b});
    p.line("AB", TYPE_SEGMENT, a, b);
    World& w = *p.w;
    w.ports.dialogs = &forms;
    w.iteration_starts = {a, b};
    collect_derived_objects(w, w.iteration_starts);
    process = static_cast<Process_Obj*>(iterate(w, {b, m}, 3, 0));
    w.iteration_starts.clear();
    w.iteration_sources.clear();
    w.iteration_images.clear();
    w.iteration_extra_parents.clear();
    w.iteration_work_list.clear();
    window.snapshots = 0;
  }
  ~IterationEdit() override { f.Hide(); }
  std::vector<std::string> column(int c) const {
    std::vector<std::string> out;
    for (int r = 0; r < f.StringGrid1->RowCount; ++r) out.push_back(f.StringGrid1->Cells(c, r).get().str());
    return out;
  }
  std::size_t processes() const {
    const auto& l = p.w->object_list;
    return std::size_t(
        std::count_if(l.begin(), l.end(), [](const Base_Transfer* o) { return o->type_code == TYPE_PROCESS_OBJ; }));
  }
  void open_properties() {
    clear_selection(*p.w);
    process->selected = true;
    p.w->selected_list = {process};
    EXPECT_EQ(edit_properties(*p.w), PropertiesOutcome::unchanged);
  }
};

TEST_F(IterationEdit, PropertiesShowTheIterationInTheTable) {
  ASSERT_NE(process, nullptr);
  ASSERT_EQ(process->owned_objects.size(), 6u);
  open_properties();
  World& w = *p.w;
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(f.edited(), process);
  EXPECT_EQ(f.Caption, AnsiString("迭代1的属性"));
  EXPECT_EQ(f.Edit1->Text(), AnsiString("3"));
  EXPECT_TRUE(f.RadioButton1->Checked);
  EXPECT_EQ(column(0), (std::vector<std::string>{"初像", "A", "B"}));
  EXPECT_EQ(column(1), (std::vector<std::string>{"映象1", "B", "M"}));
  // The lists the canvas picks and the copier work on.
  EXPECT_EQ(w.iteration_starts, (BASE_Transfer_LIST{a, b}));
  EXPECT_EQ(w.iteration_images, (BASE_Transfer_LIST{b, m}));
  EXPECT_EQ(w.iteration_sources, process->parents);
  EXPECT_EQ(w.iteration_extra_parents.size(), process->parents.size() - 2);
  EXPECT_EQ(w.iteration_pick_mode, 1);
  EXPECT_EQ(window.snapshots, 0) << "opening changes nothing";
  // Closing leaves edit mode and the pick mode.
  f.BitBtn4Click(nullptr);
  EXPECT_EQ(f.edited(), nullptr);
  EXPECT_EQ(f.Caption, AnsiString("迭代"));
  EXPECT_EQ(w.iteration_pick_mode, 0);
}

TEST_F(IterationEdit, ConfirmingRecopiesTheSameIteration) {
  open_properties();
  const std::size_t objects = p.w->object_list.size();
  // A second mapping A→M, B→A, count 2, final level only.
  f.BitBtn1Click(nullptr);
  forms.iteration_point_picked("M");
  forms.iteration_point_picked("A");
  f.Edit1->Text = "2";
  f.RadioButton2->Checked = true;
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(p.w->object_list.size(), objects) << "no new iteration object";
  EXPECT_EQ(processes(), 1u);
  EXPECT_EQ(process->pro_num, 2);
  EXPECT_EQ(process->type, 1);
  // Two templates, two mappings, two levels: 2·(2 + 4) copies; the images
  // of mapping 1 first.
  EXPECT_EQ(process->owned_objects.size(), 12u);
  EXPECT_EQ(process->template_objects, (BASE_Transfer_LIST{b, m, m, a}));
  EXPECT_EQ(process->template_inputs, (BASE_Transfer_LIST{a, b}));
  EXPECT_EQ(p.w->selected_list, BASE_Transfer_LIST{process});
  EXPECT_EQ(window.snapshots, 1);
  EXPECT_FALSE(f.Visible);
  EXPECT_EQ(p.w->iteration_pick_mode, 0);
  // The next opening of the dialog from the iteration command creates again.
  EXPECT_EQ(f.edited(), nullptr);
}

TEST_F(IterationEdit, ARefusedRecopyKeepsTheIterationAsItWas) {
  open_properties();
  const BASE_Transfer_LIST copies = process->owned_objects;
  f.BitBtn1Click(nullptr);
  forms.iteration_point_picked("M");
  forms.iteration_point_picked("A");
  f.Edit1->Text = "16";  // 2 + 4 + … + 65536 copies of each template
  f.BitBtn3Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("100000"), std::string::npos);
  EXPECT_EQ(process->owned_objects, copies);
  EXPECT_EQ(process->pro_num, 3);
  EXPECT_EQ(process->template_objects, (BASE_Transfer_LIST{b, m}));
  EXPECT_EQ(window.snapshots, 0);
  EXPECT_TRUE(f.Visible);

  // An iteration deleted while its dialog waits is not recopied.
  f.Edit1->Text = "2";
  auto& list = p.w->object_list;
  list.erase(std::find(list.begin(), list.end(), process));
  boxes.Clear();
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(boxes.Last().text, AnsiString("Error!"));
  EXPECT_EQ(process->owned_objects, copies);
  EXPECT_EQ(window.snapshots, 0);
  delete process;
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

// A page read back (undo, open, another page shown) copies its iterations
// anew; one whose copies would pass the limit fails the page.
TEST_F(IterationEdit, AReadPageCopiesItsIterationsAgain) {
  World& w = *p.w;
  w.ports.iterations = page_iteration_copier();
  struct Case {
    const char* what;
    int count;
    bool second_mapping;
    ReadFailure read;
    std::size_t copies;
  };
  const Case cases[] = {
      {"as made", 3, false, ReadFailure::none, 6},
      {"two mappings, two levels", 2, true, ReadFailure::none, 12},
      {"two mappings, sixteen levels", 16, true, ReadFailure::objects_failed, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    process->pro_num = k.count;
    process->template_objects = k.second_mapping ? BASE_Transfer_LIST{b, m, m, a} : BASE_Transfer_LIST{b, m};
    TStringList block;
    write_page(w, &block);

    World fresh;
    fresh.ports = w.ports;
    LineCursor lines(block);
    ASSERT_EQ(read_page(fresh, lines), k.read);
    if (k.read != ReadFailure::none) {
      EXPECT_TRUE(fresh.object_list.empty()) << "no object of the block stays";
      continue;
    }
    Base_Transfer* read = find_by_name(fresh.object_list, "迭代1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->owned_objects.size(), k.copies);
    EXPECT_TRUE(fresh.iteration_work_list.empty());
    EXPECT_TRUE(fresh.iteration_sources.empty());
    // As made, the copies stand where the made ones stand.
    if (k.count != 3) continue;
    for (std::size_t i = 0; i < k.copies; ++i) {
      EXPECT_EQ(read->owned_objects[i]->type_code, process->owned_objects[i]->type_code);
      EXPECT_EQ(read->owned_objects[i]->values, process->owned_objects[i]->values) << i;
    }
  }
}

}  // namespace
}  // namespace geomsim

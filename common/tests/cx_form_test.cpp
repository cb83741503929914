// The program browser: the listing of every kind of program, deletion and
// its renumbering, and the buttons driven as a user would without blocking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/editor/cx_form.h"
#include "common/editor/gc_form.h"
#include "common/tests/sample_variants.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

using namespace common;

namespace {

// Five programs, of kinds 3, 1, 2, 0 and 7, stand at indexes 0 to 4. The last is in the table but
// not in the list, so the grid has rows 1 to 4, and row r shows program r - 1.
class CxFormTest : public ::testing::Test {
protected:
  CxFormTest() : programs(101), variables(301) {
    reset_bl_tab(variables);
    reset_cx_tab(programs);
    programs.count = 5;
    set(0, 3, "", {"t=t"});
    set(1, 1, "A", {"A.x=1"});
    set(2, 2, "按钮1", {"x=2", "y=3"});
    set(3, 0, "B", {});
    set(4, 7, "C", {"p=4"});
  }
  // Fills a slot without touching count, which the constructor has already set to 5; the lines
  // must fit the record's array.
  void set(int n, int kind, const char* object, const std::vector<std::string>& lines) {
    cx_record& r = programs.items[std::size_t(n)];
    r.event_kind = kind;
    r.obj_name = object;
    r.line_count = int(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) r.lines[i] = AnsiString(lines[i]);
  }
  // Reads the browser through form, so it can be used only once a test has created it.
  std::vector<std::string> memo() const {
    std::vector<std::string> out;
    for (int i = 0; i < form->Memo1->Lines->Count(); ++i) out.push_back(form->Memo1->Lines->Strings(i).str());
    return out;
  }
  // Shows the browser and lets `user` act on it.
  void browse(const std::function<void(TCxForm&)>& user) {
    seam::ModalDriver driver([&](TForm& f) {
      // The pointer cast lets a modal form of another type pass without an action.
      if (auto* b = dynamic_cast<TCxForm*>(&f)) user(*b);
    });
    form->ShowModal();
  }
  allcx programs;
  allbl variables;
  CxTexts texts;
  // Declared last, so it is destroyed before the tables and texts it was built with.
  std::unique_ptr<TCxForm> form;
};

TEST_F(CxFormTest, ListsEveryKindButThoseAboveThree) {
  const std::vector<CxRow> rows = list_programs(programs, texts);
  // Kind 0 is listed with an empty name and kind 7 is dropped, which leaves four rows from five
  // programs.
  ASSERT_EQ(rows.size(), 4u);
  const struct {
    int number;
    const char* name;
    const char* object;
    int system;
  } expected[] = {{1, "时钟事件", "", 0}, {2, "A移动事件", "A", 1}, {3, "按钮1点击事件", "按钮1", 2}, {4, "", "B", 3}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].number, expected[i].number) << i;
    EXPECT_EQ(rows[i].name, AnsiString(expected[i].name)) << i;
    EXPECT_EQ(rows[i].object, AnsiString(expected[i].object)) << i;
    EXPECT_EQ(rows[i].system, expected[i].system) << i;
  }
}

TEST_F(CxFormTest, DeletingMovesTheLaterProgramsDown) {
  EXPECT_FALSE(delete_program(programs, 0));  // the clock program stays
  // 5 is the count itself, one past the last program.
  EXPECT_FALSE(delete_program(programs, 5));
  EXPECT_EQ(programs.count, 5);
  ASSERT_TRUE(delete_program(programs, 1));
  EXPECT_EQ(programs.count, 4);
  EXPECT_EQ(programs.items[1].obj_name, AnsiString("按钮1"));
  EXPECT_EQ(programs.items[1].event_kind, 2);
  EXPECT_EQ(programs.items[1].line_count, 2);
  // C moved from index 4 to 3; a program the list does not show is moved too.
  EXPECT_EQ(programs.items[3].obj_name, AnsiString("C"));
  // The freed last record keeps its fields but has no lines.
  EXPECT_EQ(programs.items[4].line_count, 0);
  EXPECT_EQ(programs.items[4].obj_name, AnsiString("C"));
}

TEST_F(CxFormTest, TheDialogShowsEditsAndDeletes) {
  TGcForm editor(nullptr, sample::stop_shown_variant(), programs, variables);
  form = std::make_unique<TCxForm>(nullptr, programs, texts, &editor);
  seam::MessageBoxResponder boxes;
  int edited = -1;
  browse([&](TCxForm& b) {
    EXPECT_EQ(b.StringGrid1->RowCount, 5);
    EXPECT_EQ(b.StringGrid1->Cells(1, 2), AnsiString("A移动事件"));
    EXPECT_EQ(memo(), (std::vector<std::string>{"t=t"}));
    EXPECT_FALSE(b.DeleteButton->Enabled);
    // Calling the handler directly gets past the disabled button and tests the handler's own
    // refusal.
    b.DeleteButtonClick(nullptr);  // the clock program: a message, nothing deleted
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(programs.count, 5);
    b.select_row(3);
    EXPECT_EQ(b.selected_program, 2);
    EXPECT_EQ(memo(), (std::vector<std::string>{"x=2", "y=3"}));
    EXPECT_TRUE(b.DeleteButton->Enabled);
    {
      // The editor opens modally inside the browser's own modal show, so it needs a second driver;
      // the block ends that driver before the browser is used further.
      seam::ModalDriver inner([&](TForm& f) {
        if (auto* e = dynamic_cast<TGcForm*>(&f)) edited = e->program_index;
      });
      b.EditButtonClick(nullptr);
    }
    b.select_row(2);
    b.DeleteButtonClick(nullptr);
    EXPECT_EQ(b.selected_program, 0);  // the list is built again
    // Row 2 held A; with it gone, 按钮1 moves up from row 3.
    EXPECT_EQ(b.StringGrid1->Cells(1, 2), AnsiString("按钮1点击事件"));
    EXPECT_EQ(b.StringGrid1->RowCount, 4);
  });
  EXPECT_EQ(edited, 2);
  EXPECT_EQ(programs.count, 4);
  EXPECT_TRUE(form->table_changed);
  EXPECT_FALSE(form->ok_flag);  // left without OK: the opener still sees the change
  browse([&](TCxForm& b) {
    // A new show starts with the flag cleared, so it speaks for the latest one alone.
    EXPECT_FALSE(b.table_changed);
    b.OkButtonClick(nullptr);
  });
  EXPECT_TRUE(form->ok_flag);
}

}  // namespace

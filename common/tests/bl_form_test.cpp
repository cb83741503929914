// The variable editor driven headless: the modal driver acts as the user,
// a responder answers the message boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/dialogs/bl_form.h"
#include "platform/lang/translate.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"

using namespace common;

using common::BlField;
using common::BlFormHost;
using common::BlFormOptions;
using common::TBlForm;

namespace {

// Notifications are kept in arrival order, so a test compares the whole list and an unwanted extra
// call fails it as surely as a missing one.
struct RecordingHost : BlFormHost {
  std::vector<std::string> deleted;
  std::vector<std::pair<std::string, std::string>> modified;  // old name, new name
  void variable_deleted(const AnsiString& name) override { deleted.push_back(name.str()); }
  void variable_modified(const AnsiString& old_name, const bl_record& now) override {
    modified.emplace_back(old_name.str(), now.name.str());
  }
};

// The layout with one edit line, six columns and its own message ids.
BlFormOptions one_line_options() {
  BlFormOptions o;
  o.one_edit_line = true;
  o.client_width = 554;
  o.client_height = 280;
  o.columns = {{{65, "编号"}, BlField::index, 37},        {{66, "名称"}, BlField::name, 71},
               {{76, "初始值"}, BlField::init_value, 58}, {{67, "说明"}, BlField::explain, 125},
               {{69, "类型"}, BlField::kind, 70},         {{70, "值类型"}, BlField::value_kind, 67}};
  o.add_no_name = {77, "请输入名称"};
  o.add_bad_value = {78, "输入的值有误,请检查"};
  // This text ends in a full stop and the default layout's does not, so a test can tell that the
  // form took its message from these options.
  o.add_duplicate = {79, "已经有此名称的变量,请用另外一个名称。"};
  o.modify_no_name = {77, "请输入名称"};
  o.modify_no_value = {80, "请输入值"};
  o.modify_duplicate = {79, "已经有此名称的变量,请用另外一个名称"};
  return o;
}

// Every test starts with four variables: reset_bl_tab puts t at index 0, and the constructor adds
// A.x, v0 and w at 1 to 3. Row 0 of the grid holds the headings, so the variable at index i stands
// in row i + 1: v0, at index 2, is row 3.
class BlFormTest : public ::testing::Test {
protected:
  BlFormTest() : table(10001) {
    reset_bl_tab(table);
    add("A.x", "物体A的x坐标", "1.5", 3);
    add("v0", "初速度", "3", 0);
    add("w", "", "0", 0);
  }
  // The active dictionary is shared beyond the fixture, so it is reset after each test; otherwise
  // one test's translated headings would reach the next.
  ~BlFormTest() override { lang::ResetActive(); }

  // Writes the next free slot directly, past the editor's checks: the caller must leave room and
  // avoid duplicate names. Fields not set here keep what the slot held.
  void add(const char* name, const char* explain, const char* init, int kind) {
    bl_record& r = table.items[static_cast<std::size_t>(table.count++)];
    r.name = name;
    r.explain = explain;
    r.init_value = init;
    r.value = init;
    r.kind = kind;
  }

  // Shows the editor modally and lets `user` act on it.
  void open(TBlForm& form, const std::function<void(TBlForm&)>& user) {
    // The callback runs inside ShowModal, so what it checks is the form while shown. The cast is
    // to a reference: a modal form of another type throws bad_cast instead of being passed over.
    seam::ModalDriver driver([&](TForm& f) { user(dynamic_cast<TBlForm&>(f)); });
    form.ShowModal();
    EXPECT_EQ(driver.Count(), 1);
  }

  static std::vector<std::string> row(TStringGrid& g, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < g.ColCount; ++c) out.push_back(g.GetCell(c, r).str());
    return out;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (int i = 0; i < table.count; ++i) out.push_back(table.items[static_cast<std::size_t>(i)].name.str());
    return out;
  }

  allbl table;
  RecordingHost host;
  seam::MessageBoxResponder boxes;
};

TEST_F(BlFormTest, ShowListsTheWholeTableUnderTranslatedHeadings) {
  // Only two of the headings have entries here; the other two must fall back to their built-in
  // text.
  lang::SetActive(lang::Dictionary::FromBytes("164=No.\r\n165=Name\r\n"));
  TBlForm form(nullptr, table);
  EXPECT_EQ(form.Caption(), "变量编辑器");
  open(form, [&](TBlForm& f) {
    EXPECT_EQ(f.StringGrid1->RowCount(), 5);
    EXPECT_EQ(row(*f.StringGrid1, 0), (std::vector<std::string>{"No.", "Name", "说明", "初始值"}));
    EXPECT_EQ(row(*f.StringGrid1, 1), (std::vector<std::string>{"0", "t", "Time", "0"}));
    EXPECT_EQ(row(*f.StringGrid1, 2), (std::vector<std::string>{"1", "A.x", "物体A的x坐标", "1.5"}));
    EXPECT_EQ(row(*f.StringGrid1, 4), (std::vector<std::string>{"3", "w", "", "0"}));
    EXPECT_FALSE(f.Label4->Visible());
    EXPECT_FALSE(f.ComboBox1->Visible());
  });
}

TEST_F(BlFormTest, AddRefusesBadInputAndKeepsTheTable) {
  // An empty value counts as a bad number here, while modifying has a separate message for it.
  struct Case {
    const char* name;
    const char* value;
    const char* message;
  } cases[] = {
      {"", "1", "请输入名称"},
      {"v", "abc", "输入的值有误,请检查"},
      {"v", "", "输入的值有误,请检查"},
      {"v", "1.2.3", "输入的值有误,请检查"},
      {"t", "1", "已经有此名称的变量,请用另外一个名称"},
      {"v0", "1", "已经有此名称的变量,请用另外一个名称"},
      {"A,x", "1", "已经有此名称的变量,请用另外一个名称"},  // "," stands for "."
  };
  TBlForm form(nullptr, table);
  // One form serves all the cases, so a refusal must also leave it fit to be shown again. Clearing
  // the boxes makes the count of one hold for each case alone.
  for (const Case& c : cases) {
    const std::vector<std::string> before = names();
    boxes.Clear();
    open(form, [&](TBlForm& f) {
      f.Edit1->Text = c.name;
      f.Edit2->Text = c.value;
      f.SpeedButton1->Click();
    });
    ASSERT_EQ(boxes.Count(), 1) << c.name << " " << c.value;
    EXPECT_EQ(boxes.Last().text.str(), c.message);
    EXPECT_EQ(names(), before);
  }
}

TEST_F(BlFormTest, AddAppendsAFreshUserVariable) {
  // The slot held another variable's data once (a delete leaves such slots).
  bl_record& stale = table.items[4];
  // Index 4 is the first slot past the four counted variables, so the next add lands in it.
  stale.explain = "旧说明";
  stale.obj_name = "B";
  stale.ref = 7;
  TBlForm form(nullptr, table);
  open(form, [&](TBlForm& f) {
    f.Edit1->Text = "v";
    f.Edit2->Text = "1e3";
    f.SpeedButton1->Click();
    EXPECT_EQ(f.StringGrid1->RowCount(), 6);
    EXPECT_EQ(row(*f.StringGrid1, 5), (std::vector<std::string>{"4", "v", "", "1e3"}));
  });
  EXPECT_EQ(boxes.Count(), 0);
  ASSERT_EQ(table.count, 5);
  const bl_record& r = table.items[4];
  EXPECT_EQ(r.name, "v");
  EXPECT_EQ(r.value, "1e3");
  EXPECT_EQ(r.init_value, "1e3");
  EXPECT_EQ(r.kind, 0);
  EXPECT_EQ(r.value_kind, 0);
  // The add has to clear these itself, since the stale slot held other values for all three.
  EXPECT_TRUE(r.explain.IsEmpty());
  EXPECT_TRUE(r.obj_name.IsEmpty());
  EXPECT_EQ(r.ref, 0);
}

// A pupil with no mouse: Tab goes from the fields to the commands, and Space
// presses the one with the keys.
TEST_F(BlFormTest, TheKeyboardAloneAddsAVariableAndClosesTheEditor) {
  TBlForm form(nullptr, table);
  bool closed_by_keys = false;
  open(form, [&](TBlForm& f) {
    seam::ActivateWindow(&f);
    f.Edit1->SetFocus();
    seam::TypeText(f.Edit1, "v");
    seam::PressKeyWhereFocused(&f, VK_TAB);
    // A failed ASSERT leaves only this lambda; closed_by_keys then stays false and the checks
    // after the show still run.
    ASSERT_TRUE(f.Edit2->Focused());
    seam::TypeText(f.Edit2, "2");
    seam::PressKeyWhereFocused(&f, VK_TAB);
    seam::PressKeyWhereFocused(&f, VK_SPACE);  // 添加
    seam::ProcessEvents();
    EXPECT_EQ(f.StringGrid1->RowCount(), 6);
    // The bound turns a close button that Tab never reaches into a failed test instead of an
    // endless loop.
    for (int i = 0; i < 12 && !closed_by_keys; ++i) {
      seam::PressKeyWhereFocused(&f, VK_TAB);
      if (seam::ControlWithKeys(&f) == f.SpeedButton3) {
        seam::PressKeyWhereFocused(&f, VK_SPACE);
        closed_by_keys = f.ModalResult != mrNone;
      }
    }
  });
  EXPECT_TRUE(closed_by_keys);
  EXPECT_EQ(boxes.Count(), 0);
  ASSERT_EQ(table.count, 5);
  EXPECT_EQ(table.items[4].name, "v");
  EXPECT_EQ(table.items[4].init_value, "2");
}

TEST_F(BlFormTest, AddRefusesAFullTable) {
  // Capacity 4 with t already in leaves room for three: a, b and c fill indexes 1 to 3, and d is
  // refused with the only message.
  allbl small(4);
  reset_bl_tab(small);
  TBlForm form(nullptr, small);
  const char* names[] = {"a", "b", "c", "d"};
  open(form, [&](TBlForm& f) {
    for (const char* n : names) {
      f.Edit1->Text = n;
      f.Edit2->Text = "1";
      f.SpeedButton1->Click();
    }
  });
  EXPECT_EQ(small.count, 4);
  EXPECT_EQ(small.items[3].name, "c");
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "变量表已满,不能再添加变量。");
}

TEST_F(BlFormTest, SelectingARowFillsTheLowerLineAndGuardsTheTimeVariable) {
  TBlForm form(nullptr, table);
  open(form, [&](TBlForm& f) {
    // Moving the current row is what fills the lower line; row 2 is index 1, A.x.
    f.StringGrid1->Row = 2;
    EXPECT_EQ(f.Edit3->Text(), "A.x");
    EXPECT_EQ(f.Edit4->Text(), "1.5");
    EXPECT_EQ(f.Edit5->Text(), "物体A的x坐标");
    EXPECT_TRUE(f.SpeedButton4->Enabled());
    f.StringGrid1->Row = 1;
    EXPECT_EQ(f.Edit3->Text(), "t");
    EXPECT_FALSE(f.SpeedButton4->Enabled());
    f.SpeedButton2->Click();  // delete on the time variable
    f.Edit3->Text = "tt";
    f.SpeedButton4->Click();  // disabled: nothing
  });
  EXPECT_EQ(names(), (std::vector<std::string>{"t", "A.x", "v0", "w"}));
  EXPECT_TRUE(host.deleted.empty());
  // The button's state and the current row stay for the next show.
  open(form, [&](TBlForm& f) {
    EXPECT_EQ(f.StringGrid1->Row(), 1);
    EXPECT_FALSE(f.SpeedButton4->Enabled());
  });
}

TEST_F(BlFormTest, DeleteRemovesTheRowsVariableAndTellsTheHost) {
  TBlForm form(nullptr, table);
  form.set_host(&host);
  open(form, [&](TBlForm& f) {
    f.StringGrid1->Row = 2;  // A.x, an object-property variable
    f.SpeedButton2->Click();
    EXPECT_EQ(f.StringGrid1->RowCount(), 4);
    // v0 moved from index 2 to 1, so its number in the grid changes with it.
    EXPECT_EQ(row(*f.StringGrid1, 2), (std::vector<std::string>{"1", "v0", "初速度", "3"}));
  });
  EXPECT_EQ(names(), (std::vector<std::string>{"t", "v0", "w"}));
  EXPECT_EQ(host.deleted, (std::vector<std::string>{"A.x"}));
  EXPECT_TRUE(table.items[3].name.IsEmpty()) << "the freed slot is cleared";
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(BlFormTest, ModifyChecksTheNameAgainstEveryOtherVariable) {
  // row is a grid row: 3 edits v0 and 2 edits A.x. The name v1 is free, so the second case can
  // fail only on its empty value.
  struct Case {
    int row;
    const char* name;
    const char* value;
    const char* message;
  } cases[] = {
      {3, "", "1", "请输入名称"},
      {3, "v1", "", "请输入值"},
      {3, "A.x", "1", "已经有此名称的变量,请用另外一个名称"},  // a variable before it
      {3, "w", "1", "已经有此名称的变量,请用另外一个名称"},    // and one after it
      {2, "t", "1", "已经有此名称的变量,请用另外一个名称"},
  };
  TBlForm form(nullptr, table);
  form.set_host(&host);
  for (const Case& c : cases) {
    boxes.Clear();
    open(form, [&](TBlForm& f) {
      // The row is chosen before typing, because choosing one overwrites the lower line.
      f.StringGrid1->Row = c.row;
      f.Edit3->Text = c.name;
      f.Edit4->Text = c.value;
      f.SpeedButton4->Click();
    });
    ASSERT_EQ(boxes.Count(), 1) << c.name;
    EXPECT_EQ(boxes.Last().text.str(), c.message);
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"t", "A.x", "v0", "w"}));
  EXPECT_EQ(table.items[2].init_value, "3");
  EXPECT_TRUE(host.modified.empty());
}

TEST_F(BlFormTest, ModifyStoresNameValueAndExplanationAsTyped) {
  TBlForm form(nullptr, table);
  form.set_host(&host);
  open(form, [&](TBlForm& f) {
    // The name check has to skip the row being edited, or no variable could keep its name while
    // its value changes.
    f.StringGrid1->Row = 3;  // v0 keeps its own name
    f.Edit4->Text = "x+1";   // need not be a number
    f.Edit5->Text = "初速度 m/s";
    f.SpeedButton4->Click();
    f.StringGrid1->Row = 4;
    // Only the name is typed; the value 0 comes from selecting the row, which filled Edit4.
    f.Edit3->Text = "k";
    f.SpeedButton4->Click();
    EXPECT_EQ(row(*f.StringGrid1, 4), (std::vector<std::string>{"3", "k", "", "0"}));
  });
  EXPECT_EQ(boxes.Count(), 0);
  const bl_record& v0 = table.items[2];
  EXPECT_EQ(v0.name, "v0");
  EXPECT_EQ(v0.init_value, "x+1");
  EXPECT_EQ(v0.value, "x+1");
  EXPECT_EQ(v0.explain, "初速度 m/s");
  EXPECT_EQ(table.items[3].name, "k");
  // The host is told of v0 as well, although its name stayed the same.
  EXPECT_EQ(host.modified, (std::vector<std::pair<std::string, std::string>>{{"v0", "v0"}, {"w", "k"}}));
}

TEST_F(BlFormTest, CloseEndsTheModalShow) {
  TBlForm form(nullptr, table);
  // -1 is neither mrNone nor mrCancel, so a value that was never read fails the checks.
  TModalResult before = -1, after = -1;
  open(form, [&](TBlForm& f) {
    before = f.ModalResult;
    f.SpeedButton3->Click();
    after = f.ModalResult;
  });
  EXPECT_EQ(before, mrNone);
  EXPECT_EQ(after, mrCancel);
}

TEST_F(BlFormTest, FreeingTheShownFormWithTheGridFocusedIsSafe) {
  // Allocated by hand so that it can be deleted while still visible, with the focus in its grid
  // and pending events already handled. The table belongs to the fixture and must outlive the form
  // unchanged.
  auto* form = new TBlForm(nullptr, table);
  form->Show();
  form->StringGrid1->Row = 3;
  form->StringGrid1->SetFocus();
  seam::ProcessEvents();
  delete form;
  EXPECT_EQ(table.count, 4);
}

TEST_F(BlFormTest, OneEditLineAddsWithExplanationAndShowsKinds) {
  TBlForm form(nullptr, table, one_line_options());
  form.set_host(&host);
  // One edit line serves both adding and modifying: Edit1 is the name, Edit2 the value and Edit3
  // the explanation, so there is no second line to create.
  EXPECT_EQ(form.Edit4, nullptr);
  EXPECT_EQ(form.ClientWidth(), 554);
  open(form, [&](TBlForm& f) {
    EXPECT_EQ(row(*f.StringGrid1, 0), (std::vector<std::string>{"编号", "名称", "初始值", "说明", "类型", "值类型"}));
    EXPECT_EQ(row(*f.StringGrid1, 2), (std::vector<std::string>{"1", "A.x", "1.5", "物体A的x坐标", "3", "0"}));
    f.Edit1->Text = "v0";
    f.Edit2->Text = "2";
    f.SpeedButton1->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, "已经有此名称的变量,请用另外一个名称。");
    f.Edit1->Text = "m";
    f.Edit2->Text = "2";
    f.Edit3->Text = "质量";
    f.SpeedButton1->Click();
    EXPECT_TRUE(f.Edit1->Text().IsEmpty()) << "refilling empties the edit line";
    f.StringGrid1->Row = 3;
    EXPECT_EQ(f.Edit1->Text(), "v0");
    EXPECT_EQ(f.Edit2->Text(), "3");
    EXPECT_EQ(f.Edit3->Text(), "初速度");
    f.Edit2->Text = "";
    f.SpeedButton4->Click();
    EXPECT_EQ(boxes.Last().text, "请输入值");
    // Edit3 is left alone and still holds the explanation from the selected row, which is why 初速度
    // survives the renaming.
    f.Edit1->Text = "u";
    f.Edit2->Text = "4";
    f.SpeedButton4->Click();
  });
  ASSERT_EQ(table.count, 5);
  EXPECT_EQ(table.items[4].name, "m");
  EXPECT_EQ(table.items[4].explain, "质量");
  EXPECT_EQ(table.items[2].name, "u");
  EXPECT_EQ(table.items[2].init_value, "4");
  EXPECT_EQ(table.items[2].explain, "初速度");
  // One entry: neither the refused change nor the added variable m is reported.
  EXPECT_EQ(host.modified, (std::vector<std::pair<std::string, std::string>>{{"v0", "u"}}));
}

}  // namespace

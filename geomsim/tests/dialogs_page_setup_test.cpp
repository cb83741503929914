// The page set-up dialog: renaming, deleting, adding and reordering the
// document's pages, and what it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/pages/page_setup.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/model/world.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/list_box_follow.h"

namespace geomsim {
namespace {

// Three pages "一", "二", "三", each a name line and a body line; the
// second is current.
struct ThreePages : ::testing::Test {
  World w;
  TStringList blank;
  TPageSetForm f{nullptr};
  seam::MessageBoxResponder boxes;
  ThreePages() {
    w.page_list.pages.clear();
    for (const char* n : {"一", "二", "三"}) {
      auto page = std::make_unique<TStringList>();
      page->Add(n);
      page->Add(AnsiString("body of ") + n);
      w.page_list.pages.push_back(std::move(page));
    }
    w.page_list.current_page = 2;
    blank.Add("第1页");
    blank.Add("blank body");
    f.prepare_open(w, blank);
    f.FormShow(nullptr);
  }
  std::vector<std::string> pages() const {
    std::vector<std::string> out;
    for (const auto& p : w.page_list.pages) out.push_back(p->Strings(0).str() + ":" + p->Strings(1).str());
    return out;
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (int i = 0; i < f.ListBox1->Items->Count(); ++i) out.push_back(f.ListBox1->Items->Strings(i).str());
    return out;
  }
};

TEST_F(ThreePages, RenamesTheSelectedPageUnlessTheNameIsTaken) {
  EXPECT_EQ(entries(), (std::vector<std::string>{"一", "二", "三"}));
  EXPECT_EQ(f.ComboBox1->Items->Count(), 3);
  f.BitBtn1Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你还没有选择要修改的页！"));
  f.ListBox1->ItemIndex = 1;
  f.ListBox1Click(nullptr);
  EXPECT_EQ(f.Edit2->Text(), AnsiString("二"));
  f.BitBtn1Click(nullptr);  // its own name is accepted
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(f.changed);
  f.Edit2->Text = "三";
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入要修改页的名称已经存在，请不要输入重复的页名！"));
  f.Edit2->Text = "";
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(boxes.Last().text, AnsiString("你没有输入选中页修改后名称！"));
  f.Edit2->Text = "二次函数";
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(pages(), (std::vector<std::string>{"一:body of 一", "二次函数:body of 二", "三:body of 三"}));
  EXPECT_EQ(f.ListBox1->ItemIndex, 1);
  EXPECT_EQ(boxes.Count(), 3);
}

TEST_F(ThreePages, DeletesAfterAskingAndKeepsTheCurrentPlace) {
  // An earlier page: the current number stays and now names the next page.
  f.ListBox1->ItemIndex = 0;
  boxes.Answer(IDNO);
  f.BitBtn2Click(nullptr);
  EXPECT_EQ(w.page_list.count(), 3);
  boxes.Answer(IDYES);
  f.ListBox1->ItemIndex = 0;
  f.BitBtn2Click(nullptr);
  EXPECT_EQ(pages(), (std::vector<std::string>{"二:body of 二", "三:body of 三"}));
  EXPECT_EQ(w.page_list.current_page, 2);
  EXPECT_TRUE(f.changed);
  // The last page while current: the one before becomes current.
  boxes.Answer(IDYES);
  f.ListBox1->ItemIndex = 1;
  f.BitBtn2Click(nullptr);
  EXPECT_EQ(pages(), (std::vector<std::string>{"二:body of 二"}));
  EXPECT_EQ(w.page_list.current_page, 1);
  // The only page stays, with a message and no question.
  boxes.Clear();
  f.ListBox1->ItemIndex = 0;
  f.BitBtn2Click(nullptr);
  EXPECT_EQ(w.page_list.count(), 1);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("文档至少要有一页，这一页不能删除！"));
}

TEST_F(ThreePages, AddsBlankPagesAndCopiesAsTheCurrentPage) {
  f.Edit1->Text = "四";
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(pages().back(), "四:blank body");
  EXPECT_EQ(w.page_list.current_page, 4);
  EXPECT_EQ(f.Edit1->Text(), AnsiString(""));
  f.RadioButton2->Checked = true;
  f.Edit1->Text = "五";
  f.ComboBox1->Text = "三";
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(pages().back(), "五:body of 三");
  EXPECT_EQ(w.page_list.current_page, 5);
  EXPECT_EQ(entries().size(), 5u);
  // Refusals: an empty or taken name, no page to copy; an unknown page to
  // copy adds nothing quietly.
  const struct {
    bool copy;
    const char* name;
    const char* source;
    const char* message;
  } cases[] = {{false, "", "", "添加的页名称不能为空！"},
               {false, "三", "", "你输入要添加的页名称已经存在，请不要输入重复的页名！"},
               {true, "三", "一", "你输入要添加的页名称已经存在，请不要输入重复的页名！"},
               {true, "六", "", "选择你要复制的页名称！"},
               {true, "六", "七", nullptr}};
  for (const auto& c : cases) {
    boxes.Clear();
    (c.copy ? f.RadioButton2 : f.RadioButton1)->Checked = true;
    f.Edit1->Text = c.name;
    f.ComboBox1->Text = c.source;
    f.BitBtn3Click(nullptr);
    EXPECT_EQ(w.page_list.count(), 5) << c.name;
    if (c.message) {
      ASSERT_EQ(boxes.Count(), 1) << c.name;
      EXPECT_EQ(boxes.Last().text, AnsiString(c.message));
    } else {
      EXPECT_EQ(boxes.Count(), 0);
    }
  }
}

TEST_F(ThreePages, AHundredPagesTakeNoMore) {
  f.RadioButton1->Checked = true;
  for (int i = 4; i <= 100; ++i) {
    f.Edit1->Text = AnsiString("页") + AnsiString(i);
    f.BitBtn3Click(nullptr);
  }
  ASSERT_EQ(w.page_list.count(), 100);
  EXPECT_EQ(boxes.Count(), 0);
  f.Edit1->Text = "页101";
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(w.page_list.count(), 100);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("一个文档最多有100页，不能再添加了！"));
}

TEST_F(ThreePages, DraggingMovesThePageBlocks) {
  const TStringList* first = w.page_list.pages[0].get();
  f.ListBox1->ItemIndex = 0;
  f.ListBox1MouseDown(nullptr);
  f.ListBox1->ItemIndex = 2;
  f.ListBox1MouseUp(nullptr);
  EXPECT_EQ(entries(), (std::vector<std::string>{"二", "三", "一"}));
  EXPECT_EQ(w.page_list.pages[2].get(), first);  // moved, not copied
  EXPECT_EQ(f.ListBox1->ItemIndex, 0);
  EXPECT_EQ(w.page_list.current_page, 2);
  EXPECT_TRUE(f.changed);
  // Back up: the last onto the first.
  f.ListBox1->ItemIndex = 2;
  f.ListBox1MouseDown(nullptr);
  f.ListBox1->ItemIndex = 0;
  f.ListBox1MouseUp(nullptr);
  EXPECT_EQ(entries(), (std::vector<std::string>{"一", "二", "三"}));
  // A release on the same entry moves nothing.
  f.changed = false;
  f.ListBox1->ItemIndex = 1;
  f.ListBox1MouseDown(nullptr);
  f.ListBox1MouseUp(nullptr);
  EXPECT_FALSE(f.changed);
}

// The same move made with the mouse: the press takes the first page, the
// held drag selects the third, the release puts it there.
TEST_F(ThreePages, AMouseDragInTheListMovesThePage) {
  f.Show();
  seam::ProcessEvents();
  const TRect from = ListBoxItemRect(*f.ListBox1, 0), to = ListBoxItemRect(*f.ListBox1, 2);
  ASSERT_GT(to.Top, from.Top);
  seam::MousePress(f.ListBox1, from.Left + 5, (from.Top + from.Bottom) / 2);
  EXPECT_EQ(f.picked_index, 0);
  seam::MouseMove(f.ListBox1, to.Left + 5, (to.Top + to.Bottom) / 2, ssLeft);
  seam::MouseRelease(f.ListBox1, to.Left + 5, (to.Top + to.Bottom) / 2);
  EXPECT_EQ(entries(), (std::vector<std::string>{"二", "三", "一"}));
  EXPECT_EQ(pages()[2], "一:body of 一");
  EXPECT_TRUE(f.changed);
  f.Hide();
}

TEST(PageSetup, ThePortAddsABlankStartUpPage) {
  World w;
  reset_to_blank_page(w, 800, 600);
  w.page_list.pages[0]->Add("an object of page one");
  DialogForms forms;
  seam::ModalDriver driver([](TForm& form) {
    auto& f = dynamic_cast<TPageSetForm&>(form);
    f.Edit1->Text = "新页";
    f.BitBtn3Click(nullptr);
    f.BitBtn4Click(nullptr);
  });
  EXPECT_TRUE(forms.page_setup(w));
  ASSERT_EQ(w.page_list.count(), 2);
  const TStringList& added = *w.page_list.pages[1];
  EXPECT_EQ(added.Strings(0), AnsiString("新页"));
  EXPECT_EQ(added.IndexOf("an object of page one"), -1);
  // Beyond its name it is the start-up page's block.
  World fresh;
  reset_to_blank_page(fresh, 800, 600);
  const TStringList& start = *fresh.page_list.pages[0];
  ASSERT_EQ(added.Count(), start.Count());
  for (int i = 1; i < start.Count(); ++i) EXPECT_EQ(added.Strings(i), start.Strings(i)) << i;
}

}  // namespace
}  // namespace geomsim

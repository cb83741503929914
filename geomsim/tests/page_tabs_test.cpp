// The pages as tabs: captions (none for one page), switching that writes
// the live page back and reads the chosen one, the switches refused, and a
// page whose block does not read, which keeps its block.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geomsim/documents/page_format.h"
#include "geomsim/documents/page_tabs.h"
#include "geomsim/objects/dot.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

std::unique_ptr<TStringList> page_block(const char* name, std::vector<const char*> points) {
  World w;
  reset_to_blank_page(w, 800, 600);
  w.page_list.current_page_name = name;
  double x = 0;
  for (const char* p : points) {
    auto* d = new Dot(w, {x, 1});
    d->name = p;
    w.object_list.push_back(d);
    x += 1;
  }
  auto block = std::make_unique<TStringList>();
  write_page(w, block.get());
  return block;
}

// A document of two pages, page 1 (point A) live.
struct TwoPages {
  World w;
  TwoPages() {
    reset_to_blank_page(w, 800, 600);
    w.page_list.pages.clear();
    w.page_list.pages.push_back(page_block("第1页", {"A"}));
    w.page_list.pages.push_back(page_block("第二页", {"B", "C"}));
    w.page_list.current_page = 1;
    clear_page(w);
    LineCursor lines(*w.page_list.pages[0]);
    EXPECT_EQ(read_page(w, lines), ReadFailure::none);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (Base_Transfer* o : w.object_list)
      if (o->type_code == TYPE_DOT) out.push_back(o->name.str());
    return out;
  }
};

TEST(PageTabs, CaptionsArePageNamesAndOnePageHasNone) {
  TwoPages d;
  EXPECT_EQ(page_tab_captions(d.w), (std::vector<AnsiString>{"第1页", "第二页"}));
  d.w.page_list.pages.pop_back();
  EXPECT_TRUE(page_tab_captions(d.w).empty());
}

TEST(PageTabs, SwitchingWritesTheLivePageBackAndShowsTheChosenOne) {
  TwoPages d;
  auto* extra = new Dot(d.w, {5, 5});
  extra->name = "D";
  d.w.object_list.push_back(extra);
  testing::select(d.w, {extra});
  ASSERT_TRUE(switch_to_page(d.w, 2));
  EXPECT_EQ(d.w.page_list.current_page, 2);
  EXPECT_EQ(d.w.page_list.current_page_name, AnsiString("第二页"));
  EXPECT_EQ(d.names(), (std::vector<std::string>{"B", "C"}));
  EXPECT_TRUE(d.w.selected_list.empty());
  ASSERT_TRUE(switch_to_page(d.w, 1));
  EXPECT_EQ(d.names(), (std::vector<std::string>{"A", "D"}));
  // The whole document still has both pages, each as last shown.
  TStringList text;
  assemble_document(d.w, &text);
  World again;
  ASSERT_EQ(read_document(again, text), ReadFailure::none);
  EXPECT_EQ(again.page_list.count(), 2);
}

TEST(PageTabs, RefusedSwitchesChangeNothing) {
  struct Case {
    const char* what;
    int page;
    int run_mode;
  } cases[] = {{"current page", 1, 0}, {"page 0", 0, 0}, {"past the end", 3, 0}, {"while running", 2, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TwoPages d;
    d.w.run_mode = k.run_mode;
    const std::vector<std::string> second = testing::lines_of(*d.w.page_list.pages[1]);
    EXPECT_FALSE(switch_to_page(d.w, k.page));
    EXPECT_EQ(d.w.page_list.current_page, 1);
    EXPECT_EQ(d.names(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(testing::lines_of(*d.w.page_list.pages[1]), second);
  }
}

TEST(PageTabs, AnUnreadablePageShowsEmptyAndKeepsItsBlock) {
  TwoPages d;
  TStringList& block = *d.w.page_list.pages[1];
  // Damage the second point's record: its type code is no number.
  int at = -1;
  for (int i = 0; i < block.Count(); ++i)
    if (block.Strings(i) == "C") at = i;
  ASSERT_GT(at, 0);
  block.SetStrings(at - 1, "?");
  const std::vector<std::string> damaged = testing::lines_of(block);
  ASSERT_TRUE(switch_to_page(d.w, 2));
  EXPECT_TRUE(d.names().empty());
  EXPECT_TRUE(d.w.page_unreadable);
  // Leaving it, and saving the document, keep its block as it was read.
  ASSERT_TRUE(switch_to_page(d.w, 1));
  EXPECT_EQ(testing::lines_of(*d.w.page_list.pages[1]), damaged);
  EXPECT_EQ(d.names(), (std::vector<std::string>{"A"}));
  ASSERT_TRUE(switch_to_page(d.w, 2));
  TStringList text;
  assemble_document(d.w, &text);
  EXPECT_EQ(testing::lines_of(*d.w.page_list.pages[1]), damaged);
}

}  // namespace
}  // namespace geomsim

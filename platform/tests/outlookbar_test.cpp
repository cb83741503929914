// The outlook bar: where headers, page and items go, opening groups, the
// radio behaviour of a group's items and what a press or click reports.
#include "platform/outlookbar/outlookbar.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/testing/input.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/sysutils.h"

namespace {

std::vector<TPoint> Items(int n, int w = 30, int h = 30) {
  return std::vector<TPoint>(static_cast<std::size_t>(n), TPoint(w, h));
}

bool SameRect(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TEST(OutlookBarLayout, HeadersStackAboveAndBelowTheOpenGroup) {
  const OutlookBarMetrics m;  // headers 20 high
  struct Case {
    int groups, open;
    std::vector<int> header_tops;
    int page_top, page_bottom;
  } cases[] = {
      {2, 0, {0, 380}, 20, 380},
      {2, 1, {0, 20}, 40, 400},
      {3, 1, {0, 20, 380}, 40, 380},
      {3, 7, {0, 20, 40}, 60, 400},  // out of range: the last one opens
  };
  for (const Case& c : cases) {
    const OutlookBarLayout l = LayoutOutlookBar(130, 400, c.groups, c.open, {}, 0, m);
    ASSERT_EQ(l.headers.size(), c.header_tops.size());
    for (std::size_t g = 0; g < c.header_tops.size(); ++g) {
      EXPECT_TRUE(SameRect(l.headers[g], Rect(0, c.header_tops[g], 130, c.header_tops[g] + 20)))
          << c.groups << "/" << c.open << " header " << g;
    }
    EXPECT_EQ(l.page.Top, c.page_top) << c.groups << "/" << c.open;
    EXPECT_EQ(l.page.Bottom, c.page_bottom) << c.groups << "/" << c.open;
  }
}

TEST(OutlookBarLayout, ItemsFillColumnsCentredWithCaptionsUnderThem) {
  OutlookBarMetrics m;
  m.cell_width = 60;
  // 130 wide: two columns of 60, 5 px margin; a cell is 4 + 30 + 14 + 4 high.
  const OutlookBarLayout l = LayoutOutlookBar(130, 400, 2, 0, {{30, 30}, {30, 30}, {30, 60}}, 0, m);
  EXPECT_EQ(l.columns, 2);
  EXPECT_EQ(l.rows, 2);
  ASSERT_EQ(l.buttons.size(), 3u);
  EXPECT_TRUE(SameRect(l.buttons[0], Rect(20, 4, 50, 34)));
  EXPECT_TRUE(SameRect(l.buttons[1], Rect(80, 4, 110, 34)));
  EXPECT_TRUE(SameRect(l.buttons[2], Rect(20, 56, 50, 116)));  // the tall one starts the second row
  EXPECT_TRUE(SameRect(l.captions[0], Rect(5, 34, 65, 48)));
  EXPECT_TRUE(SameRect(l.captions[2], Rect(5, 116, 65, 130)));
  EXPECT_FALSE(l.can_scroll_up);
  EXPECT_FALSE(l.can_scroll_down);
  // Narrower than one cell: still one column.
  EXPECT_EQ(LayoutOutlookBar(40, 400, 2, 0, Items(3), 0, m).columns, 1);
}

TEST(OutlookBarLayout, OverflowScrollsByRowsAndClampsToTheRowsThereAre) {
  OutlookBarMetrics m;
  m.cell_width = 60;
  // One column, rows of 52 px, a page of 400 - 40 = 360 px: six rows show.
  const auto sizes = Items(10);
  OutlookBarLayout l = LayoutOutlookBar(70, 400, 2, 0, sizes, 0, m);
  EXPECT_FALSE(l.can_scroll_up);
  EXPECT_TRUE(l.can_scroll_down);
  EXPECT_EQ(l.buttons[5].Top, 5 * 52 + 4);
  EXPECT_EQ(l.buttons[6].Bottom, 0) << "the seventh row is scrolled out";

  l = LayoutOutlookBar(70, 400, 2, 0, sizes, 2, m);
  EXPECT_TRUE(l.can_scroll_up);
  EXPECT_TRUE(l.can_scroll_down);
  EXPECT_EQ(l.buttons[1].Bottom, 0);
  EXPECT_EQ(l.buttons[2].Top, 4);

  // Scrolled past the end, the last rows fill the page and nothing more.
  l = LayoutOutlookBar(70, 400, 2, 0, sizes, 50, m);
  EXPECT_EQ(l.top_row, 4);
  EXPECT_FALSE(l.can_scroll_down);
  EXPECT_EQ(l.buttons[9].Top, 5 * 52 + 4);
  // Grown tall enough for every row: back to the top.
  l = LayoutOutlookBar(70, 1000, 2, 0, sizes, 4, m);
  EXPECT_EQ(l.top_row, 0);
  EXPECT_FALSE(l.can_scroll_up);
}

struct OutlookBarWidget : ::testing::Test {
  TForm form{nullptr};
  TdxfOutlookBar* bar = nullptr;
  std::vector<std::pair<int, int>> clicks, presses;
  std::vector<int> opened;

  void SetUp() override {
    form.SetBounds(0, 0, 300, 500);
    bar = new TdxfOutlookBar(&form);
    bar->Parent = &form;
    bar->Metrics.cell_width = 60;
    bar->SetBounds(0, 0, 130, 400);
    EXPECT_EQ(bar->AddGroup("first"), 0);
    EXPECT_EQ(bar->AddGroup("second"), 1);
    for (int i = 0; i < 3; ++i) bar->AddItem(0, AnsiString("a") + IntToStr(i), "hint a", nullptr);
    for (int i = 0; i < 2; ++i) bar->AddItem(1, AnsiString("b") + IntToStr(i), "hint b", nullptr);
    bar->OnItemClick = [this](TdxfOutlookBar*, int g, int i) { clicks.emplace_back(g, i); };
    bar->OnItemMouseDown = [this](TdxfOutlookBar*, int g, int i, TMouseButton, TShiftState, int, int) {
      presses.emplace_back(g, i);
    };
    bar->OnGroupChange = [this](TdxfOutlookBar*, int g) { opened.push_back(g); };
    form.Show();
    seam::ProcessEvents();
  }
};

TEST_F(OutlookBarWidget, AHeaderClickOpensItsGroupOnce) {
  EXPECT_EQ(bar->ActiveGroup, 0);
  EXPECT_TRUE(bar->Item(0, 0)->Visible);
  bar->Header(1)->Click();
  EXPECT_EQ(bar->ActiveGroup, 1);
  EXPECT_EQ(opened, std::vector<int>{1});
  EXPECT_EQ(bar->Header(1)->Top, 20);  // the second header moved up under the first
  EXPECT_TRUE(bar->Item(1, 1)->GetParent()->Visible);
  EXPECT_FALSE(bar->Item(0, 0)->GetParent()->Visible);
  bar->Header(1)->Click();  // already open
  bar->ActiveGroup = 5;     // no such group
  EXPECT_EQ(opened, std::vector<int>{1});
  EXPECT_EQ(bar->ActiveGroup, 1);
  EXPECT_EQ(bar->AddItem(7, "x", "x", nullptr), -1);
}

TEST_F(OutlookBarWidget, ItemsOfAGroupAreOneRadioGroupAndReportTheirIndex) {
  bar->Item(0, 2)->Click();
  bar->Item(0, 1)->Click();
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}}));
  EXPECT_EQ(bar->DownIndex(0), 1);
  EXPECT_FALSE(bar->Item(0, 2)->Down);
  bar->Item(0, 1)->Click();  // a second click keeps it down
  EXPECT_EQ(bar->DownIndex(0), 1);
  // The other group is a radio group of its own.
  bar->Item(1, 0)->Click();
  EXPECT_EQ(bar->DownIndex(0), 1);
  EXPECT_EQ(bar->DownIndex(1), 0);
  bar->ReleaseAll();
  EXPECT_EQ(bar->DownIndex(0), -1);
  EXPECT_EQ(bar->DownIndex(1), -1);
  // A group that allows all up releases on a second click.
  bar->SetGroupAllowAllUp(1, true);
  bar->Item(1, 1)->Click();
  EXPECT_EQ(bar->DownIndex(1), 1);
  bar->Item(1, 1)->Click();
  EXPECT_EQ(bar->DownIndex(1), -1);
}

TEST_F(OutlookBarWidget, TheMouseOnAnItemReportsPressThenClick) {
  seam::MouseClick(bar->Item(0, 1), 5, 5);
  seam::ProcessEvents();
  EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_EQ(bar->DownIndex(0), 1);
  // Its caption stands for it.
  bar->ItemCaption(0, 2)->Click();
  EXPECT_EQ(clicks.back(), std::make_pair(0, 2));
  EXPECT_EQ(bar->ItemCaption(0, 2)->Caption, "a2");
}

TEST_F(OutlookBarWidget, ItemsTakeACopyOfTheirPictureAndScrollWhenTheyOverflow) {
  TBitmap pic;
  pic.SetSize(24, 24);
  pic.Canvas->Brush->Color = static_cast<TColor>(0x0000ff);
  pic.Canvas->FillRect(Rect(0, 0, 24, 24));
  for (int i = 0; i < 12; ++i) bar->AddItem(0, "p", "p", &pic);
  pic.SetSize(1, 1);
  EXPECT_EQ(bar->Item(0, 3)->Glyph->Width(), 24);
  EXPECT_EQ(bar->Item(0, 3)->Glyph->Canvas->Pixel(3, 3), static_cast<TColor>(0x0000ff));
  // 15 items in two columns, 8 rows of 52 px over a page of 360: it scrolls.
  ASSERT_TRUE(bar->Layout().can_scroll_down);
  EXPECT_FALSE(bar->Item(0, 14)->Visible);
  bar->ScrollBy(1);
  EXPECT_EQ(bar->TopRow(), 1);
  EXPECT_FALSE(bar->Item(0, 0)->Visible);
  EXPECT_EQ(bar->Item(0, 2)->Top, 4);
  bar->ScrollBy(100);
  EXPECT_TRUE(bar->Item(0, 14)->Visible);
  EXPECT_FALSE(bar->Layout().can_scroll_down);
  // Each group keeps its own scroll position.
  const int scrolled = bar->TopRow();
  bar->ActiveGroup = 1;
  EXPECT_EQ(bar->TopRow(), 0);
  bar->ActiveGroup = 0;
  EXPECT_EQ(bar->TopRow(), scrolled);
}

TEST_F(OutlookBarWidget, ItemsAddedInOneUpdateAreLaidOutAtItsEndAsOneByOne) {
  bar->BeginUpdate();
  bar->BeginUpdate();  // nested: the outer end lays out
  for (int i = 0; i < 12; ++i) bar->AddItem(0, "p", "p", nullptr);
  bar->EndUpdate();
  EXPECT_EQ(bar->Item(0, 14)->Top, 0);  // not yet placed
  bar->EndUpdate();
  // As in the test above: 15 items in two columns overflow the page.
  EXPECT_TRUE(bar->Layout().can_scroll_down);
  EXPECT_EQ(bar->Item(0, 3)->Left, 80);
  EXPECT_EQ(bar->Item(0, 3)->Top, 56);
  EXPECT_FALSE(bar->Item(0, 14)->Visible);
  bar->EndUpdate();  // unmatched: nothing happens
  EXPECT_EQ(bar->Item(0, 3)->Top, 56);
}

// A group never opened makes its items' controls when the user first opens
// it, or when one of them is asked for; the program sees each made once.
TEST(OutlookBarItems, AClosedGroupMakesItsItemsWhenFirstOpenedOrAskedFor) {
  TForm form{nullptr};
  form.SetBounds(0, 0, 300, 500);
  auto* bar = new TdxfOutlookBar(&form);
  bar->Parent = &form;
  bar->SetBounds(0, 0, 130, 400);
  std::vector<std::pair<int, AnsiString>> made;
  bar->OnItemMade = [&](TdxfOutlookBar* b, int g, int i, TSpeedButton* item) {
    EXPECT_EQ(b, bar);
    made.emplace_back(g * 10 + i, item->Hint);
  };
  TBitmap pic;
  pic.SetSize(20, 20);
  pic.Canvas->Brush->Color = static_cast<TColor>(0x00ff00);
  pic.Canvas->FillRect(Rect(0, 0, 20, 20));
  for (int g : {bar->AddGroup("first"), bar->AddGroup("second"), bar->AddGroup("third")})
    for (int i = 0; i < 2; ++i)
      bar->AddItem(g, AnsiString("c") + IntToStr(g * 10 + i), AnsiString("h") + IntToStr(g * 10 + i), &pic);
  pic.SetSize(1, 1);  // each item keeps its own copy
  form.Show();
  seam::ProcessEvents();
  using Made = std::vector<std::pair<int, AnsiString>>;
  EXPECT_EQ(made, (Made{{0, "h0"}, {1, "h1"}}));  // the open group only
  EXPECT_EQ(bar->ItemCount(1), 2);
  EXPECT_EQ(bar->DownIndex(1), -1);
  // Opened by the user: its items made in order, laid out and shown.
  seam::MouseClick(bar->Header(1), 5, 5);
  seam::ProcessEvents();
  ASSERT_EQ(bar->ActiveGroup, 1);
  EXPECT_EQ(made, (Made{{0, "h0"}, {1, "h1"}, {10, "h10"}, {11, "h11"}}));
  EXPECT_TRUE(bar->Item(1, 1)->Visible);
  EXPECT_EQ(bar->ItemCaption(1, 1)->Caption, "c11");
  EXPECT_EQ(bar->Item(1, 0)->Glyph->Width(), 20);
  EXPECT_EQ(bar->Item(1, 0)->Glyph->Canvas->Pixel(4, 4), static_cast<TColor>(0x00ff00));
  // Asked for while closed: made then, once; a later item goes straight in.
  EXPECT_EQ(bar->ItemCaption(2, 0)->Caption, "c20");
  EXPECT_FALSE(bar->Item(2, 0)->GetParent()->Visible);
  bar->AddItem(2, "c22", "h22", nullptr);
  bar->ActiveGroup = 2;
  EXPECT_EQ(made, (Made{{0, "h0"}, {1, "h1"}, {10, "h10"}, {11, "h11"}, {20, "h20"}, {21, "h21"}, {22, "h22"}}));
  EXPECT_TRUE(bar->Item(2, 2)->Visible);
  // Its items are one radio group as the open group's are.
  bar->SetGroupAllowAllUp(2, true);
  bar->Item(2, 1)->Click();
  EXPECT_EQ(bar->DownIndex(2), 1);
  bar->Item(2, 1)->Click();
  EXPECT_EQ(bar->DownIndex(2), -1);
}

}  // namespace

// Page controls: sheets join in order, one page shows at a time with the
// controls parented on it, and only the user's choice of a tab runs OnChange.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>

#include "platform/testing/input.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/page_control.h"

namespace {

TEST(PageControl, SheetsJoinInOrderAndTheActiveOneShowsItsControls) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 240);
  auto* pc = new TPageControl(&form);
  pc->Parent = &form;
  pc->Align = alClient;
  EXPECT_EQ(pc->ActivePage(), nullptr);
  auto* first = new TTabSheet(&form);
  first->Caption = "属性";
  first->PageControl = pc;
  auto* second = new TTabSheet(&form);
  second->PageControl = pc;
  second->Caption = "其它";
  auto* on_first = new TButton(&form);
  on_first->Parent = first;
  auto* on_second = new TButton(&form);
  on_second->Parent = second;
  on_second->Align = alClient;
  form.Show();
  seam::ProcessEvents();

  auto* tabs = static_cast<QTabWidget*>(pc->Impl()->widget.data());
  ASSERT_EQ(pc->PageCount(), 2);
  EXPECT_EQ(pc->Pages(0), first);
  EXPECT_EQ(second->PageIndex(), 1);
  EXPECT_EQ(tabs->tabText(0), ToQ("属性"));
  EXPECT_EQ(tabs->tabText(1), ToQ("其它"));
  EXPECT_EQ(pc->ActivePage(), first);
  EXPECT_TRUE(on_first->Impl()->widget->isVisible());
  EXPECT_FALSE(on_second->Impl()->widget->isVisible());

  int changes = 0;
  pc->OnChange = [&](TObject*) { ++changes; };
  pc->ActivePage = second;  // the program's choice
  seam::ProcessEvents();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(pc->ActivePageIndex(), 1);
  EXPECT_TRUE(on_second->Impl()->widget->isVisible());
  EXPECT_FALSE(on_first->Impl()->widget->isVisible());
  // An aligned control fills its sheet, which fills the control below the tabs.
  EXPECT_EQ(on_second->Width, second->Width);
  EXPECT_GT(second->Width, pc->Width - 12);

  tabs->tabBar()->setCurrentIndex(0);  // the user's choice
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pc->ActivePage(), first);

  delete first;  // a sheet freed leaves its control
  EXPECT_EQ(pc->PageCount(), 1);
  EXPECT_EQ(tabs->count(), 1);
  EXPECT_EQ(pc->ActivePage(), second);
}

}  // namespace

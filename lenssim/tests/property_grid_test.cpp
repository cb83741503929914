// The property form's grid worked from the main window as the user works it:
// the cell's own "..." button opens the colour dialog, the drop-down of a
// 是/否 row is clicked open and an entry chosen; the page's line width and
// surroundings as the drawing then shows them.
#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/lang/translate.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace lenssim {
namespace {

using PropertyGrid = LensWindowTest;

// "..." on the colour row, the colour chosen or the dialog cancelled, then OK:
// the row and the mirror have the chosen colour, or keep theirs; the window
// goes on working afterwards.
TEST_F(PropertyGrid, TheColourRowsButtonOpensTheColourDialog) {
  place_mirror(100, 100, 300, 100);
  auto* mirror = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(mirror, nullptr);
  const TColor original = mirror->LineColor;
  for (const bool choose : {false, true}) {
    SCOPED_TRACE(choose ? "chosen" : "cancelled");
    seam::DialogResponder dialogs;
    if (choose) dialogs.Color(TColor(0x00FF00));
    else dialogs.Cancel();
    AnsiString row_after;
    bool pressed = false;
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      const AnsiString key = Translate(58, "颜色");
      pressed = seam::PressCellEllipsis(g, 1, g->FindRow(key));
      row_after = g->Values(key);
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_TRUE(pressed);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].kind, TDialogKind::Color);
    const TColor want = choose ? TColor(0x00FF00) : original;
    EXPECT_EQ(row_after, IntToStr(int(want)));
    EXPECT_EQ(mirror->LineColor, want);
  }
  // Still running: a second mirror is placed and undone.
  place_mirror(100, 300, 300, 300);
  EXPECT_EQ(scene_count(), 3);
  f->UndoBtn->Click();
  EXPECT_EQ(scene_count(), 2);
}

// The page's 是/否 and width rows are read-only lists: each offers its
// choices, and the one chosen reaches the page on OK.
TEST_F(PropertyGrid, ThePagesListRowsAreChosenFromTheirDropDown) {
  const AnsiString yes = Translate(55, "是"), no = Translate(56, "否");
  std::vector<AnsiString> yes_no, widths;
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    yes_no = seam::CellChoices(g, 1, g->FindRow(Translate(107, "是否画法线")));
    widths = seam::CellChoices(g, 1, g->FindRow(Translate(104, "发出光线的宽度")));
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(107, "是否画法线")), no));
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(106, "是否画反向延长线")), no));
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(102, "是否显示坐标轴")), yes));
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(104, "发出光线的宽度")), "3"));
    f->properties().OkButton()->Click();
  });
  ASSERT_TRUE(f->world->Page.DrawNormals);
  ASSERT_TRUE(f->world->Page.DrawReverseLines);
  ASSERT_FALSE(f->world->SceneList.Head()->Object->Visible);
  seam::ChooseMenuItem(f->EditProperties);  // nothing selected: the page
  EXPECT_EQ(yes_no, (std::vector<AnsiString>{yes, no}));
  EXPECT_EQ(widths, (std::vector<AnsiString>{"1", "2", "3"}));
  EXPECT_FALSE(f->world->Page.DrawNormals);
  EXPECT_FALSE(f->world->Page.DrawReverseLines);
  EXPECT_EQ(f->world->Page.RayWidth, 3);
  EXPECT_TRUE(f->world->SceneList.Head()->Object->Visible);  // the axes
}

// The axes follow the page: turned on after two mirrors, they stay shown when
// 撤销 and 重做 take the second mirror back and forth.
TEST_F(PropertyGrid, UndoKeepsTheAxesThePageShows) {
  place_mirror(100, 100, 300, 140);
  place_mirror(100, 300, 300, 340);
  seam::MouseClick(image(), 600, 600);  // nothing selected: the page's properties
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(102, "是否显示坐标轴")), Translate(55, "是")));
    f->properties().OkButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  const DrawObjectUnit* axes = f->world->SceneList.Head()->Object;
  ASSERT_TRUE(axes->Visible);
  for (TSpeedButton* b : {f->UndoBtn, f->RedoBtn}) {
    SCOPED_TRACE(AnsiString(b->Name).c_str());
    b->Click();
    axes = f->world->SceneList.Head()->Object;
    EXPECT_EQ(axes->TypeName, AnsiString("ReferenceFrame"));
    EXPECT_TRUE(axes->Visible);
  }
  EXPECT_EQ(scene_count(), 3);
}

TEST_F(PropertyGrid, TheGridsHeadingIsChinese) {
  AnsiString key, value;
  seam::ModalDriver driver([&](TForm&) {
    key = f->properties().Grid()->Cells(0, 0);
    value = f->properties().Grid()->Cells(1, 0);
    f->properties().CancelButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_EQ(key, AnsiString("属性"));
  EXPECT_EQ(value, AnsiString("值"));
}

// A value a float cannot hold, or one a document could not store, gets the
// row's own message and changes nothing; the values the rows take are saved
// and open again.
TEST_F(PropertyGrid, ValuesBeyondWhatADocumentHoldsAreRefused) {
  const struct Case {
    const char* tool;
    int key_id;
    const char* key;
    const char* bad;
    const char* message;
    const char* good;
  } cases[] = {
      {"三角介质", 114, "折射率", "1e40", "折射率,不是有用的浮点型", "100000"},
      {"方形介质", 114, "折射率", "inf", "折射率,不是有用的浮点型", "1.5"},
      {"理想凸透镜", 139, "焦距", "1e40", "焦距不是有用的整数", "-50"},
      {"方形介质", 123, "宽度", "2000000000", "宽度,不是有用的数值型", "-80"},
  };
  const AnsiString path = TempFolder() + "lenssim_values.exo";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    new_page();
    tool(c.tool)->Click();
    drag(300, 200, 420, 320);
    ASSERT_EQ(scene_count(), 2);
    boxes.Clear();
    const AnsiString key = Translate(c.key_id, c.key);
    AnsiString shown;
    bool stayed_open = false;
    seam::ModalDriver driver([&](TForm& form) {
      TValueListEditor* g = f->properties().Grid();
      shown = g->Values(key);
      ASSERT_TRUE(g->TypeValue(g->FindRow(key), c.bad));
      f->properties().OkButton()->Click();
      stayed_open = form.ModalResult == mrNone;
      form.ModalResult = mrNone;
      f->properties().CancelButton()->Click();
    });
    const std::string before = DocumentContent(*f->world);
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_TRUE(stayed_open);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].Pos(c.message), 0) << messages()[0].c_str();
    EXPECT_EQ(DocumentContent(*f->world), before);

    seam::ModalDriver accept([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_EQ(g->Values(key), shown);  // the row as it was
      ASSERT_TRUE(g->TypeValue(g->FindRow(key), c.good));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    ASSERT_EQ(messages().size(), 1u);
    const std::string accepted = DocumentContent(*f->world);
    ASSERT_NE(accepted, before);
    ASSERT_TRUE(f->SaveTo(path));
    new_page();
    ASSERT_TRUE(f->OpenFile(path));
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(scene_count(), 2);
  }
}

// 所有工具线的宽度 chosen for the page thickens every object already on the
// bench and every one placed afterwards; a near-white 周围环境颜色 chosen in
// the colour dialog is painted light grey, so that white rays stay visible.
TEST_F(PropertyGrid, ThePagesToolLineWidthAndSurroundingsReachTheDrawing) {
  place_mirror(100, 200, 300, 200);
  TCanvas* c = image()->Picture->Bitmap->Canvas;
  const TColor line = c->Pixels[200][200];
  auto thickness = [&](int x, int y) {
    int n = 0;
    for (int yy = y - 8; yy <= y + 8; ++yy) n += c->Pixels[x][yy] == line ? 1 : 0;
    return n;
  };
  const int before = thickness(200, 200);
  seam::MouseClick(image(), 700, 700);  // nothing selected: the page
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    seam::DialogResponder dialogs;
    dialogs.Color(clWhite);
    EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow(Translate(108, "周围环境颜色"))));
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(105, "所有工具线的宽度")), "3"));
    f->properties().OkButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_EQ(c->Pixels[700][700], TColor(0xC8C8C8));
  const int after = thickness(200, 200);
  EXPECT_GT(after, before);
  place_mirror(100, 400, 300, 400);
  seam::MouseClick(image(), 700, 700);  // the new mirror unselected, as the first
  EXPECT_EQ(c->Pixels[200][400], line);
  EXPECT_EQ(thickness(200, 400), after);
}

}  // namespace
}  // namespace lenssim

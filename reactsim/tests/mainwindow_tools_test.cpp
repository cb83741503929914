// The window's tools as the user reaches them: the database editors of the
// 工具 menu (a reagent added in one is there for 添加药品 at once), the
// variable editor, the page and printer set-up, 添加药品 of
// the context menu and the drawing board over the bench.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "common/dialogs/bl_form.h"
#include "common/dialogs/drawing_board.h"
#include "common/editor/gc_form.h"
#include "platform/testing/clock.h"
#include "platform/testing/control_picture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/equation_editor.h"
#include "reactsim/dialogs/reagent_editor.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/model/lookups.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

class MainWindowTools : public MainWindowTest {
protected:
  // The red pixels of the bench picture.
  int red_pixels() const {
    TBitmap* b = f->Image1->Picture->Bitmap;
    int n = 0;
    for (int y = 0; y < b->Height(); ++y)
      for (int x = 0; x < b->Width(); ++x)
        if (b->Canvas->Pixel(x, y) == clRed) ++n;
    return n;
  }
  seam::MessageBoxResponder boxes;
};

TEST_F(MainWindowTools, TheDatabaseEditorsOpenOnlyWhileStoppedAndTheEquationsAreReadAgain) {
  int shown = 0;
  std::string last;
  seam::ModalDriver user([&](TForm& form) {
    ++shown;
    if (dynamic_cast<TForm_yp_edit*>(&form)) last = "reagents";
    if (auto* d = dynamic_cast<TForm_fcs_edit*>(&form)) {
      last = "equations";
      // An edit the user does not save: the equation the editor opens on
      // deleted, then 取消.
      seam::MessageBoxResponder asked;
      asked.Answer(IDOK).Answer(IDOK);
      const int listed = w->fcs_count;
      seam::MouseClick(d->BitBtn6, 5, 5);
      ASSERT_EQ(w->fcs_count, listed - 1);
      seam::MouseClick(d->BitBtn2, 5, 5);
    }
  });
  const int equations = w->fcs_count;
  ASSERT_GT(equations, 1);
  seam::MouseClick(f->SpeedButton19, 5, 5);  // run
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  // Opening 工具 shows both editors greyed; choosing them does nothing.
  seam::ChooseMenuItem(f->menu_named("Menu_tool"));
  for (const char* item : {"N31", "N32"}) {
    EXPECT_FALSE(f->menu_named(item)->Enabled) << item;
    seam::ChooseMenuItem(f->menu_named(item));
  }
  EXPECT_EQ(shown, 0);
  seam::MouseClick(f->SpeedButton20, 5, 5);  // stop
  seam::ChooseMenuItem(f->menu_named("Menu_tool"));
  seam::ChooseMenuItem(f->menu_named("N31"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(last, "reagents");
  seam::ChooseMenuItem(f->menu_named("N32"));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(last, "equations");
  // Only what the file holds stays.
  EXPECT_EQ(w->fcs_count, equations);
  EXPECT_TRUE(f->menu_named("N31")->Enabled);
  EXPECT_TRUE(f->menu_named("N32")->Enabled);
  EXPECT_EQ(boxes.Count(), 0);
}

// In 方程式编辑器 a release over the list shows the row's number in the
// caption; a right release there offers 复制方程式, which copies the row's
// equation as text with its arrows.
TEST_F(MainWindowTools, TheEquationListOffersCopyAtARightRelease) {
  const char* listed = "2 H2O2(溶解) == 2 H2O(液体) + 1 O2(气体)";
  bool looked = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fcs_edit&>(form);
    TStringGrid* g = d.StringGrid1;
    int row = -1;
    for (int r = 1; r < g->RowCount; ++r)
      if (g->Cells(1, r) == AnsiString(listed)) row = r;
    ASSERT_GT(row, 1);
    const TRect cell = g->CellRect(1, row);
    const int x = cell.Left + 20, y = cell.Top + 5;
    const int popups = d.PopupMenu1->PopupCount();
    seam::MouseClick(g, x, y);
    EXPECT_EQ(g->Row, row);
    EXPECT_EQ(d.Caption, AnsiString(row));
    EXPECT_EQ(d.PopupMenu1->PopupCount(), popups);
    seam::MouseRelease(g, x, y, mbRight);
    ASSERT_EQ(d.PopupMenu1->PopupCount(), popups + 1);
    EXPECT_EQ(d.PopupMenu1->LastPopupPoint().x, g->ClientToScreen(TPoint{x, y}).x);
    Clipboard()->AsText = "";
    seam::ChooseMenuItem(d.N1);
    EXPECT_EQ(Clipboard()->AsText, AnsiString("2H2O2 ═  2H2O + O2↑"));
    looked = true;
    seam::MouseClick(d.BitBtn2, 5, 5);  // 取消
  });
  seam::ChooseMenuItem(f->menu_named("Menu_tool"));
  seam::ChooseMenuItem(f->menu_named("N32"));
  EXPECT_TRUE(looked);
  EXPECT_EQ(boxes.Count(), 0);
}

// A row clicked in either database editor's list is highlighted across the
// whole row, its number too; the reagent list's columns size by a drag of
// their heading edges.
TEST_F(MainWindowTools, TheDatabaseEditorListsHighlightTheWholeClickedRow) {
  // The colour shown near the right end of cell (col, row).
  auto shade = [](TStringGrid* g, const TBitmap& pic, int col, int row) {
    const TRect r = g->CellRect(col, row);
    return pic.Canvas->Pixel(r.Right - 5, (r.Top + r.Bottom) / 2);
  };
  auto look = [&](TStringGrid* g, const char* which) {
    SCOPED_TRACE(which);
    const TRect name = g->CellRect(1, 3);
    seam::MouseClick(g, name.Left + 10, (name.Top + name.Bottom) / 2);
    ASSERT_EQ(g->Row, 3);
    TBitmap pic;
    seam::ControlPicture(g, pic);
    const TColor picked = shade(g, pic, 1, 3);
    EXPECT_NE(picked, shade(g, pic, 1, 4));
    EXPECT_EQ(shade(g, pic, 0, 3), picked) << "the row's number is not highlighted";
    EXPECT_NE(shade(g, pic, 0, 4), picked);
  };
  seam::ModalDriver user([&](TForm& form) {
    if (auto* d = dynamic_cast<TForm_yp_edit*>(&form)) {
      look(d->StringGrid1, "药品编辑器");
      TStringGrid* g = d->StringGrid1;
      const int width = g->ColWidths(1);
      const TRect head = g->CellRect(1, 0);
      const int y = (head.Top + head.Bottom) / 2;
      seam::MousePress(g, head.Right - 1, y);
      seam::MouseMove(g, head.Right + 20, y, ssLeft);
      seam::MouseMove(g, head.Right + 39, y, ssLeft);
      seam::MouseRelease(g, head.Right + 39, y);
      EXPECT_EQ(g->ColWidths(1), width + 40);
      seam::MouseClick(d->BitBtn2, 5, 5);  // 取消
    }
    if (auto* d = dynamic_cast<TForm_fcs_edit*>(&form)) {
      look(d->StringGrid1, "方程式编辑器");
      seam::MouseClick(d->BitBtn2, 5, 5);  // 取消
    }
  });
  for (const char* item : {"N31", "N32"}) {
    seam::ChooseMenuItem(f->menu_named("Menu_tool"));
    seam::ChooseMenuItem(f->menu_named(item));
  }
  EXPECT_EQ(user.Count(), 2);
  EXPECT_EQ(boxes.Count(), 0);
}

// A reagent added in 药品编辑器 from the 工具 menu, its fields checked as
// typed, is there for 添加药品 at once: found by its formula and put into a
// flask by its mass, though the editor was left by 取消.
TEST_F(MainWindowTools, AReagentAddedInTheEditorCanBePutIntoAFlaskAtOnce) {
  const int reagents = w->yp_count;
  const struct {
    const char *weight, *valence, *said;
  } typed[] = {{"重", "2", "分子量必须是个实数。"},
               {"0", "2", "分子量必须大于零。"},
               {"169", "8", "化合价的绝对值必须小于等于7。"},
               {"169", "2", "添加完成。"}};
  seam::ModalDriver editor([&](TForm& form) {
    auto& d = dynamic_cast<TForm_yp_edit&>(form);
    auto retype = [](TEdit* e, const char* text) {
      e->Text = "";
      seam::TypeText(e, text);
    };
    retype(d.Edit1, "XeF2(固体)");
    retype(d.Edit4, "0");
    for (const auto& c : typed) {
      SCOPED_TRACE(c.said);
      retype(d.Edit2, c.weight);
      retype(d.Edit3, c.valence);
      const int said = boxes.Count();
      seam::MouseClick(d.BitBtn4, 5, 5);  // 添加
      ASSERT_EQ(boxes.Count(), said + 1);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.said));
    }
    seam::MouseClick(d.BitBtn2, 5, 5);  // 取消
  });
  seam::ChooseMenuItem(f->menu_named("Menu_tool"));
  seam::ChooseMenuItem(f->menu_named("N31"));
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_EQ(w->yp_count, reagents + 1);
  place_flask(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  seam::ModalDriver adder([&](TForm& form) {
    auto& a = dynamic_cast<TForm5&>(form);
    a.PageControl1->SetActivePageIndex(TForm5::SOLID);
    TEdit* name = a.name_field(TForm5::SOLID);
    name->Text = "";
    seam::TypeText(name, "xef");
    seam::MouseClick(a.SpeedButton[1], 5, 5);  // 查找
    EXPECT_EQ(name->Text, AnsiString("XeF2(固体)"));
    seam::MouseClick(a.RadioButton[2], 5, 5);  // 质量
    a.Edit[2]->Text = "";
    seam::TypeText(a.Edit[2], "16.9");
    seam::MouseClick(a.BitBtn1, 5, 5);  // 添加
    seam::MouseClick(a.BitBtn2, 5, 5);  // 关闭
  });
  click(300, 300, mbRight);
  seam::ChooseMenuItem(f->menu_named("N16"));
  ASSERT_EQ(adder.Count(), 1);
  const RONGQI& r = w->rq[0];
  ASSERT_EQ(r.yp_count, 1);
  EXPECT_EQ(r.yp[0], find_yp_index(*w, "XeF2(固体)"));
  EXPECT_NEAR(r.mol[0], 0.1, 1e-9);
}

TEST_F(MainWindowTools, TheVariableEditorAddsToTheExperimentsVariables) {
  seam::ModalDriver user([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    e.Edit1->Text = "v1";
    e.Edit2->Text = "2.5";
    e.SpeedButton1Click(nullptr);
    e.SpeedButton3Click(nullptr);
  });
  ASSERT_EQ(w->bl_tab.count, 1);
  seam::ChooseMenuItem(f->menu_named("N20"));
  EXPECT_EQ(user.Count(), 1);
  ASSERT_EQ(w->bl_tab.count, 2);
  EXPECT_EQ(w->bl_tab.items[1].name, AnsiString("v1"));
  EXPECT_EQ(boxes.Count(), 0);
}

// Esc leaves the variable editor as its 关闭 does: what was typed is not added.
TEST_F(MainWindowTools, EscClosesTheVariableEditorWithoutAdding) {
  seam::ModalDriver user([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    e.Edit1->SetFocus();
    seam::TypeText(e.Edit1, "v1");
    seam::PressKeyWhereFocused(&form, VK_ESCAPE);
    EXPECT_EQ(form.ModalResult, mrCancel) << "the editor is closed";
  });
  seam::ChooseMenuItem(f->menu_named("N20"));
  EXPECT_EQ(user.Count(), 1);
  EXPECT_EQ(w->bl_tab.count, 1);
}

// An object a little left of the point where the dialog would open on its
// left: the dialog opens towards its right but within the screen, its 添加
// and 关闭 in reach.
TEST_F(MainWindowTools, AddReagentBesideAnObjectStaysOnTheScreen) {
  place_flask(300, 300);
  const int half = work_width(*w, 0) / 2;
  const int x = f->Width - f->Panel2->Width - half - 300;
  drag(300, 300, x, 300);
  ASSERT_EQ(w->rq[0].x, x);
  int left = -1, right = -1;
  seam::ModalDriver user([&](TForm& form) {
    left = form.Left;
    right = form.Left + form.Width;
    dynamic_cast<TForm5&>(form).BitBtn2Click(nullptr);
  });
  click(x, 300, mbRight);
  seam::ChooseMenuItem(f->menu_named("N16"));
  ASSERT_EQ(user.Count(), 1);
  EXPECT_GE(left, 0);
  EXPECT_LE(right, Screen->Width) << "screen " << Screen->Width;
}

TEST_F(MainWindowTools, PrintSetUpRunsThePrinterSetUpDialog) {
  seam::DialogResponder dialogs;
  dialogs.Confirm();
  seam::ChooseMenuItem(f->menu_named("Menu_print_set"));
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].kind, TDialogKind::PrinterSetup);
  EXPECT_TRUE(dialogs.Requests()[0].answered);
}

TEST_F(MainWindowTools, AddReagentOpensBesideTheVesselAndRefusesANegativeAmount) {
  place_flask(100, 300);
  const int right_x = f->Width - 134 - 100;
  place_flask(right_x, 300);
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_EQ(f->Panel2->Width, 134);
  const int half = work_width(*w, 0) / 2;
  struct Case {
    int slot;
    const char* grams;
    int left;     // of the dialog
    int added;    // reagents in the flask afterwards
    int message;  // boxes shown, in all
  } cases[] = {
      {0, "6.5", 134 + 100 + half + 5, 1, 0},
      {1, "-5", 134 + right_x - half - 295, 0, 1},
      {1, "1e999", 134 + right_x - half - 295, 0, 2},
  };
  for (const Case& c : cases) {
    int left = -1, width = 0;
    seam::ModalDriver user([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      left = a.Left;
      width = a.Width;
      a.PageControl1->SetActivePageIndex(TForm5::SOLID);
      a.RadioButton[2]->Checked = true;
      a.name_field(TForm5::SOLID)->Text = "Zn(固体)";
      a.Edit[2]->Text = c.grams;
      a.BitBtn1Click(nullptr);
      a.BitBtn2Click(nullptr);
    });
    const RONGQI& r = w->rq[c.slot];
    click(r.x, r.y, mbRight);
    ASSERT_EQ(w->sel_index, c.slot) << c.grams;
    ASSERT_TRUE(f->menu_named("N16")->Visible) << c.grams;
    seam::ChooseMenuItem(f->menu_named("N16"));
    EXPECT_EQ(user.Count(), 1) << c.grams;
    // Where the screen leaves no room for the whole dialog there, it is
    // kept on the screen.
    EXPECT_EQ(left, std::max(0, std::min(c.left, Screen->Width - width))) << c.grams;
    EXPECT_EQ(r.yp_count, c.added) << c.grams;
    ASSERT_EQ(boxes.Count(), c.message) << c.grams;
  }
  EXPECT_NEAR(w->rq[0].mass[0], 6.5, 1e-12);
  EXPECT_EQ(boxes.Shown()[0].text, AnsiString("药品的质量不能为负数"));
  EXPECT_EQ(boxes.Shown()[1].text, AnsiString("您输入的不是一个有效的实数,请重新输入。"));
}

// The mass-fraction page adds the solution's water and solute; a fraction
// above 100 % is refused and the vessel keeps what it held.
TEST_F(MainWindowTools, AddReagentByMassFractionRefusesMoreThanTheWhole) {
  place_flask(300, 300);
  struct Case {
    const char* percent;
    const char* grams;
    int reagents;  // in the flask afterwards
    int messages;  // boxes shown, in all
  } cases[] = {
      {"150", "10", 0, 1},
      {"10", "50", 2, 1},
      {"100.5", "20", 2, 2},
  };
  for (const Case& c : cases) {
    seam::ModalDriver user([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::SOLUTION);
      a.PageControl2->SetActivePageIndex(1);  // 溶质的质量分数
      a.name_field(TForm5::SOLUTION)->Text = "NaCl(溶液)";
      a.Edit[20]->Text = c.percent;
      a.Edit[21]->Text = c.grams;
      a.BitBtn1Click(nullptr);
      a.BitBtn2Click(nullptr);
    });
    click(300, 300, mbRight);
    ASSERT_EQ(w->sel_index, 0) << c.percent;
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(user.Count(), 1) << c.percent;
    EXPECT_EQ(w->rq[0].yp_count, c.reagents) << c.percent;
    ASSERT_EQ(boxes.Count(), c.messages) << c.percent;
  }
  EXPECT_EQ(boxes.Shown()[0].text, AnsiString("溶质的质量分数不能大于100%,请重新输入。"));
  const RONGQI& r = w->rq[0];
  for (int k = 0; k < r.yp_count; ++k) EXPECT_GT(r.mass[k], 0) << k;
  double grams = 0;
  for (int k = 0; k < r.yp_count; ++k) grams += r.mass[k];
  EXPECT_NEAR(grams, 50, 1e-9) << "10 % of 50 g, and nothing of the refused ones";
}

TEST_F(MainWindowTools, TheDrawingBoardDrawsOverTheBenchMovesNothingAndNewClearsIt) {
  place_flask(300, 300);
  const int x = w->rq[0].x, y = w->rq[0].y;
  seam::ChooseMenuItem(f->menu_named("N47"));
  ASSERT_TRUE(f->Form43->Visible);
  ASSERT_TRUE(f->Form43->is_armed());  // showing arms the pen
  const int before = red_pixels();
  // A stroke across the flask.
  drag(x - 40, y, x + 40, y);
  EXPECT_EQ(w->rq[0].x, x);
  EXPECT_EQ(w->rq[0].y, y);
  EXPECT_EQ(w->mouse_down, 0);
  const int stroke = red_pixels();
  EXPECT_GT(stroke, before + 40);
  // The stroke stays over the bench through a full repaint.
  f->redraw();
  EXPECT_EQ(red_pixels(), stroke);
  // From the pop-up too; New empties the board.
  seam::ChooseMenuItem(f->menu_named("Pop_board"));
  boxes.Answer(IDNO);  // not saved
  seam::ChooseMenuItem(f->menu_named("Menu_new"));
  EXPECT_EQ(red_pixels(), 0);
  EXPECT_EQ(w->rq_count, 0);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowTest, ANewCurveShowsItsGridAtOnce) {
  auto marked = [&](int x0, int y0) {
    TBitmap* b = f->Image1->Picture->Bitmap;
    int n = 0;
    for (int y = y0 - 120; y < y0 + 120; y += 2)
      for (int x = x0 - 120; x < x0 + 120; x += 2)
        if (b->Canvas->Pixel(x, y) != clWhite) ++n;
    return n;
  };
  click(700, 500);  // the start picture gives way to the empty bench
  const int before = marked(400, 300);
  seam::MouseClick(part_button("曲线对象"), 5, 5);
  click(400, 300);
  ASSERT_TRUE(w->fun_graph_tab[0].in_use);
  ASSERT_TRUE(w->bitmap[0]);
  EXPECT_EQ(w->bitmap[0]->Width(), 240);
  EXPECT_EQ(w->bitmap[0]->Height(), 240);
  EXPECT_GT(marked(400, 300), before + 100);
  // 新建 (not saved) clears the bench and gives the curve's picture back.
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);
  seam::MouseClick(f->SpeedButton_new, 5, 5);
  EXPECT_FALSE(w->fun_graph_tab[0].in_use);
  EXPECT_FALSE(w->bitmap[0]);
  EXPECT_LT(marked(400, 300), before + 10);
}

TEST_F(MainWindowTest, ACurveDeletedFromABandLeavesTheNextCurveItsOwnPicture) {
  click(700, 500);
  for (const auto& at : {std::pair{200, 200}, std::pair{700, 300}}) {
    seam::MouseClick(part_button("曲线对象"), 5, 5);
    click(at.first, at.second);
  }
  ASSERT_TRUE(w->fun_graph_tab[1].in_use);
  const TBitmap* second = w->bitmap[1].get();
  ASSERT_TRUE(second);
  click(1000, 700);
  // A band over the first curve alone, then Del.
  press(60, 60);
  move(200, 200);
  move(330, 330);
  release(330, 330);
  ASSERT_TRUE(w->fun_graph_tab[0].multi_selected);
  ASSERT_FALSE(w->fun_graph_tab[1].multi_selected);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDOK);
  seam::PressKey(f, VK_DELETE);
  ASSERT_EQ(boxes.Count(), 1);
  // The second curve moved to the first slot with its picture.
  EXPECT_TRUE(w->fun_graph_tab[0].in_use);
  EXPECT_FALSE(w->fun_graph_tab[1].in_use);
  EXPECT_EQ(w->fun_graph_tab[0].x, 700);
  EXPECT_EQ(w->bitmap[0].get(), second);
  EXPECT_FALSE(w->bitmap[1]);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

// A label written on the settings page of the vessel dialog, reached from
// the context menu's 属性: it shows under the flask in the annotations'
// font, and 属性 on it opens the dialog on that page with the label in it.
TEST_F(MainWindowTools, ALabelWrittenInTheVesselDialogShowsUnderTheFlaskAndOpensItsPage) {
  place_flask(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  int page = -1;
  AnsiString shown;
  bool write = true;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    page = d.PageControl1->ActivePageIndex();
    shown = d.Memo1->Lines->Text();
    if (!write) return d.BitBtn2Click(nullptr);
    d.PageControl1->SetActivePageIndex(2);  // 容器相关设置
    seam::TypeText(d.Memo1, "HCl");
    seam::MouseClick(d.SpeedButton[2], 3, 3);  // ℃
    seam::MouseClick(d.BitBtn1, 5, 5);         // 确定
  });
  TBitmap* bench = f->Image1->Picture->Bitmap;
  // Ink in the band under the flask (64 x 100), where the label goes.
  auto under = [&] {
    int n = 0;
    for (int y = 300 + 55; y < 300 + 75; ++y)
      for (int x = 300 - 32; x < 300 + 32; ++x) n += (bench->Canvas->Pixel(x, y) & 0xffffff) != 0xffffff;
    return n;
  };
  const int bare = under();
  click(300, 300, mbRight);
  ASSERT_EQ(w->sel_index, 0);
  seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(page, 0);
  const ZHU_SHI_S& c = w->rq[0].caption;
  ASSERT_EQ(c.lines.size(), 1u);
  EXPECT_EQ(c.lines[0], AnsiString("HCl℃"));
  EXPECT_EQ(c.x, -32);
  EXPECT_EQ(c.y, 55);
  EXPECT_EQ(c.font_name, AnsiString("宋体"));
  click(700, 550);
  EXPECT_GT(under(), bare + 20);
  // A click on the label, then 属性 of the edit menu.
  write = false;
  click(300 - 32 + 5, 300 + 55 + 7);
  ASSERT_EQ(w->sel_index, 0);
  EXPECT_EQ(w->sel_part, 1);
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  ASSERT_EQ(user.Count(), 2);
  EXPECT_EQ(page, 2);
  EXPECT_EQ(shown.Trim(), AnsiString("HCl℃"));
}

// The label written in the vessel dialog, dragged by the pointer, moves
// alone and is drawn where it was let go; the flask stays, the move is one
// undo step, and at double zoom the label keeps its place beside the flask.
TEST_F(MainWindowTools, AVesselsLabelDraggedByItselfMovesAloneAndKeepsItsPlaceWhenZoomed) {
  place_flask(300, 300);
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    d.PageControl1->SetActivePageIndex(2);  // 容器相关设置
    seam::TypeText(d.Memo1, "HCl");
    seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
  });
  click(300, 300, mbRight);
  seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
  ASSERT_EQ(user.Count(), 1);
  const RONGQI& flask = w->rq[0];
  ASSERT_EQ(flask.caption.x, -32);
  ASSERT_EQ(flask.caption.y, 55);
  TBitmap* bench = f->Image1->Picture->Bitmap;
  auto ink = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += (bench->Canvas->Pixel(x, y) & 0xffffff) != 0xffffff;
    return n;
  };
  click(700, 550);
  ASSERT_GT(ink(300 - 32, 355, 300 + 32, 375), 20) << "the label under the flask";
  const int away = ink(300 + 60, 385, 300 + 124, 405);
  drag(300 - 32 + 5, 300 + 55 + 7, 300 + 60 + 5, 300 + 85 + 7);
  EXPECT_EQ(flask.caption.x, 60);
  EXPECT_EQ(flask.caption.y, 85);
  EXPECT_EQ(flask.x, 300) << "the flask stays";
  EXPECT_EQ(flask.y, 300);
  click(700, 550);
  EXPECT_GT(ink(300 + 60, 385, 300 + 124, 405), away + 20) << "drawn where it was let go";
  EXPECT_EQ(ink(300 - 32, 355, 300 + 32, 375), 0) << "and gone from under the flask";
  seam::ChooseMenuItem(f->menu_named("Menu_undo"));
  EXPECT_EQ(w->rq[0].caption.x, -32);
  EXPECT_EQ(w->rq[0].caption.y, 55);
  seam::ChooseMenuItem(f->menu_named("Menu_redo"));
  ASSERT_EQ(w->rq[0].caption.x, 60);
  seam::MouseClick(f->SpeedButton28, 5, 5);  // 放大
  ASSERT_GT(w->zoom, 1.0);
  const double z = w->zoom;
  const int cx = static_cast<int>(w->rq[0].x + 60 * z), cy = static_cast<int>(w->rq[0].y + 85 * z);
  click(10, 10);
  EXPECT_GT(ink(cx, cy, cx + 64, cy + static_cast<int>(20 * z)), 20) << "beside the flask at the zoom";
}

TEST_F(MainWindowTest, PropertyOnAVesselsCaptionOpensItsSettingsPage) {
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  // The flask's caption: a line of text above its right side.
  ZHU_SHI_S& c = w->rq[0].caption;
  c.lines = {"烧瓶"};
  c.x = 40, c.y = -60, c.width = 40, c.height = 20;
  f->redraw();
  int page = -1;
  seam::ModalDriver user([&](TForm& form) {
    if (auto* d = dynamic_cast<TForm4*>(&form)) page = d->PageControl1->ActivePageIndex();
  });
  struct Case {
    int x, y, part, page;
  } cases[] = {{300, 300, 0, 0}, {300 + 40 + 10, 300 - 60 + 10, 1, 2}};
  for (const Case& k : cases) {
    click(k.x, k.y);
    ASSERT_EQ(w->sel_index, 0);
    EXPECT_EQ(w->sel_part, k.part);
    page = -1;
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    EXPECT_EQ(page, k.page) << k.part;
  }
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowTools, TheProgramEditorOpensOnTheClockProgramAndOnAFailingLineDuringARun) {
  // 程序编辑器: the clock program, typed and confirmed.
  std::string caption;
  int program = -1;
  seam::ModalDriver user([&](TForm& form) {
    auto& e = dynamic_cast<common::TGcForm&>(form);
    program = e.program_index;
    caption = e.Caption().str();
    if (e.message.IsEmpty()) {
      e.Memo1->Lines->Clear();
      e.Memo1->Lines->Add("t=t");
      e.Memo1->Lines->Add("b=(((");
      e.OkButton->Click();
    } else {
      e.StopButton->Click();
    }
  });
  seam::ChooseMenuItem(f->menu_named("N21"));
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(program, 0);
  ASSERT_GE(w->cx_tab.items[0].line_count, 2);
  // Run: the second line fails at the first tick; the editor shows it there
  // and its stop button stops the run.
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  for (int i = 0; i < 5 && w->run_state == RUN_RUNNING; ++i) {
    clock.Advance(20);
    timer_tick(*w);
  }
  ASSERT_EQ(user.Count(), 2);
  EXPECT_EQ(program, 0);
  EXPECT_NE(caption.find(AnsiString("(程序中第2行有误)").str()), std::string::npos) << caption;
  EXPECT_EQ(w->run_state, RUN_STOPPED);
}

TEST_F(MainWindowTools, KeysTypedInTheProgramEditorGoIntoTheProgram) {
  // Opened from the menu, the editor takes the keys into the program's text
  // at once, with no click into it first.
  AnsiString typed;
  seam::ModalDriver user([&](TForm& form) {
    auto& e = dynamic_cast<common::TGcForm&>(form);
    for (const char k : std::string("T1")) seam::PressKeyWhereFocused(&e, static_cast<unsigned short>(k));
    typed = e.Memo1->Lines->Text();
    e.OkButton->Click();
  });
  seam::ChooseMenuItem(f->menu_named("N21"));
  ASSERT_EQ(user.Count(), 1);
  EXPECT_NE(typed.str().find("t1"), std::string::npos) << typed.str();
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

// Recording is switched before a run: Run takes "输出动画" away with the
// other file commands and Stop gives it back.
TEST_F(MainWindowTest, OutputAnimationIsOffWhileTheExperimentRuns) {
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  TMenuItem* record = f->menu_named("Menu_record");
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  EXPECT_FALSE(record->Enabled);
  seam::ChooseMenuItem(record);
  EXPECT_EQ(w->recording, 0);
  seam::MessageBoxResponder boxes;
  seam::MouseClick(f->SpeedButton20, 5, 5);
  ASSERT_EQ(w->run_state, RUN_STOPPED);
  EXPECT_TRUE(record->Enabled);
  seam::ChooseMenuItem(record);
  EXPECT_EQ(w->recording, 1);
  EXPECT_TRUE(record->Checked);
}

TEST_F(MainWindowTest, OutputAnimationRecordsTheRunsFramesAndStopStartsTheVideoTool) {
  // A program folder of its own, so that the frames land there.
  namespace fs = std::filesystem;
  const fs::path dir = own_temp_path("reactsim_frames");
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(fs::path(REACTSIM_PROGRAM_DIR) / "res", dir / "res", fs::copy_options::recursive);
  SetProgramFolder(dir.string());
  f->Hide();
  Application->DestroyForms();
  Application->CreateForm(Form1);
  f = Form1;
  f->Show();
  seam::ProcessEvents();
  w = f->world.get();
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_record"));
  EXPECT_TRUE(f->menu_named("Menu_record")->Checked);
  seam::ShellOpened().clear();
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  for (int i = 0; i < 3; ++i) {
    clock.Advance(20);
    timer_tick(*w);
  }
  seam::MessageBoxResponder boxes;
  seam::MouseClick(f->SpeedButton20, 5, 5);
  EXPECT_TRUE(fs::exists(dir / "picture" / "0.bmp"));
  EXPECT_TRUE(fs::exists(dir / "picture" / "1.bmp"));
  // No video tool beside the program: the message names it by its path.
  EXPECT_TRUE(seam::ShellOpened().empty());
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.Pos(AnsiString(dir.string()) + "/avi.exe"), 0) << boxes.Last().text.str();
  // With the tool there, Stop starts it.
  WriteFileAtomically(AnsiString(dir.string()) + "/avi.exe", "tool");
  seam::ChooseMenuItem(f->menu_named("Menu_record"));
  seam::MouseClick(f->SpeedButton19, 5, 5);
  clock.Advance(20);
  timer_tick(*w);
  seam::MouseClick(f->SpeedButton20, 5, 5);
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_NE(seam::ShellOpened()[0].Pos("avi.exe"), 0);
  EXPECT_EQ(boxes.Count(), 1);
  // Recording ended with the run: the item shows it when the menu opens.
  seam::ChooseMenuItem(f->menu_named("Menu_record"));
  seam::ChooseMenuItem(f->menu_named("Menu_record"));
  EXPECT_FALSE(f->menu_named("Menu_record")->Checked);
  SetProgramFolder("");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowTools, TheVesselDialogShowsAmountsWholeAndItsHeaderIsNoReagent) {
  place_flask(300, 300);
  {
    seam::ModalDriver adder([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::SOLID);
      a.RadioButton[1]->Checked = true;
      a.name_field(TForm5::SOLID)->Text = "Zn(固体)";
      a.Edit[1]->Text = "0.00999999999999999";
      a.BitBtn1Click(nullptr);
      a.BitBtn2Click(nullptr);
    });
    click(300, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
  }
  ASSERT_EQ(w->rq[0].yp_count, 1);
  bool checked = false;
  seam::ModalDriver user([&](TForm& form) {
    auto* d = dynamic_cast<TForm4*>(&form);
    if (!d) return;
    TStringGrid* g = d->StringGrid1;
    for (int col : {2, 3}) {
      const AnsiString text = g->Cells(col, 1);
      EXPECT_GT(g->ColWidths(col), f->Image1->Picture->Bitmap->Canvas->TextWidth(text) + 4) << text.str();
    }
    d->Edit1->Text = "";
    bool can = true;
    if (g->OnSelectCell) g->OnSelectCell(g, 1, 0, can);
    EXPECT_TRUE(d->Edit1->Text().IsEmpty()) << d->Edit1->Text().str();
    // The mass column made wider by dragging its edge in the heading row.
    const int edge = g->ColWidths(0) + g->ColWidths(1) + g->ColWidths(2);
    const int mol_width = g->ColWidths(2);
    seam::MousePress(g, edge, 10);
    seam::MouseMove(g, edge + 20, 10, ssLeft);
    seam::MouseMove(g, edge + 40, 10, ssLeft);
    seam::MouseRelease(g, edge + 40, 10);
    EXPECT_EQ(g->ColWidths(2), mol_width + 40);
    checked = true;
  });
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace reactsim::test

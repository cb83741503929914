// The curve object's dialog reached as the user reaches it: the curve placed
// from the parts box, 属性 of its context menu, the origin dragged in the
// preview and the background colour picked from the colour dialog. Cancel
// puts everything back; OK keeps it and the curve's picture is the preview.
// Typed scales are checked by OK. A series given the time on both axes is
// plotted while the experiment runs, and what it plotted stays through the
// teacher's edits during the run. A series of a flask's bound amount follows
// the binding's renaming in the flask's 属性 only when that is confirmed,
// and plots nothing once the flask or its bound row is deleted; the variable
// editor's renaming and deleting take the flask and the curve along, as the
// reagent editor's deleting of the bound reagent does.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/dialogs/bl_form.h"
#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/binding_dialog.h"
#include "reactsim/dialogs/curve_dialog.h"
#include "reactsim/dialogs/reagent_editor.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

// The column of the picture's vertical axis: the axis colour on row 5.
int axis_column(const TBitmap& b, TColor axis) {
  for (int x = 0; x < b.Width(); ++x)
    if (b.Canvas->Pixel(x, 5) == axis) return x;
  return -1;
}

TEST_F(MainWindowTest, TheCurvesDialogMovesTheOriginByADragAndCancelPutsItBack) {
  click(700, 500);  // the start picture gives way to the empty bench
  seam::MouseClick(part_button("曲线对象"), 5, 5);
  click(400, 300);
  ASSERT_TRUE(w->fun_graph_tab[0].in_use);
  const FUN_GRAPH before = w->fun_graph_tab[0];
  const TColor axis = static_cast<TColor>(before.grid_colour);
  const int column = axis_column(*w->bitmap[0], axis);
  ASSERT_GE(column, 0);
  for (const bool ok : {false, true}) {
    seam::DialogResponder colours;
    colours.Color(static_cast<TColor>(0x00ffff));
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TF_fun_graph&>(form);
      seam::MousePress(d.Image1, 100, 100);
      seam::MouseMove(d.Image1, 115, 85);
      seam::MouseMove(d.Image1, 130, 70);  // 30 right, 30 up
      seam::MouseRelease(d.Image1, 130, 70);
      seam::MouseMove(d.Image1, 200, 200);  // no longer dragging
      EXPECT_EQ(axis_column(*d.Image1->Picture->Bitmap, axis), column + 30);
      seam::MouseClick(d.Shape6, 3, 3);  // 坐标底色
      EXPECT_EQ(w->fun_graph_tab[0].back_colour, 0x00ffffu);
      seam::MouseClick(ok ? d.BitBtn1 : d.BitBtn2, 5, 5);
    });
    click(400, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    ASSERT_EQ(user.Count(), 1) << ok;
    const FUN_GRAPH& g = w->fun_graph_tab[0];
    EXPECT_DOUBLE_EQ(g.x_origin, before.x_origin + (ok ? 30 : 0)) << ok;
    EXPECT_DOUBLE_EQ(g.y_origin, before.y_origin + (ok ? 30 : 0)) << ok;
    EXPECT_EQ(g.back_colour, ok ? 0x00ffffu : before.back_colour) << ok;
    EXPECT_EQ(axis_column(*w->bitmap[0], axis), column + (ok ? 30 : 0)) << ok;
  }
}

// Scales typed into the dialog: OK refuses one that is no number or zero
// with its message and stays open; sound ones, a series colour picked from
// the colour dialog and a ticked 坐标底色透明 go to the curve with OK.
TEST_F(MainWindowTest, TheCurvesDialogTakesTypedScalesOnlyWhenTheyAreNumbersOtherThanZero) {
  click(700, 500);  // the start picture gives way to the empty bench
  seam::MouseClick(part_button("曲线对象"), 5, 5);
  click(400, 300);
  ASSERT_TRUE(w->fun_graph_tab[0].in_use);
  seam::MessageBoxResponder boxes;
  seam::DialogResponder colours;
  colours.Color(static_cast<TColor>(0x00ff00));
  const struct {
    const char *x, *y, *said;
  } refused[] = {{"a", "1", "横坐标的比例必须是个实数，请输入一个实数。"},
                 {"0", "1", "横坐标的比例不能为0，请重新输入。"},
                 {"1", "b", "纵坐标的比例必须是个实数，请输入一个实数。"},
                 {"1", "0", "纵坐标的比例不能为0，请重新输入。"}};
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TF_fun_graph&>(form);
    auto retype = [](TEdit* e, const char* text) {
      e->Text = "";
      seam::TypeText(e, text);
    };
    for (const auto& c : refused) {
      SCOPED_TRACE(c.said);
      retype(d.Edit3, c.x);
      retype(d.Edit4, c.y);
      const int said = boxes.Count();
      seam::MouseClick(d.BitBtn1, 5, 5);
      ASSERT_EQ(boxes.Count(), said + 1);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.said));
      EXPECT_NE(d.ModalResult, mrOk) << "the dialog stays open";
    }
    retype(d.Edit3, "2.5");
    retype(d.Edit4, "0.5");
    seam::MouseClick(d.Series[1], 3, 3);  // 曲线2's colour
    seam::MouseClick(d.CheckBox1, 3, 3);  // 坐标底色透明
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  click(400, 300, mbRight);
  seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
  ASSERT_EQ(user.Count(), 1);
  const FUN_GRAPH& g = w->fun_graph_tab[0];
  EXPECT_DOUBLE_EQ(g.x_scale, 2.5);
  EXPECT_DOUBLE_EQ(g.y_scale, 0.5);
  EXPECT_EQ(g.series_colour[1], 0x00ff00u);
  EXPECT_EQ(g.transparent_back, 1);
}

// The dialog by keyboard: Enter in a scale field takes OK, so a zero is
// refused with its message and a sound scale closes the dialog and stays;
// Esc puts back what was typed.
TEST_F(MainWindowTest, TheCurvesDialogTakesEnterAsOkAndEscAsCancel) {
  click(700, 500);  // the start picture gives way to the empty bench
  seam::MouseClick(part_button("曲线对象"), 5, 5);
  click(400, 300);
  ASSERT_TRUE(w->fun_graph_tab[0].in_use);
  seam::MessageBoxResponder boxes;
  for (const bool enter : {true, false}) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TF_fun_graph&>(form);
      d.Edit3->SetFocus();
      d.Edit3->Text = "";
      seam::TypeText(d.Edit3, "0");
      if (enter) {
        seam::PressKeyWhereFocused(&d, VK_RETURN);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, AnsiString("横坐标的比例不能为0，请重新输入。"));
        EXPECT_NE(d.ModalResult, mrOk) << "the dialog stays open";
        d.Edit3->Text = "";
        seam::TypeText(d.Edit3, "4");
      }
      seam::PressKeyWhereFocused(&d, enter ? VK_RETURN : VK_ESCAPE);
      EXPECT_EQ(d.ModalResult, enter ? mrOk : mrCancel) << enter;
    });
    click(400, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
    ASSERT_EQ(user.Count(), 1) << enter;
    EXPECT_DOUBLE_EQ(w->fun_graph_tab[0].x_scale, 4.0) << enter;
  }
  EXPECT_EQ(boxes.Count(), 1);
}

// A curve of the time on both axes plotting while the experiment runs.
class PlottingCurve : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    click(700, 500);  // the start picture gives way to the empty bench
    seam::MouseClick(part_button("曲线对象"), 5, 5);
    click(400, 300);
    ASSERT_TRUE(w->fun_graph_tab[0].in_use);
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TF_fun_graph&>(form);
      ASSERT_GE(d.XBox[0]->Items->Count(), 2);
      ASSERT_EQ(d.XBox[0]->Items->Strings(1), AnsiString("t"));
      d.XBox[0]->ItemIndex = 1;  // t
      d.YBox[0]->ItemIndex = 1;
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    click(400, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    ASSERT_EQ(user.Count(), 1);
    ASSERT_EQ(w->fun_graph_tab[0].x_bl[0], "t");
    ASSERT_EQ(w->fun_graph_tab[0].y_bl[0], "t");
  }
  void run_for(int ticks) {
    for (int k = 0; k < ticks; ++k) {
      clock.Advance(50);
      f->Timer1->OnTimer(f->Timer1);
    }
  }
  // Pixels of the series' colour on the bench where the curve stands.
  int plotted() const {
    const FUN_GRAPH& g = w->fun_graph_tab[0];
    const TColor line = static_cast<TColor>(g.series_colour[0]);
    TBitmap* b = f->Image1->Picture->Bitmap;
    int n = 0;
    for (int y = g.y - 120; y < g.y + 120; ++y)
      for (int x = g.x - 120; x < g.x + 120; ++x)
        if (b->Canvas->Pixel(x, y) == line) ++n;
    return n;
  }
  seam::ManualClock clock{1000};
};

TEST_F(PlottingCurve, ASeriesOfTheTimeChosenInTheDialogIsPlottedDuringARun) {
  EXPECT_EQ(plotted(), 0);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  run_for(60);
  ASSERT_GT(w->sim_total, 2.0);
  // One grid cell a second on both axes: a diagonal of some 60 pixels.
  EXPECT_GT(plotted(), 60);
}

// What was plotted stays on the curve when the teacher adds a reagent from
// the context menu or zooms the bench in and out again during the run.
TEST_F(PlottingCurve, WhatARunPlottedStaysWhenAReagentIsAddedOrTheBenchIsZoomed) {
  place_flask(700, 300);
  const struct {
    const char* what;
    std::function<void()> act;
  } kActs[] = {
      {"添加药品", [&] { add_water(700, 300, "20"); }},
      {"放大 and 缩小",
       [&] {
         seam::MouseClick(f->SpeedButton28, 5, 5);
         seam::MouseClick(f->SpeedButton29, 5, 5);
         ASSERT_DOUBLE_EQ(w->zoom, 1.0);
       }},
  };
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (const auto& a : kActs) {
    run_for(30);
    const int before = plotted();
    ASSERT_GT(before, 20) << a.what;
    a.act();
    run_for(2);
    EXPECT_GE(plotted(), before) << a.what;
  }
}

// A curve plotting the water's amount in a flask against the time, the
// amount bound to "n1" from 定义变量 of the flask's 属性.
class CurveOfABoundAmount : public PlottingCurve {
protected:
  void SetUp() override {
    PlottingCurve::SetUp();
    place_flask(700, 300);
    add_water(700, 300, "20");
    bind_water("n1", true);
    ASSERT_GE(find_variable(w->bl_tab, "n1"), 0);
    plot_n1();
  }
  // 属性 of the curve, "n1" chosen for its first series and 确定.
  void plot_n1() {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TF_fun_graph&>(form);
      d.YBox[0]->ItemIndex = d.YBox[0]->Items->IndexOf("n1");
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    click(400, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    ASSERT_EQ(user.Count(), 1);
    ASSERT_EQ(w->fun_graph_tab[0].y_bl[0], "n1");
  }
  // 属性 of the flask, 定义变量 on the water's row with `name` typed for its
  // amount and 确定, then the flask's dialog closed by 确定 or 取消.
  void bind_water(const char* name, bool ok) {
    seam::ModalDriver user([&](TForm& form) {
      if (auto* b = dynamic_cast<TForm4_sub_bl*>(&form)) {
        b->Edit1->Text = name;
        seam::MouseClick(b->BitBtn1, 5, 5);
        return;
      }
      auto& d = dynamic_cast<TForm4&>(form);
      const TRect cell = d.StringGrid1->CellRect(1, 1);
      seam::MouseClick(d.StringGrid1, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
      seam::MouseClick(d.BitBtn8, 5, 5);  // 定义变量
      seam::MouseClick(ok ? d.BitBtn1 : d.BitBtn2, 5, 5);
    });
    click(700, 300);
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    ASSERT_EQ(user.Count(), 2);
  }
};

// The curve follows the amount's variable where the flask's dialog is
// confirmed: renamed or unbound and then cancelled, the flask keeps its
// variable and the curve keeps plotting it, through a run too; confirmed,
// the curve takes the new name, and an amount no longer bound is plotted
// as nothing.
TEST_F(CurveOfABoundAmount, ItsSeriesFollowsTheVariableOnlyWhenTheFlasksDialogIsConfirmed) {
  const struct {
    const char* typed;
    bool ok;
    const char* plotted;
  } kSteps[] = {{"n2", false, "n1"}, {"", false, "n1"}, {"n2", true, "n2"}, {"", true, "数值0"}};
  for (const auto& s : kSteps) {
    SCOPED_TRACE(std::string(s.typed) + (s.ok ? " 确定" : " 取消"));
    bind_water(s.typed, s.ok);
    EXPECT_EQ(w->fun_graph_tab[0].y_bl[0].str(), s.plotted);
    EXPECT_EQ(w->rq[0].mol_bl[0].str(), s.ok ? s.typed : "n1");
    seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
    run_for(3);
    seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
    EXPECT_EQ(w->fun_graph_tab[0].y_bl[0].str(), s.plotted);
  }
}

// The flask taken off the bench by Del, by 删除 of the edit menu or of its
// context menu, or by 剪切: its variable goes and the curve plots nothing at
// once, so what is saved right after names no variable that is gone. One
// 撤销 brings the flask, its variable and the curve's series back together;
// 重做 takes them again.
TEST_F(CurveOfABoundAmount, DeletingTheFlaskLeavesTheCurvePlottingNothingAndUndoBringsItsSeriesBack) {
  const struct {
    const char* how;
    std::function<void()> act;
  } kWays[] = {
      {"Del", [&] { seam::PressKey(f, VK_DELETE); }},
      {"编辑 删除", [&] { seam::ChooseMenuItem(f->menu_named("Menu_delete")); }},
      {"弹出 删除",
       [&] {
         click(700, 300, mbRight);
         seam::ChooseMenuItem(f->menu_named("PopupMenu_delete"));
       }},
      {"剪切", [&] { seam::ChooseMenuItem(f->menu_named("Menu_cut")); }},
  };
  seam::MessageBoxResponder boxes;
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.how);
    click(700, 300);
    boxes.Answer(IDOK);
    way.act();
    ASSERT_EQ(w->rq_count, 0);
    EXPECT_LT(find_variable(w->bl_tab, "n1"), 0);
    EXPECT_EQ(w->fun_graph_tab[0].y_bl[0].str(), "数值0");
    save_as_from_menu();
    std::ifstream saved(saved_path(saves - 1), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("n1"), std::string::npos);
    for (const bool back : {true, false, true}) {
      seam::ChooseMenuItem(f->menu_named(back ? "Menu_undo" : "Menu_redo"));
      ASSERT_EQ(w->rq_count, back ? 1 : 0);
      EXPECT_EQ(find_variable(w->bl_tab, "n1") >= 0, back);
      EXPECT_EQ(w->fun_graph_tab[0].y_bl[0].str(), back ? "n1" : "数值0");
    }
    EXPECT_EQ(w->rq[0].mol_bl[0].str(), "n1");
  }
}

// The water's row deleted in the flask's 属性, alone by 删除 or with all rows
// by 全部删除: confirmed, the curve plots nothing; cancelled, it keeps
// plotting the amount the flask still binds.
TEST_F(CurveOfABoundAmount, DeletingTheBoundRowInTheFlasksDialogUnbindsTheCurveOnlyWhenConfirmed) {
  const struct {
    bool all, ok;
    const char* plotted;
  } kCases[] = {{false, false, "n1"}, {true, false, "n1"}, {false, true, "数值0"}, {true, true, "数值0"}};
  seam::MessageBoxResponder boxes;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.all ? "全部删除" : "删除") + (c.ok ? " 确定" : " 取消"));
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      const TRect cell = d.StringGrid1->CellRect(1, 1);
      seam::MouseClick(d.StringGrid1, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
      boxes.Answer(IDOK);
      seam::MouseClick(c.all ? d.BitBtn10 : d.BitBtn5, 5, 5);
      seam::MouseClick(c.ok ? d.BitBtn1 : d.BitBtn2, 5, 5);
    });
    click(700, 300);
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    ASSERT_EQ(user.Count(), 1);
    EXPECT_EQ(w->fun_graph_tab[0].y_bl[0].str(), c.plotted);
    EXPECT_EQ(find_variable(w->bl_tab, "n1") >= 0, !c.ok);
    if (!c.ok) continue;
    // The water given again, bound and plotted for the next case.
    add_water(700, 300, "20");
    bind_water("n1", true);
    plot_n1();
  }
}

// The amount's variable renamed in the 变量编辑器 by 修改, then removed by
// 删除: the flask's binding and the curve's series follow each step, through
// a run too, and a save right after names no variable that is gone.
TEST_F(CurveOfABoundAmount, TheVariableEditorsRenameAndDeleteTakeTheFlaskAndTheCurveAlong) {
  const struct {
    const char* how;
    const char* bound;
    const char* plotted;
  } kSteps[] = {{"修改", "m1", "m1"}, {"删除", "", "数值0"}};
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.how);
    seam::ModalDriver user([&](TForm& form) {
      auto& e = dynamic_cast<common::TBlForm&>(form);
      const TRect cell = e.StringGrid1->CellRect(1, 2);  // the row after t
      seam::MouseClick(e.StringGrid1, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
      if (*s.bound) {
        e.Edit3->Text = s.bound;
        seam::MouseClick(e.SpeedButton4, 5, 5);
      } else {
        seam::MouseClick(e.SpeedButton2, 5, 5);
      }
      seam::MouseClick(e.SpeedButton3, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(f->menu_named("N20"));
    ASSERT_EQ(user.Count(), 1);
    EXPECT_EQ(w->rq[0].mol_bl[0].str(), s.bound);
    EXPECT_EQ(w->fun_graph_tab[0].y_bl[0].str(), s.plotted);
    save_as_from_menu();
    std::ifstream saved(saved_path(saves - 1), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("n1"), std::string::npos);
    seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
    run_for(3);
    seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
    EXPECT_EQ(w->rq[0].mol_bl[0].str(), s.bound);
    EXPECT_EQ(w->fun_graph_tab[0].y_bl[0].str(), s.plotted);
  }
}

// The water itself deleted in the 药品编辑器 of the 工具 menu: the flask lets
// go of it and its variable goes too, so the curve plots nothing and a save
// right after names no variable that is gone; the bench is drawn without the
// water at once and the change is one undo step.
TEST_F(CurveOfABoundAmount, DeletingTheBoundReagentInTheReagentEditorTakesItsVariableOffTheCurve) {
  seam::MessageBoxResponder boxes;
  f->Width = 1300;  // the window widened so that the flask is in sight
  seam::ProcessEvents();
  // The flask's picture on the bench, row by row.
  const auto flask_pixels = [&] {
    std::vector<TColor> pixels;
    for (int y = 250; y < 350; ++y)
      for (int x = 668; x < 732; ++x) pixels.push_back(f->Image1->Picture->Bitmap->Canvas->Pixel(x, y));
    return pixels;
  };
  const std::vector<TColor> with_water = flask_pixels();
  seam::ModalDriver editor([&](TForm& form) {
    auto& d = dynamic_cast<TForm_yp_edit&>(form);
    TStringGrid* g = d.StringGrid1;
    int row = -1;
    for (int r = 1; r < g->RowCount; ++r)
      if (g->Cells(1, r) == AnsiString("H2O(液体)")) row = r;
    ASSERT_GT(row, 0);
    const TRect cell = g->CellRect(1, row);
    seam::MouseClick(g, cell.Left + 5, (cell.Top + cell.Bottom) / 2);
    boxes.Answer(IDOK);
    seam::MouseClick(d.BitBtn6, 5, 5);  // 删除
    ASSERT_EQ(boxes.Last().text, AnsiString("删除完成。"));
    seam::MouseClick(d.BitBtn2, 5, 5);  // 取消
  });
  seam::ChooseMenuItem(f->menu_named("Menu_tool"));
  seam::ChooseMenuItem(f->menu_named("N31"));
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_EQ(w->rq[0].yp_count, 0);
  EXPECT_LT(find_variable(w->bl_tab, "n1"), 0);
  EXPECT_EQ(w->fun_graph_tab[0].y_bl[0].str(), "数值0");
  EXPECT_NE(flask_pixels(), with_water) << "the water is no longer drawn";
  EXPECT_EQ(w->document_modified, 1);
  EXPECT_TRUE(f->SpeedButton34->Enabled);
  seam::MouseClick(f->SpeedButton34, 5, 5);  // 撤销
  seam::MouseClick(f->SpeedButton35, 5, 5);  // 重做
  EXPECT_EQ(w->rq[0].yp_count, 0);
  EXPECT_LT(find_variable(w->bl_tab, "n1"), 0);
  save_as_from_menu();
  std::ifstream saved(saved_path(saves - 1), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("n1"), std::string::npos);
}

// Eight curves fit on the bench; the ninth is refused with a message and the
// curve tool is given up.
TEST_F(MainWindowTest, ANinthCurveIsRefusedAndTheToolIsGivenUp) {
  seam::MessageBoxResponder boxes;
  click(700, 500);  // the start picture gives way to the empty bench
  for (int k = 0; k < 9; ++k) {
    seam::MouseClick(part_button("曲线对象"), 5, 5);
    click(150 + 120 * (k % 8), k < 4 ? 200 : 500);
  }
  int curves = 0;
  for (const FUN_GRAPH& g : w->fun_graph_tab) curves += g.in_use ? 1 : 0;
  EXPECT_EQ(curves, 8);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("您已经用完了实验室中的函数对象。"));
  EXPECT_EQ(w->palette_type, 0);
}

}  // namespace
}  // namespace reactsim::test

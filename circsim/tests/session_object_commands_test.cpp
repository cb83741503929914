// The commands on the selected part as the user gives them: Delete by its
// key, the rotate button, 修复 of the Edit menu and the double-click that
// throws a single-pole switch.
#include <gtest/gtest.h>

#include <numbers>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "circsim/dialogs/adjustable_part_dialogs.h"
#include "circsim/dialogs/apparatus_dialogs.h"
#include "circsim/dialogs/curve_dialog.h"
#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/editing/clipboard.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/mainwindow/box_forms.h"
#include "circsim/model/maintenance.h"
#include "circsim/render/renderer.h"
#include "circsim/tests/session_fixture.h"
#include "circsim/variables/part_variables.h"
#include "common/dialogs/bl_form.h"
#include "platform/testing/clock.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/stringlist.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

// The Delete key on a clicked resistor takes the two wires on its terminals
// and its variables, stops the curve that records one of them and leaves
// the cell and its variables in place.
TEST_F(Session, DeletingAPartTakesItsWiresAndVariablesAndStopsItsCurve) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "普通电阻", 500, 400);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  wire(cell.term_b, w().fact_two_obj_tab[1].term_a);
  wire(w().fact_two_obj_tab[1].term_b, cell.term_a);
  ASSERT_EQ(wire_count(w()), 2);
  f->SpeedButton_curve->Click();
  click(300, 200);
  click(300, 250);
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    d.XBox[0]->ItemIndex = find_variable(w(), "t") + 1;
    d.YBox[0]->ItemIndex = find_variable(w(), "电阻1.i") + 1;
    d.BitBtn2Click(nullptr);
  });
  f->SpeedButton_props->Click();
  click(330, 90);  // 记录
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  ASSERT_EQ(g.state, 1);
  ASSERT_GE(find_variable(w(), "电阻1.i"), 0);
  const int cell_voltage = find_variable(w(), "干电池1.u");

  click(500, 400);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  seam::PressKey(f.get(), VK_DELETE);
  EXPECT_EQ(two_obj_count(w()), 1);
  EXPECT_EQ(cell.type, T_DRY_CELL);
  EXPECT_EQ(wire_count(w()), 0);
  for (const char* v : {"电阻1.i", "电阻1.u", "电阻1.p"}) EXPECT_LT(find_variable(w(), v), 0) << v;
  EXPECT_EQ(find_variable(w(), "干电池1.u"), cell_voltage);
  EXPECT_EQ(g.state, 0);
  EXPECT_EQ(w().editor.sel_type, 0);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

// 翻转 turns a clicked cell a quarter turn at a time, its picture with it,
// and a storage battery only between its two upright faces.
TEST_F(Session, TheRotateButtonTurnsTheClickedPartAndItsPicture) {
  struct Case {
    const char* part;
    int type;
    int y;
    int turns[4];
    bool upright_after_each;  // the picture's width and height swap each time
  } cases[] = {
      {"1.5 V 干电池", T_DRY_CELL, 200, {3, 5, 7, 1}, true},
      {"蓄电池", T_STORAGE, 500, {3, 1, 3, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    place("电源", c.part, 400, c.y);
    const int k = two_obj_count(w()) - 1;
    const FACT_TWO_OBJ& p = w().fact_two_obj_tab[k];
    ASSERT_EQ(p.type, c.type);
    click(400, c.y);
    TBitmap* pic = w().two_obj_bmp[k].make();
    const int wide = pic->Width(), tall = pic->Height();
    for (int turn = 0; turn < 4; ++turn) {
      f->SpeedButton_rotate->Click();
      EXPECT_EQ(p.state, c.turns[turn]) << turn;
      pic = w().two_obj_bmp[k].make();
      const bool swapped = c.upright_after_each && turn % 2 == 0;
      EXPECT_EQ(pic->Width(), swapped ? tall : wide) << turn;
      EXPECT_EQ(pic->Height(), swapped ? wide : tall) << turn;
    }
  }
}

// A lamp burnt out by a 9 V battery stays dark once the switch before it is
// thrown open by a double-click; 修复 then mends it, and a second
// double-click lights it again (and burns it).
TEST_F(Session, ALampBurntOutIsMendedByRepairOnceItsSwitchIsOpen) {
  {
    seam::ModalDriver picker([](TForm& form) {
      if (auto* p = dynamic_cast<TForm32*>(&form)) p->Preset[0]->Click();  // 2.5 V 0.3 A
    });
    place("输出", "小灯泡", 500, 300);
  }
  place("电源", "9 V 电池", 200, 500);
  place("开关", "单刀单掷开关", 500, 500);
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[1];
  const FACT_TWO_OBJ& sw = w().fact_two_obj_tab[2];
  ASSERT_EQ(lamp.type, T_LAMP);
  ASSERT_EQ(sw.type, T_SWITCH);
  ASSERT_EQ(sw.broken, 1);  // placed open
  wire(cell.term_b, sw.term_a);
  wire(sw.term_b, lamp.term_a);
  wire(lamp.term_b, cell.term_a);
  tick();
  EXPECT_EQ(lamp.broken, 0);

  w().bl_tab.items[0].value = "4";
  seam::MouseDoubleClick(f->Image1, 500, 500);
  EXPECT_EQ(sw.broken, 0);
  EXPECT_EQ(w().bl_tab.items[0].value.str(), "0");
  tick(3);
  EXPECT_EQ(lamp.broken, 1);

  seam::MouseDoubleClick(f->Image1, 500, 500);
  EXPECT_EQ(sw.broken, 1);
  tick(3);
  click(500, 300);
  ASSERT_EQ(w().editor.sel_type, T_LAMP);
  choose({"编辑(&E)", "修复"});
  EXPECT_EQ(lamp.broken, 0);
  tick(3);
  EXPECT_EQ(lamp.broken, 0);

  seam::MouseDoubleClick(f->Image1, 500, 500);
  tick(3);
  EXPECT_EQ(lamp.broken, 1);
}

// A black box dragged out over a resistor takes its password from its
// settings; presses inside it reach nothing below; 打开盒子 asks for the
// password, refuses one in the wrong case and opens on the right one.
// Cancelling the settings of a second box leaves no box.
TEST_F(Session, ABlackBoxHidesItsPartsUntilItsPasswordOpensIt) {
  place("电阻", "普通电阻", 250, 240);
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[0];
  {
    seam::ModalDriver settings([](TForm& form) {
      auto& box = dynamic_cast<TForm30&>(form);
      box.Edit1->Text = "Ab1";
      box.BitBtn1->Click();
    });
    f->SpeedButton_box->Click();
    drag(180, 190, 330, 300);
    EXPECT_EQ(settings.Count(), 1);
  }
  ASSERT_EQ(w().heihezi_tab[0].in_use, 1);
  EXPECT_EQ(w().heihezi_tab[0].password.str(), "Ab1");
  EXPECT_EQ(w().tool, 0);

  drag(250, 240, 300, 280);  // inside the box: the resistor stays
  EXPECT_EQ(w().editor.sel_type, 0);
  EXPECT_EQ(r.x, 250);

  int tries = 0;
  seam::ModalDriver prompt([&](TForm& form) {
    auto& p = dynamic_cast<TForm31&>(form);
    for (const char* typed : {"ab1", "Ab1"}) {
      ++tries;
      p.Edit1->Text = typed;
      p.BitBtn1->Click();
      if (p.ModalResult != mrNone) break;
      EXPECT_EQ(AnsiString(p.Edit1->Text).str(), "") << typed;
    }
  });
  click(250, 240, mbRight);
  seam::ChooseMenuItem(item_of(f->PopupMenu2->Items, {"打开盒子"}));
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(shown_texts(), "您输入的密码不正确。\n");
  EXPECT_EQ(w().heihezi_tab[0].in_use, 0);
  click(250, 240);
  EXPECT_EQ(w().editor.sel_type, T_RESISTOR);

  {
    seam::ModalDriver settings([](TForm& form) { dynamic_cast<TForm30&>(form).BitBtn3->Click(); });
    f->SpeedButton_box->Click();
    drag(400, 400, 500, 500);
  }
  EXPECT_EQ(w().heihezi_tab[0].in_use, 0);
  EXPECT_EQ(w().tool, 0);
}

// The resistor's dialog refuses the name of the rheostat or of the other
// resistor; the variables page shows the typed name before OK; OK with a
// free name carries the resistor's variables over and leaves the other
// resistor's alone; the next resistor placed takes the number given up.
TEST_F(Session, RenamingAPartInItsDialogRenamesItsVariables) {
  place("电阻", "滑动变阻器", 300, 150);
  place("电阻", "普通电阻", 300, 300);
  place("电阻", "普通电阻", 300, 400);
  const AnsiString rheostat = w().hdbzq_tab[0].name;
  const FACT_TWO_OBJ& r2 = w().fact_two_obj_tab[1];
  ASSERT_EQ(r2.name.str(), "电阻2");
  std::string grid;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm2&>(form);
    for (const AnsiString& taken : {rheostat, AnsiString("电阻1")}) {
      boxes.Clear();
      d.Edit2->Text = taken;
      d.BitBtn1->Click();
      EXPECT_EQ(d.ModalResult, mrNone) << taken.str();
      EXPECT_EQ(shown_texts(), "对象名称已存在！\n") << taken.str();
      EXPECT_EQ(d.refused_field, d.Edit2);
    }
    d.Edit2->Text = "R7";
    d.PageControl1->Tab(1)->Click();
    for (int row = 1; row <= 3; ++row) grid += AnsiString(d.StringGrid1->Cells(1, row)).str() + " ";
    d.BitBtn1->Click();
  });
  click(300, 400);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  f->SpeedButton_props->Click();
  EXPECT_EQ(dialog.Count(), 1);
  EXPECT_EQ(grid, "R7.u R7.i R7.p ");
  EXPECT_EQ(r2.name.str(), "R7");
  for (const char* v : {"R7.u", "R7.i", "R7.p", "电阻1.u", "电阻1.i"}) EXPECT_GE(find_variable(w(), v), 0) << v;
  for (const char* v : {"电阻2.u", "电阻2.i", "电阻2.p"}) EXPECT_LT(find_variable(w(), v), 0) << v;
  // The number given up is the next resistor's.
  place("电阻", "普通电阻", 600, 500);
  EXPECT_EQ(w().fact_two_obj_tab[2].name.str(), "电阻2");
  EXPECT_GE(find_variable(w(), "电阻2.i"), 0);
}

// The 注释 tool's dialog refuses an empty text with its message and stays
// open; three lines in a 12-pixel font, one naming the resistor's voltage,
// are kept as typed and measured 39 pixels tall; the canvas shows the
// voltage in their place.
TEST_F(Session, AnAnnotationPlacedByItsToolKeepsItsTextAndShowsTheValue) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "普通电阻", 500, 400);
  wire(w().fact_two_obj_tab[0].term_b, w().fact_two_obj_tab[1].term_a);
  wire(w().fact_two_obj_tab[1].term_b, w().fact_two_obj_tab[0].term_a);
  TFont small;
  small.Name = "宋体";
  small.Height = -12;
  dialogs.Font(small);
  bool stayed_open = false;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm6&>(form);
    d.BitBtn2->Click();
    stayed_open = d.ModalResult == mrNone;
    d.BitBtn1->Click();  // 选择字体
    for (const char* line : {"电阻两端", "U = {电阻1.u} V", "  "}) d.Memo1->Lines->Add(line);
    d.BitBtn2->Click();
  });
  f->SpeedButton_note->Click();
  click(100, 100);
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_TRUE(stayed_open);
  EXPECT_EQ(shown_texts(), "请填入注释。\n");
  const ZHU_SHI_S& z = w().zhu_shi_s_tab[0];
  ASSERT_EQ(z.in_use, 1);
  ASSERT_EQ(z.lines->Count(), 3);
  EXPECT_EQ(z.lines->Strings(1).str(), "U = {电阻1.u} V");
  EXPECT_EQ(z.h, 39);  // 3 x 12 x 1.1 = 39.6
  EXPECT_EQ(w().tool, 0);
  tick(3);
  EXPECT_EQ(str_bl_to_str(w(), z.lines->Strings(1)).str(), "U = 1.5 V");
}

// The resistance box placed from the menu and wired to a cell: each click
// on a dial of its dialog turns that dial and the current follows at once;
// 取消 puts back the value it had and the current with it.
TEST_F(Session, TheResistanceBoxsDialsSetTheCurrentLiveAndCancelRestoresIt) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "变阻箱", 500, 350);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& box = w().fact_two_obj_tab[1];
  wire(cell.term_b, box.term_a);
  wire(box.term_b, cell.term_a);
  tick();
  ASSERT_NEAR(std::fabs(cell.i), 1.5 / 9999.99, 1e-12);
  auto hub = [](int dial) {
    return TPoint{DialGeometry::origin[dial].x + DialGeometry::centre.x,
                  DialGeometry::origin[dial].y + DialGeometry::centre.y};
  };
  std::string labels;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm12&>(form);
    labels += AnsiString(d.Label2->Caption).str() + "|";
    seam::MouseClick(d.dial_image, hub(5).x, hub(5).y);  // thousands 9 -> 8
    EXPECT_EQ(box.r, 8999.99);
    EXPECT_NEAR(std::fabs(cell.i), 1.5 / 8999.99, 1e-12);
    seam::MouseClick(d.dial_image, hub(0).x, hub(0).y, mbRight);  // hundredths 9 -> 0
    EXPECT_EQ(box.r, 8999.90);
    labels += AnsiString(d.Label2->Caption).str() + "|";
    d.BitBtn3->Click();
  });
  click(500, 350);
  ASSERT_EQ(w().editor.sel_type, T_RES_BOX);
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(labels, "9999.99 欧姆|8999.90 欧姆|");
  EXPECT_EQ(box.r, 9999.99);
  EXPECT_NEAR(std::fabs(cell.i), 1.5 / 9999.99, 1e-12);
}

// The rheostat's slider moved in its dialog takes the current with it at
// once; OK keeps the new position and the name typed.
TEST_F(Session, TheRheostatsSliderInItsDialogSetsTheCurrentLive) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "滑动变阻器", 500, 300);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  // From the slider's bar to the coil's right end: the coil right of the slider.
  wire(cell.term_b, h.ends[0].a);
  wire(h.ends[3].b, cell.term_a);
  tick();
  const double total = h.r_total;
  std::vector<double> amperes;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm7&>(form);
    for (const int p : {25, 80}) {
      d.TrackBar1->Position = p;
      amperes.push_back(std::fabs(cell.i));
      EXPECT_EQ(AnsiString(d.Label5->Caption).str(), std::to_string(p)) << p;
    }
    d.Edit2->Text = "P1";
    d.BitBtn1->Click();
  });
  click(h.x, h.y + 10);
  ASSERT_EQ(w().editor.sel_type, T_RHEOSTAT);
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  ASSERT_EQ(amperes.size(), 2u);
  EXPECT_NEAR(amperes[0], 1.5 / (total * 0.75), 1e-9);
  EXPECT_NEAR(amperes[1], 1.5 / (total * 0.20), 1e-9);
  EXPECT_DOUBLE_EQ(h.slider, 0.80);
  EXPECT_EQ(h.name.str(), "P1");
  EXPECT_GE(find_variable(w(), "P1.li"), 0);
}

// The magnet of the coil apparatus dragged down by 10 pixels drives a pulse
// of 10 x 6 x 6 x 0.005 = 1.8 V through a resistor wired across the coil;
// the ticks after the drag take it back to nothing; dragged up, the pulse
// turns; at the top of its travel the magnet stays and gives none.
TEST_F(Session, DraggingTheMagnetDrivesAPulseThroughTheCoilsCircuit) {
  place_from_box("线圈与磁铁", 500, 400);
  place("电阻", "普通电阻", 700, 400);
  const FACT_TWO_OBJ& coil = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[1];
  ASSERT_EQ(coil.type, T_COIL_MAGNET);
  wire(coil.term_a, r.term_a);
  wire(coil.term_b, r.term_b);
  tick();
  EXPECT_EQ(r.i, 0);
  struct Step {
    int dy;
    double top, amperes;  // the magnet's height, |current| during the move
  } steps[] = {{10, 185, 0.9}, {-10, 195, 0.9}, {-10, 195, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.dy);
    const int grab_y = 400 - static_cast<int>(coil.p2) + 20;
    seam::MousePress(f->Image1, 490, grab_y);
    ASSERT_TRUE(w().editor.magnet_drag);
    seam::MouseMove(f->Image1, 490, grab_y + s.dy, ssLeft);
    EXPECT_EQ(coil.p2, s.top);
    EXPECT_NEAR(std::fabs(r.i), s.amperes, 1e-9);
    seam::MouseRelease(f->Image1, 490, grab_y + s.dy);
    tick(3);
    EXPECT_EQ(coil.emf, 0);
    EXPECT_NEAR(r.i, 0, 1e-12);
  }
}

// The variable editor from the 程序 menu: a click on the resistor's current
// and 修改 gives it another name, which keeps following the resistor; the
// time refuses 删除 with its message; a user variable added is deleted
// again by 删除.
TEST_F(Session, TheVariableEditorRenamesAPartsVariableAndDeletesOnlyUserOnes) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "普通电阻", 500, 400);
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[1];
  wire(w().fact_two_obj_tab[0].term_b, r.term_a);
  wire(r.term_b, w().fact_two_obj_tab[0].term_a);
  const int current = find_variable(w(), "电阻1.i");
  ASSERT_GT(current, 0);
  const int count = w().bl_tab.count;
  seam::ModalDriver editor([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    const int h = e.StringGrid1->DefaultRowHeight;
    auto click_row = [&](int row) { seam::MouseClick(e.StringGrid1, 20, row * h + h / 2); };
    click_row(current + 1);
    EXPECT_EQ(AnsiString(e.Edit1->Text).str(), "电阻1.i");
    e.Edit1->Text = "I1";
    e.SpeedButton4->Click();  // 修改
    click_row(1);             // t
    e.SpeedButton2->Click();  // 删除
    e.Edit1->Text = "k";
    e.Edit2->Text = "2";
    e.SpeedButton1->Click();  // 添加
    EXPECT_EQ(w().bl_tab.count, count + 1);
    click_row(count + 1);
    EXPECT_EQ(AnsiString(e.Edit1->Text).str(), "k");
    e.SpeedButton2->Click();
    e.SpeedButton3->Click();  // 关闭
  });
  choose({"程序(&Y)", "变量编辑器"});
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_EQ(shown_texts(), "此变量是系统变量，不能删除！\n");
  EXPECT_EQ(w().bl_tab.count, count);
  EXPECT_EQ(find_variable(w(), "电阻1.i"), -1);
  ASSERT_EQ(find_variable(w(), "I1"), current);
  EXPECT_EQ(find_variable(w(), "k"), -1);
  tick();
  EXPECT_EQ(w().bl_tab.items[static_cast<std::size_t>(current)].value.str(), "1.5");
}

// Ctrl+X takes the clicked resistance box off the canvas with its wires and
// variables and puts it on the clipboard; Ctrl+V brings it back under the
// pointer under its own name (free again), its resistance and variables
// with it; Ctrl+A opens its properties.
TEST_F(Session, CutByItsKeyTakesThePartAwayAndPasteBringsItBack) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "变阻箱", 500, 350);
  wire(w().fact_two_obj_tab[0].term_b, w().fact_two_obj_tab[1].term_a);
  click(500, 350);
  ASSERT_EQ(w().editor.sel_type, T_RES_BOX);
  Clipboard()->AsText = "";
  seam::PressKey(f.get(), 'X', ssCtrl);
  EXPECT_EQ(two_obj_count(w()), 1);
  EXPECT_EQ(wire_count(w()), 0);
  EXPECT_LT(find_variable(w(), "变阻箱1.i"), 0);
  EXPECT_EQ(w().editor.sel_type, 0);
  TStringList copied;
  copied.SetText(Clipboard()->AsText);
  ASSERT_GT(copied.Count(), 0);
  EXPECT_EQ(copied.Strings(0).str(), CLIPBOARD_HEADER);

  seam::MouseMove(f->Image1, 600, 250);
  seam::PressKey(f.get(), 'V', ssCtrl);
  ASSERT_EQ(two_obj_count(w()), 2);
  const FACT_TWO_OBJ& back = w().fact_two_obj_tab[1];
  EXPECT_EQ(back.type, T_RES_BOX);
  EXPECT_EQ(back.name.str(), "变阻箱1");
  EXPECT_EQ(back.r, 9999.99);
  EXPECT_EQ(back.x, 600);
  EXPECT_EQ(back.y, 250);
  EXPECT_GE(find_variable(w(), "变阻箱1.i"), 0);

  int opened = 0;
  seam::ModalDriver dialog([&](TForm& form) {
    ++opened;
    dynamic_cast<TForm12&>(form).BitBtn3->Click();
  });
  click(600, 250);
  seam::PressKey(f.get(), 'A', ssCtrl);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

// A part dragged past an edge of the canvas and let go there is kept 10
// pixels inside it, where the user can reach it again.
TEST_F(Session, APartLetGoOutsideTheCanvasStaysTenPixelsInside) {
  place("电阻", "普通电阻", 400, 300);
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[0];
  const int W = f->Image1->Width, H = f->Image1->Height;
  const struct {
    int x, y, kept_x, kept_y;
  } cases[] = {{-30, 300, 10, 300}, {400, H + 25, 400, H - 10}, {W + 5, -4, W - 10, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x * 10000 + c.y);
    drag(r.x, r.y, c.x, c.y);
    EXPECT_EQ(r.x, c.kept_x);
    EXPECT_EQ(r.y, c.kept_y);
  }
}

// A generator from the parts box drives a resistor with a current of at
// most 2.5 V over its 1 ohm and the resistor's 1 ohm while its coil turns:
// both ways round from the AC generator, one way only from the DC one; the
// dialog's rate set to 0 and OK stop the coil and the current.
TEST_F(Session, AGeneratorDrivesItsCurrentUntilItsRateIsZero) {
  const struct {
    const char* hint;
    int type;
    bool alternating;
  } cases[] = {{"交流发电机", T_AC_GENERATOR, true}, {"直流发电机", T_DC_GENERATOR, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hint);
    restart();
    seam::ManualClock clock(100000);
    place_from_box(c.hint, 400, 300);
    place("电阻", "普通电阻", 700, 500);
    const FACT_TWO_OBJ& g = w().fact_two_obj_tab[0];
    const FACT_TWO_OBJ& r = w().fact_two_obj_tab[1];
    ASSERT_EQ(g.type, c.type);
    wire(g.term_a, r.term_a);
    wire(g.term_b, r.term_b);
    double low = 0, high = 0;
    for (int k = 0; k < 40; ++k) {  // two seconds: more than a turn at 4 rad/s
      clock.Advance(50);
      tick(1);
      low = std::min(low, r.i);
      high = std::max(high, r.i);
    }
    EXPECT_LE(std::max(high, -low), 1.25 + 1e-9);
    EXPECT_GT(std::max(high, -low), 1.0);
    if (c.alternating) EXPECT_GT(std::min(high, -low), 1.0);
    else EXPECT_LT(std::min(high, -low), 1e-9);

    seam::ModalDriver dialog([](TForm& form) {
      auto& d = dynamic_cast<TGeneratorForm&>(form);
      d.TrackBar2->Position = 11;  // rate 0
      d.BitBtn1->Click();
    });
    click(400, 300);
    ASSERT_EQ(w().editor.sel_type, c.type);
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_EQ(g.p4, 0);
    const double angle = g.p2;
    for (int k = 0; k < 4; ++k) {
      clock.Advance(50);
      tick(1);
    }
    EXPECT_EQ(g.p2, angle);
    EXPECT_NEAR(r.i, 0, 1e-12);
  }
}

// An AC generator turned backward by its dialog goes on round: its angle
// stays within one turn and passes through both halves of it, so the coil
// is drawn in front of its ring and behind it by turns, as it is forward.
TEST_F(Session, AnACGeneratorTurnedBackwardGoesOnRound) {
  seam::ManualClock clock(100000);
  place_from_box("交流发电机", 400, 300);
  const FACT_TWO_OBJ& g = w().fact_two_obj_tab[0];
  seam::ModalDriver dialog([](TForm& form) {
    auto& d = dynamic_cast<TGeneratorForm&>(form);
    d.TrackBar2->Position = 1;  // fast, backward
    d.BitBtn1->Click();
  });
  click(400, 300);
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  ASSERT_LT(g.p4, 0);
  bool first_half = false, second_half = false;
  for (int k = 0; k < 80; ++k) {  // four seconds: several turns
    clock.Advance(50);
    tick(1);
    ASSERT_GE(g.p2, 0);
    ASSERT_LT(g.p2, 2 * std::numbers::pi);
    (g.p2 < std::numbers::pi ? first_half : second_half) = true;
  }
  EXPECT_TRUE(first_half);
  EXPECT_TRUE(second_half);
}

// A fuse of 1 A in series with a 9 V battery and a 1 ohm resistor blows at
// the first repaint and the current stops; 修复 (its button, then Ctrl+R)
// mends it, and it blows again while the circuit stays as it is.
TEST_F(Session, AFuseBlowsOverItsCurrentAndRepairMendsIt) {
  place("电源", "9 V 电池", 200, 500);
  place("其他", "保险丝", 400, 300);
  place("电阻", "普通电阻", 600, 500);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& fuse = w().fact_two_obj_tab[1];
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[2];
  ASSERT_EQ(fuse.type, T_FUSE);
  wire(cell.term_b, fuse.term_a);
  wire(fuse.term_b, r.term_a);
  wire(r.term_b, cell.term_a);
  tick(3);
  EXPECT_EQ(fuse.broken, 1);
  EXPECT_NEAR(r.i, 0, 1e-9);
  click(400, 300);
  ASSERT_EQ(w().editor.sel_type, T_FUSE);
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    if (way == 0) f->SpeedButton_repair->Click();
    else seam::PressKey(f.get(), 'R', ssCtrl);
    EXPECT_GT(std::fabs(r.i), 1.0);  // the solve after the repair: 9 V over 1 ohm
    tick(3);
    EXPECT_EQ(fuse.broken, 1);
    EXPECT_NEAR(r.i, 0, 1e-9);
  }
}

// A diode from the 其他 menu conducts in a loop whose cell drives current
// from its terminal a to b and blocks in the loop wired the other way round.
TEST_F(Session, ADiodeConductsOneWayAndBlocksTheOther) {
  const struct {
    int y;
    bool forward;
  } loops[] = {{200, true}, {500, false}};
  for (const auto& l : loops) {
    SCOPED_TRACE(l.forward);
    place("电源", "1.5 V 干电池", 150, l.y);
    place("其他", "普通二极管", 400, l.y - 100);
    place("电阻", "普通电阻", 650, l.y);
    const int n = two_obj_count(w());
    const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[static_cast<std::size_t>(n - 3)];
    const FACT_TWO_OBJ& d = w().fact_two_obj_tab[static_cast<std::size_t>(n - 2)];
    const FACT_TWO_OBJ& r = w().fact_two_obj_tab[static_cast<std::size_t>(n - 1)];
    ASSERT_EQ(d.type, T_DIODE);
    wire(cell.term_b, l.forward ? d.term_a : d.term_b);
    wire(l.forward ? d.term_b : d.term_a, r.term_a);
    wire(r.term_b, cell.term_a);
    tick(3);
    EXPECT_EQ(d.broken, l.forward ? 0 : 1);
    if (l.forward) EXPECT_NEAR(std::fabs(r.i), 1.5 / (1 + d.r), 1e-9);
    else EXPECT_LT(std::fabs(r.i), 1e-6);
  }
}

// A relay's coil fed by a cell through a switch: the double-click that
// closes the switch pulls the relay in and its contact carries the current
// of the second circuit; opening the switch drops it out again.
TEST_F(Session, ARelayPullsInWhileItsCoilsSwitchIsClosed) {
  place("其他", "电磁继电器", 450, 300);
  place("电源", "1.5 V 干电池", 150, 200);
  place("开关", "单刀单掷开关", 150, 400);
  place("电源", "9 V 电池", 700, 150);
  place("电阻", "普通电阻", 700, 450);
  const FACT_dcjdq& relay = w().dcjdq_tab[0];
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& sw = w().fact_two_obj_tab[1];
  const FACT_TWO_OBJ& battery = w().fact_two_obj_tab[2];
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[3];
  wire(cell.term_b, sw.term_a);
  wire(sw.term_b, relay.c1.id);
  wire(relay.c2.id, cell.term_a);
  wire(battery.term_b, relay.k1.id);
  wire(relay.k2.id, r.term_a);
  wire(r.term_b, battery.term_a);
  tick(4);
  EXPECT_EQ(relay.closed, 0);
  EXPECT_LT(std::fabs(r.i), 1e-6);
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed);
    seam::MouseDoubleClick(f->Image1, 150, 400);
    EXPECT_EQ(sw.broken, closed ? 0 : 1);
    tick(4);
    EXPECT_EQ(relay.closed, closed ? 1 : 0);
    if (closed) EXPECT_NEAR(std::fabs(r.i), 9.0 / (1 + battery.r), 1e-6);
    else EXPECT_LT(std::fabs(r.i), 1e-6);
  }
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The coil's dialog: the second winding turns the pulse of the same drag
// round, and the turns and the magnet's strength, set on their sliders by
// the arrow keys, scale it; 取消 keeps what was there.
TEST_F(Session, TheCoilsWindingAndMagnetInItsDialogTurnAndScaleThePulse) {
  place_from_box("线圈与磁铁", 500, 400);
  place("电阻", "普通电阻", 700, 400);
  const FACT_TWO_OBJ& coil = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[1];
  wire(coil.term_a, r.term_a);
  wire(coil.term_b, r.term_b);
  tick();
  // The current while the magnet is pulled 10 pixels down from the top.
  auto pulse = [&] {
    const int grab_y = 400 - static_cast<int>(coil.p2) + 20;
    seam::MousePress(f->Image1, 490, grab_y);
    seam::MouseMove(f->Image1, 490, grab_y + 10, ssLeft);
    const double amperes = r.i;
    seam::MouseRelease(f->Image1, 490, grab_y + 10);
    tick(3);
    // Back to the top for the next pull.
    const int back_y = 400 - static_cast<int>(coil.p2) + 20;
    seam::MousePress(f->Image1, 490, back_y);
    seam::MouseMove(f->Image1, 490, back_y - 10, ssLeft);
    seam::MouseRelease(f->Image1, 490, back_y - 10);
    tick(3);
    return amperes;
  };
  const double first = pulse();
  ASSERT_NEAR(std::fabs(first), 0.9, 1e-9);  // 10 x 6 x 6 x 0.005 V over 2 ohm

  auto dialog = [&](bool ok) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      seam::MouseClick(d.RadioButton2, 5, 5);  // 绕线方法二
      for (int k = 0; k < 2; ++k) seam::PressKey(d.TrackBar1, VK_RIGHT);
      for (int k = 0; k < 3; ++k) seam::PressKey(d.TrackBar2, VK_LEFT);
      (ok ? d.BitBtn1 : d.BitBtn2)->Click();
    });
    click(500, 400);
    f->SpeedButton_props->Click();
    EXPECT_EQ(driver.Count(), 1);
  };
  dialog(false);
  EXPECT_EQ(coil.p3, 6);
  EXPECT_EQ(coil.p4, 6);
  EXPECT_NEAR(pulse(), first, 1e-9);

  dialog(true);
  EXPECT_EQ(coil.p3, -8);
  EXPECT_EQ(coil.p4, 3);
  EXPECT_NEAR(pulse(), -first * 8 * 3 / 36, 1e-9);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// 显示电动势方向 ticked in a generator's dialog draws the black arrows of
// its EMF along the coil's sides; unticked, the coil is drawn without them.
TEST_F(Session, AGeneratorShowsItsEmfArrowsWhileItsBoxIsTicked) {
  for (const char* hint : {"交流发电机", "直流发电机"}) {
    SCOPED_TRACE(hint);
    restart();
    seam::ManualClock clock(100000);
    place_from_box(hint, 400, 300);
    const FACT_TWO_OBJ& g = w().fact_two_obj_tab[0];
    auto set_box = [&](bool ticked) {
      seam::ModalDriver dialog([&](TForm& form) {
        auto& d = dynamic_cast<TGeneratorForm&>(form);
        d.TrackBar3->Position = 3;  // 30 degrees: an EMF of 2.5 x sin(-60 degrees)
        if (d.CheckBox1->Checked != ticked) seam::MouseClick(d.CheckBox1, 5, 5);
        d.BitBtn1->Click();
      });
      click(400, 300);
      f->SpeedButton_props->Click();
      EXPECT_EQ(dialog.Count(), 1);
      click(700, 650);  // no red frame over the coil
      f->redraw();
      int black = 0;
      for (int y = 300 - 57; y < 300 + 57; ++y)
        for (int x = 400 - 83; x < 400 + 83; ++x) black += pixel(x, y) == clBlack ? 1 : 0;
      return black;
    };
    const int with = set_box(true);
    EXPECT_EQ(g.show_label, 1);
    EXPECT_GT(std::fabs(g.emf), 1.0);
    const int without = set_box(false);
    EXPECT_EQ(g.show_label, 0);
    EXPECT_GT(with, without + 40);
  }
}

}  // namespace
}  // namespace circsim::testing

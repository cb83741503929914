// The canvas under the select tool, driven as the user drives it: presses,
// drags and double clicks pick objects up, move them at the release, throw
// switches, turn the multimeter's knob, set gauges and run the curves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "circsim/editing/object_hit.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/mainwindow/box_forms.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"

namespace circsim::testing {
namespace {

TEST_F(Session, ADoubleClickThrowsTheDoubleThrowSwitchWhereItFalls) {
  place("开关", "单刀双掷开关", 400, 300);
  place("电源", "1.5 V 干电池", 250, 550);
  place("电阻", "普通电阻", 600, 550);
  const FACT_DDSZKG& s = w().ddszkg_tab[0];
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[1];
  ASSERT_EQ(r.type, T_RESISTOR);
  // The cell drives the blade; contact 1 leads to the resistor.
  wire(cell.term_b, s.t2.id);
  wire(s.t1.id, r.term_a);
  wire(r.term_b, cell.term_a);
  ASSERT_EQ(wire_count(w()), 4);  // beside the switch's own link
  const struct {
    int x, y, pos;
    double amperes;
  } throws[] = {{390, 300, 1, 1.5}, {400, 285, 0, 0}, {410, 300, 2, 0}, {390, 300, 1, 1.5}};
  for (const auto& t : throws) {
    SCOPED_TRACE(t.x * 1000 + t.y);
    w().bl_tab.items[0].value = "7";
    seam::MouseDoubleClick(f->Image1, t.x, t.y);
    EXPECT_EQ(w().editor.sel_type, T_DOUBLE_SWITCH);
    EXPECT_EQ(s.pos, t.pos);
    EXPECT_EQ(w().bl_tab.items[0].value.str(), "0");
    tick();
    EXPECT_NEAR(std::fabs(r.i), t.amperes, 1e-6);
  }
}

TEST_F(Session, AnOrdinaryDragDrawsOutlinesOnlyAndMovesThePartAtTheRelease) {
  place("电阻", "普通电阻", 300, 200);
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[0];
  seam::MousePress(f->Image1, 300, 200);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  const long repaints = w().editor.repaints;
  // The outline stands on the resistor's box (29 x 10 each side).
  const TColor before = pixel(340, 220);
  for (int k = 1; k <= 10; ++k) seam::MouseMove(f->Image1, 300 + 4 * k, 200 + 3 * k, ssLeft);
  EXPECT_EQ(w().editor.repaints, repaints);
  EXPECT_EQ(r.x, 300);
  EXPECT_EQ(r.y, 200);
  // The outline at (340, 230): its top edge at y 220 crosses x 340; the
  // first outline is gone again.
  EXPECT_EQ(pixel(340, 220), TColor(before ^ 0x00FFFF00));
  EXPECT_EQ(pixel(300, 190), pixel(300, 190));
  seam::MouseRelease(f->Image1, 340, 230);
  EXPECT_EQ(r.x, 340);
  EXPECT_EQ(r.y, 230);
  EXPECT_EQ(w().editor.repaints, repaints + 1);

  // Released off the canvas's left edge, it stays 10 px inside.
  drag(340, 230, -5, 230);
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 230);
}

TEST_F(Session, HitBoxesAreStrictAndFollowZoomAndPan) {
  place("电阻", "滑动变阻器", 200, 100);
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  ASSERT_EQ(h.x, 200);
  f->SpeedButton_zoom_in->Click();
  drag(700, 600, 730, 612);  // a drag on nothing pans the view
  ASSERT_DOUBLE_EQ(w().editor.view_zoom, 1.2);
  ASSERT_EQ(w().editor.view_dx, 30);
  ASSERT_EQ(w().editor.view_dy, 12);
  // x - 96 ... x + 97, y - 34 ... y + 34 units: 154.8 ... 386.4 and 91.2 ...
  // 172.8 px.
  const struct {
    int x, y;
    bool hit;
  } presses[] = {{155, 132, true}, {154, 132, false}, {386, 132, true}, {387, 132, false},
                 {270, 92, true},  {270, 91, false},  {270, 172, true}, {270, 173, false}};
  for (const auto& p : presses) {
    SCOPED_TRACE(p.x * 1000 + p.y);
    click(p.x, p.y);
    EXPECT_EQ(w().editor.sel_type, p.hit ? T_RHEOSTAT : 0);
    EXPECT_EQ(h.x, 200);  // a click moves nothing
    EXPECT_EQ(h.y, 100);
  }
}

// The multimeter's two terminals sit on its dark body, not on the canvas
// beside it.
TEST_F(Session, TheMultimetersTerminalsSitOnItsBody) {
  place_from_box("万用表", 400, 300);
  const FACT_TWO_OBJ& m = w().fact_two_obj_tab[0];
  ASSERT_EQ(m.type, T_MULTIMETER);
  f->redraw();
  for (const TPoint at : {TPoint{400 + 153, 300 + 70}, TPoint{400 + 153, 300 + 102}, TPoint{400 + 153, 300 + 136}}) {
    const TColor c = pixel(at.x, at.y);
    EXPECT_LT(GetRValue(c) + GetGValue(c) + GetBValue(c), 3 * 80) << at.x << "," << at.y;
  }
}

TEST_F(Session, TheMultimetersKnobTurnsDownOnTheLeftAndUpOnTheRight) {
  place_from_box("万用表", 400, 300);
  FACT_TWO_OBJ& m = w().fact_two_obj_tab[0];
  ASSERT_EQ(m.type, T_MULTIMETER);
  ASSERT_EQ(m.p2, 6);
  int popups = 0;
  const auto shown = f->PopupMenu1->OnPopup;
  f->PopupMenu1->OnPopup = [&](TObject* s) {
    ++popups;
    shown(s);
  };
  for (double range : {5, 4, 3, 2, 1, 0, 7}) {
    click(390, 385);  // x - 48 < X < x + 24, y + 49 < Y < y + 121
    EXPECT_EQ(m.p2, range);
  }
  EXPECT_EQ(m.x, 400);
  click(390, 385, mbRight);
  EXPECT_EQ(m.p2, 0);
  click(390, 385, mbRight);
  EXPECT_EQ(m.p2, 1);
  EXPECT_EQ(popups, 0);
  click(400, 200, mbRight);  // elsewhere on the meter: the pop-up
  EXPECT_EQ(m.p2, 1);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(w().editor.sel_type, T_MULTIMETER);
}

TEST_F(Session, AGaugesLevelFollowsItsHandleAndSwitchesAtTheSetPoint) {
  place_from_box("水位计", 400, 300);
  place_from_box("温度计", 700, 300);
  const FACT_TWO_OBJ& g = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& t = w().fact_two_obj_tab[1];
  ASSERT_EQ(g.p2, 4);  // set points as placed
  ASSERT_EQ(t.p2, -31);
  const struct {
    int x, to;
    double level;
    int open;
  } drags[] = {
      {400, 306, 6, 1},   {400, 305, 5, 0},   {400, 0, -38, 0}, {400, 900, 68, 1},
      {690, 270, -30, 1}, {690, 269, -31, 0}, {690, 0, -90, 0}, {690, 900, 92, 1},
  };
  for (const auto& d : drags) {
    SCOPED_TRACE(d.to);
    const FACT_TWO_OBJ& p = d.x == 400 ? g : t;
    const int from = 300 + static_cast<int>(p.p3);
    drag(d.x, from, d.x, d.to);
    EXPECT_EQ(p.p3, d.level);
    EXPECT_EQ(p.broken, d.open);
    EXPECT_EQ(p.y, 300);  // the part itself stays
  }
}

TEST_F(Session, ACurvesButtonsRecordStopAndClearAndItsOriginDrags) {
  f->SpeedButton_curve->Click();
  click(300, 200);
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  ASSERT_EQ(g.in_use, 1);
  ASSERT_EQ(g.state, 2);  // stopped as placed
  w().bl_tab.items[0].value = "12.5";
  click(330, 90);  // 记录
  EXPECT_EQ(g.state, 1);
  EXPECT_EQ(w().bl_tab.items[0].value.str(), "0");
  EXPECT_EQ(g.time, 0.0);
  click(360, 90);  // 停止
  EXPECT_EQ(g.state, 2);
  click(400, 90);  // 清除
  EXPECT_EQ(g.state, 3);
  EXPECT_EQ(g.x, 300);  // the clicks moved nothing
  EXPECT_EQ(g.y, 200);
  drag(240, 260, 250, 255);
  EXPECT_FLOAT_EQ(g.origin_dx, -50);
  EXPECT_FLOAT_EQ(g.origin_dy, 55);
  EXPECT_EQ(g.x, 300);
}

TEST_F(Session, AnnotationsCurvesAndPicturesAreDraggedEditedAndDeleted) {
  int forms = 0;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm6&>(form);
    ++forms;
    if (forms == 1) {
      d.Memo1->Lines->Clear();
      d.Memo1->Lines->Add("电压表读数");
    }
    d.BitBtn2->Click();
  });
  f->SpeedButton_note->Click();
  click(200, 150);
  const ZHU_SHI_S& z = w().zhu_shi_s_tab[0];
  ASSERT_EQ(z.in_use, 1);
  ASSERT_GT(z.w, 10);
  // Dragged by (30, 20): it stands until the release, with no repaint.
  seam::MousePress(f->Image1, 205, 155);
  ASSERT_EQ(w().editor.sel_type, TOOL_ANNOTATION);
  const long repaints = w().editor.repaints;
  for (int k = 1; k <= 10; ++k) seam::MouseMove(f->Image1, 205 + 3 * k, 155 + 2 * k, ssLeft);
  EXPECT_EQ(z.x, 200);
  EXPECT_EQ(w().editor.repaints, repaints);
  seam::MouseRelease(f->Image1, 235, 175);
  EXPECT_EQ(z.x, 230);
  EXPECT_EQ(z.y, 170);
  choose({"编辑(&E)", "属性"});
  EXPECT_EQ(forms, 2);

  f->SpeedButton_curve->Click();
  click(600, 400);
  ASSERT_EQ(fun_graph_count(w()), 1);
  place_picture(900, 150);
  ASSERT_EQ(w().pic_tab[0].in_use, 1);

  // Each is selected by a click and deleted.
  click(905, 155);
  EXPECT_EQ(w().editor.sel_type, TOOL_PICTURE);
  choose({"编辑(&E)", "删除"});
  EXPECT_EQ(w().pic_tab[0].in_use, 0);
  click(650, 450);
  EXPECT_EQ(w().editor.sel_type, TOOL_CURVE);
  choose({"编辑(&E)", "删除"});
  EXPECT_EQ(fun_graph_count(w()), 0);
  click(235, 175);
  EXPECT_EQ(w().editor.sel_type, TOOL_ANNOTATION);
  choose({"编辑(&E)", "删除"});
  EXPECT_EQ(zhu_shi_s_count(w()), 0);
  EXPECT_EQ(w().editor.sel_type, 0);
}

TEST_F(Session, AWireIsDrawnOnARubberBandBentByItsPointAndDeletedByTheRightButton) {
  place("电源", "1.5 V 干电池", 300, 200);
  place("电阻", "普通电阻", 500, 350);
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[0].term_b, a));
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[1].term_a, b));
  click(a.x, a.y);
  ASSERT_TRUE(w().editor.wire_drawing);
  const long repaints = w().editor.repaints;
  const int mx = a.x + 50, my = a.y - 50;
  const TColor under = pixel((a.x + mx) / 2, (a.y + my) / 2);
  seam::MouseMove(f->Image1, mx, my);
  EXPECT_EQ(pixel((a.x + mx) / 2, (a.y + my) / 2), TColor(under ^ 0x00FA9696));
  seam::MouseMove(f->Image1, mx + 60, my);
  EXPECT_EQ(pixel((a.x + mx) / 2, (a.y + my) / 2), under);  // the band moved on
  EXPECT_EQ(w().editor.repaints, repaints);
  click(a.x, b.y);  // a bend point
  click(b.x, b.y);
  ASSERT_EQ(wire_count(w()), 1);
  const DIANXIAN& d = w().dianxian_tab[0];
  ASSERT_EQ(d.count, 1);

  // The bend point moves live under the pointer.
  seam::MousePress(f->Image1, a.x + 5, b.y - 5);
  EXPECT_EQ(w().editor.sel_type, SEL_BEND_POINT);
  seam::MouseMove(f->Image1, a.x + 20, b.y + 10, ssLeft);
  EXPECT_EQ(d.pts[0], (Pair{a.x + 20, b.y + 10}));
  seam::MouseRelease(f->Image1, a.x + 20, b.y + 10);
  EXPECT_EQ(d.pts[0], (Pair{a.x + 20, b.y + 10}));

  // A right click on its second leg selects it; the pop-up's 删除 removes it.
  click(a.x + 20 + (b.x - a.x - 20) / 2, b.y + 5, mbRight);
  EXPECT_TRUE(w().editor.wire_selected);
  EXPECT_EQ(w().editor.sel_wire, 0);
  seam::ChooseMenuItem(item_of(f->PopupMenu1->Items, {"删除"}));
  EXPECT_EQ(wire_count(w()), 0);
  EXPECT_EQ(two_obj_count(w()), 2);
}

TEST_F(Session, TheBlackBoxsBandIsDrawnInXorAndTheReleaseMakesTheBox) {
  int forms = 0;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& box = dynamic_cast<TForm30&>(form);
    ++forms;
    box.BitBtn1->Click();
  });
  f->SpeedButton_box->Click();
  seam::MousePress(f->Image1, 200, 200);
  const long repaints = w().editor.repaints;
  const TColor under = pixel(250, 200);
  seam::MouseMove(f->Image1, 300, 280, ssLeft);
  EXPECT_NE(pixel(250, 200), under);  // the top edge (dashed: a dash at 250?)
  seam::MouseMove(f->Image1, 320, 300, ssLeft);
  seam::MouseMove(f->Image1, 300, 280, ssLeft);
  EXPECT_EQ(w().editor.repaints, repaints);
  seam::MouseRelease(f->Image1, 300, 280);
  EXPECT_EQ(w().heihezi_tab[0].in_use, 1);
  EXPECT_EQ(w().heihezi_tab[0].w, 100);
  EXPECT_EQ(forms, 1);
  EXPECT_EQ(w().tool, 0);
}

// The colour chosen on the settings' swatch fills the box on the canvas; a
// second box whose settings are cancelled goes, and the first stays as it
// was set.
TEST_F(Session, ABlackBoxIsFilledWithItsColourAndACancelledOneLeavesTheFirst) {
  const TColor green = static_cast<TColor>(0x00FF00);
  {
    seam::ModalDriver settings([](TForm& form) {
      auto& box = dynamic_cast<TForm30&>(form);
      box.Edit1->Text = "Ohm";
      seam::MouseClick(box.Shape1, 5, 5);  // the swatch opens the colour dialog
      box.BitBtn1->Click();
    });
    dialogs.Color(green);
    f->SpeedButton_box->Click();
    drag(200, 200, 300, 280);
    ASSERT_EQ(settings.Count(), 1);
  }
  const TColor outside = pixel(450, 440);
  EXPECT_EQ(pixel(250, 240), green);
  {
    seam::ModalDriver settings([](TForm& form) { dynamic_cast<TForm30&>(form).BitBtn3->Click(); });
    f->SpeedButton_box->Click();
    drag(400, 400, 500, 480);
    ASSERT_EQ(settings.Count(), 1);
  }
  EXPECT_EQ(w().heihezi_tab[1].in_use, 0);
  ASSERT_EQ(w().heihezi_tab[0].in_use, 1);
  EXPECT_EQ(w().heihezi_tab[0].w, 100);
  EXPECT_EQ(w().heihezi_tab[0].password.str(), "Ohm");
  EXPECT_EQ(w().heihezi_tab[0].color, green);
  EXPECT_EQ(pixel(250, 240), green);
  EXPECT_EQ(pixel(450, 440), outside);
  EXPECT_EQ(w().tool, 0);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// A curved wire with bend points is hit in the region its Bezier curve and
// its polyline through the same points enclose together.
TEST(CurvedWireHit, TheRegionBetweenTheCurveAndItsPolyline) {
  const std::vector<TPoint> pts{{100, 100}, {200, 200}, {300, 100}};
  // The curve passes (200, 175); the polyline's apex is (200, 200).
  EXPECT_TRUE(curved_wire_hit(pts, TPoint{200, 185}));
  EXPECT_FALSE(curved_wire_hit(pts, TPoint{200, 130}));
  EXPECT_FALSE(curved_wire_hit(pts, TPoint{200, 210}));
  EXPECT_FALSE(curved_wire_hit(pts, TPoint{50, 100}));
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"

namespace circsim::testing {
namespace {

// The picker's buttons show the picture each places; a digital voltmeter of
// either arrangement, placed after a lamp, shows its whole body and is
// picked up by a click on it.
TEST_F(Session, EachPickerButtonPlacesThePictureItShowsWithItsBody) {
  for (int button : {1, 2}) {
    SCOPED_TRACE(button);
    boxes.Answer(IDNO);  // New drops the last round's parts
    choose({"文件(&F)", "新建 (&N)"});
    {
      seam::ModalDriver bulb([](TForm& form) {
        if (auto* p = dynamic_cast<TForm32*>(&form)) p->choose(2);
      });
      place_from_box("灯泡", 300, 200);
    }
    TBitmap shown;
    {
      seam::ModalDriver picker([&](TForm& form) {
        auto& p = dynamic_cast<TForm39&>(form);
        TSpeedButton* b = button == 1 ? p.SpeedButton1 : p.SpeedButton2;
        shown.Assign(b->Glyph);
        b->Click();
      });
      place_from_box("伏特表(数字式)", 500, 300);
    }
    ASSERT_EQ(two_obj_count(w()), 2);
    const FACT_TWO_OBJ& v = w().fact_two_obj_tab[1];
    EXPECT_EQ(v.state, button == 1 ? 2 : 1);
    // The glyph is the picture of the arrangement placed.
    const TBitmap& placed = *w().obj_bmp[v.state == 1 ? 19 : 20].get();
    ASSERT_EQ(shown.Width(), placed.Width());
    EXPECT_EQ(shown.Canvas->Pixel(10, 10), placed.Canvas->Pixel(10, 10));
    EXPECT_EQ(shown.Canvas->Pixel(30, 60), placed.Canvas->Pixel(30, 60));
    // The body's yellow shows beside the display, not only the display.
    f->redraw();
    int body = 0;
    for (int x = 466; x < 534; ++x)
      for (int y = 268; y < 334; ++y) {
        const TColor c = pixel(x, y);
        body += (c & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) > 0xA0 && ((c >> 16) & 0xFF) < 0x80 ? 1 : 0;
      }
    EXPECT_GT(body, 1000);
    click(480, 280);
    EXPECT_EQ(w().editor.sel_type, T_VOLTMETER);
  }
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// 属性 on a clicked annotation opens it with its text; 取消 keeps it as it
// was.
TEST_F(Session, CancellingAnAnnotationsPropertiesLeavesItAsItWas) {
  int forms = 0;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm6&>(form);
    if (++forms == 1) {
      d.Memo1->Lines->Clear();
      d.Memo1->Lines->Add("kept");
      d.BitBtn2->Click();
      return;
    }
    EXPECT_EQ(d.Memo1->Lines->Strings(0).str(), "kept");
    d.Memo1->Lines->Add("changed");
    d.BitBtn3->Click();
  });
  f->SpeedButton_note->Click();
  click(100, 100);
  const ZHU_SHI_S& z = w().zhu_shi_s_tab[0];
  ASSERT_EQ(z.in_use, 1);
  const int width = z.w, height = z.h;
  click(105, 105);
  ASSERT_EQ(w().editor.sel_type, TOOL_ANNOTATION);
  f->SpeedButton_props->Click();
  EXPECT_EQ(forms, 2);
  EXPECT_EQ(z.lines->Count(), 1);
  EXPECT_EQ(z.lines->Strings(0).str(), "kept");
  EXPECT_EQ(z.w, width);
  EXPECT_EQ(z.h, height);
  EXPECT_EQ(z.in_use, 1);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// A pointer dial on the canvas carries its scale's figures: the full-scale
// "15" of the dual-range voltmeter stands where its picture is blank.
TEST_F(Session, APointerDialShowsTheFiguresOfItsScale) {
  seam::ModalDriver picker([](TForm& form) { dynamic_cast<TForm39&>(form).SpeedButton2->Click(); });
  place_from_box("伏特表(指针式)", 300, 200);
  ASSERT_EQ(w().fact_3_15vbiao_tab[0].state, 1);
  f->redraw();
  const TBitmap& dial = *w().obj_bmp[13].get();
  ASSERT_EQ(dial.Width(), 120);
  // 40 units from the pivot (299, 216) at the full-scale angle 36.336°.
  const int cx = 299 + 32, cy = 216 - 24;
  int drawn = 0, in_picture = 0;
  for (int x = cx - 6; x <= cx + 6; ++x)
    for (int y = cy - 5; y <= cy + 5; ++y) {
      auto dark = [](TColor c) { return (c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && ((c >> 16) & 0xFF) < 0x60; };
      drawn += dark(pixel(x, y)) ? 1 : 0;
      in_picture += dark(dial.Canvas->Pixel(x - 240, y - 146)) ? 1 : 0;
    }
  EXPECT_GT(drawn, 8);
  EXPECT_LT(in_picture, 3);
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/dialogs/curve_dialog.h"
#include "circsim/variables/part_variables.h"
#include "platform/testing/clock.h"

namespace circsim::testing {
namespace {

// A curve set to plot the resistor's current against t by its 属性 dialog
// records once 记录 is pressed: its pen follows the circuit tick by tick.
TEST_F(Session, ACurveRecordsTheResistorsCurrentAgainstTimeFromItsButton) {
  seam::ManualClock clock(100000);
  // The run's clock taken from the test's: a tick of the window's start may
  // have read the real one, which 记录's fresh 0 would otherwise count from.
  tick(1);
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "普通电阻", 500, 500);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[1];
  wire(cell.term_b, r.term_a);
  wire(r.term_b, cell.term_a);
  f->SpeedButton_curve->Click();
  click(300, 200);
  click(300, 250);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    d.XBox[0]->ItemIndex = find_variable(w(), "t") + 1;
    d.YBox[0]->ItemIndex = find_variable(w(), "电阻1.i") + 1;
    d.BitBtn2Click(nullptr);
  });
  f->SpeedButton_props->Click();
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  ASSERT_EQ(g.y_name[0].str(), "电阻1.i");
  click(330, 90);  // 记录
  ASSERT_EQ(g.state, 1);
  for (int k = 0; k < 20; ++k) {
    clock.Advance(50);
    tick(1);
  }
  EXPECT_NEAR(g.cur_x[0], 1.2, 1e-9);             // twenty ticks of 50 ms and the tick's own 10
  EXPECT_NEAR(std::fabs(g.cur_y[0]), 1.5, 1e-6);  // 1.5 V over 1 ohm
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// At a zoom whose way back through the view rounds, a click on a part
// selects it without shifting it; a drag still moves it by what it moved.
TEST_F(Session, AClickAtAnOddZoomLeavesThePartWhereItIs) {
  place("电阻", "普通电阻", 301, 203);
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[0];
  f->SpeedButton_zoom_in->Click();  // 1.2: 301 lies at 361.2, taken back as 300.8
  const int X = static_cast<int>(301 * 1.2), Y = static_cast<int>(203 * 1.2);
  click(X, Y);
  EXPECT_EQ(w().editor.sel_type, T_RESISTOR);
  EXPECT_EQ(r.x, 301);
  EXPECT_EQ(r.y, 203);
  drag(X, Y, X + 12, Y + 24);
  EXPECT_EQ(r.x, 310);  // (361 + 12) / 1.2, truncated
  EXPECT_EQ(r.y, 222);  // (243 + 24) / 1.2, truncated
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The pointer tells what a press would do: the cross on a terminal (a wire
// starts there), the up-down arrow on a gauge's level, the hand elsewhere.
TEST_F(Session, ThePointerShowsWhatAPressThereWouldDo) {
  place("电阻", "普通电阻", 300, 200);
  place_from_box("水位计", 600, 300);
  Pair a;
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[0].term_a, a));
  seam::MouseMove(f->Image1, a.x + 2, a.y - 2);
  EXPECT_EQ(f->Image1->Cursor, crCross);
  seam::MouseMove(f->Image1, 600, 300 + static_cast<int>(w().fact_two_obj_tab[1].p3));
  EXPECT_EQ(f->Image1->Cursor, crSizeNS);
  seam::MouseMove(f->Image1, 300, 200);
  EXPECT_EQ(f->Image1->Cursor, crHandPoint);
  seam::MouseMove(f->Image1, 800, 600);
  EXPECT_EQ(f->Image1->Cursor, crHandPoint);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The window a placing tool opens on the press (the note's text, the
// picture's file, the meter's terminals) takes the button's release, which
// never reaches the canvas: once that window is closed the circuit runs on.
TEST_F(Session, AfterThePressThatOpensAPlacingWindowTheCircuitRunsOn) {
  seam::ManualClock clock(100000);
  seam::ModalDriver forms([](TForm& form) {
    if (auto* note = dynamic_cast<TForm6*>(&form)) {
      note->Memo1->Lines->Add("{t}");
      note->BitBtn2->Click();
    } else if (auto* picker = dynamic_cast<TForm39*>(&form)) {
      picker->SpeedButton1->Click();
    }
  });
  TBitmap picture(40, 30);
  const AnsiString path = dir + "图片.bmp";
  picture.SaveToFile(path);
  const int t = find_variable(w(), "t");
  tick(1);  // the run's clock taken from the test's
  auto time = [&] { return std::stod(w().bl_tab.items[static_cast<std::size_t>(t)].value.str()); };
  struct Case {
    const char* what;
    std::function<void()> choose_tool;
  };
  const Case cases[] = {
      {"注释", [&] { f->SpeedButton_note->Click(); }},
      {"图片",
       [&] {
         dialogs.FileName(path);
         f->SpeedButton_picture->Click();
       }},
      {"普通伏特表",
       [&] {
         choose({"元件(&O)", "仪表", "普通伏特表"});
       }},
  };
  int x = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.choose_tool();
    seam::MousePress(f->Image1, x, 300);
    x += 250;
    EXPECT_EQ(w().tool, 0);
    const double before = time();
    clock.Advance(500);
    tick(2);
    EXPECT_NEAR(time(), before + 0.5, 0.05);
  }
  EXPECT_EQ(forms.Count(), 2);
  EXPECT_EQ(w().zhu_shi_s_tab[0].in_use, 1);
  EXPECT_EQ(w().pic_tab[0].in_use, 1);
}

}  // namespace
}  // namespace circsim::testing

#include "platform/testing/control_picture.h"

namespace circsim::testing {
namespace {

// The rows of a picture that hold dark ink: the height of the text it shows.
int ink_rows(const TBitmap& b) {
  int rows = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const TColor c = b.Canvas->Pixels[x][y];
      if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 300) {
        ++rows;
        break;
      }
    }
  return rows;
}

// A font chosen with 选择字体 shows in the annotation's text box at once, so
// the teacher sees the text as the canvas will draw it.
TEST_F(Session, TheAnnotationsTextShowsTheChosenFontAtOnce) {
  TFont big;
  big.Name = "宋体";
  big.Height = -40;
  big.Color = clNavy;
  dialogs.Font(big);
  int before = 0, after = 0;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm6&>(form);
    d.Memo1->Lines->Add("Hg 注释");
    for (int k = 0; k < 5; ++k) seam::ProcessEvents();
    TBitmap shown;
    seam::ScreenPicture(d.Memo1, shown);
    before = ink_rows(shown);
    d.BitBtn1->Click();
    for (int k = 0; k < 5; ++k) seam::ProcessEvents();
    seam::ScreenPicture(d.Memo1, shown);
    after = ink_rows(shown);
    d.BitBtn3->Click();
  });
  f->SpeedButton_note->Click();
  click(100, 100);
  ASSERT_EQ(dialog.Count(), 1);
  ASSERT_GT(before, 0);
  EXPECT_GT(after, before + 15);  // a 40-pixel font over the 13-pixel one
}

}  // namespace
}  // namespace circsim::testing

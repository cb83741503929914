// What the bench shows of apparatus placed from the parts box in the main
// window: the pixels the repaint puts at each object's place.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "common/dialogs/drawing_board.h"
#include "platform/lang/translate.h"
#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/curve_dialog.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/editing/palette.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/engine/apparatus.h"
#include "reactsim/model/lookups.h"
#include "reactsim/render/blit.h"
#include "reactsim/tests/bench_picture_fixture.h"

namespace reactsim::test {
namespace {

class RenderWindow : public BenchPictureTest {};

TEST_F(RenderWindow, KippPartsAndFilterPaperShowWhereTheyStand) {
  struct Part {
    int type, variant, x, y, half_w, half_h;
  };
  // Body 120 x 160, funnel 40 x 160, valve 40 x 20, filter paper 36 x 30.
  const Part parts[] = {{287, 200, 150, 200, 60, 80},
                        {288, 150, 330, 200, 20, 80},
                        {289, 2, 450, 100, 20, 10},
                        {290, 0, 550, 300, 18, 15}};
  for (const Part& p : parts) EXPECT_EQ(inked(p.x - p.half_w, p.y - p.half_h, p.x + p.half_w, p.y + p.half_h), 0);
  for (const Part& p : parts) make(p.type, p.variant, p.x, p.y);
  ASSERT_EQ(w->rq_count, 4);
  for (const Part& p : parts) {
    const int drawn = inked(p.x - p.half_w, p.y - p.half_h, p.x + p.half_w, p.y + p.half_h);
    EXPECT_GT(drawn, p.half_w + p.half_h) << p.type;
  }
  // The last placed is selected: the paper's frame. A Kipp part selected
  // has its frame two pixels out.
  EXPECT_EQ(at(550 - 18, 300), 0x0000ffu);
  click(150, 200);
  ASSERT_EQ(w->sel_type, 287);
  EXPECT_EQ(at(150 - 62, 200), 0x0000ffu);
  EXPECT_EQ(at(150 + 61, 200), 0x0000ffu);
}

TEST_F(RenderWindow, CurveSitsOnItsCentreWithGridLabelsAndPlotsTheRun) {
  seam::ManualClock clock(1000);
  make(3000, 1, 400, 300);
  ASSERT_TRUE(w->fun_graph_tab[0].in_use);
  const int L = 400 - 120, T = 300 - 120;  // the picture's top left
  // Origin (0, 13): the horizontal axis on row 227, grid rows 30 apart.
  EXPECT_EQ(at(L + 45, T + 227), 0x000000u);
  for (int row : {197, 167, 137, 107, 77, 47, 17}) EXPECT_EQ(at(L + 45, T + row), 0xbdbdbdu) << row;
  EXPECT_EQ(at(L + 45, T + 212), 0xffffffu);
  EXPECT_EQ(at(L + 30, T + 100), 0xbdbdbdu);
  // The labels "0", "1" below the axis at columns 2 and 28, "1" beside
  // the axis above row 197.
  EXPECT_GT(inked(L + 2, T + 229, L + 10, T + 240), 0);
  EXPECT_GT(inked(L + 28, T + 229, L + 36, T + 240), 0);
  EXPECT_GT(inked(L + 3, T + 189, L + 12, T + 196), 0);
  // The whole picture can be picked, also its lower right part.
  click(700, 550);
  ASSERT_NE(w->sel_type, 3000);
  EXPECT_EQ(at(L, T + 100), 0x000000u);  // the vertical axis in column 0, no frame
  EXPECT_EQ(at(L - 1, T + 100), 0xffffffu);
  click(400 + 100, 300 + 100);
  ASSERT_EQ(w->sel_type, 3000);
  EXPECT_EQ(at(L, T + 5), 0x0000ffu);  // the selection frame
  // Y = t against X = t, chosen in the curve's dialog.
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TF_fun_graph&>(form);
    d.XBox[0]->ItemIndex = 1;  // the time t
    d.YBox[0]->ItemIndex = 1;
    d.BitBtn1Click(nullptr);
  });
  f->SpeedButton55->Click();
  ASSERT_EQ(w->fun_graph_tab[0].x_bl[0], AnsiString("t"));
  click(700, 550);
  f->SpeedButton19->Click();
  for (int k = 0; k < 8; ++k) tick(clock, 250);
  // (1, 1) lands at (30, 197), (2, 2) at (60, 167), in the series colour.
  EXPECT_EQ(at(L + 30, T + 197), 0x800000u);
  EXPECT_EQ(at(L + 60, T + 167), 0x800000u);
  EXPECT_EQ(at(L + 30, T + 167), 0xbdbdbdu);
  f->SpeedButton20->Click();
}

TEST_F(RenderWindow, ClothStripIsFilledWithItsColourAndPalesAsItBleaches) {
  make(319, 0, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_EQ(at(300, 300), 0x3030dbu);
  EXPECT_EQ(at(300, 290), 0x3030dbu);
  // Bleaching lowers the three fields the colour is made of; the strip
  // shows it at the next repaint.
  RONGQI& cloth = w->rq[0];
  cloth.aux5 = 240, cloth.heat_level = 200, cloth.auto_select = 190;
  click(600, 500);
  EXPECT_EQ(at(300, 300), 0xbec8f0u);
}

TEST_F(RenderWindow, APouredStreamRunsFromTheSpoutToTheReceiversSurface) {
  // A 100 ml beaker with 40 ml of water tilted over a 200 ml beaker: the
  // tilted picture (64 x 50) at (300, 200) pours from (269, 224).
  struct Case {
    int receiver_x;
    bool receives;
  };
  for (const Case& c : {Case{270, true}, Case{330, false}}) {
    SCOPED_TRACE(c.receiver_x);
    if (c.receiver_x != 270) TearDown(), SetUp();
    seam::ManualClock clock(1000);
    make(102, 100, 300, 200);
    make(102, 200, c.receiver_x, 290);
    ASSERT_EQ(w->rq_count, 2);
    const int h2o = find_yp_index(*w, "H2O(液体)");
    ASSERT_GE(h2o, 0);
    w->yp[static_cast<std::size_t>(h2o)].colour = 0xc80000;  // a visible blue
    const int water = add_yp_slot(*w, 0, h2o);
    const YAOPIN& y = w->yp[static_cast<std::size_t>(h2o)];
    w->rq[0].mol[water] = 40 * y.density / y.mol_weight;
    calc_rq_amounts(*w, 0);
    ASSERT_NEAR(w->rq[0].liquid_volume, 40.0, 1e-9);
    click(300, 200);
    ASSERT_EQ(w->sel_index, 0);
    f->PopupMenu1Popup(nullptr);
    ASSERT_TRUE(f->menu_named("N18")->Visible);
    f->menu_named("N18")->Click();
    ASSERT_EQ(w->rq[0].pose, 2);
    click(700, 550);
    f->SpeedButton19->Click();
    for (int k = 0; k < 4; ++k) tick(clock, 250);
    // Between the spout and the receiver's rim (row 250) only the stream
    // can be drawn; down to the empty receiver's bottom (row 330) it runs
    // through the glass.
    const int above = inked(266, 230, 272, 248), inside = inked(266, 300, 272, 326);
    if (c.receives) {
      EXPECT_GT(above, 2 * 18);
      EXPECT_GT(inside, 2 * 26);
      EXPECT_EQ(at(269, 240), 0xc80000u);
      // The source shows its liquid as a wedge along its lower side, up
      // to its bottom.
      EXPECT_NE(at(324, 219), 0xffffffu);
      EXPECT_LT(w->rq[0].liquid_volume, 39.0);
      EXPECT_GT(w->rq[1].liquid_volume, 1.0);
      EXPECT_NEAR(w->rq[0].liquid_volume + w->rq[1].liquid_volume, 40.0, 1e-6);
    } else {
      EXPECT_EQ(above, 0);
      EXPECT_NEAR(w->rq[0].liquid_volume, 40.0, 1e-9);
      EXPECT_NEAR(w->rq[1].liquid_volume, 0.0, 1e-9);
    }
    f->SpeedButton20->Click();
  }
}

TEST_F(RenderWindow, TubesAreAThickWallWithAThinWhiteBoreThatGrowWithTheZoom) {
  // A tube up from (306, 260), then across to (450, 200), picked.
  pick_part(1001, 1);
  click(306, 260);
  click(450, 200);
  ASSERT_EQ(w->dg_count, 1);
  f->SpeedButton0->Click();  // the arrow: nothing chosen
  click(306, 240);
  ASSERT_EQ(w->sel_type, 1001);
  // Across the vertical leg and down through the horizontal one: the wall
  // pixels either side of the bore, the bore white between them.
  auto across = [&](int y, int x0, int x1, std::uint32_t colour) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += at(x, y) == colour;
    return n;
  };
  auto down = [&](int x, int y0, int y1, std::uint32_t colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y) n += at(x, y) == colour;
    return n;
  };
  EXPECT_EQ(across(230, 296, 316, 0x0000ff), 2);
  EXPECT_EQ(at(306, 230), 0xffffffu);
  EXPECT_EQ(down(380, 190, 210, 0x0000ff), 2);
  EXPECT_EQ(at(380, 200), 0xffffffu);
  // Not selected: black.
  click(700, 550);
  EXPECT_EQ(across(230, 296, 316, 0x000000), 2);
  // At zoom 2 the wall is 6 wide with a bore of 2.
  for (int k = 0; k < 10; ++k) f->SpeedButton28->Click();
  ASSERT_NEAR(w->zoom, 2.0, 1e-9);
  const DAOGUAN& d = w->dg[0];
  const int ymid = (d.y1 + d.y2) / 2;
  EXPECT_EQ(across(ymid, d.x1 - 10, d.x1 + 10, 0x000000), 4);
  EXPECT_EQ(across(ymid, d.x1 - 10, d.x1 + 10, 0xffffff), 20 - 4);
  const int xmid = (d.x1 + d.x2) / 2;
  EXPECT_EQ(down(xmid, d.y2 - 10, d.y2 + 10, 0x000000), 4);
}

TEST_F(RenderWindow, TubesJoinedEndToEndShowADarkRedStubAtTheJoint) {
  // A tube up from (306, 260) and across to (450, 200); a second one from
  // (452, 200) up and across to (560, 120): its first end joins the first
  // tube's second end.
  pick_part(1001, 1);
  click(306, 260);
  click(450, 200);
  pick_part(1001, 1);
  click(452, 200);
  click(560, 120);
  ASSERT_EQ(w->dg_count, 2);
  f->SpeedButton0->Click();
  click(700, 550);
  const DAOGUAN &a = w->dg[0], &b = w->dg[1];
  ASSERT_EQ(a.end2_type, 1001);
  ASSERT_EQ(b.end1_type, 1002);
  auto stub = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += at(x, y) == 0x000096u;
    return n;
  };
  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    if (zoom > 1)
      for (int k = 0; k < 10; ++k) f->SpeedButton28->Click();
    ASSERT_NEAR(w->zoom, zoom, 1e-9);
    const int len = static_cast<int>(5 * zoom), wide = static_cast<int>(5 * zoom + 0.5);
    // The first tube's horizontal leg ends at the joint: the stub lies on
    // it, 5 Z long and 5 Z wide (the pen's round end reaches half its width
    // further); none at its loose end 1.
    int along = 0, across = 0;
    for (int x = a.x2 - 30; x < a.x2 - wide / 2; ++x) along += at(x, a.y2) == 0x000096u;
    for (int y = a.y2 - 10; y < a.y2 + 10; ++y) across += at(a.x2 - len + 1, y) == 0x000096u;
    EXPECT_NEAR(along, len, 1);
    EXPECT_NEAR(across, wide, 1);
    EXPECT_EQ(stub(a.x1 - 10, a.y1 - 10, a.x1 + 10, a.y1 + 10), 0);
    // Beyond the stub the wall is black again.
    EXPECT_EQ(at(a.x2 - len - wide / 2 - 4, a.y2 - static_cast<int>(zoom)), 0x000000u);
    // The second tube's vertical leg leaves the joint upwards.
    EXPECT_GE(stub(b.x1 - wide, b.y1 - len, b.x1 + wide, b.y1), (len - 1) * (wide - 1));
  }
}

TEST_F(RenderWindow, ThePhTestCardTakesTheColourOfTheDropWhileTheRunGoes) {
  struct Scale {
    int ph;
    std::uint32_t colour;
  };
  for (const Scale& c : {Scale{0, 0x665FC8}, Scale{1, 0x665FC8}, Scale{4, 0x418CFA}, Scale{7, 0x53B0B6},
                         Scale{14, 0x6A3248}, Scale{20, 0x6A3248}})
    EXPECT_EQ(static_cast<std::uint32_t>(w->ports.render->get_ph_colour(c.ph)), c.colour) << c.ph;
  seam::ManualClock clock(1000);
  make(291, 1, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  click(700, 550);
  f->SpeedButton19->Click();
  // A neutral drop lands on the card: the engine feeds the card's grains
  // with the colour of pH 7.
  RONGQI& card = w->rq[0];
  card.liquid_volume = 0.05;
  card.pressure = 10.0;
  ph_paper_step(*w);
  const std::uint32_t neutral = static_cast<std::uint32_t>(w->ports.render->get_ph_colour(7));
  auto tinted = [&] {
    int n = 0;
    for (int y = 285; y < 316; ++y)
      for (int x = 270; x < 331; ++x) {
        const std::uint32_t c = at(x, y);
        n += c != 0xffffff && ((c ^ neutral) & 0xe0e0e0) == 0;
      }
    return n;
  };
  int last = 0, ticks = 0;
  while (card.pressure > 0.01 && ticks < 200) tick(clock, 20), ++ticks;
  EXPECT_GE(ticks, 99);  // a tenth a repaint from 10
  EXPECT_LE(ticks, 101);
  last = tinted();
  EXPECT_GT(last, 0);
  // Used up: the colour stays as it is.
  for (int k = 0; k < 5; ++k) tick(clock, 20);
  EXPECT_EQ(tinted(), last);
  EXPECT_LE(card.pressure, 0.01);
}

TEST_F(RenderWindow, AnAlkaliMetalIsADiscOfItsColourThatShrinksAsItReacts) {
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm15&>(form);
    d.ComboBox1->ItemIndex = 1;  // sodium
    d.Edit1->Text = "5";
    d.Button1Click(nullptr);
  });
  make(320, 0, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  RONGQI& metal = w->rq[0];
  ASSERT_DOUBLE_EQ(metal.free_volume, 6.0);
  const std::uint32_t colour = static_cast<std::uint32_t>(slot_yp(*w, 0, 0).colour) & 0xffffff;
  ASSERT_NE(colour, 0xffffffu);
  click(700, 550);
  EXPECT_EQ(at(300, 300), colour);
  EXPECT_EQ(at(304, 300), colour);
  EXPECT_EQ(at(300, 296), colour);
  EXPECT_EQ(at(300, 290), 0xffffffu);
  // The reaction wears the radius down to 2 pixels.
  metal.free_volume = 2;
  click(700, 550);
  EXPECT_EQ(at(300, 300), colour);
  EXPECT_EQ(at(304, 300), 0xffffffu);
}

TEST_F(RenderWindow, TheSmallStandsClampTurnsToWhatItHolds) {
  // The clamp of a small stand at (300, 300) is at height 300.
  struct Case {
    int type, variant, y;
    double angle;
  };
  for (const Case& c :
       {Case{101, 45, 300, 45}, Case{101, 0, 300, 90}, Case{104, 100, 335, 90}, Case{106, 100, 306, 0}}) {
    SCOPED_TRACE(c.type * 1000 + c.variant);
    if (c.type != 101 || c.variant != 45) TearDown(), SetUp();
    make(301, 1, 300, 300);
    ASSERT_EQ(w->rq_count, 1);
    w->rq[0].angle = 30;  // an angle no clamp is drawn at
    for (int dx = -30; dx <= 30 && (w->rq_count < 2 || w->rq[1].holder_type != 3011); dx += 6) {
      if (w->rq_count == 2) {
        click(w->rq[1].x, w->rq[1].y);
        seam::MessageBoxResponder boxes;
        boxes.Answer(IDOK);
        f->SpeedButton54->Click();
      }
      make(c.type, c.variant, 300 + dx, c.y);
    }
    ASSERT_EQ(w->rq_count, 2);
    ASSERT_EQ(w->rq[1].holder_type, 3011);
    click(700, 550);
    EXPECT_DOUBLE_EQ(w->rq[0].angle, c.angle);
  }
}

TEST_F(RenderWindow, TheSmallStandsTurnedClampIsLaidOnWithAndAtItsOffset) {
  // The small stand (variant 1) at (300, 300); its clamp's top edge stands
  // clamp_height above the picture's bottom, its left edge d right of the
  // picture's left: 13 for the clamp turned by 45 degrees (a test tube of
  // variant 45), 18 for the 97-degree clamp of its own file (a condenser).
  const AnsiString res = AnsiString(REACTSIM_PROGRAM_DIR) + "/res/";
  TBitmap clamp;
  clamp.LoadFromFile(res + "tiej1.bmp");
  struct Case {
    int type, variant, d;
  };
  for (const Case& c : {Case{101, 45, 13}, Case{203, 10, 18}}) {
    SCOPED_TRACE(c.type);
    if (c.type != 101) TearDown(), SetUp();
    make(301, 1, 300, 300);
    ASSERT_EQ(w->rq_count, 1);
    for (int dy = 0; dy <= 40 && (w->rq_count < 2 || w->rq[1].holder_type != 3011); dy += 8)
      for (int dx = -30; dx <= 30 && (w->rq_count < 2 || w->rq[1].holder_type != 3011); dx += 6) {
        if (w->rq_count == 2) {
          click(w->rq[1].x, w->rq[1].y);
          seam::MessageBoxResponder boxes;
          boxes.Answer(IDOK);
          f->SpeedButton54->Click();
        }
        make(c.type, c.variant, 300 + dx, 300 + dy);
      }
    ASSERT_EQ(w->rq_count, 2);
    ASSERT_EQ(w->rq[1].holder_type, 3011);
    click(700, 550);
    const RONGQI& stand = w->rq[0];
    TBitmap expected;
    if (c.type == 101) rotate_bmp(clamp, expected, 45);
    else expected.LoadFromFile(res + "tiej1_97.bmp");
    const int left = stand.x - work_width(*w, 0) / 2 + c.d, top = stand.y + work_height(*w, 0) / 2 - stand.aux2;
    // Every dark pixel of the clamp darkens the bench under it at least as
    // much (AND), wherever the held vessel lies under it.
    int dark = 0, kept = 0;
    for (int y = 0; y < expected.Height(); ++y)
      for (int x = 0; x < expected.Width(); ++x) {
        const std::uint32_t p = static_cast<std::uint32_t>(expected.Canvas->Pixel(x, y)) & 0xffffff;
        if ((p & 0xff) + ((p >> 8) & 0xff) + ((p >> 16) & 0xff) > 3 * 0x60) continue;
        ++dark;
        const std::uint32_t b = at(left + x, top + y);
        bool under = true;
        for (int k = 0; k < 24; k += 8) under = under && ((b >> k) & 0xff) <= ((p >> k) & 0xff);
        kept += under;
      }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(kept, dark);
  }
}

TEST_F(RenderWindow, ACaptionsWidthRunsFromItsExactLeftEdgeAtAZoom) {
  // A 100 ml beaker (50 x 64) at (300, 300), the bench zoomed to 1.5 by the
  // tool bar: the beaker at (450, 450). Its new caption "NaCl" starts 25
  // unzoomed pixels left of the centre, at 412.5: the pen starts on 412,
  // and the caption is as wide as its text less that half pixel, cut.
  from_parts_box("烧杯", 0, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  ASSERT_EQ(w->rq[0].variant, 100);
  for (int k = 0; k < 5; ++k) f->SpeedButton28->Click();
  ASSERT_NEAR(w->zoom, 1.5, 1e-9);
  ASSERT_EQ(w->rq[0].x, 450);
  click(450, 450);
  ASSERT_EQ(w->sel_index, 0);
  {
    seam::ModalDriver user([](TForm& d) {
      auto& v = dynamic_cast<TForm4&>(d);
      v.Memo1->Lines->Clear();
      v.Memo1->Lines->Add("NaCl");
      v.BitBtn1Click(nullptr);
    });
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    ASSERT_EQ(user.Count(), 1);
  }
  click(700, 550);
  const ZHU_SHI_S& cap = w->rq[0].caption;
  ASSERT_EQ(cap.x, -25);
  ASSERT_EQ(cap.lines.size(), 1u);
  TBitmap measure(10, 10);
  measure.Canvas->Font->Name = cap.font_name;
  measure.Canvas->Font->Height = cap.font_height;
  measure.Canvas->Font->SetSize(static_cast<int>(cap.font_size * 1.5));
  const int text = measure.Canvas->TextWidth("NaCl");
  ASSERT_GT(text, 0);
  EXPECT_EQ(cap.width, text - 1);
}

TEST_F(RenderWindow, AnAlcoholLampShowsItsCapSixteenPixelsInUntilItIsLit) {
  // The lamp (40 x 50) at (300, 300): its picture's top left is (280, 275),
  // the cap (14 x 14) stands at (296, 275).
  make(302, 0, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  click(700, 550);
  const std::uint32_t cap = 0x8c2828;
  EXPECT_EQ(at(300, 275), cap);
  EXPECT_EQ(at(309, 275), cap);
  EXPECT_EQ(at(300, 274), 0xffffffu);
  EXPECT_EQ(inked(284, 240, 320, 270), 0);
  click(300, 300);
  f->PopupMenu1Popup(nullptr);
  f->menu_named("N9")->Click();
  ASSERT_EQ(w->rq[0].stopper, 0);
  click(700, 550);
  EXPECT_NE(at(309, 275), cap);
  EXPECT_GT(inked(284, 252, 320, 283), 100);  // the flame above the wick
}

TEST_F(RenderWindow, APrecipitateBuildsUpInTheLiquidWhileTheRunGoes) {
  // 0.002 mol of Cu(OH)2 forming in 100 ml of water in a 200 ml beaker
  // (60 x 80) at (300, 300): 40 grains that grow and colour the liquid.
  seam::ManualClock clock(1000);
  seam::SeedRandom(7);
  make(102, 200, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  const int h2o = find_yp_index(*w, "H2O(液体)"), cu = find_yp_index(*w, "Cu(OH)2(固体)");
  ASSERT_GE(h2o, 0);
  ASSERT_GE(cu, 0);
  const YAOPIN& water = w->yp[static_cast<std::size_t>(h2o)];
  RONGQI& beaker = w->rq[0];
  beaker.mol[add_yp_slot(*w, 0, h2o)] = 100 * water.density / water.mol_weight;
  const int solid = add_yp_slot(*w, 0, cu);
  calc_rq_amounts(*w, 0);
  click(700, 550);
  f->SpeedButton19->Click();
  tick(clock, 20);
  const std::uint32_t liquid = at(300, 330);
  auto coloured = [&] {
    int n = 0;
    for (int y = 300; y < 338; ++y)
      for (int x = 275; x < 326; ++x) {
        const std::uint32_t c = at(x, y);
        int d = 0;
        for (int k = 0; k < 3; ++k) d += std::abs(int((c >> (8 * k)) & 0xff) - int((liquid >> (8 * k)) & 0xff));
        n += d > 30;
      }
    return n;
  };
  const int before = coloured();
  w->rq[0].deposit_amount2[solid] = 0.002;  // what the reaction made this tick
  for (int k = 0; k < 30; ++k) tick(clock, 20);
  EXPECT_EQ(w->rq[0].deposit_amount2[solid], 0.0);  // turned into grains
  EXPECT_GT(coloured(), before + 300);
  f->SpeedButton20->Click();
}

TEST_F(RenderWindow, TheSelectedDroppersControlBoxesShowWhileRunningWideAsTheLanguageAsks) {
  // A dropper (12 x 80) at (300, 300): its boxes start at x 316, 26 rows.
  seam::ManualClock clock(1000);
  make(204, 4, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  const int W2 = work_width(*w, 0) / 2, H2 = work_height(*w, 0) / 2;
  const int left = 300 + W2 + 10, mid = 300 - H2 + 10;
  auto right_edge = [&] {
    for (int x = 300 + W2 + 60; x > left + 5; --x)
      if (at(x, mid) == 0xc83200) return x;
    return -1;
  };
  EXPECT_EQ(right_edge(), -1);  // not while stopped
  f->SpeedButton19->Click();
  click(300, 300);
  ASSERT_EQ(w->sel_type, 204);
  tick(clock, 20);
  EXPECT_EQ(at(left, mid), 0xc83200u);
  const int chs = right_edge();
  EXPECT_NEAR(chs, 300 + W2 + 45, 1);
  f->SpeedButton21->Click();  // paused: no boxes at the next repaint
  click(300, 300);
  ASSERT_EQ(w->sel_type, 204);
  EXPECT_EQ(right_edge(), -1);
  f->SpeedButton21->Click();
  lang::SetActive(lang::Dictionary::FromBytes("[Texts]\n2=take\n3=drip\n"), ".eng");
  tick(clock, 20);
  EXPECT_EQ(right_edge(), chs + 5);
  lang::ResetActive();
  f->SpeedButton20->Click();
}

TEST_F(RenderWindow, TheBoardsStrokesLieOverTheApparatusAndUnderTheBand) {
  make(102, 200, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  click(700, 550);
  const std::uint32_t glass = at(300, 292);
  seam::ChooseMenuItem(f->menu_named("N47"));
  ASSERT_TRUE(f->Form43->is_armed());
  // Red strokes across the beaker, rows 290 to 295.
  for (int y = 290; y < 296; ++y) drag(250, y, 350, y);
  EXPECT_EQ(at(300, 292), 0x0000ffu);
  f->redraw();
  EXPECT_EQ(at(300, 292), 0x0000ffu);
  // While a stroke is drawn a repaint leaves the strokes out; they are back
  // when it ends.
  press(250, 320);
  move(350, 320);
  f->redraw();
  EXPECT_EQ(at(300, 292), glass);
  release(350, 320);
  EXPECT_EQ(at(300, 292), 0x0000ffu);
  // The eraser drawn over a stroke takes it off the bench at once.
  f->Form43->SpeedButton2->Click();
  ASSERT_EQ(f->Form43->eraser_state, 1);
  drag(250, 320, 350, 320);
  EXPECT_EQ(at(300, 320), at(300, 330));
  EXPECT_NE(at(300, 320), 0x0000ffu);
  EXPECT_EQ(at(300, 292), 0x0000ffu);
  // The board closed (the strokes stay), a band dragged over the strokes
  // shows over them.
  f->Form43->Close();
  ASSERT_FALSE(f->Form43->is_armed());
  press(200, 250);
  move(250, 300);
  move(300, 340);
  ASSERT_EQ(w->sel_type, -1);
  int band = 0;
  for (int y = 290; y < 296; ++y)
    for (int x = 298; x <= 300; ++x) band += at(x, y) == 0x0000c8u;
  EXPECT_GT(band, 0);
  EXPECT_EQ(at(320, 292), 0x0000ffu);  // outside the band: the stroke
  release(300, 340);
  // The band stays framed until the next press; then the stroke shows again.
  int kept = 0;
  for (int y = 290; y < 296; ++y)
    for (int x = 298; x <= 300; ++x) kept += at(x, y) == 0x0000c8u;
  EXPECT_EQ(kept, band);
  click(700, 550);
  EXPECT_EQ(at(299, 292), 0x0000ffu);
}

TEST_F(RenderWindow, AFunnelGivenFilterPaperShowsThePaperInItsCone) {
  // A funnel (40 x 70) at (300, 300): its cone over rows 269..300.
  make(209, 50, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  click(700, 550);
  auto paper = [&] {
    int n = 0;
    for (int y = 268; y < 300; ++y)
      for (int x = 282; x < 319; ++x) n += at(x, y) != 0xffffffu;
    return n;
  };
  const int bare = paper();
  click(300, 300, mbRight);
  ASSERT_EQ(w->sel_index, 0);
  ASSERT_TRUE(f->menu_named("N40")->Visible);
  seam::ChooseMenuItem(f->menu_named("N40"));
  click(700, 550);
  // The folded paper's two sides inside the cone, a line each row.
  EXPECT_GT(paper(), bare + 2 * 20);
}

// A vessel tilted from its context menu shows its liquid in the lowest
// quarter of its tilted picture, along its lower glass, whatever its kind
// and size.
TEST_F(RenderWindow, ATiltedVesselShowsItsLiquidAlongItsLowerGlass) {
  struct Case {
    const char* hint;
    std::size_t size;
    int type;
    const char* water;  // ml, half the vessel
    int x, y;
  } cases[] = {{"烧杯", 1, 102, "100", 100, 250},
               {"量筒", 1, 213, "50", 350, 250},
               {"量筒", 2, 213, "125", 200, 470},
               {"锥形瓶", 1, 103, "125", 500, 470}};
  for (const Case& c : cases) {
    const int x = c.x, y = c.y;
    SCOPED_TRACE(c.type);
    const int k = w->rq_count;
    from_parts_box(c.hint, c.size, x, y);
    ASSERT_EQ(w->rq_count, k + 1);
    ASSERT_EQ(w->rq[k].type, c.type);
    // Ink in the lowest quarter of the tilted picture.
    auto pour = [&] {
      click(x, y, mbRight);
      ASSERT_EQ(w->sel_index, k);
      seam::ChooseMenuItem(f->menu_named("N18"));
      click(1000, 700);
    };
    auto low_ink = [&] {
      const TBitmap& pic = *w->bitmap[static_cast<std::size_t>(BMP_RQ_WORK + k)];
      const int W = pic.Width(), H = pic.Height();
      const int left = w->rq[k].x - W / 2, top = w->rq[k].y - H / 2;
      return inked(left, top + H * 3 / 4, left + W, top + H);
    };
    pour();
    ASSERT_EQ(w->rq[k].pose, 2);
    const int dry = low_ink();
    pour();
    ASSERT_EQ(w->rq[k].pose, 0);
    seam::ModalDriver adder([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::LIQUID);
      a.RadioButton[5]->Checked = true;
      a.name_field(TForm5::LIQUID)->Text = "H2O(液体)";
      a.Edit[5]->Text = c.water;
      a.BitBtn1Click(nullptr);
      a.BitBtn2Click(nullptr);
    });
    click(x, y, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_GT(w->rq[k].liquid_volume, 1.0);
    pour();
    const TBitmap& pic = *w->bitmap[static_cast<std::size_t>(BMP_RQ_WORK + k)];
    const int W = pic.Width(), H = pic.Height();
    EXPECT_GT(low_ink() - dry, W * H / 32) << W << " x " << H;
  }
}

// A stopper shows in the mouth: the volumetric flask stoppered from the
// context menu (and turned over), and the bottles chosen stoppered in the
// size palette, beside the open ones.
TEST_F(RenderWindow, AStopperedFlaskOrBottleShowsItsStopperInTheMouth) {
  // Ink in the top rows of the neck, between its walls, of the object at
  // (x, y) whose picture is w x h with a neck n wide.
  auto in_mouth = [&](int x, int y, int width, int height, int neck, bool upside_down) {
    const int left = x - width / 2 + (width - neck) / 2 + 1, right = left + neck - 2;
    const int top = upside_down ? y - height / 2 + height - 6 : y - height / 2, bottom = top + 6;
    click(700, 550);
    return inked(left, top, right, bottom);
  };
  from_parts_box("容量瓶", 1, 200, 300);  // 100 ml, 48 x 110, neck 10
  ASSERT_EQ(w->rq_count, 1);
  ASSERT_EQ(w->rq[0].type, 214);
  const int open = in_mouth(200, 300, 48, 110, 10, false);
  click(200, 330, mbRight);
  ASSERT_TRUE(f->menu_named("N2")->Visible);
  seam::ChooseMenuItem(f->menu_named("N2"));
  ASSERT_EQ(w->rq[0].stopper, 1);
  EXPECT_GT(in_mouth(200, 300, 48, 110, 10, false), open + 10);
  click(200, 330, mbRight);
  ASSERT_TRUE(f->menu_named("N45")->Visible);
  seam::ChooseMenuItem(f->menu_named("N45"));
  ASSERT_EQ(w->rq[0].pose, 1);
  EXPECT_GT(in_mouth(200, 300, 48, 110, 10, true), open + 10);
  // The bottles: the first size open, the second stoppered.
  struct Bottle {
    const char* hint;
    int width, height, neck;
  };
  int x = 350;
  for (const Bottle& b : {Bottle{"广口瓶", 40, 64, 18}, Bottle{"细口瓶", 40, 66, 12}}) {
    from_parts_box(b.hint, 0, x, 300);
    from_parts_box(b.hint, 1, x + 100, 300);
    EXPECT_GT(in_mouth(x + 100, 300, b.width, b.height, b.neck, false),
              in_mouth(x, 300, b.width, b.height, b.neck, false) + 10)
        << "neck " << b.neck;
    x += 200;
  }
}

// A conical flask given a glass stopper from its context menu shows the
// stopper's grey in its mouth; the menu then offers only that stopper (no
// pouring), and choosing it again takes the stopper out.
TEST_F(RenderWindow, AGlassStopperFromTheContextMenuShowsInTheMouthAndComesOut) {
  from_parts_box("锥形瓶", 0, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  ASSERT_EQ(w->rq[0].type, 103);
  auto item = [&](const char* name) { return f->menu_named(name); };
  const RONGQI& r = w->rq[0];
  // Pixels of the glass stopper's colour in the mouth, the flask unselected.
  auto grey_in_mouth = [&] {
    click(700, 550);
    int n = 0;
    for (int y = r.y + std::min(r.mouth_y1, r.mouth_y2); y < r.y + std::max(r.mouth_y1, r.mouth_y2); ++y)
      for (int x = r.x + std::min(r.mouth_x1, r.mouth_x2); x < r.x + std::max(r.mouth_x1, r.mouth_x2); ++x)
        n += at(x, y) == 0xCBC8C8;
    return n;
  };
  EXPECT_EQ(grey_in_mouth(), 0);
  click(300, 310, mbRight);
  ASSERT_EQ(w->sel_type, 103);
  EXPECT_TRUE(item("N2")->Visible && !item("N2")->Checked);
  EXPECT_EQ(item("N2")->Caption, AnsiString("橡皮塞"));
  EXPECT_TRUE(item("N44")->Visible && !item("N44")->Checked);
  EXPECT_TRUE(item("N18")->Visible);
  seam::ChooseMenuItem(item("N44"));
  EXPECT_EQ(r.stopper, 2);
  EXPECT_GT(grey_in_mouth(), 10);
  click(300, 310, mbRight);
  EXPECT_TRUE(item("N44")->Visible && item("N44")->Checked);
  EXPECT_FALSE(item("N2")->Visible);
  EXPECT_FALSE(item("N18")->Visible);
  seam::ChooseMenuItem(item("N44"));
  EXPECT_EQ(r.stopper, 0);
  EXPECT_EQ(grey_in_mouth(), 0);
  click(300, 310, mbRight);
  EXPECT_TRUE(item("N18")->Visible);
}

TEST(RenderPictures, TheBlackAndWhiteSetDiffersFromTheShadedOneButIsMaskedAlike) {
  const AnsiString program = REACTSIM_PROGRAM_DIR;
  auto read = [](const AnsiString& file) {
    auto b = std::make_unique<TBitmap>();
    b->LoadFromFile(file);
    return b;
  };
  auto same = [](const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if ((a.Row(y)[x] & 0xffffff) != (b.Row(y)[x] & 0xffffff)) return false;
    return true;
  };
  for (const char* stem : {"sb200", "dsb100", "zxp250", "qpfsq_1"}) {
    SCOPED_TRACE(stem);
    EXPECT_FALSE(same(*read(program + "/res/" + stem + ".bmp"), *read(program + "/res/white/" + stem + ".bmp")));
    EXPECT_TRUE(same(*read(program + "/res/_" + stem + ".bmp"), *read(program + "/res/white/_" + stem + ".bmp")));
  }
  // A beaker lying on its side is masked between its walls: the middle of
  // its inside may show contents.
  EXPECT_EQ(read(program + "/res/_dsb100.bmp")->Row(25)[32] & 0xffffff, 0u);
}

}  // namespace
}  // namespace reactsim::test

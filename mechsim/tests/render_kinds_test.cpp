// Pixels of small scenes built in the tables: one group per kind of drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/render_support.h"

namespace mechsim {

namespace {

constexpr TColor BG = RGB(0, 0, 0);
constexpr double PI = 3.14159265358979323846;

// The fixture puts world (0, 0) at pixel (200, 150) with 100 pixels to the metre and y upwards, so
// a world point (x, y) falls on (200 + 100x, 150 - 100y). For example (1, -1) is pixel (300, 250).
// The pixel numbers in the tests follow from this unless a test changes the scale or origin
// itself.
class Kinds : public ::testing::Test {
protected:
  void SetUp() override {
    w.origin_x = 200;
    w.origin_y = 150;
    w.metres_per_pixel = 0.01;
    s.r.clear_canvas(BG);
  }
  // The lookup's result is dereferenced unchecked, so the name must have a display entry at the
  // time of the call.
  SUB_STRUCT& entry(const AnsiString& name) { return *sub_struct_of(w, name); }
  // Must stay declared before w: members are initialised in declaration order, and w is bound to
  // the world that s holds.
  RenderWorld s;
  World& w = *s.w;
};

TEST_F(Kinds, DampingSpecksFollowTheDensityAndChangeEveryBuild) {
  demo::add_damping(w, -0.5, -0.25, 0.5, 0.25, 1, 1, 0);  // 100 x 50 pixels
  SUB_STRUCT& e = entry(w.z_names[0]);
  e.style1 = 0;
  e.style2 = 0;
  e.style3 = 1;
  e.colour3 = clWhite;
  struct Case {
    int size, dots;
  };
  for (const Case& k : {Case{20, 10}, Case{0, 0}}) {
    e.size = k.size;
    s.r.clear_canvas(BG);
    s.r.Draw_Z();
    const int lit = s.count(clWhite);
    // Each speck is 1 to 2 pixels each way; specks may overlap.
    EXPECT_LE(lit, 4 * k.dots);
    // With no dots the upper bound above already demands exactly 0 lit pixels; with dots at least
    // one full speck of 2 x 2 must show.
    if (k.dots) { EXPECT_GE(lit, 4); }
    // The region covers columns 150 to 250. The right-hand bound of count is exclusive, so columns
    // 0 to 149 and 251 to 399 are searched.
    EXPECT_EQ(s.count(clWhite, 0, 0, 150, 300) + s.count(clWhite, 251, 0, 400, 300), 0) << "outside the region";
  }
  // The loop ends with size 0, which draws no specks; two empty pictures would match and fail the
  // comparison below.
  e.size = 20;
  TBitmap first;
  s.r.clear_canvas(BG);
  s.r.Draw_Z();
  // A copy is needed because the second build overwrites the same canvas.
  first.Assign(&s.canvas);
  s.r.clear_canvas(BG);
  s.r.Draw_Z();
  EXPECT_FALSE(CompareBitmaps(first, s.canvas).match) << "two builds drew the same pattern";
}

TEST_F(Kinds, ChargeSignsAndCentreLetters) {
  demo::add_point_charge(w, -1, 0, 1e-6);
  demo::add_point_charge(w, 0, 0, 0);
  demo::add_point_charge(w, 1, 0, -2e-6);
  for (int k = 0; k < 3; ++k) {
    SUB_STRUCT& e = entry(w.e_names[k]);
    e.style1 = 0;
    e.style2 = 0;
    e.size = 10;
    e.colour3 = clRed;
  }
  s.r.Draw_E();
  // Horizontal bar on every charge; the vertical bar only on the positive.
  for (int cx : {100, 200, 300}) EXPECT_EQ(s.px(cx + 4, 150), clRed) << cx;
  // Five pixels above the centre only a vertical bar can be hit, which tells plus from minus; the
  // row-150 check passes for both signs.
  EXPECT_EQ(s.px(100, 145), clRed);
  EXPECT_EQ(s.px(200, 145), BG) << "a charge of 0 shows a minus";
  EXPECT_EQ(s.px(300, 145), BG);

  demo::add_gravitation_centre(w, 0, 1, 5);
  SUB_STRUCT& m = entry(w.m_names[0]);
  m.style1 = 0;
  m.style2 = 0;
  m.style3 = 2;
  m.size = 15;
  m.colour3 = clLime;
  s.r.Draw_M();
  // The centre at world (0, 1) is pixel (200, 50), so this window reaches 20 pixels to each side
  // of it.
  const int lit = s.count(clLime, 180, 30, 220, 70);
  EXPECT_GT(lit, 10) << "the letter m is drawn on the disc";
}

TEST_F(Kinds, MagneticMarksDotsCrossesAndTheDensestSettingEnds) {
  demo::add_uniform_b(w, -1, -0.5, 1, 0.5, 1, -0.5);  // rectangle, B < 0: crosses
  SUB_STRUCT& e = entry(w.ba_names[0]);
  e.style1 = 0;
  e.style2 = 1;
  e.colour2 = clWhite;
  e.size = 10;
  s.r.Draw_BA();
  // First mark at (left + 5, top + 10): a cross rises from there.
  EXPECT_EQ(s.px(105, 110), clWhite);
  // Four pixels right and four up from the mark's centre lies on a cross's diagonal but outside a
  // dot, so this pixel tells the two marks apart.
  EXPECT_EQ(s.px(109, 106), clWhite);
  w.ba_tab[0].strength = 0.5;
  s.r.clear_canvas(BG);
  s.r.Draw_BA();
  EXPECT_EQ(s.px(109, 106), BG) << "dots now";
  EXPECT_GT(s.count(clWhite, 100, 100, 125, 125), 0);
  // The densest slider position stores size 0: marks one pixel apart, and
  // the drawing returns.
  e.size = 0;
  s.r.clear_canvas(BG);
  s.r.Draw_BA();
  // The rectangle is 200 x 100 = 20000 pixels, so more than half of it has to be lit.
  EXPECT_GT(s.count(clWhite), 10000);
}

TEST_F(Kinds, ElectricFieldWithoutStrengthShowsOnlyItsBorder) {
  demo::add_uniform_e(w, -1, -0.5, 1, 0.5, 0, 0);
  SUB_STRUCT& e = entry(w.ea_names[0]);
  e.style1 = 1;
  e.style2 = 1;
  e.colour1 = clYellow;
  e.colour2 = clAqua;
  s.r.Draw_EA();
  EXPECT_EQ(s.px(150, 100), clYellow);
  EXPECT_EQ(s.count(clAqua), 0);
  w.ea_tab[0].strength = 100;
  // No clearing is needed first: the count of clAqua was just shown to be 0, so whatever is found
  // now comes from this drawing.
  s.r.Draw_EA();
  EXPECT_GT(s.count(clAqua), 100);
}

TEST_F(Kinds, SpringCoilsAndTheirEnds) {
  const int b = demo::add_body(w, 0, -1, 0, 0, 1, 0.05);
  demo::add_hanging_spring(w, 0, 0, 1, 10, b);
  SUB_STRUCT& e = entry(w.th_names[0]);
  e.style1 = 0;
  e.style2 = 1;
  e.colour2 = clWhite;
  e.style3 = 0;  // no coils: Q(0), Q(1), Q(2) around two axis points
  e.size = 5;
  // The object's pixel position is set by hand and agrees with its world position: (0, -1) gives
  // (200, 250). The spring therefore runs straight down from (200, 150), and half-way is row 200.
  w.s_obj_tab[b].sx = 200;
  w.s_obj_tab[b].sy = 250;
  s.r.Draw_TH(0);
  // A vertical spring zigzags sideways by size + 1 pixels.
  EXPECT_EQ(s.px(206, 200), clWhite) << "Q(0), half-way on one side";
  EXPECT_EQ(s.px(194, 200), clWhite) << "Q(1) on the other";
  // The last point of a line is not drawn, so Q(2) shows by its neighbour.
  EXPECT_EQ(s.px(206, 249), clWhite) << "Q(2) beside the object";
  // Midpoint of the line from the fixed end (200, 150) to Q(0) at (206, 200).
  EXPECT_EQ(s.px(203, 175), clWhite) << "the line from Q(0) to the fixed end";
  // Zooming in widens the coil of a hanging spring.
  w.view_zoom = 0.5;
  s.r.clear_canvas(BG);
  s.r.Draw_TH(0);
  // Size 5 divided by zoom 0.5 is 10, plus 1 makes 11 pixels sideways: column 211 instead of 206.
  EXPECT_EQ(s.px(211, 200), clWhite);
  // A damaged object index draws nothing.
  w.th_tab[0].obj_index = 77;
  s.r.clear_canvas(BG);
  s.r.Draw_TH(0);
  EXPECT_EQ(s.count(clWhite), 0);
}

TEST_F(Kinds, StringsBendAtNailsAndRopesAtPulleys) {
  const int b = demo::add_body(w, 1, -1, 0, 0, 1, 0.05);
  const int n = demo::add_nail(w, 1, 0);
  demo::add_hanging_string(w, 0, 0, b);
  SUB_STRUCT& e = entry(w.sh_names[0]);
  e.style1 = 0;
  e.style2 = 1;
  e.colour2 = clWhite;
  // The path entry holds an index into the nail table, and count says how many entries are wound;
  // both are needed for the string to bend.
  w.sh_path_tab[0].nail[0] = n;
  w.sh_path_tab[0].count = 1;
  w.s_obj_tab[b].sx = 300;
  w.s_obj_tab[b].sy = 250;
  s.r.Draw_SH(0);
  EXPECT_EQ(s.px(250, 150), clWhite) << "fixed end to the nail";
  EXPECT_EQ(s.px(300, 200), clWhite) << "nail to the object";
  // The midpoint of the direct line from (200, 150) to (300, 250). It is dark while the string
  // goes round the nail at (300, 150), and lit below once that entry is passed over.
  EXPECT_EQ(s.px(250, 200), BG) << "not straight across";
  // A wound entry outside the nail table is passed over.
  w.sh_path_tab[0].nail[0] = 1000;
  s.r.clear_canvas(BG);
  s.r.Draw_SH(0);
  EXPECT_EQ(s.px(250, 200), clWhite);
}

TEST_F(Kinds, RopesRunThroughThePulleyCentresInOrder) {
  const int a = demo::add_body(w, -1, -1, 0, 0, 1, 0.05);
  const int b = demo::add_body(w, 1, -1, 0, 0, 1, 0.05);
  // Braced initialisers are evaluated left to right, so the left pulley at pixel (100, 50) is
  // created first and the right one at (300, 50) second. Swapping them would send the rope
  // diagonally and leave (100, 150) dark.
  const int pulleys[2] = {demo::add_pulley(w, -1, 1), demo::add_pulley(w, 1, 1)};
  demo::add_connecting_rope(w, a, b, pulleys, 2);
  SUB_STRUCT& e = entry(w.e_sh_names[0]);
  e.style2 = 2;
  e.colour2 = clWhite;
  w.s_obj_tab[a].sx = 100;
  w.s_obj_tab[a].sy = 250;
  w.s_obj_tab[b].sx = 300;
  w.s_obj_tab[b].sy = 250;
  s.r.Draw_E_SH(0);
  EXPECT_EQ(s.px(100, 150), clWhite) << "up to the first pulley";
  EXPECT_EQ(s.px(200, 50), clWhite) << "across to the second";
  EXPECT_EQ(s.px(300, 150), clWhite) << "down to the other object";
  // Half-way between the two objects, where a rope joining them directly would pass.
  EXPECT_EQ(s.px(200, 250), BG);
  EXPECT_EQ(s.canvas.Canvas->Pen->Width, 1) << "the pen's width is put back";
}

TEST_F(Kinds, NailWithoutDisplayEntryIsSkippedSilently) {
  demo::add_nail(w, 0, 0);
  entry(w.ding_zi_tab[0].name).colour2 = clWhite;
  entry(w.ding_zi_tab[0].name).style2 = 1;
  entry(w.ding_zi_tab[0].name).size = 10;
  s.r.Draw_ding_zi();
  EXPECT_EQ(s.px(200, 150), clWhite);
  // Renaming breaks the link from the nail to its display entry, so entry() must not be called
  // with this name afterwards.
  w.ding_zi_tab[0].name = "gone";
  s.r.clear_canvas(BG);
  s.r.Draw_ding_zi();
  EXPECT_EQ(s.count(clWhite), 0);
}

TEST_F(Kinds, ArcTracksRunCounterClockwise) {
  demo::add_arc_track(w, 0, 0, 0, PI / 2, 1, 0, 0);
  SUB_STRUCT& e = entry(w.ct_names[0]);
  e.style1 = 1;
  e.colour1 = clWhite;
  s.r.Draw_CT();
  const double d = 100 / std::sqrt(2.0);
  // Searches 5 x 5 pixels around the point, since rounding can move the arc by a pixel or so.
  auto lit_near = [&](double x, double y) {
    return s.count(clWhite, int(x) - 2, int(y) - 2, int(x) + 3, int(y) + 3) > 0;
  };
  EXPECT_TRUE(lit_near(200 + d, 150 - d)) << "upper right quarter";
  EXPECT_FALSE(lit_near(200 - d, 150 + d));
  w.ct_tab[0].start_angle = PI / 2;
  // Counter-clockwise from 90 degrees to 0 sweeps 270 degrees: it passes 225 degrees, at about
  // (129, 221), and misses 45 degrees.
  w.ct_tab[0].end_angle = 0;
  s.r.clear_canvas(BG);
  s.r.Draw_CT();
  EXPECT_FALSE(lit_near(200 + d, 150 - d));
  EXPECT_TRUE(lit_near(200 - d, 150 + d)) << "three quarters through the left and the bottom";
}

TEST_F(Kinds, VectorsAreCappedAndStartWherePausedObjectsStand) {
  const int b = demo::add_body(w, 0, 0, 1000, 0, 1, 0.05);
  S_OBJ& o = w.s_obj_tab[b];
  w.vector_settings.v_color = clWhite;
  o.vector_show[VS_V] = 1;
  w.metres_per_pixel = 1;
  w.origin_x = 10;
  // The capped arrow ends near column 10 + 1200 = 1210, which needs a wider canvas than the other
  // tests use.
  s.canvas.SetSize(1400, 300);
  s.r.clear_canvas(BG);
  s.r.Draw_obj_v(0);
  EXPECT_EQ(s.px(1209, 150), clWhite) << "1200 pixels, not 5000";
  EXPECT_EQ(s.px(1212, 150), BG);
  // Paused after a run: the arrow starts at the present position.
  o.x = 100;
  o.vx = 10;  // 50 pixels
  w.sim_time = 1;
  // A time above 0 together with run state 0 is what makes this a paused run. The arrow then spans
  // columns 110 to 160 instead of starting from column 10.
  w.run_state = 0;
  s.r.clear_canvas(BG);
  s.r.Draw_obj_v(0);
  EXPECT_EQ(s.px(150, 150), clWhite);
  EXPECT_EQ(s.px(60, 150), BG);
  // A plate shows no force arrows.
  w.use_gravity = 1;
  w.vector_settings.gravity_color = clYellow;
  o.vector_show[VS_GRAVITY] = 1;
  s.r.clear_canvas(BG);
  s.r.Draw_obj_v(0);
  // Shows that the gravity arrow is drawn for an ordinary object, so that its absence below is due
  // to the plate alone.
  EXPECT_GT(s.count(clYellow), 20);
  o.sub_kind = SK_PLATE;
  s.r.clear_canvas(BG);
  s.r.Draw_obj_v(0);
  EXPECT_EQ(s.count(clYellow), 0);
}

TEST_F(Kinds, MeasurementLabelsUseTheSignificantDigits) {
  DU_LIANG& d = w.du_liang_tab[0];
  d.kind = 1;
  d.label_x = 10;
  d.label_y = 10;
  d.colour = clWhite;
  struct Case {
    int digits;
    double value;
    const char* text;
  };
  // Leading zeros do not count as significant digits, and -2 digits give the same text as 2 would.
  for (const Case& k : {Case{3, 12.345, "12.3"}, Case{3, 0.0012345, "0.00123"}, Case{-2, 12.345, "12"}}) {
    w.data_digits = k.digits;
    d.value = k.value;
    s.r.clear_canvas(BG);
    s.r.Draw_du_liang(0);
    // The text is checked through the width the drawing stores for the label.
    EXPECT_EQ(d.label_w, s.canvas.Canvas->TextWidth(k.text)) << k.text;
    EXPECT_GT(s.count(clWhite), 5);
  }
  d.kind = -1;
  s.r.clear_canvas(BG);
  s.r.Draw_du_liang(0);
  EXPECT_EQ(s.count(clWhite), 0);
}

TEST_F(Kinds, MultiLineNotesStepByTheFontHeight) {
  ZHU_SHI_S& z = w.zhu_shi_s_tab[0];
  z.in_use = 1;
  z.left = 20;
  z.top = 100;
  z.font_height = -12;
  z.font_colour = clWhite;
  for (int j = 0; j < 6; ++j) z.lines.push_back("|");
  s.r.Draw_zhu_shi_s();
  // Lines at 100, 113, 126, 139, 152, 166: each bar starts on its row.
  int prev = -1;
  std::vector<int> tops;
  for (int y = 95; y < 190; ++y) {
    const bool lit = s.count(clWhite, 15, y, 40, y + 1) > 0;
    // prev starts at -1, so a lit first row also counts as the start of a bar.
    if (lit && prev != 1) tops.push_back(y);
    prev = lit;
  }
  ASSERT_GE(tops.size(), 1u);
  // The bars of 12-pixel text with a 13-pixel step run together; the block
  // spans from the first line to the end of the sixth.
  int last = 0;
  for (int y = 95; y < 200; ++y)
    if (s.count(clWhite, 15, y, 40, y + 1) > 0) last = y;
  EXPECT_NEAR(tops.front(), 100, 3);
  EXPECT_NEAR(last, 166 + 12, 4);
}

TEST_F(Kinds, CurveObjectsAreCentredOnTheirPosition) {
  FUN_GRAPH& g = w.fun_graph_tab[0];
  g.in_use = 1;
  g.centre_x = 100;
  g.centre_y = 100;
  TBitmap& bmp = *w.fun_graph_bitmaps[0];
  bmp.SetSize(40, 20);
  bmp.Canvas->Brush->Color = clRed;
  bmp.Canvas->FillRect(TRect{0, 0, 40, 20});
  s.r.Draw_fun_graph();
  EXPECT_EQ(s.count(clRed), 800);
  // Both counts being 800 = 40 x 20 means that no red pixel lies outside the window centred on
  // (100, 100).
  EXPECT_EQ(s.count(clRed, 80, 90, 120, 110), 800);
  g.back_transparent = 1;
  g.back_colour = clRed;
  s.r.clear_canvas(BG);
  s.r.Draw_fun_graph();
  // The whole bitmap has the see-through colour, so nothing of it may remain.
  EXPECT_EQ(s.count(clRed), 0);
}

TEST_F(Kinds, FieldLinesLeaveAChargeAtTheDensitysAngles) {
  demo::add_point_charge(w, 0, 0, 1e-6);
  entry(w.e_names[0]).size = 10;
  w.field_line_settings.field_line_color = clWhite;
  w.field_line_settings.field_line_width = 0;
  w.field_line_drawing = 1;
  w.cur_tool = 5;
  s.r.Auto_Draw_dianlixian(8);
  EXPECT_EQ(w.cur_tool, 0);
  for (int j = 1; j <= 8; ++j) {
    const double th = 2 * PI / 8 * j;
    // The start pixel is cut towards zero, so a line runs a few degrees off
    // its angle far out.
    for (double r : {30.0, 90.0}) {
      // The tolerance grows with the distance: 1 pixel each way at radius 30, 6 at radius 90. For
      // j = 1 and radius 30 the window is centred on (221, 128).
      const int x = int(200 + r * std::cos(th)), y = int(150 - r * std::sin(th)), d = r < 50 ? 1 : 6;
      EXPECT_GT(s.count(clWhite, x - d, y - d, x + d + 1, y + d + 1), 0) << j << " at " << r;
    }
  }
  // The window lies about 47 pixels from the charge at roughly 23 degrees, midway between two
  // neighbouring lines.
  EXPECT_EQ(s.count(clWhite, 200 + 40, 150 - 22, 200 + 46, 150 - 14), 0) << "nothing between 0 and 45 degrees";
  EXPECT_EQ(s.canvas.Canvas->Pen->Width, 1);
}

TEST_F(Kinds, EquipotentialBandsKeepClearOfChargesAndFollowTheOpacity) {
  demo::add_point_charge(w, -0.5, 0, 1e-6);
  demo::add_point_charge(w, 0.5, 0, -1e-6);
  // A background with three different channels cannot be mistaken for one of the grey levels
  // counted below.
  s.r.clear_canvas(RGB(10, 20, 30));
  TBitmap before;
  before.Assign(&s.canvas);
  w.equipotential_settings = EQUIPOTENTIAL_SETTINGS{1, clWhite, 16, 0, 0, 0};
  s.r.Draw_deng_shi_mian();
  EXPECT_TRUE(CompareBitmaps(before, s.canvas).match) << "opacity 0 changes nothing";
  w.equipotential_settings.equipot_opacity = 20;
  s.r.Draw_deng_shi_mian();
  EXPECT_FALSE(CompareBitmaps(before, s.canvas).match);
  EXPECT_EQ(s.px(150, 150), RGB(10, 20, 30)) << "at a charge";
  EXPECT_EQ(s.px(150 + 19, 150), RGB(10, 20, 30)) << "within 20 pixels";
  // Coloured pixels are grey levels of the white band colour.
  int grey = 0, other = 0;
  for (int y = 0; y < 300; y += 3)
    for (int x = 0; x < 400; x += 3) {
      const TColor c = s.px(x, y);
      if (c == RGB(10, 20, 30)) continue;
      ((c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF) ? grey : other)++;
    }
  EXPECT_GT(grey, 100);
  EXPECT_EQ(other, 0);
  // The first charge at 0 switches the drawing off.
  w.e_tab[0].charge = 0;
  s.r.clear_canvas(RGB(10, 20, 30));
  // The second charge is still -1e-6, so the first one alone decides; the copy in before still
  // equals the cleared background.
  s.r.Draw_deng_shi_mian();
  EXPECT_TRUE(CompareBitmaps(before, s.canvas).match);
}

}  // namespace

}  // namespace mechsim

// The circuit renderer: needles and readings, number forms, the reactions
// of lamps, fuses and diodes, the part pictures and the layers of the repaint.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "circsim/engine/view.h"
#include "circsim/render/renderer.h"
#include "circsim/tests/circuit_fixture.h"
#include "platform/testing/sound.h"
#include "platform/vcl/sysutils.h"

namespace circsim::testing {
namespace {

// Finds the picture folder wherever the tests run from: by LAB_TEST_DATA, else by climbing from
// the executable, else under the current folder.
std::filesystem::path res_dir() {
  namespace fs = std::filesystem;
  // Three levels up from the variable's path: /a/b/c/d leads to /a/circsim/res.
  if (const char* data = std::getenv("LAB_TEST_DATA"))
    return fs::path(data).parent_path().parent_path().parent_path() / "circsim" / "res";
  // The error_code form does not throw. If the link cannot be read the path is empty, the loop is
  // skipped and the current folder is used.
  std::error_code ec;
  for (fs::path p = fs::read_symlink("/proc/self/exe", ec).parent_path(); !p.empty() && p != p.root_path();
       p = p.parent_path())
    if (fs::exists(p / "circsim" / "res" / "warning.bmp")) return p / "circsim" / "res";
  return fs::current_path() / "circsim" / "res";
}

// Adds real pictures, a renderer and a 400 x 300 canvas to the circuit fixture, so that repaint(w)
// leaves pixels a test can read back.
class RenderTest : public CircuitTest {
protected:
  CircuitRenderer renderer;
  TBitmap canvas{400, 300};

  void SetUp() override {
    CircuitTest::SetUp();
    const AnsiString res(res_dir().string());
    w.editor.exe_dir = res;
    load_part_pictures(w, res);
    load_bulb_pictures(w, res);
    // The world is given pointers to the fixture's own members, which live as long as the test
    // does.
    w.ports.renderer = &renderer;
    w.editor.canvas = canvas.Canvas;
  }
  // A part placed as the editor leaves it: terminals from its type, picture built.
  int placed(int type, int x, int y, double r = 1, double emf = 0) {
    const int k = add_part(type, r, emf);
    part(k).x = x;
    part(k).y = y;
    // The order counts: terminals are first put where the type has them and then turned to the
    // part's orientation. Both calls work through the world, whereas the picture is built for slot
    // k alone.
    set_two_obj_terminals(w);
    rotate_two_obj_terminals(w);
    make_fact_two_obj_pic(w, k);
    return k;
  }
  // Whether any canvas pixel of the rectangle differs from white.
  bool inked(const TRect& r) const {
    // The rectangle is clipped to the canvas, so a part that hangs over the edge can be checked
    // too. Right and bottom are exclusive.
    for (int y = std::max(0, r.Top); y < std::min(canvas.Height(), r.Bottom); ++y)
      for (int x = std::max(0, r.Left); x < std::min(canvas.Width(), r.Right); ++x)
        if ((canvas.Row(y)[x] & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
  }
  // Compares colours without the top byte of the pixel. Pictures of different size are unequal,
  // not an error.
  static bool same_pixels(const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if ((a.Row(y)[x] & 0xFFFFFF) != (b.Row(y)[x] & 0xFFFFFF)) return false;
    return true;
  }
};

// The dual-range scales run from 143.664 degrees at zero to 36.336 at full deflection, with the
// middle at 90: 1.5 V on the 3 V range stands upright. Readings beyond the scale stop at 30 or
// 150.
TEST_F(RenderTest, NeedlesStandWhereTheScalesPutThem) {
  const int v = add_meter(w.fact_3_15vbiao_tab);
  const int a = add_meter(w.fact_06_3abiao_tab);
  const int g = add_part(T_GALVANOMETER, 95);
  const int u = add_part(T_MILLIAMMETER, 100);
  struct Case {
    const char* what;
    std::function<void()> set;
    int type, slot;
    double angle;
  } cases[] = {
      {"1.5 V across r1", [&] { w.fact_3_15vbiao_tab[v].v_link = 1.5; }, T_DUAL_VOLTMETER, v, 90},
      {"10 V stops right", [&] { w.fact_3_15vbiao_tab[v].v_link = 10; }, T_DUAL_VOLTMETER, v, 30},
      {"-0.5 V stops left", [&] { w.fact_3_15vbiao_tab[v].v_link = -0.5; }, T_DUAL_VOLTMETER, v, 150},
      {"NaN rests at zero", [&] { w.fact_3_15vbiao_tab[v].v_link = NAN; }, T_DUAL_VOLTMETER, v, 143.664},
      {"3 A into the 3 A terminal",
       [&] {
         // The current follows from the voltage across r1: 0.075 V / 0.025 ohm = 3 A, full
         // deflection. The case after this one leaves v_r2 alone and sets r1 to 0, a division that
         // has to end at zero on the scale.
         w.fact_06_3abiao_tab[a].r1 = 0.025;
         w.fact_06_3abiao_tab[a].v_r2 = 3 * 0.025;
       },
       T_DUAL_AMMETER, a, 36.336},
      {"r1 0 rests at zero", [&] { w.fact_06_3abiao_tab[a].r1 = 0; }, T_DUAL_AMMETER, a, 143.664},
      {"galvanometer -150 uA",
       [&] {
         part(g).p2 = 1;
         part(g).i = -150e-6;
       },
       T_GALVANOMETER, g, 62.418},
      {"microammeter dial 3 idle",
       [&] {
         part(u).p2 = 3;
         part(u).i = 0;
       },
       T_MILLIAMMETER, u, 150},
      {"microammeter dial 1, 150 uA into b",
       [&] {
         part(u).p2 = 1;
         part(u).i = -0.00015;
       },
       T_MILLIAMMETER, u, 91.08},
  };
  for (const Case& c : cases) {
    // Set just before reading, since several cases share one meter.
    c.set();
    EXPECT_NEAR(meter_angle(w, c.type, c.slot), c.angle, 1e-9) << c.what;
  }
}

TEST_F(RenderTest, TheGalvanometersRedNeedleTurnsWithItsCurrent) {
  const int g = placed(T_GALVANOMETER, 200, 150, 95);
  part(g).state = 1;
  part(g).p2 = 1;
  // The needle's pixels: red ones at 20 to 55 units from the pivot (199, 166)
  // along the angle, none along the mirrored one.
  auto red_along = [&](double degrees) {
    int red = 0;
    const double t = degrees * 3.14159265358979323846 / 180;
    // That makes 36 steps along the needle. The y term is subtracted because canvas rows count
    // downwards.
    for (int d = 20; d <= 55; ++d) {
      const int x = static_cast<int>(199 + d * std::cos(t)), y = static_cast<int>(166 - d * std::sin(t));
      // A red pixel one column to either side also counts, as the drawn line and this one may
      // round differently. The break counts a step once at most.
      for (int dx = -1; dx <= 1; ++dx)
        if (canvas.Canvas->Pixel(x + dx, y) == clRed) {
          ++red;
          break;
        }
    }
    return red;
  };
  struct Case {
    // The needle moves 27.582 degrees to either side of 90 for 150 uA, and 1 A pins it at the stop
    // of 30.
    double i, angle;
  } cases[] = {{-150e-6, 62.418}, {150e-6, 117.582}, {0, 90}, {-1, 30}};
  for (const Case& c : cases) {
    part(g).i = c.i;
    w.display_mode = 0;
    repaint(w);
    // Two of the 36 steps may miss.
    EXPECT_GE(red_along(c.angle), 34) << c.i;
    // At 90 degrees the mirrored line is the needle itself, so that case is left out. Elsewhere a
    // few stray red pixels are tolerated.
    if (c.angle != 90) { EXPECT_LE(red_along(180 - c.angle), 4) << c.i; }
    // The symbol form has no needle.
    w.display_mode = 1;
    make_fact_two_obj_pic(w, g);
    repaint(w);
    EXPECT_EQ(red_along(c.angle), 0) << c.i;
    make_fact_two_obj_pic(w, g);
  }
}

// The digits are significant ones, not decimals. The exponent form appears when the integer part
// needs more digits than allowed, as 1234 does with 3, or when rounding makes it so: 9999.9 with 4
// becomes 1E4. Small values switch too: 0.00025 is written out, 0.00005 is not.
TEST_F(RenderTest, NumberFormsAndPlaceholders) {
  struct Case {
    double v;
    int digits;
    const char* text;
  } forms[] = {{-0.5, 4, "-0.5"},     {0.00025, 4, "0.00025"}, {0.00005, 4, "5E-5"},   {1234, 3, "1.23E3"},
               {1.23456, 4, "1.235"}, {9999.9, 4, "1E4"},      {0.000001, 15, "1E-6"}, {2.449, 3, "2.45"}};
  for (const Case& c : forms) EXPECT_EQ(general_number(c.v, c.digits).str(), c.text) << c.v;

  auto var = [&](const char* name, const char* value) {
    bl_record& r = w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.count++)];
    r.name = name;
    r.value = value;
  };
  var("r1.u", "3.14159");
  var("tiny", "1e-11");
  var("word", "abc");
  // A variable is shown with four significant digits.
  EXPECT_EQ(str_bl_to_str(w, "U={r1.u} V").str(), "U=3.142 V");
  // So small a value counts as nothing and is shown as 0, not as 1E-11.
  EXPECT_EQ(str_bl_to_str(w, "{tiny}").str(), "0");
  EXPECT_EQ(str_bl_to_str(w, "{word}!").str(), "abc!");  // not a number: as it stands
  // One unknown name leaves the whole text unreplaced, including the variable that does exist.
  EXPECT_EQ(str_bl_to_str(w, "{r1.u} {nobody}").str(), "{r1.u} {nobody}");
  EXPECT_EQ(str_bl_to_str(w, "open { brace").str(), "open { brace");
  // Text before the brace may be long; nothing is cut off at 1500 characters.
  std::string long_line(1500, 'x');
  EXPECT_EQ(str_bl_to_str(w, AnsiString(long_line + "{r1.u}")).str(), long_line + "3.142");
}

TEST_F(RenderTest, LampPicturesFollowThePowerAndTheLampBurnsAboveItsRating) {
  const int k = placed(T_LAMP, 100, 100);
  FACT_TWO_OBJ& lamp = part(k);
  lamp.p2 = 1;  // 1 W
  lamp.p3 = 5;  // picture 5 at rated power
  lamp.p1 = 1.5;
  // The picture follows the size of the power, so the last case, with both signs reversed, looks
  // like the first. Rated power gives p3 itself, no power gives 1, and 2.5 times the rating stops
  // at 10.
  struct Case {
    double volts, amps;
    int picture;
  } cases[] = {{1, 1, 5}, {1, 0.3, 1}, {1, 2.5, 10}, {0, 0, 1}, {-1, -1, 5}};
  for (const Case& c : cases) {
    lamp.va = 0, lamp.vb = c.volts, lamp.i = c.amps;
    EXPECT_EQ(lamp_picture_number(lamp), c.picture) << c.amps;
  }
  // Burning out must not depend on which way the parts are drawn. Both flags are reset so that the
  // second mode has to prove it again.
  for (int mode : {0, 1}) {
    w.display_mode = mode;
    lamp.broken = 0;
    w.need_solve = 0;
    lamp.i = 1.5;
    repaint(w);
    EXPECT_EQ(lamp.broken, 0) << mode;
    // The limit p1 is compared with the size of the current, and exactly 1.5 still holds. A burnt
    // lamp changes the circuit, hence the request to solve, and has picture 11 whatever its power.
    lamp.i = -1.5000001;
    repaint(w);
    EXPECT_EQ(lamp.broken, 1) << mode;
    EXPECT_EQ(w.need_solve, 1) << mode;
    EXPECT_EQ(lamp_picture_number(lamp), 11);
  }
}

TEST_F(RenderTest, AFuseBlowsOnceWithOneSound) {
  seam::SoundRecorder sounds;
  const int k = placed(T_FUSE, 100, 100);
  part(k).p1 = 1;
  // A current equal to the rating does not blow the fuse.
  part(k).i = 1;
  repaint(w);
  EXPECT_EQ(part(k).broken, 0);
  part(k).i = 2;
  repaint(w);
  // The current is still 2 here, so the second repaint finds the overload again; the broken flag
  // has to keep it from playing the sound twice.
  repaint(w);
  EXPECT_EQ(part(k).broken, 1);
  EXPECT_EQ(w.need_solve, 1);
  int played = 0;
  for (const auto& r : sounds.Requests())
    if (r.file.str().find("Rupturing.wav") != std::string::npos) ++played;
  EXPECT_EQ(played, 1);
  // Without the sound file the fuse still blows, in silence.
  w.editor.exe_dir = "/nonexistent-folder";
  const int f2 = placed(T_FUSE, 200, 100);
  part(f2).p1 = 1;
  part(f2).i = 5;
  repaint(w);
  EXPECT_EQ(part(f2).broken, 1);
  // Still the one request from the first fuse: a sound file that is not there is not even asked
  // for.
  EXPECT_EQ(sounds.Requests().size(), std::size_t(1));
}

TEST_F(RenderTest, DiodesSwitchWithinTheRepaintThatFindsThem) {
  // For a diode, broken means that it blocks. It is a state the repaint sets from the current, not
  // damage.
  const int d = placed(T_DIODE, 100, 100, 1);
  part(d).i = 0;
  repaint(w);
  EXPECT_EQ(part(d).broken, 0);  // zero current conducts
  // There is no tolerance: even this tiny reverse current makes it block.
  part(d).i = -1e-12;
  repaint(w);
  EXPECT_EQ(part(d).broken, 1);  // blocks, and the circuit was solved again
  // A changed current is the sign that the repaint solved the circuit after the switch.
  EXPECT_NE(part(d).i, -1e-12);

  // Source, diode and lamp in a loop: reversed, the lamp is dark in the repaint.
  std::unique_ptr<World> fresh = std::make_unique<World>();
  // Empties the part and wire tables but keeps the pictures and the canvas of the fixture.
  w.fact_two_obj_tab = fresh->fact_two_obj_tab;
  w.dianxian_tab = fresh->dianxian_tab;
  const int cell = placed(T_SUPPLY, 50, 50, 0.1, -3);  // reversed
  const int diode = placed(T_DIODE, 150, 50, 1);
  const int lamp = placed(T_LAMP, 250, 50);
  // A high limit keeps the lamp from burning out, which would also make it dark.
  part(lamp).p1 = 100;
  chain(cell, diode);
  chain(diode, lamp);
  chain(lamp, cell);
  solve();
  // The diode still counts as conducting in this solve, so the reversed source drives current
  // backwards through it. Without that the repaint would have nothing to correct.
  ASSERT_LT(part(diode).i, 0);
  repaint(w);
  EXPECT_EQ(part(diode).broken, 1);
  EXPECT_LT(std::fabs(part(lamp).i), 1e-6);
  EXPECT_EQ(lamp_picture_number(part(lamp)), 1);
}

TEST_F(RenderTest, TwoDiodesThatFlipEachSolveEndTheRepaint) {
  // Two diodes facing each other in a loop with a source: whichever
  // conducts, the other blocks; the states settle within one switch each.
  const int cell = placed(T_SUPPLY, 50, 50, 0.1, 3);
  const int d1 = placed(T_DIODE, 150, 50, 1);
  const int d2 = placed(T_DIODE, 250, 50, 1);
  chain(cell, d1);
  // Joining term_b to term_b is what turns the diodes against each other; chain would have put
  // them in the same direction.
  add_wire(part(d1).term_b, part(d2).term_b);
  add_wire(part(d2).term_a, part(cell).term_a);
  solve();
  repaint(w);
  // No current can pass two diodes facing each other: one of them blocks.
  EXPECT_TRUE(part(d1).broken == 1 || part(d2).broken == 1);
  // The settled state has to survive another repaint.
  repaint(w);
  EXPECT_TRUE(part(d1).broken == 1 || part(d2).broken == 1);
}

TEST_F(RenderTest, ZoomBmpRefusesScalesAndCopiesItsEdges) {
  TBitmap src(10, 300), dst(3, 3);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 10; ++x) src.Row(y)[x] = 0xFF000000u | std::uint32_t(x * 20) | (std::uint32_t(y % 256) << 8);
  // A return of 1 means refused. The target must then stay as it was, which the width of 3
  // confirms.
  EXPECT_EQ(zoom_bmp(src, dst, 0.1f), 1);
  EXPECT_EQ(zoom_bmp(src, dst, 4.5f), 1);
  EXPECT_EQ(dst.Width(), 3);
  EXPECT_EQ(zoom_bmp(src, dst, 4.0f), 0);
  EXPECT_EQ(dst.Height(), 1200);
  EXPECT_EQ(dst.Width(), 40);
  // The last target pixel comes from the last source pixel, so scaling neither drops the edge nor
  // reads beyond it.
  EXPECT_EQ(dst.Row(1199)[39] & 0xFFFFFF, src.Row(299)[9] & 0xFFFFFF);
  EXPECT_EQ(dst.Row(0)[39] & 0xFFFFFF, src.Row(0)[9] & 0xFFFFFF);
  // Height 300 was accepted at the largest scale above; 301 is refused even at scale 1.
  TBitmap tall(5, 301);
  EXPECT_EQ(zoom_bmp(tall, dst, 1.0f), 1);
}

TEST_F(RenderTest, LampsStayVisibleWhereZoomBmpRefuses) {
  w.editor.view_zoom = 4.3;
  // This lamp is placed before the symbol mode is switched on, so its picture has to be built
  // again below. The other is placed afterwards and needs no second build.
  const int sig = placed(T_SIGNAL_LAMP, 20, 20);
  w.display_mode = 1;
  const int lamp = placed(T_LAMP, 60, 20);
  make_fact_two_obj_pic(w, sig);
  repaint(w);
  const View v(w.editor);
  auto area = [&](int k) {
    // extent is a half size, measured from the centre of the part. View turns circuit units into
    // canvas pixels at the current zoom.
    const Pair e = part(k).extent[0];
    return TRect{v.X(part(k).x - e.x), v.Y(part(k).y - e.y), v.X(part(k).x + e.x), v.Y(part(k).y + e.y)};
  };
  EXPECT_TRUE(inked(area(lamp)));
  EXPECT_TRUE(inked(area(sig)));
}

TEST_F(RenderTest, ALitSignalLampOfAnUnknownColourIsRed) {
  const int k = placed(T_SIGNAL_LAMP, 100, 100);
  part(k).p2 = 0.01;
  // No colour has the number 9, and the lit picture must then be the red one, obj_bmp[33].
  part(k).p3 = 9;
  part(k).i = 0.5;
  repaint(w);
  EXPECT_TRUE(same_pixels(*w.two_obj_bmp[static_cast<std::size_t>(k)].get(), *w.obj_bmp[33].get()));
}

TEST_F(RenderTest, ABlackBoxHidesALampItsLabelsAndAWire) {
  const int k = placed(T_LAMP, 100, 100);
  part(k).show_label = 1;
  // Lamp, label and wire, including its bend at (100, 150), all lie inside the box from 20 to 180.
  const int wire = add_wire(part(k).term_a, part(k).term_b);
  w.dianxian_tab[static_cast<std::size_t>(wire)].color = clBlack;
  w.dianxian_tab[static_cast<std::size_t>(wire)].count = 1;
  w.dianxian_tab[static_cast<std::size_t>(wire)].pts[0] = {100, 150};
  HEIHEZI& box = w.heihezi_tab[0];
  box.in_use = 1;
  box.x = 20, box.y = 20, box.w = 160, box.h = 160;
  box.color = TColor(0x00336699);
  repaint(w);
  // Checks the inside and leaves out the outline. A single differing pixel means that something
  // was drawn after the box.
  for (int y = 21; y < 179; ++y)
    for (int x = 21; x < 179; ++x) ASSERT_EQ(PixelToColor(canvas.Row(y)[x] & 0xFFFFFF), box.color) << x << "," << y;
}

TEST_F(RenderTest, OnlyUserWiresShowAndACurvedWireOfOnePointIsABezierThroughItTwice) {
  const int a = placed(T_RESISTOR, 50, 50);
  const int b = placed(T_RESISTOR, 300, 250);
  const int hidden2 = add_wire(part(a).term_b, part(b).term_a, WIRE_INTERNAL);
  const int hidden3 = add_wire(part(a).term_a, part(b).term_b, WIRE_GROUND);
  // Both wires get a visible colour, so they would show in the picture if their kind did not hide
  // them.
  w.dianxian_tab[static_cast<std::size_t>(hidden2)].color = clBlack;
  w.dianxian_tab[static_cast<std::size_t>(hidden3)].color = clBlack;
  TBitmap parts_only(400, 300);
  repaint(w);
  // This copy holds the parts without wires and becomes the base for the expected picture.
  parts_only.Assign(&canvas);
  w.dianxian_tab[static_cast<std::size_t>(hidden2)].kind = WIRE_CURVED;
  DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(hidden2)];
  d.count = 1;
  d.pts[0] = {200, 60};
  repaint(w);
  // The same curve drawn directly over the parts.
  const View v(w.editor);
  const TPoint pa = v.P(part(a).x + part(a).pin_b[0].x, part(a).y + part(a).pin_b[0].y);
  const TPoint pb = v.P(part(b).x + part(b).pin_a[0].x, part(b).y + part(b).pin_a[0].y);
  // A cubic Bezier needs two control points; with one bend stored, it serves as both.
  const TPoint bez[4] = {pa, v.P(200, 60), v.P(200, 60), pb};
  TCanvas& c = *parts_only.Canvas;
  c.Pen->Color = clBlack;
  c.Pen->Width = 2;
  c.Pen->Mode = pmCopy;
  c.Pen->Style = psSolid;
  c.PolyBezier(bez, 4);
  c.Pen->Width = 6;
  c.Pen->Color = TColor(0x0032B4B4);
  // A line of no length with a pen 6 wide leaves the dot that marks the bend.
  c.MoveTo(bez[1].x, bez[1].y);
  c.LineTo(bez[1].x, bez[1].y);
  EXPECT_TRUE(same_pixels(canvas, parts_only));
}

TEST_F(RenderTest, SymbolsAndBackRebuildEveryPicture) {
  const int k = placed(T_RESISTOR, 100, 100);
  part(k).state = 3;
  make_fact_two_obj_pic(w, k);
  TBitmap turned;
  turned.Assign(w.obj_bmp[2].get());
  // The expected picture is made by hand: the resistor's stock picture turned to state 3.
  turn_picture(turned, 3);
  EXPECT_TRUE(same_pixels(*w.two_obj_bmp[static_cast<std::size_t>(k)].get(), turned));
  // The button toggles the display mode and must rebuild the stored pictures both ways, as no
  // repaint or explicit build follows here.
  SpeedButton7Click(w);
  EXPECT_EQ(w.display_mode, 1);
  EXPECT_FALSE(same_pixels(*w.two_obj_bmp[static_cast<std::size_t>(k)].get(), turned));
  SpeedButton7Click(w);
  EXPECT_TRUE(same_pixels(*w.two_obj_bmp[static_cast<std::size_t>(k)].get(), turned));
}

TEST_F(RenderTest, QuarterTurnsMoveWholePixels) {
  TBitmap p(30, 80);
  p.Canvas->Brush->Color = clWhite;
  p.Canvas->FillRect(TRect{0, 0, 30, 80});
  for (int x = 0; x < 30; ++x) p.Row(0)[x] = ColorToPixel(clRed);  // the top row red
  // One blue corner makes the picture unsymmetrical, so a mirror image cannot pass for a turn.
  p.Row(79)[29] = ColorToPixel(clBlue);
  TBitmap q;
  q.Assign(&p);
  turn_picture(q, 3);
  ASSERT_EQ(q.Width(), 80);
  ASSERT_EQ(q.Height(), 30);
  // The top row has become the left column, which makes 3 a counterclockwise quarter turn.
  for (int y = 0; y < 30; ++y) EXPECT_EQ(q.Row(y)[0] & 0xFFFFFF, ColorToPixel(clRed) & 0xFFFFFF) << y;
  // 7 undoes 3, and 5 applied twice restores the picture; no pixel may be lost on the way.
  turn_picture(q, 7);
  EXPECT_TRUE(same_pixels(p, q));
  for (int n = 0; n < 2; ++n) turn_picture(q, 5);
  EXPECT_TRUE(same_pixels(p, q));
  turn_picture(q, 2);  // not an orientation: unchanged
  EXPECT_TRUE(same_pixels(p, q));
}

// A dual meter's state names its picture (1 and 2); any other state from a
// document draws the meter without one, its needle and terminals still there.
TEST_F(RenderTest, ADualMeterOfAnUnknownStateDrawsWithoutAPicture) {
  for (int state : {3, -7, 2000000000}) {
    const int v = add_meter(w.fact_3_15vbiao_tab);
    FACT_3_15VBIAO& m = w.fact_3_15vbiao_tab[static_cast<std::size_t>(v)];
    m.state = state;
    m.x = 150;
    m.y = 150;
    // The canvas is wiped so that ink from the previous state does not count.
    canvas.Canvas->Brush->Color = clWhite;
    canvas.Canvas->FillRect(TRect{0, 0, 400, 300});
    repaint(w);
    EXPECT_TRUE(inked(TRect{90, 96, 210, 204})) << state;
    w.fact_3_15vbiao_tab[static_cast<std::size_t>(v)].state = 0;
  }
}

TEST_F(RenderTest, AMissingPictureDrawsThePartAsItsSymbol) {
  // Loading from a folder that does not exist must not throw. The part still gets a picture of its
  // own, drawn as a symbol.
  load_part_pictures(w, "/nonexistent-folder");
  const int k = placed(T_RESISTOR, 100, 100);
  const TBitmap& pic = *w.two_obj_bmp[static_cast<std::size_t>(k)].get();
  ASSERT_FALSE(pic.Empty());
  repaint(w);
  EXPECT_TRUE(inked(TRect{70, 90, 130, 110}));
}

}  // namespace
}  // namespace circsim::testing

#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/circsim_render_input.h"

namespace circsim::testing {
namespace {

// Feeds the stored fuzz inputs through the renderer once. There is nothing to compare; an input
// fails by crashing or throwing.
TEST(RenderSeeds, ReplayThroughTheRepaint) {
  const auto dir = res_dir().parent_path().parent_path() / "fuzz" / "corpus" / "circsim_render";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // Binary mode keeps the bytes exactly as stored.
    std::ifstream f(entry.path(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    fuzz_render_one_input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++seeds;
  }
  // An almost empty folder would otherwise pass without testing anything.
  EXPECT_GE(seeds, 8);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The wide-text writer leaves the canvas as it found it, and writes only as
// many characters as it is told.
TEST(WideText, KeepsTheCanvasSettingsAndWritesItsCount) {
  // Draws on a small canvas whose font, brush and background mode all differ from what the call
  // asks for, then checks that each has come back. The bitmap is returned for comparison.
  auto picture = [](const char16_t* text, int count) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(60, 30);
    TCanvas& c = *b->Canvas;
    c.Brush->Color = clWhite;
    c.FillRect(TRect{0, 0, 60, 30});
    c.Font->Name = "DejaVu Sans";
    c.Font->Height = -11;
    c.Font->Color = clRed;
    c.Brush->Color = clLime;
    c.SetBkMode(OPAQUE);
    text_out_w(c, 2, 2, text, count, 20, 700, clBlack, TRANSPARENT, clBlack, "Arial");
    EXPECT_EQ(c.Font->Name, "DejaVu Sans");
    EXPECT_EQ(c.Font->Height, -11);
    EXPECT_EQ(c.Font->Color, clRed);
    EXPECT_FALSE(c.Font->Style.Contains(fsBold));
    EXPECT_EQ(c.Brush->Color, clLime);
    EXPECT_EQ(c.BkMode(), OPAQUE);
    return b;
  };
  auto same = [](const TBitmap& a, const TBitmap& b) {
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 60; ++x)
        if (a.Canvas->Pixels[x][y] != b.Canvas->Pixels[x][y]) return false;
    return true;
  };
  const auto first = picture(u"\u03bcA", 1), mu = picture(u"\u03bc", 1), both = picture(u"\u03bcA", 2);
  EXPECT_TRUE(same(*first, *mu));
  // Proves that the second letter would have been visible; without it the comparison above could
  // hold for a writer that ignores the count.
  EXPECT_FALSE(same(*first, *both));
  // Written transparent: the white under the letter stays white, none of the
  // canvas's own green shows.
  bool green = false, black = false;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) {
      const TColor p = both->Canvas->Pixels[x][y];
      green = green || p == clLime;
      black = black || p == clBlack;
    }
  EXPECT_FALSE(green);
  EXPECT_TRUE(black);
}

}  // namespace
}  // namespace circsim::testing

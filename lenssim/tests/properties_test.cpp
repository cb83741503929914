// Property rows in and out, and the faults mended in reading them back.
#include "lenssim/objects/lenses.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"

namespace lenssim {
namespace {

using testing::Bench;

// Runs the property rows without a window: a part's ShowProperties fills the list that grid()
// returns, SetValue plays the user's typing, and ApplyProperties reads the rows back into the
// part. A refusal shows as a false result and, where checked, one message in the bench.
// Coordinates in the rows are axis units, measured from the origin (20, 300) with Y upwards, while
// the parts keep screen points. ShowProperties has to come before any edit, since it makes the
// rows.
PropertyList& grid(Bench& b) { return b.world.PropertiesForm().ShowProperTiesList; }

TEST(Properties, RowsComeInDisplayOrderWithTheirEditors) {
  Bench b;
  auto& m = b.make<FlatMirror>();
  // In axis units the first point is (120 - 20, 300 - 200) = (100, 100), and the line rises 100
  // over 100, hence the 45 in the last row.
  m.Points = {FloatPoint{120, 200}, {220, 100}};
  m.ShowProperties();
  auto& g = grid(b);
  ASSERT_EQ(g.RowCount(), 6);
  EXPECT_EQ(g.Row(0).Key, AnsiString("X1"));
  EXPECT_EQ(g.Row(0).Value, AnsiString("100"));
  EXPECT_EQ(g.Row(1).Value, AnsiString("100"));
  EXPECT_EQ(g.Row(4).Props.Style, EditStyle::Ellipsis);
  EXPECT_TRUE(g.Row(5).Props.ReadOnly);
  EXPECT_EQ(g.Row(5).Value, AnsiString("45"));
  EXPECT_EQ(b.world.PropertiesForm().Caption, Translate(94, "平面镜属性"));
}

TEST(Properties, OkWithoutEditsKeepsValuesThatWereShownCut) {
  Bench b;
  auto& lens = b.make<IdealMagnifier>();
  lens.BeginCreate(300, 100);
  lens.EndCreate(300, 300);
  // Decimals are cut from the six characters (a seven-digit whole number is
  // shown whole).
  lens.FocalLength = 12345.678f;
  lens.ShowProperties();
  EXPECT_EQ(grid(b).Value(Translate(139, "焦距")), AnsiString("12345."));
  // If the shown text were read back, the focal length would become 12345; a cell nobody edited
  // must leave the stored value alone.
  EXPECT_TRUE(lens.ApplyProperties());
  EXPECT_EQ(lens.FocalLength, 12345.678f);
  grid(b).SetValue(Translate(139, "焦距"), "80");
  EXPECT_TRUE(lens.ApplyProperties());
  EXPECT_EQ(lens.FocalLength, 80);
}

TEST(Properties, ABadCoordinateNamesItsRowAndKeepsTheFormOpen) {
  Bench b;
  auto& m = b.make<FlatMirror>();
  m.Points = {FloatPoint{120, 200}, {220, 100}};
  m.ShowProperties();
  grid(b).SetValue("X1", "abc");
  EXPECT_FALSE(m.ApplyProperties());
  ASSERT_EQ(b.messages.shown.size(), 1u);
  EXPECT_EQ(b.messages.shown[0], Translate(71, "x1,不是有用的整数,请输入一个整数."));
  // The refused cell is still written: 0 + 20 replaces the old 120, so a false result does not
  // mean the part is unchanged.
  EXPECT_EQ(m.Points[0].X, 20);  // counts as 0 in axis units
  EXPECT_EQ(m.Points[1].X, 220);
}

TEST(Properties, ANonIntegerColourIsRefusedWithoutAnError) {
  Bench b;
  auto& lamp = b.make<LampHouse>();
  lamp.ShowProperties();
  grid(b).SetValue(Translate(58, "颜色"), "red");
  // Starts as true so that the check below can pass only on a false that ApplyProperties returned.
  bool ok = true;
  EXPECT_NO_THROW(ok = lamp.ApplyProperties());
  EXPECT_FALSE(ok);
  EXPECT_EQ(lamp.LineColor, 255);
  EXPECT_EQ(b.messages.shown.size(), 1u);
}

TEST(Properties, IndexFactorMustBeAboveZero) {
  const AnsiString no_number = Translate(90, "折射率倍,不是有用的数值型,请输入一个数值型");
  const AnsiString out_of_range = "折射率倍应大于0,请重新输入.";
  const struct {
    const char* bad;
    AnsiString message;
  } cases[] = {{"0", out_of_range}, {"-1", out_of_range}, {"x", no_number}};
  for (const auto& c : cases) {
    // A new bench for each case starts the message list empty, so the count of 1 belongs to this
    // case.
    Bench b;
    auto& lamp = b.make<LampHouse>();
    lamp.ShowProperties();
    grid(b).SetValue(Translate(88, "折射率倍"), c.bad);
    EXPECT_FALSE(lamp.ApplyProperties()) << c.bad;
    EXPECT_EQ(lamp.RayTemplate.IndexFactor, 1.0f);
    ASSERT_EQ(b.messages.shown.size(), 1u);
    EXPECT_EQ(b.messages.shown[0], c.message) << c.bad;
  }
}

TEST(Properties, RayCountOutsideOneToTenIsRefusedAndTheCellRestored) {
  Bench b;
  auto& lamp = b.make<LampHouse>();
  lamp.RayCount = 3;
  lamp.ShowProperties();
  const AnsiString key = Translate(81, "平行光线的条数");
  grid(b).SetValue(key, "11");
  EXPECT_FALSE(lamp.ApplyProperties());
  EXPECT_EQ(lamp.RayCount, 3);
  // Unlike a bad coordinate, a count out of range changes nothing in the part and its cell goes
  // back to the stored 3.
  EXPECT_EQ(grid(b).Value(key), AnsiString("3"));
  // 10 is the highest count accepted.
  grid(b).SetValue(key, "10");
  EXPECT_TRUE(lamp.ApplyProperties());
  EXPECT_EQ(lamp.RayCount, 10);
}

TEST(Properties, AConcaveLensSweepOfHalfACircleIsRefusedBeforeAnyRowApplies) {
  Bench b;
  auto& lens = b.make<Concave>();
  lens.BeginCreate(200, 200);
  lens.DragCreate(300, 200);
  // The drag of 100 pixels straight to the right gives radius 100 and start angle 0, the values
  // that must survive below.
  lens.EndCreate(300, 200);
  const auto before = lens.Corners;
  lens.ShowProperties();
  grid(b).SetValue(Translate(128, "角度1"), "10");
  // 190 - 10 is exactly 180, which is already refused.
  grid(b).SetValue(Translate(130, "角度2"), "190");
  // A good value by itself; it must stay unapplied because the angles are checked before any row
  // is written.
  grid(b).SetValue(Translate(126, "半径"), "50");
  EXPECT_FALSE(lens.ApplyProperties());
  ASSERT_EQ(b.messages.shown.size(), 1u);
  EXPECT_EQ(b.messages.shown[0], Translate(148, "两角度的差不能大于180,请入正确的角度1和角度2"));
  EXPECT_EQ(lens.Radius, 100);
  EXPECT_EQ(lens.StartAngle, 0);
  EXPECT_EQ(lens.Corners, before);
}

TEST(Properties, PrismIndexBelowOneIsRefused) {
  Bench b;
  auto& p = b.make<ThreePrism>();
  p.ShowProperties();
  // 1.3f is stored as slightly less than 1.3, and its text is cut to six characters, not rounded.
  EXPECT_EQ(grid(b).Value(Translate(114, "折射率")), AnsiString("1.2999"));
  grid(b).SetValue(Translate(114, "折射率"), "0.99");
  EXPECT_FALSE(p.ApplyProperties());
  EXPECT_EQ(p.Index, 1.3f);
  // Exactly 1 is the lowest index accepted.
  grid(b).SetValue(Translate(114, "折射率"), "1");
  EXPECT_TRUE(p.ApplyProperties());
  EXPECT_EQ(p.Index, 1.0f);
}

TEST(Properties, PageDialogAppliesToTheWholeScene) {
  Bench b;
  auto& axes = b.make<ReferenceFrame>();
  auto& m = b.make<FlatMirror>();
  b.world.Page.ShowProperties(b.world);
  auto& g = grid(b);
  ASSERT_EQ(g.RowCount(), 10);
  EXPECT_EQ(g.Row(0).Key, Translate(110, "法线的颜色"));
  // White is stored darkened to 200 in each channel, whereas the pale yellow set at the end is
  // kept as given.
  g.SetValue(Translate(108, "周围环境颜色"), IntToStr(0xFFFFFF));
  g.SetValue(Translate(105, "所有工具线的宽度"), "3");
  // Blanks around the answer are ignored.
  g.SetValue(Translate(102, "是否显示坐标轴"), " 是 ");
  g.SetValue(Translate(103, "是否使用高质图画(不推荐)"), "是");
  EXPECT_TRUE(b.world.Page.ApplyProperties(b.world));
  EXPECT_EQ(b.world.Page.EnvironmentColor, 0xC8C8C8);
  EXPECT_EQ(b.world.ToolLineWidth, 3);
  // The width reaches parts already in the scene as well as the world's setting.
  EXPECT_EQ(m.LineWidth, 3);
  EXPECT_TRUE(axes.Visible);
  // One row switches three flags of the world and the page's own number.
  EXPECT_TRUE(b.world.HighQualityDrawing && b.world.LensGroupHighQuality && b.world.ImageGroupHighQuality);
  EXPECT_EQ(b.world.Page.HighQuality, 1);
  g.SetValue(Translate(108, "周围环境颜色"), IntToStr(RGB(255, 255, 200)));
  EXPECT_TRUE(b.world.Page.ApplyProperties(b.world));
  EXPECT_EQ(b.world.Page.EnvironmentColor, RGB(255, 255, 200));
}

TEST(Properties, AxesOriginMovesEveryAxisCoordinate) {
  Bench b;
  auto& axes = b.make<ReferenceFrame>();
  axes.ShowProperties();
  grid(b).SetValue(Translate(98, "坐标轴原点X"), "40");
  grid(b).SetValue(Translate(97, "坐标轴原点Y"), "200");
  EXPECT_TRUE(axes.ApplyProperties());
  EXPECT_EQ(b.world.AxisOrigin, (TPoint{40, 200}));
  // The new origin gives 200 - 320 = -120; the old one would have given -20.
  EXPECT_EQ(ScreenToAxis(b.world, 320, 2), -120);
  EXPECT_EQ(ScreenToAxis(b.world, 320, 3), -1);
}

}  // namespace
}  // namespace lenssim

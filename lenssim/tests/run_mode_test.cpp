// Run mode as a teacher uses it: an experiment built with the parts box's
// tools, traced on the drawing image while it is changed with the mouse and
// in the property editor, enlarged with 放大; opening a lesson ends the run.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/objects/lenses.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

using RunMode = LensWindowTest;

// Whether a pixel of the ray colour lies on the drawing image within two
// pixels of (x, y).
bool RayNear(TLensdeskNetworkFrm* f, int x, int y) {
  TCanvas* c = f->SceneCanvas();
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (c->Pixel(x + dx, y + dy) == clRed) return true;
  return false;
}

// Every other pixel of the drawing image's picture, every other row.
std::vector<TColor> Picture(TLensdeskNetworkFrm* f) {
  const TBitmap* b = f->DrawUintWorkAroundImage->Picture->Bitmap;
  TCanvas* c = f->SceneCanvas();
  std::vector<TColor> p;
  for (int y = 0; y < b->Height(); y += 2)
    for (int x = 0; x < b->Width(); x += 2) p.push_back(c->Pixel(x, y));
  return p;
}

// A beam to the right along y = 300 meets a mirror at 45 degrees at x = 400
// and leaves it straight up. Run draws the reflected ray and Stop takes it
// away; a drag of the mirror in run mode moves the ray with every step.
TEST_F(RunMode, TheReflectedRayFollowsTheMirrorDraggedWhileRunning) {
  tool("平行光源")->Click();
  drag(150, 300, 250, 300);
  place_mirror(450, 250, 350, 350);
  const std::vector<TColor> still = Picture(f);
  EXPECT_FALSE(RayNear(f, 400, 150));

  seam::ChooseMenuItem(f->RunItem);
  EXPECT_TRUE(RayNear(f, 300, 300));   // the beam on its way
  EXPECT_TRUE(RayNear(f, 400, 150));   // reflected upwards
  EXPECT_FALSE(RayNear(f, 500, 300));  // nothing passes the mirror
  seam::ChooseMenuItem(f->StopItem);
  EXPECT_EQ(Picture(f), still);

  seam::ChooseMenuItem(f->RunItem);
  // Pressed on the mirror away from where the beam meets it, dragged right.
  seam::MousePress(image(), 420, 280);
  seam::MouseMove(image(), 470, 280, ssLeft);
  EXPECT_TRUE(RayNear(f, 450, 150));
  EXPECT_FALSE(RayNear(f, 400, 150));
  seam::MouseMove(image(), 520, 280, ssLeft);
  EXPECT_TRUE(RayNear(f, 500, 150));
  EXPECT_FALSE(RayNear(f, 450, 150));
  seam::MouseRelease(image(), 520, 280);
  EXPECT_TRUE(RayNear(f, 500, 150));
  seam::ChooseMenuItem(f->StopItem);
  EXPECT_FALSE(RayNear(f, 500, 150));
}

// 是否显示角度 chosen in the page's properties while running writes the
// angles of incidence (white) and reflection (yellow) beside the hit.
TEST_F(RunMode, AnglesChosenForThePageAreWrittenAtTheHit) {
  tool("平行光源")->Click();
  drag(150, 300, 250, 300);
  place_mirror(450, 250, 350, 350);
  seam::MouseClick(image(), 900, 650);  // nothing selected: the page's rows
  seam::ChooseMenuItem(f->RunItem);
  auto count = [this](TColor colour) {
    int n = 0;
    for (int y = 240; y < 360; ++y)
      for (int x = 340; x < 460; ++x) n += f->SceneCanvas()->Pixel(x, y) == colour;
    return n;
  };
  const int white = count(clWhite), yellow = count(clYellow);
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否显示角度"), "是"));
    f->properties().OkButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_TRUE(f->editor->RunMode);
  EXPECT_GT(count(clWhite), white + 10);
  EXPECT_GT(count(clYellow), yellow + 10);
}

// The page's rows for the trace chosen while running: the normal and the
// backward extension of the reflected ray in the colours picked in the
// colour dialog, a wider beam, and with 否 neither line is drawn.
TEST_F(RunMode, ThePagesNormalsExtensionsAndRayWidthShowInTheTrace) {
  tool("平行光源")->Click();
  drag(150, 300, 250, 300);
  place_mirror(450, 250, 350, 350);
  seam::MouseClick(image(), 700, 700);  // nothing selected: the page's rows
  seam::ChooseMenuItem(f->RunItem);
  auto count = [this](TColor colour) {
    int n = 0;
    const TBitmap* b = f->DrawUintWorkAroundImage->Picture->Bitmap;
    for (int y = 0; y < b->Height(); ++y)
      for (int x = 0; x < b->Width(); ++x) n += f->SceneCanvas()->Pixel(x, y) == colour;
    return n;
  };
  auto beam = [this] {
    int n = 0;
    for (int y = 290; y <= 310; ++y) n += f->SceneCanvas()->Pixel(300, y) == clRed;
    return n;
  };
  const TColor normals = RGB(0, 255, 0), extensions = RGB(0, 128, 255);
  ASSERT_EQ(count(normals) + count(extensions), 0);
  const int thin = beam();
  auto choose = [&](const AnsiString& draw) {
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      seam::DialogResponder dialogs;
      dialogs.Color(normals).Color(extensions);
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("法线的颜色")));
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("反向延长线的颜色")));
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否画法线"), draw));
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否画反向延长线"), draw));
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("发出光线的宽度"), "3"));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  };
  choose("是");
  EXPECT_TRUE(f->editor->RunMode);
  EXPECT_GT(count(normals), 10);
  EXPECT_GT(count(extensions), 10);
  EXPECT_GT(beam(), thin);
  choose("否");
  EXPECT_EQ(count(normals), 0);
  EXPECT_EQ(count(extensions), 0);
  EXPECT_TRUE(RayNear(f, 400, 150));  // the reflected ray itself stays
}

// A beam 50 pixels above the axis of an ideal convex lens crosses the axis
// in the focal point. A focal length typed into the lens's properties while
// running moves the crossing at once; opening a lesson ends the run.
TEST_F(RunMode, AFocalLengthTypedWhileRunningIsTracedAndOpenEndsTheRun) {
  const AnsiString lesson = TempFolder() + "lenssim_run_mode.exo";
  DeleteFile(lesson);
  tool("平行光源")->Click();
  drag(150, 250, 250, 250);
  tool("理想凸透镜")->Click();
  drag(500, 200, 500, 400);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(lesson);
    seam::ChooseMenuItem(f->FileSaveAs);
  }
  ASSERT_TRUE(FileExists(lesson));

  seam::ChooseMenuItem(f->RunItem);
  EXPECT_TRUE(RayNear(f, 600, 300));  // the default focal length of 100
  EXPECT_FALSE(RayNear(f, 700, 300));
  {
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(g->TypeValue(g->FindRow("焦距"), "200"));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(RayNear(f, 700, 300));
  EXPECT_FALSE(RayNear(f, 600, 300));

  {
    seam::DialogResponder dialogs;
    dialogs.FileName(lesson);
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->FileOpen);
  }
  EXPECT_EQ(f->world->Page.FileName, lesson);
  EXPECT_TRUE(f->RunItem->Enabled);
  EXPECT_TRUE(f->runbtn->Enabled);
  EXPECT_FALSE(f->StopItem->Enabled);
  EXPECT_FALSE(f->stopbtn->Enabled);
  EXPECT_FALSE(RayNear(f, 600, 300));
  EXPECT_FALSE(RayNear(f, 700, 300));
  // Run again: the lens as saved, with its focal length of 100.
  seam::ChooseMenuItem(f->RunItem);
  EXPECT_TRUE(RayNear(f, 600, 300));
  DeleteFile(lesson);
}

// Run on the new page shows the environment alone (the hidden axes are not
// drawn); a point source placed with a click of its tool then sends its
// three rays.
TEST_F(RunMode, AnEmptyPageRunsBlankAndAClickedPointSourceSendsItsRays) {
  const std::vector<TColor> before = Picture(f);
  seam::ChooseMenuItem(f->RunItem);
  const std::vector<TColor> run = Picture(f);
  EXPECT_EQ(std::count(run.begin(), run.end(), TColor(f->world->Page.EnvironmentColor)), std::ptrdiff_t(run.size()));
  seam::ChooseMenuItem(f->StopItem);
  EXPECT_EQ(Picture(f), before);

  tool("点光源")->Click();
  const int entries = f->editor->UndoCount();
  seam::MouseClick(image(), 300, 200);
  ASSERT_EQ(scene_count(), 2);
  DrawObjectUnit* source = f->world->SceneList.Tail()->Object;
  EXPECT_EQ(source->TypeName, AnsiString("PointLampHouse"));
  ASSERT_EQ(f->editor->selection.size(), 1u);
  EXPECT_EQ(f->editor->selection[0], source);
  EXPECT_EQ(f->editor->UndoCount(), entries + 1);
  EXPECT_FALSE(f->editor->ToolArmed());
  EXPECT_FALSE(RayNear(f, 600, 200));
  seam::ChooseMenuItem(f->RunItem);
  EXPECT_TRUE(RayNear(f, 600, 200));  // the middle ray, straight on
  EXPECT_TRUE(RayNear(f, 400, 200));
}

// Each part placed with its tool across a beam along y = 300 takes the
// beam out of its straight way when Run traces it: refracted, reflected or
// guided elsewhere. With no part there the beam runs straight on.
TEST_F(RunMode, EachPartPlacedWithItsToolTurnsTheBeam) {
  using Path = std::vector<TPoint>;
  const struct {
    const char* hint;  // nullptr: the beam alone
    Path path;         // press, moves, release
    bool straight_on;
  } rows[] = {
      {nullptr, {}, true},
      {"三角介质", {{450, 200}, {500, 300}, {550, 400}}, false},
      {"真实凸透镜", {{300, 350}, {350, 350}, {400, 350}}, false},  // centre, then where the arc starts
      {"真实凹透镜", {{300, 350}, {350, 350}, {400, 350}}, false},
      {"凹面镜", {{500, 330}, {550, 415}, {600, 503}}, false},
      {"凸面镜", {{700, 350}, {675, 306}, {650, 263}}, false},
      {"光导纤维", {{300, 300}, {350, 300}, {400, 310}, {450, 330}, {500, 360}, {550, 400}, {560, 410}}, false},
      {"不规则物体", {{420, 240}, {480, 240}, {480, 360}, {380, 360}, {380, 360}}, false},
      {"理想凹透镜", {{500, 150}, {500, 300}, {500, 420}}, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(int(&r - rows));  // the row (the hints are GBK)
    new_page();
    tool("平行光源")->Click();
    drag(100, 300, 200, 300);
    if (r.hint) {
      tool(r.hint)->Click();
      seam::MousePress(image(), r.path.front().x, r.path.front().y);
      for (std::size_t i = 1; i < r.path.size(); ++i) seam::MouseMove(image(), r.path[i].x, r.path[i].y, ssLeft);
      seam::MouseRelease(image(), r.path.back().x, r.path.back().y);
      ASSERT_EQ(scene_count(), 3);
    }
    seam::ChooseMenuItem(f->RunItem);
    EXPECT_TRUE(RayNear(f, 250, 300));  // the beam on its way
    EXPECT_EQ(RayNear(f, 780, 300), r.straight_on);
  }
}

// 放大 while running enlarges the bench about the axis origin and traces it
// again: an ideal lens grows by a tenth but keeps its focal length, so the
// beam still meets the axis 100 pixels behind the lens's new centre.
TEST_F(RunMode, AnEnlargedIdealLensKeepsItsFocalLength) {
  tool("平行光源")->Click();
  drag(150, 250, 250, 250);
  tool("理想凸透镜")->Click();
  drag(500, 200, 500, 400);
  auto* lens = dynamic_cast<IdealLens*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(lens, nullptr);
  const TPoint origin = f->world->AxisOrigin;
  seam::ChooseMenuItem(f->RunItem);
  ASSERT_TRUE(RayNear(f, 600, 300));
  f->SpeedButton5->Click();  // 放大
  const FloatPoint centre = MidPoint(lens->LensPoints[0], lens->LensPoints[1]);
  EXPECT_NEAR(PointDistance(lens->LensPoints[0], lens->LensPoints[1]), 220, 0.01);
  EXPECT_NEAR(centre.X, origin.x + (500 - origin.x) * 1.1f, 0.01);
  EXPECT_NEAR(PointDistance(centre, lens->LensPoints[2]), 100, 0.01);
  EXPECT_TRUE(RayNear(f, int(centre.X) + 100, int(centre.Y)));
  EXPECT_FALSE(RayNear(f, int(centre.X) + 110, int(centre.Y)));
}

// A focal length of 0 or 1 typed into an ideal lens's properties: a beam 50
// pixels above the lens's centre is bent through the focal point at the
// centre by the convex lens, so it runs down the lens and past the centre,
// and spread away from it by the concave one, so it runs up and off the
// lens's end; a beam through the centre goes straight on. (The backward
// extensions, red as the rays, are switched off on the page.)
TEST_F(RunMode, AnIdealLensOfFocalLengthZeroBendsTheBeamThroughItsCentre) {
  const struct {
    const char* hint;
    const char* focal;
    int beam_y;
    bool below, above, straight_on;
  } rows[] = {
      {"理想凸透镜", "0", 250, true, false, false}, {"理想凸透镜", "1", 250, true, false, false},
      {"理想凹透镜", "0", 250, false, true, false}, {"理想凹透镜", "1", 250, false, true, false},
      {"理想凸透镜", "0", 300, false, false, true}, {"理想凹透镜", "0", 300, false, false, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(int(&r - rows));  // the row (the hints are GBK)
    new_page();
    {
      seam::ModalDriver driver([&](TForm&) {
        TValueListEditor* g = f->properties().Grid();
        EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否画反向延长线"), "否"));
        f->properties().OkButton()->Click();
      });
      seam::ChooseMenuItem(f->EditProperties);  // nothing selected: the page
    }
    tool("平行光源")->Click();
    drag(150, r.beam_y, 250, r.beam_y);
    tool(r.hint)->Click();
    drag(500, 200, 500, 400);
    {
      seam::ModalDriver driver([&](TForm&) {
        TValueListEditor* g = f->properties().Grid();
        EXPECT_TRUE(g->TypeValue(g->FindRow("焦距"), r.focal));
        f->properties().OkButton()->Click();
      });
      seam::ChooseMenuItem(f->EditProperties);
    }
    ASSERT_TRUE(messages().empty());
    seam::ChooseMenuItem(f->RunItem);
    EXPECT_TRUE(RayNear(f, 300, r.beam_y));  // the beam on its way
    EXPECT_EQ(RayNear(f, 501, 360), r.below);
    EXPECT_EQ(RayNear(f, 501, 150), r.above);
    EXPECT_EQ(RayNear(f, 700, 300), r.straight_on);
  }
}

// A block with no inside — a rectangle or triangle dragged flat, or a
// rectangle given the height 0 — is no glass: a beam crossing it goes straight
// on instead of being bent into it for good. A block of some height shifts
// the beam sideways.
TEST_F(RunMode, AFlatBlockLetsTheBeamThroughUnbent) {
  const struct {
    const char* hint;
    TPoint from, to;
    const char* height;  // typed into the rows, or nullptr
    bool straight_on;
  } rows[] = {
      {"方形介质", {200, 300}, {600, 300}, nullptr, true},
      {"三角介质", {350, 300}, {550, 300}, nullptr, true},
      {"方形介质", {200, 300}, {600, 400}, "0", true},
      {"方形介质", {200, 250}, {600, 350}, nullptr, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(int(&r - rows));  // the row (the hints are GBK)
    new_page();
    tool(r.hint)->Click();
    drag(r.from.x, r.from.y, r.to.x, r.to.y);
    ASSERT_EQ(scene_count(), 2);
    if (r.height) {
      seam::ModalDriver driver([&](TForm&) {
        TValueListEditor* g = f->properties().Grid();
        EXPECT_TRUE(g->TypeValue(g->FindRow("高度"), r.height));
        f->properties().OkButton()->Click();
      });
      seam::ChooseMenuItem(f->EditProperties);
      ASSERT_TRUE(messages().empty());
    }
    tool("平行光源")->Click();
    drag(300, 500, 320, 420);  // up and to the right, 1 across for 4 up
    seam::ChooseMenuItem(f->RunItem);
    EXPECT_TRUE(RayNear(f, 325, 400));  // the beam on its way
    EXPECT_EQ(RayNear(f, 400, 100), r.straight_on);
  }
}

// A fibre's diameter typed as -10 guides a beam sent into its end just as 10
// does (the walls change sides, the glass stays between them). A beam
// crossing a thin fibre leaves it nearly as it came, and with the diameter 0
// (no glass at all) too, instead of being bent into it for good.
TEST_F(RunMode, AFibreOfNegativeDiameterGuidesAndOneOfNoneIsCrossedStraight) {
  auto lesson = [&](const char* diameter, TPoint from, TPoint to) {
    new_page();
    tool("光导纤维")->Click();
    seam::MousePress(image(), 300, 400);
    for (int x = 350; x <= 800; x += 50) seam::MouseMove(image(), x, 400, ssLeft);
    seam::MouseRelease(image(), 800, 400);
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(g->TypeValue(g->FindRow("光导纤维直径"), diameter));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_TRUE(messages().empty());
    tool("平行光源")->Click();
    drag(from.x, from.y, to.x, to.y);
    seam::ChooseMenuItem(f->RunItem);
    return Picture(f);
  };
  const TPoint into_end[] = {{200, 403}, {250, 402}};
  const std::vector<TColor> guided = lesson("10", into_end[0], into_end[1]);
  EXPECT_TRUE(RayNear(f, 700, 398));  // still inside near the far end
  EXPECT_EQ(lesson("-10", into_end[0], into_end[1]), guided);

  const TPoint across[] = {{500, 600}, {510, 560}};  // 1 across for 4 up
  for (const char* diameter : {"10", "0"}) {
    SCOPED_TRACE(diameter);
    lesson(diameter, across[0], across[1]);
    EXPECT_TRUE(RayNear(f, 600, 200));  // out the far wall nearly as it came
  }
}

// The size of the smallest box round the pixels of one colour within a box:
// how wide and high a text written in that colour stands.
TPoint TextSize(TLensdeskNetworkFrm* f, TColor colour, TRect box) {
  int left = box.Right, top = box.Bottom, right = box.Left, bottom = box.Top;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x)
      if (f->SceneCanvas()->Pixel(x, y) == colour)
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  return {right - left + 1, bottom - top + 1};
}

// A beam at 45 degrees into a glass block of index 1.5 (typed into its rows)
// leaves it at 45 degrees again: the angle written where it comes in (white)
// and the one where it goes out (yellow) read alike, though the traced exit
// direction is off by a few ten-thousandths of a degree (45.0006 was written
// as 45.0 beside the 45 it came in at).
TEST_F(RunMode, ABeamLeavesAGlassBlockAtTheAngleItCameInAt) {
  tool("方形介质")->Click();
  drag(300, 100, 500, 600);
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    EXPECT_TRUE(g->TypeValue(g->FindRow("折射率"), "1.5"));
    f->properties().OkButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  tool("平行光源")->Click();
  drag(150, 400, 200, 350);  // up and to the right at 45 degrees, in at (300, 250)
  seam::MouseClick(image(), 900, 650);
  seam::ModalDriver page([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否显示角度"), "是"));
    f->properties().OkButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  seam::ChooseMenuItem(f->RunItem);
  ASSERT_TRUE(messages().empty());
  EXPECT_TRUE(RayNear(f, 400, 197));  // refracted to 28.1 degrees inside
  const TPoint in = TextSize(f, clWhite, {180, 150, 300, 350});
  const TPoint out = TextSize(f, clYellow, {501, 20, 660, 260});
  EXPECT_GT(in.x, 8);
  EXPECT_EQ(in, out) << in.x << " x " << in.y << " in, " << out.x << " x " << out.y << " out";
}

}  // namespace
}  // namespace lenssim

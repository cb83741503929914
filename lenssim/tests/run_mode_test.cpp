// Run mode as a teacher uses it: an experiment built with the parts box's
// tools, traced on the drawing image while it is changed with the mouse.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"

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

std::vector<TColor> Picture(TLensdeskNetworkFrm* f) {
  TCanvas* c = f->SceneCanvas();
  std::vector<TColor> p;
  for (int y = 0; y < 600; y += 2)
    for (int x = 0; x < 900; x += 2) p.push_back(c->Pixel(x, y));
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
  EXPECT_TRUE(RayNear(f, 300, 300));  // the beam on its way
  EXPECT_TRUE(RayNear(f, 400, 150));  // reflected upwards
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

}  // namespace
}  // namespace lenssim

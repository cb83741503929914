// Parts taken past the edge of the drawing image: dragged there whole and let
// go outside it, or pasted after a click near its edge. Each keeps a piece on
// the image, so that a rectangle over the whole image takes hold of it again,
// and the point the pointer held stays where a click takes it; one 撤消 takes
// the step back whole.
#include <string>

#include <gtest/gtest.h>

#include "lenssim/documents/optics_document.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

class PageEdges : public LensWindowTest {
protected:
  // A mirror, a convex lens and a caption, all three selected with a band.
  void place_three_parts() {
    place_mirror(200, 150, 260, 250);
    tool("真实凸透镜")->Click();
    drag(320, 150, 350, 250);
    tool("注释")->Click();
    drag(420, 180, 520, 230);
    drag(150, 100, 560, 300);
    ASSERT_EQ(f->editor->selection.size(), 3u);
  }
  // How many parts a band over the whole drawing image selects.
  std::size_t reachable() {
    drag(0, 0, image()->Width - 1, image()->Height - 1);
    return f->editor->selection.size();
  }
};

TEST_F(PageEdges, PartsDraggedOutOfTheImageKeepAPieceOnIt) {
  struct Case {
    const char* where;
    int x, y;  // the release, in the image's coordinates
  };
  const int w = image()->Width, h = image()->Height;
  const Case cases[] = {{"over the parts box", -60, 200},
                        {"over the tool bar", 230, -80},
                        {"past the right edge", w + 300, 200},
                        {"below the status bar", 230, h + 300},
                        {"past the corner", w + 500, h + 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    new_page();
    place_three_parts();
    const std::string placed = DocumentContent(*f->world);
    // Taken by the mirror and let go outside the image.
    seam::MousePress(image(), 230, 200);
    seam::MouseMove(image(), (230 + c.x) / 2, (200 + c.y) / 2, ssLeft);
    seam::MouseMove(image(), c.x, c.y, ssLeft);
    seam::MouseRelease(image(), c.x, c.y);
    const std::string dragged = DocumentContent(*f->world);
    EXPECT_NE(dragged, placed);
    EXPECT_EQ(reachable(), 3u);
    seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
    EXPECT_EQ(DocumentContent(*f->world), placed);
  }
  // A lone part let go over the parts box is not lost either, and stays so
  // in the document.
  new_page();
  place_mirror(200, 150, 260, 250);
  seam::MousePress(image(), 230, 200);
  seam::MouseMove(image(), -200, 200, ssLeft);
  seam::MouseRelease(image(), -200, 200);
  // The point of it the pointer held stays 10 pixels inside the image, where
  // a click takes the mirror again.
  seam::MouseClick(image(), image()->Width / 2, image()->Height / 2);
  ASSERT_TRUE(f->editor->selection.empty());
  seam::MouseClick(image(), 10, 200);
  EXPECT_EQ(f->editor->selection.size(), 1u);
  save_as_and_open_again(TempFolder() + "lenssim_page_edges.exo");
  EXPECT_EQ(reachable(), 1u);
}

// The end of a mirror's or a lens's arc swings the whole arc about its
// centre: let go past the edge, it stops where the part keeps its end on the
// image, instead of taking the part out of reach.
TEST_F(PageEdges, AnArcsEndDraggedPastTheEdgeKeepsThePartOnTheImage) {
  const int w = image()->Width, h = image()->Height;
  const TPoint releases[] = {{-3000, -3000}, {w + 3000, h + 3000}, {-3000, h + 3000}, {-200, 300}};
  for (const char* part : {"凹面镜", "凸面镜", "真实凸透镜", "真实凹透镜"})
    for (const TPoint& r : releases) {
      SCOPED_TRACE(std::string(part) + " let go at " + std::to_string(r.x) + "," + std::to_string(r.y));
      new_page();
      tool(part)->Click();
      drag(400, 250, 460, 350);
      const std::string placed = DocumentContent(*f->world);
      drag(460, 350, r.x, r.y);  // by the end handle
      EXPECT_NE(DocumentContent(*f->world), placed);
      EXPECT_EQ(reachable(), 1u);
      seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
      EXPECT_EQ(DocumentContent(*f->world), placed);
    }
  // A flat mirror's end still goes past the edge: the rest of it stays.
  new_page();
  place_mirror(200, 150, 260, 250);
  drag(260, 250, -200, 250);
  EXPECT_EQ(f->world->SceneList.Tail()->Object->HitTest(-200, 250), 1);
}

TEST_F(PageEdges, CopiesPastedAfterAClickNearTheEdgeKeepAPieceOnTheImage) {
  place_three_parts();
  seam::PressKeyWhereFocused(f, 'C', ssCtrl);
  const std::string copied = DocumentContent(*f->world);
  seam::MouseClick(image(), image()->Width - 5, image()->Height - 5);
  seam::PressKeyWhereFocused(f, 'V', ssCtrl);
  ASSERT_EQ(scene_count(), 7);
  EXPECT_EQ(reachable(), 6u);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  EXPECT_EQ(DocumentContent(*f->world), copied);
}

}  // namespace
}  // namespace lenssim

// A page with one object of every class, drawn plain and selected, against
// stored reference pictures. Fonts differ between machines, so the
// comparison is tolerant; the pixel tests elsewhere hold exact positions.
// Run with GEOMSIM_WRITE_REFERENCES=1 to write new references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/photograph.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/testing/image_compare.h"
#include "platform/vcl/picture.h"

namespace geomsim {
namespace {

using testing::Page;

// Draws one page of points, lines, circles, curves, a fill, labels, a button and a picture, and
// compares the bitmap with a stored PNG, once plain and once selected. build adds the objects in
// the order they are painted and computes the curves and the measurement itself, since no update
// pass runs before drawing. When references are being written, nothing is compared.
void build(Page& page) {
  World& w = *page.w;
  w.origin_x = 200;
  w.origin_y = 150;
  w.scale_x = w.scale_y = 40;
  Dot* a = page.point("A", -3, -1);
  Dot* b = page.point("B", 1, -2);
  Dot* c = page.point("C", 0, 2);
  for (Dot* d : {a, b, c}) d->label_visible = true;
  b->brush_style = 0;
  auto* fill = page.add(new FillArea(w, FILL_POLYGON), "F", {a, b, c});
  fill->color = RGB(255, 255, 128);
  Line* ab = page.line("ab", TYPE_SEGMENT, a, b);
  ab->end_head = true;
  ab->label_visible = true;
  Line* bc = page.line("bc", TYPE_RAY, b, c);
  bc->draw_style = 6;
  Cir* k = page.circle("k", c, a);
  k->color = clBlue;
  Cir* arc = page.add(new Cir(w, {3, 1}, 1, TYPE_ARC), "arc");
  arc->end_rad = 3;
  arc->draw_style = 3;
  auto* g = page.add(new Standard_Curve(w, CURVE_FUNCTION, "sin(x)", 100, -5, 5, 1, 2), "g");
  g->color = clGreen;
  g->compute_points();
  auto* e = page.add(new Other_Curve(w, OTHER_ELLIPSE, "", "", 100, 0, 6.3, 1, 5), "e");
  // a and b are set after construction, so compute_points has to come after them or the points
  // would not reflect them.
  e->a = "1.5";
  e->b = "0.5";
  e->color = clPurple;
  e->compute_points();
  Var* d = page.add(new Var(w, "d", VAR_DISTANCE), "d", {a, b});
  d->values = {0};
  // The variable is refreshed before the label that shows it; the other way round, the label would
  // take up the initial 0 instead of the distance.
  page.refresh(d);
  page.add(new Labels(w, {240, 10}, "", LABEL_MEASUREMENT), "L", {d});
  page.refresh(page.w->object_list.back());
  page.add(new Labels(w, {240, 40}, "x^2+1", LABEL_FORMULA), "F2");
  page.add(new Active_Button(w, {10, 10}, BUTTON_SHOW_HIDE, 1, "隐藏"), "btn");
  auto* pic = page.add(new Photograph(w, "", 0, 1), "pic");
  TBitmap small(12, 12);
  small.Canvas->Brush->Color = clMaroon;
  small.Canvas->FillRect(TRect{0, 0, 12, 12});
  pic->set_picture_bytes(small.SaveToBytes());
  pic->width = pic->height = 12;
  pic->values = {360, 250};
}

TEST(ObjectsReference, EveryClassPlainAndSelected) {
  // Being set is enough: any value, even "0", turns writing on.
  const bool write = std::getenv("GEOMSIM_WRITE_REFERENCES") != nullptr;
  for (bool sel : {false, true}) {
    Page page;
    build(page);
    TBitmap actual(400, 300);
    for (Base_Transfer* o : page.w->object_list) {
      o->selected = sel;
      o->draw(actual.Canvas);
    }
    const std::string name = std::string("objects_page") + (sel ? "_selected" : "");
    const std::string path = std::string(LAB_TEST_DATA) + "/" + name + ".png";
    if (write) {
      // The comparison's dump writes the picture as PNG, into TEST_TMPDIR.
      setenv("TEST_TMPDIR", LAB_TEST_DATA, 1);
      // A 1x1 bitmap cannot match the 400x300 page, so the comparison fails and dumps both
      // pictures. The dump of the page is then renamed to the reference, and that of the small
      // bitmap is removed.
      TBitmap none(1, 1);
      ImageCompareOptions o;
      o.dumpName = name;
      CompareBitmaps(none, actual, o);
      const std::filesystem::path dir(LAB_TEST_DATA);
      std::filesystem::rename(dir / (name + "_actual.png"), path);
      std::filesystem::remove(dir / (name + "_expected.png"));
      continue;
    }
    TBitmap expected;
    LoadPictureFile(AnsiString(path), &expected);
    ASSERT_EQ(expected.Width(), 400);
    ImageCompareOptions options;
    options.channelTolerance = 64;
    // 120000 / 50 = 2400 pixels, 2 percent of the page, may differ by more than the channel
    // tolerance.
    options.allowedDiffering = 400 * 300 / 50;
    options.dumpName = "geomsim_" + name;
    const ImageCompareResult r = CompareBitmaps(expected, actual, options);
    EXPECT_TRUE(r.match) << name << ": " << r.message;
  }
}

}  // namespace
}  // namespace geomsim

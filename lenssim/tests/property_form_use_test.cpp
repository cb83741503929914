// The property form as the pupil sees and works it from the main window.
#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/canvas_record.h"

namespace lenssim {
namespace {

using PropertyFormUse = LensWindowTest;

// 确定 and 取消 stand apart inside the form, on the narrowest form (the
// short keys of a mirror or the page) as on a wide one.
TEST_F(PropertyFormUse, TheButtonsNeverOverlap) {
  const struct {
    const char* what;
    bool mirror;
  } cases[] = {{"mirror", true}, {"page", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    new_page();
    if (c.mirror) place_mirror(300, 300, 500, 320);
    seam::ModalDriver driver([&](TForm& form) {
      const TButton* ok = f->properties().OkButton();
      const TButton* cancel = f->properties().CancelButton();
      EXPECT_LE(ok->Left + ok->Width + 4, cancel->Left);
      EXPECT_GE(ok->Left, 0);
      EXPECT_LE(cancel->Left + cancel->Width, form.ClientWidth);
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_EQ(driver.Count(), 1);
  }
}

// Counts what is painted on a canvas, passing each call on as before.
struct PaintedCalls : CanvasRecorder {
  explicit PaintedCalls(TCanvas* c) : canvas(c), next(c->Recorder) { c->Recorder = this; }
  ~PaintedCalls() override { canvas->Recorder = next; }
  void Record(const TCanvas& c, const CanvasCall& call) override {
    ++calls;
    if (next) next->Record(c, call);
  }
  TCanvas* canvas;
  CanvasRecorder* next;
  int calls = 0;
};

// Left open on the colour row, the form shows the swatch over the cell's
// editor once and then paints nothing more while the timer ticks on.
TEST_F(PropertyFormUse, AFormLeftOpenOnTheColourRowPaintsItsSwatchOnce) {
  place_mirror(300, 300, 500, 320);
  seam::ModalDriver driver([&](TForm& form) {
    TValueListEditor* g = f->properties().Grid();
    const int row = g->FindRow(Translate(58, "颜色"));
    ASSERT_GT(row, 0);
    const TRect cell = g->CellRect(1, row);
    // Counted from the click on: the form's own timer may already show the
    // swatch while the click's events are handled.
    PaintedCalls painted(g->Canvas);
    seam::MouseClick(g, cell.Left + 30, (cell.Top + cell.Bottom) / 2);
    seam::ProcessEvents();
    ASSERT_EQ(g->GetRow(), row);
    for (int tick = 0; tick < 100; ++tick) {
      f->properties().Timer1()->Fire();
      seam::ProcessEvents();
    }
    EXPECT_GT(painted.calls, 0);
    EXPECT_LE(painted.calls, 20) << painted.calls;  // the click's repaints, not some for each of 100 ticks
    // The swatch is still there, the cell's height and 16 pixels wide.
    const TColor colour = TColor(StrToIntDef(g->Cells(1, row), 0));
    std::unique_ptr<TBitmap> img(form.GetFormImage());
    int pixels = 0;
    for (int y = 0; y < img->Height(); ++y)
      for (int x = 0; x < img->Width(); ++x) pixels += img->Canvas->Pixel(x, y) == colour;
    EXPECT_GE(pixels, 16 * (cell.Bottom - cell.Top));
    f->properties().CancelButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_EQ(driver.Count(), 1);
}

}  // namespace
}  // namespace lenssim

// Name labels on the page, the canvas picture as a file and on the printed page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/io/canvas_print.h"
#include "geomsim/commands/name_labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/printer.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::WindowRecorder;

// The second flag picks the whole object list (true) or the selection (false), and the return
// value counts the objects treated. The variable sits in both lists with its label on, and it is
// neither counted nor changed.
TEST(GeomsimNameLabels, HideAllTouchesPointsLinesAndCirclesOnly) {
  Page p;
  WindowRecorder window(*p.w);
  Dot* a = p.point("点A", 0, 0);
  Dot* b = p.point("点B", 1, 0);
  Line* l = p.line("线A", TYPE_SEGMENT, a, b);
  Cir* c = p.circle("圆A", a, b);
  Var* v = p.add(new Var(*p.w, "v", VAR_CALCULATED), "v");
  for (Base_Transfer* o : p.w->object_list) o->label_visible = true;
  // Two points, one line and one circle make 4; the variable would have made it 5.
  EXPECT_EQ(set_name_labels(*p.w, false, true), 4);
  for (Base_Transfer* o : {static_cast<Base_Transfer*>(a), static_cast<Base_Transfer*>(b),
                           static_cast<Base_Transfer*>(l), static_cast<Base_Transfer*>(c)})
    EXPECT_FALSE(o->label_visible) << o->name.str();
  EXPECT_TRUE(v->label_visible);
  // The snapshot is taken once per call, not once per object.
  EXPECT_EQ(window.snapshots, 1);
  // The variable is selected too, so a count of 1 shows that the type test holds for a selection
  // as well. B stays hidden because it is not selected.
  p.w->selected_list = {v, a};
  EXPECT_EQ(set_name_labels(*p.w, true, false), 1);
  EXPECT_TRUE(a->label_visible);
  EXPECT_FALSE(b->label_visible);
  // The recorder's counters run over both calls, so this is the total, while the snapshots have
  // gone from 1 to 2.
  EXPECT_EQ(window.selection_refreshes, 1);
  EXPECT_EQ(window.snapshots, 2);
}

// A known extension is kept with its case, and anything else gets ".jpg" added, not swapped in. In
// "a.bmp.txt" the last extension is ".txt", so the ".bmp" in the middle does not count and the
// name becomes "a.bmp.txt.jpg".
TEST(GeomsimPictureExport, NamesAndFormatsFollowTheRealExtension) {
  struct Case {
    const char* chosen;
    const char* file;
    PictureFormat format;
  } cases[] = {
      {"graph", "graph.jpg", PictureFormat::jpeg},    {"graph.BMP", "graph.BMP", PictureFormat::bmp},
      {"graph.bmp", "graph.bmp", PictureFormat::bmp}, {"graph.JPEG", "graph.JPEG", PictureFormat::jpeg},
      {"x.Bmp", "x.Bmp", PictureFormat::bmp},         {"a.bmp.txt", "a.bmp.txt.jpg", PictureFormat::jpeg},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(picture_file_name(c.chosen), AnsiString(c.file)) << c.chosen;
    // The format is asked of the completed name, so "graph" is judged as "graph.jpg".
    EXPECT_EQ(picture_format_of(picture_file_name(c.chosen)), c.format) << c.chosen;
  }
}

TEST(GeomsimPictureExport, WritesJpegOrBitmapBytesAndReportsAnUnwritableFolder) {
  TBitmap canvas;
  canvas.SetSize(40, 20);
  canvas.Canvas->Brush->Color = clRed;
  canvas.Canvas->FillRect(TRect(0, 0, 40, 20));
  // The process id keeps two runs at the same time out of each other's folder, and the closing
  // slash lets file names be appended directly.
  const AnsiString dir = TempFolder() + AnsiString(("geomsim_export_test_" + std::to_string(getpid()) + "/").c_str());
  ForceDirectories(dir);
  AnsiString written, message;
  ASSERT_TRUE(export_picture(canvas, dir + AnsiString("graph"), written, message)) << message.str();
  EXPECT_EQ(written, dir + AnsiString("graph.jpg"));
  std::string bytes = ReadFileBytes(written);
  ASSERT_GE(bytes.size(), 3u);
  // A JPEG stream starts with these three bytes, so the content is checked and not just the name.
  EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xD8\xFF"));
  ASSERT_TRUE(export_picture(canvas, dir + AnsiString("graph.BMP"), written, message));
  bytes = ReadFileBytes(written);
  EXPECT_EQ(bytes.substr(0, 2), std::string("BM"));
  EXPECT_FALSE(export_picture(canvas, dir + AnsiString("no/such/folder/x.bmp"), written, message));
  EXPECT_FALSE(message.IsEmpty());
  // A failed export leaves the last successful path in place, so the caller must go by the return
  // value and not by this string.
  EXPECT_EQ(written, dir + AnsiString("graph.BMP"));
  std::filesystem::remove_all(MapPath(dir));
}

TEST(GeomsimPrint, ThePictureFillsThePageWidthAtItsAspect) {
  // The height follows from the width: 4800 * 400 / 800 = 2400, well inside the page height of
  // 6000.
  const TRect r = common::print_rect(4800, 6000, 800, 400);
  EXPECT_EQ(r.Left, 0);
  EXPECT_EQ(r.Top, 0);
  EXPECT_EQ(r.Right, 4800);
  EXPECT_EQ(r.Bottom, 2400);
  // 1000 * 1 / 3 is 333.33, and the fraction is dropped.
  EXPECT_EQ(common::print_rect(1000, 1000, 3, 1).Bottom, 333);

  TBitmap canvas;
  canvas.SetSize(80, 40);
  const AnsiString pdf = TempFolder() + AnsiString(("geomsim_print_test_" + std::to_string(getpid()) + ".pdf").c_str());
  // A file left by an earlier run could satisfy the "%PDF" check below, so it goes first.
  DeleteFile(pdf);
  TPrinter printer;
  printer.SetOutputFile(pdf);
  AnsiString message;
  ASSERT_TRUE(print_picture(printer, canvas, message)) << message.str();
  EXPECT_EQ(printer.Title, AnsiString("Tovalin"));
  EXPECT_EQ(ReadFileBytes(pdf).substr(0, 4), std::string("%PDF"));
  DeleteFile(pdf);
}

TEST(GeomsimPrint, AOnePixelLineKeepsEveryColumnWhenThePageResamplesIt) {
  // A black 1-px diagonal on white, as the canvas paints a thin segment.
  TBitmap canvas;
  canvas.SetSize(300, 100);
  canvas.Canvas->Brush->Color = clWhite;
  canvas.Canvas->FillRect(TRect(0, 0, 300, 100));
  canvas.Canvas->Pen->Color = clBlack;
  canvas.Canvas->Pen->Width = 1;
  canvas.Canvas->MoveTo(0, 10);
  // The end point is not painted, and x = 300 is already off the canvas, so the line inks columns
  // 0 to 299. It falls 80 rows over 300 columns, so it is one pixel thick in each column.
  canvas.Canvas->LineTo(300, 90);
  // Wider (a 300 dpi page over a screen-wide canvas) and narrower.
  for (const int width : {541, 270}) {
    SCOPED_TRACE(width);
    // The page height is set far beyond the scaled heights of about 180 and 90, so the width alone
    // decides the size.
    const TRect r = common::print_rect(width, 1 << 20, canvas.Width(), canvas.Height());
    TBitmap scaled;
    smooth_scale(canvas, scaled, r.Width(), r.Height());
    ASSERT_EQ(scaled.Width(), width);
    int broken = 0;
    for (int x = 0; x < scaled.Width(); ++x) {
      int darkest = 255;
      // The picture holds only greys, so the low byte of a pixel is enough to tell how dark it is.
      for (int y = 0; y < scaled.Height(); ++y) darkest = std::min(darkest, int(scaled.Row(y)[x] & 0xFFu));
      // Blending with white neighbours may lighten the line, so a column counts as broken only
      // when even its darkest pixel is above 160.
      if (darkest > 160) ++broken;
    }
    EXPECT_EQ(broken, 0) << "every column of the line shows";
  }
  // The printer's page is wider than a canvas filling the screen.
  TPrinter printer;
  EXPECT_GE(printer.Resolution(), 300);
  EXPECT_GT(printer.PageWidth(), 1321);
}

}  // namespace
}  // namespace geomsim
